#pragma once
// The profile store pointed at a folder of the test's own.
#include <optional>

#include "files/profile.h"
#include "files_fixture.h"

class ProfileTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        dir_ = (folder_ / "profile").string();
        prfInitAt(dir_.c_str());
    }
    void TearDown() override {
        prfReset();
        FilesTest::TearDown();
    }

    std::string profilePath() const { return dir_ + "/profile.ini"; }
    std::string profileText() const { return read(profilePath()); }
    // Writes profile.ini (and optionally its backup) as a previous run left them, then loads.
    void restart(std::optional<std::string> main,
                 std::optional<std::string> backup = std::nullopt) {
        prfReset();
        std::filesystem::create_directories(dir_);
        if (main) write(profilePath(), *main);
        if (backup) write(profilePath() + ".bak", *backup);
        prfInitAt(dir_.c_str());
    }
    static int32_t level(int32_t fallback = -1) {
        int32_t value = fallback;
        prfGetInt("main", "level", &value, -1048575, 1048575, fallback);
        return value;
    }

    std::string dir_;
};
