// The ten-file first-in first-out cache and debug re-reading.
#include "files_fixture.h"

using IniCache = FilesTest;

namespace {
// Gives f0.ini to f9.ini for the ten slots; the eleventh file, f10.ini, is written by name in the
// eviction test.
std::string fileName(int i) {
    return "f" + std::to_string(i) + ".ini";
}
} // namespace

// Eviction goes by load order alone: f0 is read again just before f10 arrives and still goes
// first, while f1, loaded second, keeps its cached copy.
TEST_F(IniCache, EleventhFileEvictsTheFirstEvenWhenUsedRecently) {
    for (int i = 0; i < kIniCacheSlots; ++i) {
        write(fileName(i), "[s]\r\nv=old\r\n");
        EXPECT_STREQ(iniGetString(fileName(i).c_str(), "s", "v"), "old");
    }
    // Every file now says new on disk, so a lookup that still answers old proves the cache served
    // it.
    for (int i = 0; i < kIniCacheSlots; ++i)
        write(fileName(i), "[s]\r\nv=new\r\n");

    EXPECT_STREQ(iniGetString(fileName(0).c_str(), "s", "v"), "old"); // cached, and used
    write("f10.ini", "[s]\r\nv=x\r\n");
    iniGetString("f10.ini", "s", "v");
    EXPECT_STREQ(iniGetString(fileName(1).c_str(), "s", "v"), "old"); // still cached
    EXPECT_STREQ(iniGetString(fileName(0).c_str(), "s", "v"), "new"); // evicted, reloaded
}

// The lookup under the upper-case name answers old, so it found the entry made for t.ini instead
// of loading the file again.
TEST_F(IniCache, FileNamesCompareWithoutCase) {
    write("t.ini", "[s]\r\nv=old\r\n");
    EXPECT_STREQ(iniGetString("t.ini", "s", "v"), "old");
    write("t.ini", "[s]\r\nv=new\r\n");
    EXPECT_STREQ(iniGetString("T.INI", "s", "v"), "old");
}

// A failed load still fills a slot with no sections; only iniForget drops that entry, so the next
// lookup reads the file that now exists.
TEST_F(IniCache, MissingFileIsCachedAsEmpty) {
    EXPECT_STREQ(iniGetString("late.ini", "s", "v"), "");
    write("late.ini", "[s]\r\nv=1\r\n");
    EXPECT_STREQ(iniGetString("late.ini", "s", "v"), "");
    iniForget("late.ini");
    EXPECT_STREQ(iniGetString("late.ini", "s", "v"), "1");
}

// Once debug is on, each lookup loads the file again, so each edit written between lookups shows
// at once.
TEST_F(IniCache, DebugModeRereadsAtEveryLookup) {
    write("t.ini", "[s]\r\nv=1\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "s", "v"), 1);
    iniSetDebug(true);
    write("t.ini", "[s]\r\nv=2\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "s", "v"), 2);
    write("t.ini", "[s]\r\nv=3\r\n");
    EXPECT_EQ(iniGetInt("t.ini", "s", "v"), 3);
    // A write edits the newest copy, so the reread value is what gets written back.
    iniSetString("t.ini", "s", "w", "x");
    EXPECT_EQ(read("t.ini"), "[s]\r\nw=x\r\nv=3\r\n");
}

// The save to disk fails, yet the lookup after it answers v, so the cached copy keeps the edit.
TEST_F(IniCache, VeryLongFileNameIsHandled) {
    const std::string name(300, 'n');
    EXPECT_STREQ(iniGetString(name.c_str(), "s", "k"), "");
    iniSetString(name.c_str(), "s", "k", "v"); // too long for the file system: fails cleanly
    EXPECT_STREQ(iniGetString(name.c_str(), "s", "k"), "v");
}
