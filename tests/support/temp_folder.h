#pragma once
// A fresh folder under the test build's temporary folder that the test runs in
// (the game reads data/... relative to the current folder), with helpers to
// write small data files. The previous folder is restored afterwards.
#include <filesystem>
#include <string>
#include <string_view>

#include "files/ini.h"
#include "files/res.h"
#include "tests/support/scratch_folder.h"

class TempFolder {
public:
    explicit TempFolder(std::string_view name) : scratch_(name) {
        std::filesystem::create_directories(scratch_.path() / "data");
        iniRelease();
        resClearPathCache();
    }
    ~TempFolder() {
        iniRelease();
        resClearPathCache();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return scratch_.path(); }

    void Write(const std::string& relative, std::string_view text) const {
        scratch_.Write(relative, text);
        iniRelease(); // the INI cache must see the new text
    }

private:
    test_support::ScratchFolder scratch_;
};
