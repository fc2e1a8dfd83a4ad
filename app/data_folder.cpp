/*
 * Picks the game's data folder by trying places in a fixed order, each counting only when a
 * regular file game.ini is in it, and finds the running program's own path so the installed place
 * can be built from it.
 */
#include "app/data_folder.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

// The error_code overload makes an unreadable or missing path count as having no game.ini instead
// of throwing.
bool hasGameIni(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "game.ini", ec);
}

} // namespace

std::string appChooseDataFolder(const DataFolderPlaces& places) {
    if (!places.given.empty()) return places.given;
    if (hasGameIni(".")) return ".";
    if (!places.executable.empty() && !places.besideProgram.empty()) {
        // The data folder is resolved against the program's folder, not the current one, and
        // normalised: an executable at /opt/h/bin/h with besideProgram "../share/h" gives
        // /opt/h/share/h.
        const std::filesystem::path installed =
            (std::filesystem::path(places.executable).parent_path() / places.besideProgram)
                .lexically_normal();
        if (hasGameIni(installed)) return installed.string();
    }
    // Returned even when it has no game.ini, so the caller always gets a path.
    return places.buildRunFolder;
}

std::string appExecutablePath(const char* fallback) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.string();
    // A null or empty fallback yields an empty string; otherwise it is made absolute against the
    // current folder.
    if (!fallback || !*fallback) return {};
    return std::filesystem::absolute(fallback, ec).string();
}
