// Texts cut into lines at '<' and '>' (help pages, tips, comics), and their placing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/marked_text.h"

namespace {

using Lines = std::vector<std::string>;

// Each case holds the suffix used in the test name, the input text and the lines expected.
struct SplitCase {
    const char* name;
    const char* text;
    Lines lines;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// Pieces between markers become lines and empty pieces are dropped, so "<><>" and "" both give
// none, while a piece made only of blanks is kept.
TEST_P(Split, GivesOneLinePerNonEmptyPiece) {
    EXPECT_EQ(uiSplitMarked(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, Split,
    ::testing::Values(SplitCase{"OneOfEach", "one<two>three", {"one", "two", "three"}},
                      SplitCase{"PairsBetweenWords", "one<>two<>three", {"one", "two", "three"}},
                      SplitCase{"MarkersAtTheEnds", "<one<two>", {"one", "two"}},
                      SplitCase{"OnlyMarkers", "<><>", {}}, SplitCase{"Empty", "", {}},
                      SplitCase{"BlanksAreText", "a< >b", {"a", " ", "b"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Pieces beyond kMarkedLinesMax are dropped. An over-long piece is cut to kMarkedLineChars and the
// rest of it is lost, so the next line is still "b".
TEST(MarkedText, LinesStopAtTheirCapacityAndLength) {
    std::string many;
    for (int i = 0; i < kMarkedLinesMax + 20; ++i)
        many += "x<";
    EXPECT_EQ(uiSplitMarked(many).size(), static_cast<std::size_t>(kMarkedLinesMax));

    const auto cut = uiSplitMarked(std::string(3000, 'a') + "<b");
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].size(), static_cast<std::size_t>(kMarkedLineChars));
    EXPECT_EQ(cut[1], "b");
}

// With two slots left, only "a" and "b" are appended and 2 is returned; each line steps 20 px
// below the one before and copies x and xalign from first.
TEST(MarkedText, BlocksStepDownAndNeverPassTheCapacity) {
    std::vector<UIPlacedLine> lines(kMarkedLinesMax - 2);
    UIPlacedLine first;
    first.x = 40;
    first.y = 100;
    first.xalign = -1;
    EXPECT_EQ(uiAppendBlock(lines, "a<b<c<d", first, 20), 2);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMarkedLinesMax));
    EXPECT_EQ(lines[kMarkedLinesMax - 2].text, "a");
    EXPECT_EQ(lines[kMarkedLinesMax - 2].y, 100);
    EXPECT_EQ(lines[kMarkedLinesMax - 1].text, "b");
    EXPECT_EQ(lines[kMarkedLinesMax - 1].y, 120);
    EXPECT_EQ(lines[kMarkedLinesMax - 1].x, 40);
    EXPECT_EQ(lines[kMarkedLinesMax - 1].xalign, -1);
}

// 0x00E9 fits in a byte and survives, while 0x0142 keeps only its low byte 0x42.
TEST(MarkedText, NarrowingKeepsTheLowByte) {
    const char16_t wide[] = {u'A', 0x00E9, 0x0142, 0};
    EXPECT_EQ(uiNarrow(wide), std::string("A\xE9\x42"));
    EXPECT_EQ(uiNarrow(nullptr), "");
}

} // namespace
