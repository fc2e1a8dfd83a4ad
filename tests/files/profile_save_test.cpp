// Saving survives a failure at any step: the previous profile stays whole.
#include "profile_fixture.h"

using ProfileSave = ProfileTest;

namespace {

const char* kOld = "[p]\r\nmain_name=p\r\nmain_level=1\r\n";

// Saves level 2 and money 50 in one batch; true when the commit reported success.
bool saveNewProgress() {
    prfBeginBatch();
    prfSetInt("main", "level", 2);
    prfSetInt("main", "money", 50);
    return prfCommitBatch();
}

} // namespace

TEST_F(ProfileSave, FailingAnyStepKeepsThePreviousProfile) {
    // How many steps a save takes when nothing fails.
    restart(std::string(kOld));
    prfSelect("p");
    int steps = 0;
    setFileFaultHook([&](FileStep) {
        ++steps;
        return false;
    });
    ASSERT_TRUE(saveNewProgress());
    const std::string saved = profileText();
    ASSERT_GT(steps, 6);

    int failures = 0;
    for (int k = 1; k <= steps; ++k) {
        setFileFaultHook(nullptr);
        std::filesystem::remove_all(dir_);
        restart(std::string(kOld));
        prfSelect("p");
        int step = 0;
        setFileFaultHook([&](FileStep) { return ++step == k; });
        const bool ok = saveNewProgress();
        setFileFaultHook(nullptr);
        const std::string notice = prfTakeNotice();

        // On disk: the old profile, or, when the save said so, the new one; never a part.
        EXPECT_EQ(profileText(), ok ? saved : std::string(kOld)) << "step " << k;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            EXPECT_NE(entry.path().extension(), ".tmp") << "left behind at step " << k;
        // A restart reads whole progress: the old or the new, never defaults.
        prfReset();
        prfInitAt(dir_.c_str());
        prfSelect("p");
        EXPECT_EQ(level(), ok ? 2 : 1) << "step " << k;
        if (!ok) {
            ++failures;
            // The failure was reported, to the player too, and a later save succeeds.
            EXPECT_NE(log().find("the previous"), std::string::npos) << "step " << k;
            EXPECT_NE(notice.find("could not be saved"), std::string::npos) << "step " << k;
            EXPECT_TRUE(saveNewProgress());
            EXPECT_EQ(profileText(), saved);
        }
    }
    EXPECT_GE(failures, 5); // every step of writing the profile itself fails the save
}

TEST_F(ProfileSave, FailedSaveKeepsTheValuesInMemoryForTheNextSave) {
    prfSelect("p");
    prfTakeNotice();
    setFileFaultHook([](FileStep step) { return step == FileStep::Rename; });
    EXPECT_FALSE(prfSetInt("main", "level", 5));
    EXPECT_FALSE(prfSetInt("main", "level", 6));
    EXPECT_EQ(level(), 6);
    // The player is told once, however many saves failed since a screen last showed it.
    const std::string notice = prfTakeNotice();
    EXPECT_NE(notice.find("Your progress could not be saved"), std::string::npos);
    EXPECT_EQ(notice.find('\n'), std::string::npos) << notice;
    EXPECT_EQ(prfTakeNotice(), "");
    setFileFaultHook(nullptr);
    EXPECT_TRUE(prfSave());
    EXPECT_NE(profileText().find("main_level=6"), std::string::npos);
}

TEST_F(ProfileSave, BackupHoldsTheProfileBeforeTheLastSave) {
    prfSelect("p");
    prfSetInt("main", "level", 1);
    const std::string first = profileText();
    prfSetInt("main", "level", 2);
    EXPECT_EQ(backupText(), first);
}
