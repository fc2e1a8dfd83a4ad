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
    // The profile's text as saved, without the first line and the end line every save
    // frames it with.
    std::string profileText() const { return unframed(read(profilePath())); }
    std::string backupText() const { return unframed(read(profilePath() + ".bak")); }
    static std::string unframed(std::string bytes) {
        const std::string first = std::string(kPrfFirstLine) + "\r\n";
        const std::string end = std::string(kPrfEndLine) + "\r\n";
        if (bytes.rfind(first, 0) != 0) return bytes;
        bytes.erase(0, first.size());
        if (bytes.size() >= end.size() &&
            bytes.compare(bytes.size() - end.size(), end.size(), end) == 0)
            bytes.resize(bytes.size() - end.size());
        return bytes;
    }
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
