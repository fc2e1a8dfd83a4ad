#pragma once
// The generator's output folder. A run leaves a stamp file there listing every file it
// wrote; the next full run removes those files first, so nothing of an older pack stays
// behind (a renamed picture, a folder spelt another way). The generator clears only
// what it wrote itself: a folder holding other files and no stamp is refused, so a run
// pointed at the wrong folder never deletes anything of the user's.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

inline constexpr const char* kStampFile = ".hotel-content";

struct OutFolder {
    bool ok = true;
    std::string message;             // why the folder was refused, or what was cleared
    std::vector<std::string> listed; // the earlier run's files that are still there
};

// Readies dir for a run. With clear, the files of the earlier run are removed (and the
// folders they leave empty), and nothing is listed; without it (a partial run) they
// stay and come back listed, for the new stamp. A missing or empty folder is ready as it
// is. A folder without a stamp is taken only when it is a pack written before stamps
// existed: game.ini naming `title` and data/, besides them only icons/ and the game's
// gerr.log; those three are removed then. Anything else is refused.
OutFolder prepareOutFolder(const std::filesystem::path& dir, bool clear, const char* title);

// Writes the stamp listing the files (paths relative to dir, '/' separated).
bool writeStamp(const std::filesystem::path& dir, std::vector<std::string> files);

} // namespace content
