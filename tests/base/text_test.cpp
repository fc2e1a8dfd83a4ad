// Bounded copies and ASCII case-insensitive comparison of names.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "base/text.h"

namespace {

// Reduces any compare result to -1, 0 or 1, so only its sign is checked.
int sign(int v) {
    return (v > 0) - (v < 0);
}

struct CompareCase {
    const char* why;
    const char* a;
    const char* b;
    std::size_t n; // 0: the whole texts
    int expected;  // sign of the result
};

TEST(Text, CompareNoCaseFoldsOnlyAsciiLetters) {
    const CompareCase cases[] = {
        {"equal but for case", "Data/SOUNDS/Menu.ogg", "data/sounds/menu.OGG", 0, 0},
        {"a prefix sorts first", "room", "room_u", 0, -1},
        {"letters compare folded", "B", "a", 0, 1},
        {"'_' sorts after the folded letters as in lower case", "_", "A", 0, -1},
        {"bytes above 127 are not folded", "\xC9", "\xE9", 0, -1},
        {"null is the empty text", nullptr, "", 0, 0},
        {"null sorts before text", nullptr, "a", 0, -1},
        {"the first n bytes only", "MAGAZINE", "magnet", 3, 0},
        {"a difference inside n counts", "MAGAZINE", "magnet", 4, -1},
        {"a text that ends inside n", "ab", "ABC", 5, -1},
    };
    for (const CompareCase& c : cases) {
        // A case with n = 0 uses the two-argument form, because the bounded form with 0 compares
        // nothing (see the last check).
        const int got = c.n ? asciiCompareNoCase(c.a, c.b, c.n) : asciiCompareNoCase(c.a, c.b);
        EXPECT_EQ(sign(got), c.expected) << c.why;
        // Whole-text equality holds only for unbounded cases that compare equal. "MAGAZINE" and
        // "magnet" match in their first 3 bytes, yet they are not equal.
        EXPECT_EQ(asciiEqualNoCase(c.a, c.b), c.n == 0 && c.expected == 0) << c.why;
    }
    EXPECT_EQ(asciiCompareNoCase("x", "y", 0), 0); // n = 0 compares nothing
}

TEST(Text, ToLowerKeepsEverythingButCapitals) {
    EXPECT_EQ(asciiToLower("Data/OBJECTS/EP1_Floor.TGA"), "data/objects/ep1_floor.tga");
    EXPECT_EQ(asciiToLower("\xC9t\xE9 [Z]@`"), "\xC9t\xE9 [z]@`");
}

TEST(Text, CopyCutNeverWritesPastTheBuffer) {
    char buffer[6];
    std::memset(buffer, '#', sizeof buffer);
    // Six bytes hold five characters and the terminator. The return value is the number of
    // characters copied.
    EXPECT_EQ(copyCut(buffer, "abcdefgh"), 5u);
    EXPECT_STREQ(buffer, "abcde");
    // A null source copies nothing but still writes the terminator.
    EXPECT_EQ(copyCut(buffer, nullptr), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(copyCut(buffer, sizeof buffer, "abcdef", 2), 2u); // a length shorter than the text
    EXPECT_STREQ(buffer, "ab");
    buffer[0] = '#';
    EXPECT_EQ(copyCut(buffer, 0, "abc"), 0u); // no room: nothing written
    EXPECT_EQ(buffer[0], '#');
    char overlap[8] = "abcdef";
    // The source starts two bytes into the same buffer. "cdef" is moved to the front and the count
    // is 4.
    EXPECT_EQ(copyCut(overlap, sizeof overlap, overlap + 2), 4u);
    EXPECT_STREQ(overlap, "cdef");
}

TEST(Text, ConvertedCopyCutsAndEndsInTheTargetType) {
    // Widens through unsigned char, so bytes above 127 do not turn negative.
    const auto widen = [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); };
    char16_t wide[4] = {u'#', u'#', u'#', u'#'};
    // Four slots hold three converted characters and the terminator, so 'z' is cut off.
    EXPECT_EQ(copyCutConverted(wide, 4, "ab\xE9z", widen), 3u);
    EXPECT_EQ(std::u16string(wide), u"ab\u00E9");
    // A null source still ends the buffer with u'\0'.
    EXPECT_EQ(copyCutConverted(wide, 4, static_cast<const char*>(nullptr), widen), 0u);
    EXPECT_EQ(wide[0], u'\0');
    wide[0] = u'#';
    EXPECT_EQ(copyCutConverted(wide, 0, "abc", widen), 0u); // no room: nothing written
    EXPECT_EQ(wide[0], u'#');
}

} // namespace
