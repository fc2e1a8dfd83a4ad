#pragma once
// Tests on the generated pack: the pack's folder is current and the graphics
// state fresh from before the objects of a test are made until after they are
// gone (a fixture holds one as its first member).
#include <filesystem>

#include "files/ini.h"
#include "files/log.h"
#include "files/res.h"
#include "gfx/display.h"

class PackFolder {
public:
    PackFolder() {
        std::filesystem::current_path(HOTEL_PACK);
        iniRelease();
        resClearPathCache();
        grResetState();
        std::filesystem::create_directories(HOTEL_TEST_TMP);
        errSetLogFolder(HOTEL_TEST_TMP);
    }
    ~PackFolder() {
        grResetState();
        errCloseLog();
        errSetLogFolder(nullptr);
        std::filesystem::current_path(previous_);
        iniRelease();
        resClearPathCache();
    }
    PackFolder(const PackFolder&) = delete;
    PackFolder& operator=(const PackFolder&) = delete;

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};
