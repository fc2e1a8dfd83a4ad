// A save killed at a random moment must leave the profile exactly as it was
// before or after that save: a child process saves changing progress in a loop
// and is killed with SIGKILL, a thousand times; after each kill the profile is
// read back and must hold one whole record.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "progress_fixture.h"

namespace {

constexpr const char* kPlayer = "Crash";

// Record number i: every stored field derives from i, so a mix of two saves
// or a half-written file cannot pass for a whole record.
void fillRecord(int i) {
    cProgress& p = Progress();
    SetProgressText(p.player, kPlayer);
    p.money = i;
    p.score = 2 * i + 1;
    p.level = 1 + i % 31; // a day from 1: a loaded day 0 would be held to 1
    p.epizode = 1 + i % 4;
    p.popularity = i % 97;
    p.fake_popularity = i % 13;
    p.EpizodeGoal = 3 * i;
    p.MirraSpeed = 100 + i % 50;
    p.maidSpeed = 60 + i % 40;
    p.doormanSpeed = 70 + i % 30;
    p.photoPrice = i % 7;
    p.repairTime = p.cleanTime = p.wateringTime = 1000 + i % 3000;
    p.soundVolume = static_cast<float>(i % 100) / 100.0f;
    p.musicVolume = static_cast<float>(i % 50) / 50.0f;
    std::string list;
    for (int k = 0; k < 20; ++k)
        list += "object_" + std::to_string(i + k) + ";";
    SetProgressText(p.objects, list);
    SetProgressText(p.upgrades, "upgrade_" + std::to_string(i));
    SetProgressText(p.newObjects, "new_" + std::to_string(i));
    SetProgressText(p.maidTrainings, "maid_" + std::to_string(i));
    SetProgressText(p.mirraTrainings, "mirra_" + std::to_string(i));
    SetProgressText(p.doormanTrainings, "doorman_" + std::to_string(i));
    SetProgressText(p.tips, std::string(1 + i % 40, '1'));
}

// Whether the loaded record is record i in every field (i taken from money).
::testing::AssertionResult isWholeRecord(int& i) {
    const cProgress loaded = Progress();
    i = loaded.money;
    fillRecord(i);
    const cProgress& want = Progress();
    auto text = [](const auto& field) { return std::string(field.data()); };
    const bool same =
        loaded.score == want.score && loaded.level == want.level &&
        loaded.epizode == want.epizode && loaded.popularity == want.popularity &&
        loaded.fake_popularity == want.fake_popularity && loaded.EpizodeGoal == want.EpizodeGoal &&
        loaded.MirraSpeed == want.MirraSpeed && loaded.maidSpeed == want.maidSpeed &&
        loaded.doormanSpeed == want.doormanSpeed && loaded.photoPrice == want.photoPrice &&
        loaded.repairTime == want.repairTime && loaded.cleanTime == want.cleanTime &&
        loaded.wateringTime == want.wateringTime && loaded.soundVolume == want.soundVolume &&
        loaded.musicVolume == want.musicVolume && text(loaded.objects) == text(want.objects) &&
        text(loaded.upgrades) == text(want.upgrades) &&
        text(loaded.newObjects) == text(want.newObjects) &&
        text(loaded.maidTrainings) == text(want.maidTrainings) &&
        text(loaded.mirraTrainings) == text(want.mirraTrainings) &&
        text(loaded.doormanTrainings) == text(want.doormanTrainings) &&
        text(loaded.tips) == text(want.tips);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the profile holds a mix around record " << i << " (score " << loaded.score
           << ", objects \"" << text(loaded.objects).substr(0, 40) << "...\")";
}

int loadRecord(const std::string& profileFolder) {
    // Read what is on disk, as a new run of the game would.
    prfReset();
    prfInitAt(profileFolder.c_str());
    iniRelease();
    ResetProgress();
    LoadProgress(kPlayer);
    int i = -1;
    EXPECT_TRUE(isWholeRecord(i));
    return i;
}

TEST(ProfileCrashSafety, KilledSavesLeaveTheOldOrTheNewRecord) {
    ProgressFolder folder("progress_crash");
    fillRecord(0);
    SaveProgress();

    // Kill within a few saves' time, so that kills land before, in and after saves.
    const auto begin = std::chrono::steady_clock::now();
    for (int k = 1; k <= 5; ++k) {
        fillRecord(k);
        SaveProgress();
    }
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - begin) /
                         5;
    const int windowUs = static_cast<int>(std::max<long long>(200, perSave.count() * 2));
    std::printf("one save takes %lld us; kills within %d us\n",
                static_cast<long long>(perSave.count()), windowUs);

    const std::string profileFolder = std::filesystem::path(prfPath()).parent_path().string();
    int last = loadRecord(profileFolder);
    ASSERT_EQ(last, 5);
    std::mt19937 rng(20261213);
    int advanced = 0;
    // On a very slow disk the test stops early rather than run for minutes.
    constexpr int kKills = 1000;
    constexpr auto kTimeBudget = std::chrono::seconds(50);
    const auto started = std::chrono::steady_clock::now();
    int rounds = 0;
    for (int round = 0; round < kKills; ++round, ++rounds) {
        if (std::chrono::steady_clock::now() - started > kTimeBudget) break;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = last + 1;; ++i) {
                fillRecord(i);
                SaveProgress();
            }
        }
        usleep(static_cast<useconds_t>(rng() % static_cast<unsigned>(windowUs)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const int now = loadRecord(profileFolder);
        ASSERT_FALSE(HasFailure()) << "after kill " << round;
        ASSERT_GE(now, last) << "the profile went back to an older record";
        if (now > last) ++advanced;
        last = now;
    }
    std::printf("%d kills, %d of them after at least one whole save\n", rounds, advanced);
    EXPECT_GE(rounds, kKills / 5);
    // The kills must also have let saves through, or nothing was tested.
    EXPECT_GT(advanced, rounds / 10);
}

} // namespace
