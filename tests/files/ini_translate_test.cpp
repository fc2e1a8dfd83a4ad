// Translated texts and the widening of plain values.
#include "files_fixture.h"

using IniTranslate = FilesTest;

// Keys before any section header form the translation table: the value loses one leading quote but
// keeps a later one, blanks around the key and '=' go, key case is folded, and a key under a
// section header is not found.
TEST_F(IniTranslate, KeysBeforeAnySectionWithOrWithoutQuotes) {
    write("data/translation.ini",
          "#A=\"Hello\"\r\n  #B = plain text\r\n#E=\r\n[section]\r\n#C=hidden\r\n");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#A")), u"Hello\"");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#b")), u"plain text");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#C")), u"");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#E")), u"");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "")), u"");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, nullptr)), u"");
}

// In a UTF-16 file the byte-order mark is skipped, so #FIRST still matches on the first line, and
// each unit above 0xFF comes back whole instead of cut to its low byte.
TEST_F(IniTranslate, WideFileKeepsWholeUnitsAndItsMarkIsNoPartOfTheFirstLine) {
    write("data/translation.ini", utf16(u"#FIRST=yes\r\n#W=\"Za\u017C\u00F3\u0142\u0107\r\n"));
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#FIRST")), u"yes");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#W")), u"Za\u017C\u00F3\u0142\u0107");
}

// A value starting with # is looked up in the translation table, giving empty when absent; any
// other value is widened byte by byte, so Latin-1 0xE9 becomes U+00E9 and trailing blanks stay.
TEST_F(IniTranslate, GetTextTranslatesHashValuesAndWidensOthers) {
    write("data/translation.ini", "#MENU_BACK=\"Back\r\n");
    write("screen.ini", "[s]\r\nt=#MENU_BACK\r\nu=Caf\xE9 au lait  \r\nm=#MISSING\r\n");
    EXPECT_EQ(std::u16string(iniGetText("screen.ini", "s", "t")), u"Back");
    EXPECT_EQ(std::u16string(iniGetText("screen.ini", "s", "u")), u"Caf\u00E9 au lait  ");
    EXPECT_EQ(std::u16string(iniGetText("screen.ini", "s", "m")), u"");
}

TEST_F(IniTranslate, OverlongTextsAreCutToTheTextBuffer) {
    write("data/translation.ini", "#L=" + std::string(3000, 'y') + "\r\n");
    write("screen.ini", "[s]\r\nv=" + std::string(3000, 'v') + "\r\n");
    EXPECT_EQ(std::u16string(iniTranslate(kTranslationFile, "#L")),
              std::u16string(kIniTextUnits - 1, u'y'));
    EXPECT_EQ(std::u16string(iniGetText("screen.ini", "s", "v")),
              std::u16string(kIniTextUnits - 1, u'v'));
}
