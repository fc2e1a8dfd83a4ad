#pragma once
// A fresh folder under the test build's temporary folder that the test runs in
// (the game reads data/... relative to the current folder), with helpers to
// write small data files. The previous folder is restored afterwards.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "files/ini.h"
#include "files/res.h"

class TempFolder {
public:
    explicit TempFolder(std::string_view name)
        : path_(std::filesystem::path(HOTEL_TEST_TMP) / std::string(name)),
          previous_(std::filesystem::current_path()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "data");
        std::filesystem::current_path(path_);
        iniRelease();
        resClearPathCache();
    }
    ~TempFolder() {
        iniRelease();
        resClearPathCache();
        std::filesystem::current_path(previous_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void Write(const std::string& relative, std::string_view text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        iniRelease(); // the INI cache must see the new text
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
