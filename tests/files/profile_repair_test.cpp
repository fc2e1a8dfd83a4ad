// Damaged profiles: kept aside, every readable value kept, the rest from the backup.
#include "profile_fixture.h"

using ProfileRepair = ProfileTest;

namespace {

const std::string kBackup = "[p]\r\nmain_level=3\r\nmain_money=1234\r\nmain_name=p\r\n";

int32_t money() {
    int32_t value = -1;
    prfGetInt("main", "money", &value, -1048575, 1048575, -1);
    return value;
}

} // namespace

TEST_F(ProfileRepair, DamagedFilesKeepReadableValuesAndFillTheRestFromTheBackup) {
    struct Case {
        const char* what;
        std::string main;
        int32_t level; // expected after loading, with the backup present
        int32_t money;
    };
    const Case cases[] = {
        {"empty", "", 3, 1234},
        {"cut mid-line", "[p]\r\nmain_level=7\r\nmain_money=12", 7, 1234},
        {"NUL bytes", std::string("[p]\r\nmain_level=7\r\nmain_money=9\0\0\0\r\n", 36), 7, 1234},
        {"binary junk", "[p]\r\n\x01\x02\xff\x10junk\r\nmain_level=8\r\n", 8, 1234},
        {"header without ]", "[p\r\nmain_level=9\r\n[q]\r\nmain_level=1\r\n", 3, 1234},
        {"section missing", "[q]\r\nmain_level=1\r\n\x7f\r\n", 3, 1234},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir_);
        restart(c.main, kBackup);
        prfSelect("p");
        EXPECT_EQ(level(), c.level) << c.what;
        EXPECT_EQ(money(), c.money) << c.what;
        // The damaged file is kept aside untouched; the repaired profile is saved.
        EXPECT_EQ(read(profilePath() + ".damaged"), c.main) << c.what;
        EXPECT_NE(profileText().find("main_level=" + std::to_string(c.level)), std::string::npos)
            << c.what;
        EXPECT_EQ(read(profilePath() + ".bak"), kBackup) << c.what;
    }
    EXPECT_NE(log().find("is damaged"), std::string::npos);
}

TEST_F(ProfileRepair, WithoutABackupWhatIsDamagedReadsAsDefault) {
    restart(std::string("[p]\r\nmain_level=7\r\nmain_money=12"));
    prfSelect("p");
    EXPECT_EQ(level(), 7);
    EXPECT_EQ(money(), -1);
}

TEST_F(ProfileRepair, EarlierDamagedCopiesAreNeverReplaced) {
    write(profilePath() + ".damaged", "first");
    restart(std::string("second"));
    EXPECT_EQ(read(profilePath() + ".damaged"), "first");
    EXPECT_EQ(read(profilePath() + ".damaged1"), "second");
}

TEST_F(ProfileRepair, MissingProfileIsRestoredFromTheBackup) {
    restart(std::nullopt, kBackup);
    prfSelect("p");
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(profileText(), kBackup);
}

TEST_F(ProfileRepair, LoadingAGoodProfileWritesNothing) {
    const std::string text = "[p]\r\nmain_level=2000000\r\nmain_name=p\r\n";
    restart(text);
    prfSelect("p");                 // the name is already there: nothing changes
    EXPECT_EQ(level(), -1);         // out of range reads as the default...
    EXPECT_EQ(profileText(), text); // ...and is not written back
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
