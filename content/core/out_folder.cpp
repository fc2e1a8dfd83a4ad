/*
 * Decides whether a folder may take a new pack, using a stamp file that lists the earlier run's
 * files. With clear, it deletes exactly those files and any folders left empty. Without clear, it
 * reports the listed files that still exist, so they go into the next stamp. A folder without a
 * stamp is cleared only when it looks like a pack made before stamps; any other non-empty folder
 * is refused. writeStamp writes the list at the end of a run.
 */
#include "content/core/out_folder.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

namespace content {
namespace {

namespace fs = std::filesystem;

// A stamp line is used only when it names a place inside the folder.
bool insideFolder(const fs::path& relative) {
    // Empty and absolute paths are rejected, and so is any ".." component, so "data/../../x" is
    // never deleted.
    if (relative.empty() || !relative.is_relative()) return false;
    for (const fs::path& part : relative)
        if (part == "..") return false;
    return true;
}

std::vector<std::string> readStamp(const fs::path& stamp) {
    std::vector<std::string> files;
    std::ifstream in(stamp);
    // A missing or unreadable stamp reads as an empty list; each remaining line is taken whole as
    // a relative path.
    for (std::string line; std::getline(in, line);)
        if (insideFolder(line)) files.push_back(line);
    return files;
}

// Removes a file, then its folders up to dir while they are left empty.
void removeWithEmptyFolders(const fs::path& dir, const fs::path& relative) {
    std::error_code ec;
    fs::remove(dir / relative, ec);
    // The loop walks up from the file's folder and stops at the first folder that is not empty or
    // that fails, so "data/fonts/a.tga" may remove data/fonts and then data, but never dir itself.
    for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path())
        if (!fs::is_empty(dir / folder, ec) || ec || !fs::remove(dir / folder, ec)) break;
}

bool gameIniNames(const fs::path& file, const char* title) {
    std::ifstream in(file);
    const std::string wanted = std::string("name=") + title;
    for (std::string line; std::getline(in, line);) {
        // The CR is dropped so a game.ini with CR LF endings still matches "name=title".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == wanted) return true;
    }
    return false;
}

// A pack from before the stamp: only the pack's own parts and the game's log.
bool unstampedPack(const fs::path& dir, const char* title) {
    static const std::set<std::string> kParts = {"game.ini", "data", "icons", "gerr.log"};
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (!kParts.count(e.path().filename().string())) return false;
    // An error while listing the folder makes it count as foreign, so nothing is removed.
    return !ec && fs::is_directory(dir / "data", ec) && gameIniNames(dir / "game.ini", title);
}

} // namespace

OutFolder prepareOutFolder(const fs::path& dir, bool clear, const char* title) {
    OutFolder out;
    std::error_code ec;
    // A missing folder is ready, with ok still true, nothing listed and no message.
    if (!fs::exists(dir, ec)) return out;
    if (!fs::is_directory(dir, ec)) {
        out.ok = false;
        out.message = dir.string() + " is not a folder";
        return out;
    }
    const fs::path stamp = dir / kStampFile;
    if (fs::exists(stamp, ec)) {
        const std::vector<std::string> files = readStamp(stamp);
        if (!clear) {
            // Only files still on disk are listed, so ones the user deleted drop out of the next
            // stamp.
            for (const std::string& f : files)
                if (fs::exists(dir / f, ec)) out.listed.push_back(f);
            return out;
        }
        for (const std::string& f : files)
            removeWithEmptyFolders(dir, f);
        fs::remove(stamp, ec);
        out.message = "removed the " + std::to_string(files.size()) + " files of the earlier pack";
        return out;
    }
    // Checked only after the stamp test, because a folder holding just the stamp is not empty.
    if (fs::is_empty(dir, ec)) return out;
    if (unstampedPack(dir, title)) {
        for (const char* part : {"game.ini", "data", "icons"})
            fs::remove_all(dir / part, ec);
        out.message = "removed the earlier pack (game.ini, data/, icons/)";
        return out;
    }
    out.ok = false;
    out.message = dir.string() + " holds files but no " + kStampFile +
                  " of an earlier hotel-content run; the generator clears only packs it made. "
                  "Give an empty or new folder, or empty this one first.";
    return out;
}

bool writeStamp(const fs::path& dir, std::vector<std::string> files) {
    // Sorting and removing duplicates makes the stamp independent of write order and thread
    // timing.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    std::ofstream out(dir / kStampFile, std::ios::trunc);
    for (const std::string& f : files)
        out << f << '\n';
    out.close();
    // The result is false when opening, writing or closing failed.
    return bool(out);
}

} // namespace content
