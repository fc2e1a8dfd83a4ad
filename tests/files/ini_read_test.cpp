// Lookups: section and key matching, values, numbers.
#include <cmath>

#include "files_fixture.h"

using IniRead = FilesTest;

struct LookupCase {
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

TEST_F(IniRead, SectionAndKeyMatching) {
    const LookupCase cases[] = {
        {"[Main]\r\nname=abc\r\n", "main", "name", "abc"}, // section case folded
        {"[main]\r\nNAME=abc\r\n", "MAIN", "name", "abc"}, // key case folded
        {"[ main ]\r\nname=abc\r\n", "main", "name", ""},  // no blanks inside brackets
        {"[main]\r\nname = abc\r\n", "main", "name", "abc"},
        {"[main]\r\nname==abc\r\n", "main", "name", "abc"},
        {"[main]\r\nname=  abc  \r\n", "main", "name", "abc  "}, // trailing blanks kept
        {"[main]\r\nname=\"q\"\r\n", "main", "name", "\"q\""},   // quotes kept
        {"[main]\r\nnames=abc\r\n", "main", "name", ""},
        {"[main]\r\nname2=abc\r\n", "main", "name", ""},
        {"[main]\r\n   \tname=abc\r\n", "main", "name", "abc"},  // indented key
        {"[main]name=x\r\n", "main", "name", "x"},               // text after ']' is a body line
        {"[main]\r\nname=1\r\nname=2\r\n", "main", "name", "1"}, // first key wins
        {"[main]\r\na=1\r\n[main]\r\nname=2\r\n", "main", "name", ""},  // first section only
        {"[main]\r\n; name=1\r\nname=2\r\n", "main", "name", "2"},      // other lines skipped
        {"[other]\r\nname=1\r\n[main]\r\nx=2\r\n", "main", "name", ""}, // stops at next header
        {"[main]\nname=unix\n", "main", "name", "unix"},
        {"[main]\r\nname=last", "main", "name", "last"}, // no final line break
        {"[main]\r\nname=\r\nnext=1\r\n", "main", "name", ""},
        {"\r\n\r\n  [main]\r\n\r\n\r\n  name=x\r\n", "main", "name", "x"},
        {"[main]\r\n", "missing", "name", ""},
    };
    for (const LookupCase& c : cases) {
        write("t.ini", c.text);
        iniRelease();
        EXPECT_STREQ(iniGetString("t.ini", c.section, c.key), c.expected) << c.text;
    }
}

TEST_F(IniRead, MissingFileSectionOrKeyGivesEmptyNeverNull) {
    write("t.ini", "[main]\r\na=5\r\n");
    EXPECT_STREQ(iniGetString("none.ini", "main", "a"), "");
    EXPECT_STREQ(iniGetString("t.ini", "none", "a"), "");
    EXPECT_STREQ(iniGetString("t.ini", "main", "none"), "");
    EXPECT_STREQ(iniGetString(nullptr, nullptr, nullptr), "");
    EXPECT_STREQ(iniGetString("", "main", "a"), "");
    EXPECT_EQ(iniGetInt("t.ini", "main", "none"), 0);
    EXPECT_EQ(iniGetFloat("none.ini", "main", "a"), 0.0f);
    EXPECT_EQ(iniGetText("none.ini", "main", "a")[0], 0);
}

TEST_F(IniRead, Numbers) {
    write("t.ini",
          "[n]\r\na=-12abc\r\nb=\r\nc=+7\r\nd=99999999999\r\ne=-99999999999\r\nf=1.5e2x\r\n"
          "g=-.25\r\nh=abc\r\ni=3.\r\nj=1e999\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "n", "a"), -12);
    EXPECT_EQ(iniGetInt("t.ini", "n", "b"), 0);
    EXPECT_EQ(iniGetInt("t.ini", "n", "c"), 7);
    EXPECT_EQ(iniGetInt("t.ini", "n", "d"), INT32_MAX); // saturates, no overflow
    EXPECT_EQ(iniGetInt("t.ini", "n", "e"), INT32_MIN);
    EXPECT_FLOAT_EQ(iniGetFloat("t.ini", "n", "f"), 150.0f);
    EXPECT_FLOAT_EQ(iniGetFloat("t.ini", "n", "g"), -0.25f);
    EXPECT_EQ(iniGetFloat("t.ini", "n", "h"), 0.0f);
    EXPECT_FLOAT_EQ(iniGetFloat("t.ini", "n", "i"), 3.0f);
    EXPECT_TRUE(std::isinf(iniGetFloat("t.ini", "n", "j")));
}

TEST_F(IniRead, OverlongValueIsCutToTheBuffer) {
    std::string text = "[main]\r\nlong=" + std::string(5000, 'x') + "\r\nnext=ok\r\n";
    write("t.ini", text);
    const char* v = iniGetString("t.ini", "main", "long");
    EXPECT_EQ(std::string(v), std::string(kIniValueBytes - 1, 'x'));
    EXPECT_STREQ(iniGetString("t.ini", "main", "next"), "ok");
}

// A byte-order mark is no part of the first line: with it counted, balance.ini lost
// its first section (episode 1's goal read as 0).
TEST_F(IniRead, ByteOrderMarksAreSkippedOrRefusedWithAMessage) {
    std::string bigEndian = "\xFE\xFF";
    for (char c : std::string("[first]\r\na=1\r\n[second]\r\nb=2\r\n")) {
        bigEndian += '\0';
        bigEndian += c;
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* first; // [first] a
        const char* second;
    };
    const Case cases[] = {
        {"none", "[first]\r\na=1\r\n[second]\r\nb=2\r\n", "1", "2"},
        {"UTF-8", "\xEF\xBB\xBF[first]\r\na=1\r\n[second]\r\nb=2\r\n", "1", "2"},
        {"UTF-16LE", utf16(u"[first]\r\na=1\r\n[second]\r\nb=2\r\n"), "1", "2"},
        {"UTF-16BE", bigEndian, "", ""},
        {"UTF-32LE", std::string("\xFF\xFE\0\0[", 5), "", ""},
    };
    for (const Case& c : cases) {
        iniRelease();
        write("m.ini", c.bytes);
        EXPECT_STREQ(iniGetString("m.ini", "first", "a"), c.first) << c.what;
        EXPECT_STREQ(iniGetString("m.ini", "second", "b"), c.second) << c.what;
    }
    EXPECT_NE(log().find("m.ini is UTF-16 big-endian or UTF-32 text"), std::string::npos);
    // Keys compare low 8 bits; 8-bit results keep the low byte of each unit.
    write("w.ini", utf16(u"[s]\r\nName = w\u0141x\r\n"));
    EXPECT_STREQ(iniGetString("w.ini", "S", "name"), "w\x41x");
}

TEST_F(IniRead, AWriteKeepsTheUtf8MarkAndFindsTheFirstSection) {
    write("u.ini", "\xEF\xBB\xBF[first]\r\na=1\r\n");
    iniSetString("u.ini", "first", "a", "5");
    EXPECT_EQ(read("u.ini"), "\xEF\xBB\xBF[first]\r\na=5\r\n");
}

TEST_F(IniRead, Utf16UnitWhoseLowByteIsALineEndDoesNotEndTheLine) {
    // U+010A has the low byte of a line feed; only a whole unit ends a line.
    write("w.ini", utf16(u"\r\n[s]\r\nk=a\u010Ab\r\n"));
    EXPECT_STREQ(iniGetString("w.ini", "s", "k"), "a\nb");
}

TEST_F(IniRead, SectionNames) {
    write("t.ini", "[a]\r\nx=1\r\n  [Bee]\r\n[broken\r\n[]\r\n[c] tail\r\n");
    char out[64];
    std::size_t used = iniSectionNames("t.ini", out, sizeof out);
    EXPECT_EQ(std::string(out, used), std::string("a\0Bee\0c\0\0", 9));

    // Names that do not fit are left out; the list still ends with its double zero.
    char small[6];
    used = iniSectionNames("t.ini", small, sizeof small);
    EXPECT_EQ(std::string(small, used), std::string("a\0\0", 3));

    char empty[4];
    EXPECT_EQ(iniSectionNames("missing.ini", empty, sizeof empty), 1u);
    EXPECT_EQ(empty[0], 0);

    // The list form gives the same names, and a full buffer still ends the list.
    EXPECT_EQ(iniSectionList("t.ini"), (std::vector<std::string>{"a", "Bee", "c"}));
    EXPECT_EQ(iniSectionList("t.ini", 5), std::vector<std::string>{"a"});
    EXPECT_TRUE(iniSectionList("missing.ini").empty());
}

TEST_F(IniRead, KeyNamesOfASection) {
    // As the reader finds keys: the section name in any letter case, blanks around the
    // name dropped, lines without '=' left out, the list ending at the next section.
    write("t.ini", "[one]\r\n  alpha = 1\r\nnote\r\nbeta\t=\r\n[Two]\r\ngamma=3\r\n");
    EXPECT_EQ(iniKeyList("t.ini", "one"), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_EQ(iniKeyList("t.ini", "two"), std::vector<std::string>{"gamma"});
    EXPECT_TRUE(iniKeyList("t.ini", "three").empty());
    EXPECT_TRUE(iniKeyList("missing.ini", "one").empty());
}

TEST_F(IniRead, CompressedIniIsInflated) {
    // The loader inflates names ending in 'z'; the INI reader sees plain text.
    write("t.iniz", compressResource("[main]\r\nk=zipped\r\n", 18));
    EXPECT_STREQ(iniGetString("t.iniz", "main", "k"), "zipped");
}
