// Texts of the map and the loading screen: numbers put into captions from data, and
// hint texts split into lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/map/caption_numbers.h"
#include "game/map/hint_lines.h"
#include "tests/support/temp_folder.h"

namespace {

// Every pattern is filled from the same two numbers, 120 and 5000, in order. Other percent
// sequences stay as literal text, a doubled percent becomes one, and a place left over once the
// numbers run out stays as "%d". A lone trailing percent is kept, and an empty pattern gives an
// empty text.
TEST(CaptionNumbers, OnlyPercentDTakesANumberAndEveryOtherSequenceStaysText) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"Score %d of %d", "Score 120 of 5000"},
        {"%s %n %x %d", "%s %n %x 120"}, // would read memory as a printf format
        {"100%% sure: %d", "100% sure: 120"},
        {"%d %d %d", "120 5000 %d"}, // more places than numbers
        {"ends in %", "ends in %"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionWithNumbers(c.pattern, {120, 5000}), c.text) << c.pattern;
}

// The u16string is built from the pointer, so it copies characters only up to the first terminator
// and ignores the rest of the line's buffer.
std::u16string text(const sHintLine& line) {
    return line.text.data();
}

// Each '<' ends a line. The next line keeps the first line's x and sits one step lower, so with a
// step of 24 from y 400 the third line lands at 400 + 2 × 24 = 448.
TEST(HintLines, MarkersSplitTheTextIntoLinesOneStepApart) {
    sHintLine first;
    first.x = 500;
    first.y = 400;
    first.xalign = 0;
    const auto lines = SplitHintLines(u"Serve<three guests>in a row", first, 24);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(text(lines[0]), u"Serve");
    EXPECT_EQ(text(lines[1]), u"three guests");
    EXPECT_EQ(text(lines[2]), u"in a row");
    EXPECT_EQ(lines[2].y, 448);
    EXPECT_EQ(lines[2].x, 500);
}

// Three hundred markers would give far more lines than kHintLineCapacity, so the result stops
// there. A 5000-character line with no marker stays a single line, cut to one character short of
// kHintLineChars.
TEST(HintLines, StopAt128LinesAnd1023Characters) {
    std::u16string many;
    for (int i = 0; i < 300; ++i)
        many += u"x<";
    EXPECT_EQ(SplitHintLines(many.c_str(), {}, 15).size(),
              static_cast<std::size_t>(kHintLineCapacity));
    const std::u16string longLine(5000, u'a');
    const auto lines = SplitHintLines(longLine.c_str(), {}, 15);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(text(lines[0]).size(), static_cast<std::size_t>(kHintLineChars - 1));
}

// PickHint takes the random value modulo the count. A count of zero or below yields -1, meaning no
// hint, and never reaches the remainder.
TEST(HintLines, NoHintWhenTheCountIsZeroOrLess) {
    EXPECT_EQ(PickHint(0, 12345), -1);
    EXPECT_EQ(PickHint(-3, 12345), -1);
    EXPECT_EQ(PickHint(24, 12345), 12345 % 24);
}

// TXT_2's name starts with '#' and is replaced by the translation's HINT_2 text before it is
// split. With no ystep, its second line sits 15 below y 20, at 35, and keeps xalign -1. TXT_3's
// ystep of 30 puts its second line at 20 + 30 = 50.
TEST(HintLines, ReadFromTheTextSectionWithFifteenPixelsWhenNoStepIsGiven) {
    TempFolder folder("hint_lines_read");
    folder.Write("data/translation.ini", "#HINT_2=Click<the bell\n");
    folder.Write("data/loading.ini", "[TXT_2]\nname=#HINT_2\nx=10\ny=20\nxalign=-1\n"
                                     "[TXT_3]\nname=one<two\ny=20\nystep=30\n");
    const auto defaultStep = LoadHintLines("data/loading.ini", 2);
    ASSERT_EQ(defaultStep.size(), 2u);
    EXPECT_EQ(text(defaultStep[1]), u"the bell");
    EXPECT_EQ(defaultStep[1].y, 35);
    EXPECT_EQ(defaultStep[1].xalign, -1);
    EXPECT_EQ(LoadHintLines("data/loading.ini", 3)[1].y, 50);
}

// Hints 1 and 3 fit every hotel, hint 2 the beach only, hint 4 the second and fourth
// hotels: the city hotel never draws the beach's hint, the beach may.
TEST(HintLines, AHintNamingItsEpisodesShowsOnlyInThoseHotels) {
    TempFolder folder("hint_episodes");
    folder.Write("data/loading.ini", "[TXT_1]\nname=a\n[TXT_2]\nname=b\nepisodes=1\n"
                                     "[TXT_3]\nname=c\n[TXT_4]\nname=d\nepisodes=24\n");
    struct Case {
        int episode;
        std::vector<int> shown;
    };
    // Random values 0 to 11 cover every remainder of four hints, so each set holds all the hints
    // that episode allows. The indices are zero-based, so TXT_2 appears as 1, and "episodes=24"
    // admits episodes 2 and 4.
    const Case cases[] = {{1, {0, 1, 2}}, {2, {0, 2, 3}}, {3, {0, 2}}, {4, {0, 2, 3}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int random = 0; random < 12; ++random)
            seen.insert(PickHintForEpisode("data/loading.ini", 4, c.episode, random));
        EXPECT_EQ(std::vector<int>(seen.begin(), seen.end()), c.shown) << c.episode;
    }
    // When the only hint is limited to episode 1, episode 3 gets -1, and a count of zero gives -1
    // whatever the data holds.
    folder.Write("data/loading.ini", "[TXT_1]\nname=a\nepisodes=1\n");
    EXPECT_EQ(PickHintForEpisode("data/loading.ini", 1, 3, 5), -1);
    EXPECT_EQ(PickHintForEpisode("data/loading.ini", 0, 1, 5), -1);
}

} // namespace
