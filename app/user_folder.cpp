/*
 * Thin wrappers that name and create the per-user folder, with the folder naming left to the
 * profile code.
 */
#include "app/user_folder.h"

#include <filesystem>
#include <system_error>

#include "files/profile.h"

std::string appUserFolderName(std::string_view gameName) {
    return prfFolderName(gameName);
}

std::string appUserFolder(std::string_view gameName) {
    return prfUserFolder(gameName); // the profile's own folder: the lock guards that one
}

bool appMakeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Errors land in ec instead of throwing; an already existing folder also counts as success.
    return std::filesystem::is_directory(path, ec);
}
