/*
 * Gives a test a temporary game folder holding kTestBalance and kTestPersonal, points the profile
 * store at its user folder and resets the global progress record; the destructor resets both
 * again. ProfileText reads profile.ini back as raw bytes for the tests to search.
 */
#pragma once
// A temporary game folder with its own balance files and profile folder, so the
// profile store writes a profile.ini of the test's own.
#include <fstream>
#include <sstream>
#include <string>

#include "files/profile.h"
#include "game/progress/progress.h"
#include "tests/support/temp_folder.h"

// Four episode sections; 3 and 4 leave keys out, and section 4 has no start_client_count, which
// the tests read back as popularity 0.
inline constexpr const char* kTestBalance =
    "[1]\nepizode_score=5000\nstart_client_count=6\nclient_leave_tips_penalty=25\n"
    "client_miss_task=10\nflower_dry=5\nobject_broke=2\nbroke_interval=30000\n"
    "[2]\nepizode_score=9000\nstart_client_count=8\nclient_leave_tips_penalty=50\n"
    "client_miss_task=20\nflower_dry=7\nobject_broke=3\nbroke_interval=20000\n"
    "[3]\nepizode_score=12000\nstart_client_count=9\n"
    "[4]\nepizode_score=15000\n";
// The base speeds a new episode gives: 120, 90 and 80.
inline constexpr const char* kTestPersonal =
    "[base]\nmirra_base_speed=120\ndoorman_base_speed=90\nmaid_base_speed=80\n";

class ProgressFolder {
public:
    explicit ProgressFolder(const char* name) : folder_(name) {
        folder_.Write("data/balance.ini", kTestBalance);
        folder_.Write("data/balance_personal_upgrade.ini", kTestPersonal);
        prfReset();
        prfInitAt((folder_.path() / "user").c_str());
        ResetProgress();
    }
    ~ProgressFolder() {
        ResetProgress();
        prfReset();
    }

    TempFolder& folder() { return folder_; }
    std::filesystem::path ProfilePath() const { return prfPath(); }
    std::string ProfileText() const {
        std::ifstream in(ProfilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempFolder folder_;
};
