#include "app/user_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "files/profile.h"

std::string appUserFolderName(std::string_view gameName) {
    return prfFolderName(gameName);
}

std::string appUserFolder(std::string_view gameName) {
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        base = ".";
    }
    return base + "/" + appUserFolderName(gameName);
}

bool appMakeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}
