// The profile store: sections, typed reads with range and default, writes, listing.
#include <cstdlib>

#include "profile_fixture.h"

using Profile = ProfileTest;

// Each byte below 'A' becomes a blank, so the space and the digit in "Game 2" both turn into
// blanks, and '-' and '@' (the byte just below 'A') do too. The byte 0xE9 survives, so the
// comparison treats bytes as unsigned; a signed char would be negative and be blanked.
TEST(ProfileFolder, BytesBelowCapitalABecomeBlanks) {
    EXPECT_EQ(prfFolderName("Game 2"), "Game  ");
    EXPECT_EQ(prfFolderName("Inn-Keeper@home"), "Inn Keeper home");
    EXPECT_EQ(prfFolderName("Caf\xE9"), "Caf\xE9");
    EXPECT_EQ(prfFolderName(""), "");
}

TEST_F(Profile, InitBuildsThePathFromTheDataHomeAndTheGameName) {
    // The value is copied at once because setenv may invalidate the pointer getenv returned.
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    // The path does not exist yet, so prfInit must create every missing level down to the game's
    // folder.
    const std::string home = (folder_ / "xdg" / "deeper").string();
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    write("game.ini", "[main]\r\nname=Game 2\r\n");
    prfInit();
    // The variable is restored straight after prfInit, before any expectation, so later tests see
    // the environment as it was.
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(std::string(prfPath()), home + "/Game  /profile.ini");
    EXPECT_TRUE(std::filesystem::is_directory(home + "/Game  "));
}

// Empty and null names select nothing and return 0. A real name returns 1 and appends its section
// with main_name to the file at once.
TEST_F(Profile, SelectWritesTheNameIntoItsSection) {
    restart(std::string("[game.ini]\r\nmain_name=x\r\n"));
    EXPECT_EQ(prfSelect(""), 0);
    EXPECT_EQ(prfSelect(nullptr), 0);
    EXPECT_STREQ(prfCurrent(), "");
    EXPECT_EQ(prfSelect("player1"), 1);
    EXPECT_EQ(profileText(), "[game.ini]\r\nmain_name=x\r\n[player1]\r\nmain_name=player1\r\n");
}

// restart calls prfReset, so no player is selected. Reads then leave every output as it was, and
// writes return false without touching the file.
TEST_F(Profile, ReadsBeforeSelectLeaveOutputsUnchanged) {
    restart(std::string("[p]\r\nmain_level=7\r\n"));
    int32_t i = 42;
    float f = 4.5f;
    char text[8] = "keep";
    prfGetInt("main", "level", &i, 0, 100, 0);
    prfGetFloat("main", "level", &f, 0, 100, 0);
    prfGetString("main", "level", text, sizeof text);
    EXPECT_EQ(i, 42);
    EXPECT_EQ(f, 4.5f);
    EXPECT_STREQ(text, "keep");
    EXPECT_FALSE(prfSetInt("main", "level", 1));
    EXPECT_EQ(profileText(), "[p]\r\nmain_level=7\r\n");
}

// Stored values follow the integer rule of the INI reads (digits up to the first
// non-digit, 0 without digits); only a missing or empty key or a value out of the
// range gives the default.
TEST_F(Profile, IntegerReadsTakeTheDefaultWhenMissingEmptyOrOutOfRange) {
    restart(std::string(
        "[p]\r\nmain_a=7\r\nmain_b=2000000\r\nmain_c=-1048575\r\nmain_d=12x\r\nmain_e=\r\n"
        "main_f=abc\r\nmain_g= 5 \r\nmain_h=99999999999999999999\r\nmain_i=  \r\n"
        "main_j=-12abc\r\nmain_k=+3\r\n"));
    prfSelect("p");
    // With the range -1048575..1048575 and default -9: "2000000" is out of range and gives -9,
    // while the lower bound itself is kept, so the range is inclusive. "abc" has no digits and
    // gives 0, not the default. " 5 " gives 5, but a value of blanks only counts as empty. The
    // 20-digit value gives -9, because it is out of range.
    const std::pair<const char*, int32_t> cases[] = {
        {"a", 7}, {"b", -9}, {"c", -1048575}, {"d", 12},       {"e", -9},  {"f", 0},
        {"g", 5}, {"h", -9}, {"i", -9},       {"missing", -9}, {"j", -12}, {"k", 3},
    };
    for (const auto& [key, expected] : cases) {
        int32_t value = 0;
        prfGetInt("main", key, &value, -1048575, 1048575, -9);
        EXPECT_EQ(value, expected) << key;
    }
}

TEST_F(Profile, FloatReads) {
    restart(std::string("[p]\r\nv_a=0.500000\r\nv_b=2.5\r\nv_c=1e999\r\nv_d=x\r\nv_e=-0.25\r\n"
                        "v_f=0.75kg\r\nv_g=\r\n"));
    prfSelect("p");
    // With the range -1..1 and default 9: "2.5" and the overflowing "1e999" give 9. "x" gives 0,
    // as with integers. "0.75kg" reads its numeric prefix. An empty or missing key gives 9.
    const std::pair<const char*, float> cases[] = {{"a", 0.5f}, {"b", 9.0f},   {"c", 9.0f},
                                                   {"d", 0.0f}, {"e", -0.25f}, {"f", 0.75f},
                                                   {"g", 9.0f}, {"none", 9.0f}};
    for (const auto& [key, expected] : cases) {
        float value = 0;
        prfGetFloat("v", key, &value, -1.0f, 1.0f, 9.0f);
        EXPECT_EQ(value, expected) << key;
    }
}

TEST_F(Profile, StringsAreCutToTheBuffer) {
    prfSelect("p");
    EXPECT_TRUE(prfSetString("main", "list", "bed;lamp;tree"));
    char small[5] = "????";
    prfGetString("main", "list", small, sizeof small);
    // A buffer of 5 holds 4 characters plus the terminator.
    EXPECT_STREQ(small, "bed;");
    char big[32] = "old";
    prfGetString("main", "list", big, 0); // no room: untouched
    EXPECT_STREQ(big, "old");
    prfGetString("main", "list", nullptr, 8); // no buffer: nothing happens
    // Unlike a read with no player selected, a missing key clears the buffer to an empty string.
    prfGetString("main", "none", big, sizeof big);
    EXPECT_STREQ(big, "");
}

TEST_F(Profile, WritesReachTheDiskAtOnce) {
    prfSelect("p");
    EXPECT_TRUE(prfSetInt("main", "money", -5));
    EXPECT_TRUE(prfSetFloat("snd", "volume", 0.5f));
    EXPECT_TRUE(prfSetString("main", "", "x")); // a missing key part gives "main_"
    EXPECT_TRUE(prfSetString("main", "note", "one\r\n[evil]"));
    // Each new key goes right after the section header, so the newest is first, and main_name,
    // written by the select, ends up last. The value is cut at its first line break, so "[evil]"
    // never becomes a section. Floats are written with six decimals.
    EXPECT_EQ(profileText(),
              "[p]\r\nmain_note=one\r\nmain_=x\r\nsnd_volume=0.500000\r\nmain_money=-5\r\n"
              "main_name=p\r\n");
}

TEST_F(Profile, CountNamesAndDelete) {
    restart(std::string("[game.ini]\r\nmain_name=bob\r\n"));
    // The [game.ini] section counts as a profile too, which is why one section already gives 1.
    EXPECT_EQ(prfCount(), 1);
    prfSelect("bob");
    prfSelect("alice");
    EXPECT_EQ(prfCount(), 3);
    char name[4] = "";
    // Names are indexed in file order: game.ini is 0, bob is 1 and alice is 2. Only 3 characters
    // fit next to the terminator.
    prfName(2, name, sizeof name);
    EXPECT_STREQ(name, "ali"); // cut to the buffer
    char untouched[8] = "same";
    // Index 3 equals the count and -1 is negative; both leave the buffer untouched.
    prfName(3, untouched, sizeof untouched);
    prfName(-1, untouched, sizeof untouched);
    EXPECT_STREQ(untouched, "same");

    // The name matches case-insensitively. Deleting the current player clears the selection, so
    // the read below leaves value at 3.
    EXPECT_TRUE(prfDelete("ALICE")); // the current player
    EXPECT_STREQ(prfCurrent(), "");
    int32_t value = 3;
    prfGetInt("main", "name", &value, 0, 10, 0);
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(prfDelete(""));
    EXPECT_EQ(profileText(), "[game.ini]\r\nmain_name=bob\r\n[bob]\r\nmain_name=bob\r\n");
}

TEST_F(Profile, RenameKeepsTheKeysAndTheCurrentSectionFollows) {
    restart(std::string("[game.ini]\r\nmain_player=Alexandrina\r\n"
                        "[Alexandrina]\r\nmain_level=7\r\nmain_name=Alexandrina\r\n[bob]\r\n"));
    // Selecting by a different case finds the existing section. The rename below then updates the
    // current name.
    prfSelect("alexandrina");
    // "BOB" collides with [bob] regardless of case, so the rename fails.
    EXPECT_FALSE(prfRename("Alexandrina", "BOB")); // taken
    EXPECT_FALSE(prfRename("nobody", "carl"));     // missing
    EXPECT_FALSE(prfRename("Alexandrina", ""));
    // The new name is cleaned like any other name: ']' becomes '_' both in the header and in
    // main_name. main_player in [game.ini] keeps the old name.
    EXPECT_TRUE(prfRename("Alexandrina", "Alex]x"));
    EXPECT_STREQ(prfCurrent(), "Alex_x");
    EXPECT_EQ(level(), 7);
    EXPECT_EQ(profileText(), "[game.ini]\r\nmain_player=Alexandrina\r\n"
                             "[Alex_x]\r\nmain_level=7\r\nmain_name=Alex_x\r\n[bob]\r\n");
}

TEST_F(Profile, NamesThatWouldBreakTheFileAreCleanedAndCut) {
    prfSelect("a]b\r\n[c");
    // Each of ']', '\r', '\n' and '[' becomes '_', one for one.
    EXPECT_STREQ(prfCurrent(), "a_b___c");
    prfSelect(std::string(400, 'n').c_str());
    EXPECT_EQ(std::string(prfCurrent()), std::string(kPrfNameChars, 'n'));
    // Here the folder starts with no file, so there is no [game.ini] section and the count is just
    // the two players.
    EXPECT_EQ(prfCount(), 2);
    char name[300];
    prfName(1, name, sizeof name);
    EXPECT_EQ(std::string(name), std::string(kPrfNameChars, 'n'));
}

TEST_F(Profile, BatchSavesOnceAtTheOutermostCommit) {
    prfSelect("p");
    const std::string before = profileText();
    int renames = 0;
    // The hook never fails a step; it only counts the renames.
    setFileFaultHook([&](FileStep step) {
        renames += step == FileStep::Rename;
        return false;
    });
    prfBeginBatch();
    prfSetInt("main", "level", 2);
    prfBeginBatch();
    prfSetInt("main", "money", 50);
    // The inner commit reports success but writes nothing while an outer batch is still open.
    EXPECT_TRUE(prfCommitBatch());
    EXPECT_EQ(profileText(), before); // still held in memory
    EXPECT_EQ(level(), 2);
    EXPECT_TRUE(prfCommitBatch());
    EXPECT_EQ(profileText(), "[p]\r\nmain_money=50\r\nmain_level=2\r\nmain_name=p\r\n");
    EXPECT_EQ(renames, 2); // the backup of the previous profile, then the profile
    EXPECT_EQ(backupText(), before);
    // A commit with no open batch returns true and does nothing.
    EXPECT_TRUE(prfCommitBatch()); // unbalanced: nothing to save
}

TEST_F(Profile, ReadersThroughTheIniCacheSeeSavedValues) {
    prfSelect("p");
    prfSetInt("main", "level", 1);
    // Reading the file through the INI cache right after each save shows the new value, so a save
    // must refresh that cache or make it stale.
    EXPECT_EQ(iniGetInt(prfPath(), "p", "main_level"), 1);
    prfSetInt("main", "level", 2);
    EXPECT_EQ(iniGetInt(prfPath(), "p", "main_level"), 2);
}
