// Damaged profiles: kept aside, and replaced by one whole saved state (the backup),
// never by a mix of two saves.
#include <random>
#include <set>

#include "profile_fixture.h"

namespace {

class ProfileRepair : public ProfileTest {
protected:
    void SetUp() override {
        prfRequirePlayerKeys({{"main", "epizode", 1, 4}, {"main", "level", 1, 1048575}});
        ProfileTest::SetUp();
    }
    void TearDown() override {
        ProfileTest::TearDown();
        prfRequirePlayerKeys({});
    }
};

// A whole profile of player "p", as the game saves it.
std::string savedProfile(int level, int money) {
    return prfFramed("[game.ini]\r\nmain_name=game.ini\r\nmain_player=p\r\n[p]\r\nmain_name=p\r\n"
                     "main_epizode=2\r\nmain_level=" +
                     std::to_string(level) + "\r\nmain_money=" + std::to_string(money) + "\r\n");
}

int32_t readInt(const char* key) {
    int32_t value = -1;
    prfGetInt("main", key, &value, -1048575, 1048575, -1);
    return value;
}

} // namespace

TEST_F(ProfileRepair, DamagedProfilesAreKeptAsideAndTheWholeBackupIsUsed) {
    const std::string backup = savedProfile(3, 1234);
    const std::string good = savedProfile(7, 99);
    struct Case {
        const char* what;
        std::string main;
    };
    const Case cases[] = {
        {"empty", ""},
        {"cut mid-line", good.substr(0, good.find("main_money=") + 13)},
        {"cut at a line end", good.substr(0, good.find("main_money="))},
        {"no end line", good.substr(0, good.rfind(';'))},
        {"NUL bytes", std::string(good).replace(good.find("99"), 2, std::string("\0\0", 2))},
        {"binary junk", std::string(good).insert(good.find("main_level"), "\x01\x02\xff\r\n")},
        {"header without ]", std::string(good).replace(good.find("[p]"), 3, "[p")},
        {"current player without a section",
         prfFramed("[game.ini]\r\nmain_player=q\r\n[p]\r\nmain_epizode=1\r\nmain_level=7\r\n")},
        {"no episode", prfFramed("[game.ini]\r\nmain_player=p\r\n[p]\r\nmain_level=7\r\n")},
        {"episode 0",
         prfFramed("[game.ini]\r\nmain_player=p\r\n[p]\r\nmain_epizode=0\r\nmain_level=7\r\n")},
        {"day 0",
         prfFramed("[game.ini]\r\nmain_player=p\r\n[p]\r\nmain_epizode=2\r\nmain_level=0\r\n")},
        {"episode not a number",
         prfFramed("[game.ini]\r\nmain_player=p\r\n[p]\r\nmain_epizode=2x\r\nmain_level=7\r\n")},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir_);
        restart(c.main, backup);
        prfSelect("p");
        // Both values from the backup: never the level of one save and the money of another.
        EXPECT_EQ(readInt("level"), 3) << c.what;
        EXPECT_EQ(readInt("money"), 1234) << c.what;
        EXPECT_EQ(read(profilePath() + ".damaged"), c.main) << c.what;
        EXPECT_EQ(read(profilePath()), backup) << c.what; // saved at once
        EXPECT_EQ(read(profilePath() + ".bak"), backup) << c.what;
        EXPECT_NE(prfTakeNotice().find("previous save is used"), std::string::npos) << c.what;
    }
    EXPECT_NE(log().find("is damaged"), std::string::npos);
}

// Two saves through the store itself, then the newer file cut at every line end and at
// random bytes: each cut loads as the older save (the backup), whole; the current player
// always has an episode and a day.
TEST_F(ProfileRepair, ACutProfileLoadsAsTheBackupNeverAMix) {
    setFileSyncEnabled(false); // hundreds of loads; durability is not what is tested
    const auto save = [](int money, const char* objects) {
        prfBeginBatch();
        prfSelect("game.ini");
        prfSetString("main", "player", "p");
        prfSelect("p");
        prfSetInt("main", "epizode", 2);
        prfSetInt("main", "level", 4);
        prfSetString("upgrades", "objects", objects);
        prfSetInt("main", "money", money);
        EXPECT_TRUE(prfCommitBatch());
    };
    save(500, "coffee;");
    save(120, "coffee;lamp;"); // the lamp bought for 380
    const std::string newer = read(profilePath());
    const std::string older = read(profilePath() + ".bak");
    ASSERT_NE(newer, older);

    std::set<std::size_t> cuts;
    for (std::size_t i = 0; i < newer.size(); ++i)
        if (newer[i] == '\n') cuts.insert(i + 1);
    std::mt19937 random(36);
    for (int i = 0; i < 60; ++i)
        cuts.insert(std::uniform_int_distribution<std::size_t>(0, newer.size())(random));
    for (const std::size_t cut : cuts) {
        std::filesystem::remove_all(dir_);
        restart(newer.substr(0, cut), older);
        char player[16] = {};
        prfSelect("game.ini");
        prfGetString("main", "player", player, sizeof player);
        ASSERT_STREQ(player, "p") << "cut at " << cut;
        prfSelect("p");
        char objects[64] = {};
        prfGetString("upgrades", "objects", objects, sizeof objects);
        const bool whole = cut == newer.size();
        EXPECT_EQ(readInt("money"), whole ? 120 : 500) << "cut at " << cut;
        EXPECT_STREQ(objects, whole ? "coffee;lamp;" : "coffee;") << "cut at " << cut;
        EXPECT_EQ(readInt("epizode"), 2) << "cut at " << cut;
        EXPECT_EQ(readInt("level"), 4) << "cut at " << cut;
    }
}

TEST_F(ProfileRepair, WithoutAGoodBackupTheReadableLinesServeWhenTheyMeanSomething) {
    // No current player: the readable lines are all there is.
    restart(std::string("[p]\r\nmain_level=7\r\nmain_money=12"));
    prfSelect("p");
    EXPECT_EQ(readInt("level"), 7);
    EXPECT_EQ(readInt("money"), -1);
    // A current player left without an episode: a new profile, the damaged one kept.
    const std::string lost = "[game.ini]\r\nmain_player=p\r\n[p]\r\nmain_level=7\r\nmain_epi";
    std::filesystem::remove_all(dir_);
    restart(lost);
    prfSelect("p");
    EXPECT_EQ(readInt("level"), -1);
    EXPECT_NE(prfTakeNotice().find("a new profile is started"), std::string::npos);
    EXPECT_EQ(read(profilePath() + ".damaged"), lost);
}

TEST_F(ProfileRepair, AProfileThatIsAFolderIsMovedAsideAndTheBackupUsed) {
    std::filesystem::create_directories(profilePath() + "/inside");
    restart(std::nullopt, savedProfile(5, 77));
    prfSelect("p");
    EXPECT_EQ(readInt("level"), 5);
    EXPECT_TRUE(std::filesystem::is_directory(profilePath() + ".damaged/inside"));
    EXPECT_NE(prfTakeNotice().find("damaged"), std::string::npos);
    EXPECT_TRUE(prfSetInt("main", "money", 78)); // and saving works again
    EXPECT_NE(profileText().find("main_money=78"), std::string::npos);
}

TEST_F(ProfileRepair, TheBackupIsNeverMadeFromAProfileThatIsNotWhole) {
    const std::string good = savedProfile(5, 77);
    restart(good);
    prfSelect("p");
    prfSetInt("main", "epizode", 0); // a save that would not load back: good goes to .bak
    EXPECT_EQ(read(profilePath() + ".bak"), good);
    prfSetInt("main", "money", 1); // the file now on disk is not whole: .bak stays
    EXPECT_EQ(read(profilePath() + ".bak"), good);
    restart(std::nullopt); // and the next start takes the backup
    prfSelect("p");
    EXPECT_EQ(readInt("epizode"), 2);
    EXPECT_EQ(readInt("money"), 77);
}

TEST_F(ProfileRepair, DeletingTheCurrentPlayerKeepsTheProfileWhole) {
    restart(savedProfile(5, 77));
    EXPECT_TRUE(prfDelete("p"));
    restart(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(profilePath() + ".damaged"));
    EXPECT_EQ(prfCount(), 1);
}

TEST_F(ProfileRepair, EarlierDamagedCopiesAreNeverReplaced) {
    write(profilePath() + ".damaged", "first");
    restart(std::string("second"));
    EXPECT_EQ(read(profilePath() + ".damaged"), "first");
    EXPECT_EQ(read(profilePath() + ".damaged1"), "second");
}

TEST_F(ProfileRepair, MissingProfileIsRestoredFromTheBackup) {
    const std::string backup = savedProfile(3, 1234);
    restart(std::nullopt, backup);
    prfSelect("p");
    EXPECT_EQ(readInt("level"), 3);
    EXPECT_EQ(read(profilePath()), backup);
}

TEST_F(ProfileRepair, LoadingAGoodProfileWritesNothing) {
    const std::string text = "[p]\r\nmain_level=2000000\r\nmain_name=p\r\n";
    restart(text);
    prfSelect("p");                       // the name is already there: nothing changes
    EXPECT_EQ(readInt("level"), -1);      // out of range reads as the default...
    EXPECT_EQ(read(profilePath()), text); // ...and is not written back
    EXPECT_FALSE(std::filesystem::exists(profilePath() + ".bak"));
}

TEST_F(ProfileRepair, RandomBytesNeverCrash) {
    setFileSyncEnabled(false); // hundreds of saves; durability is not what is tested
    unsigned x = 12345;
    for (int round = 0; round < 200; ++round) {
        std::string junk;
        const int length = round * 7 % 300;
        for (int i = 0; i < length; ++i) {
            x = x * 1103515245u + 12345u;
            const char pick[] = "[]=_\r\n\0ab ";
            junk += round % 2 ? static_cast<char>(x >> 16) : pick[(x >> 16) % 11];
        }
        std::filesystem::remove_all(dir_);
        restart(junk);
        prfSelect("a");
        level();
        prfCount();
        EXPECT_TRUE(prfSetInt("main", "level", round));
        EXPECT_EQ(level(), round);
    }
}
