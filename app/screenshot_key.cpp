/*
 * Handles the screenshot key. It picks a folder (XDG_PICTURES_DIR when set and not empty, else the
 * per-user folder from appSetScreenshotFolder), creates it if needed and chooses a time-stamped
 * file name not yet taken. It then writes the picture and shows a three-second note either way,
 * returning the path, or an empty string on failure.
 */
#include "app/screenshot_key.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/screen_note.h"
#include "app/screenshot.h"
#include "files/log.h"

namespace {

constexpr float kNoteMs = 3000.0f;

std::string g_folder; // the per-user data folder

void showNote(std::string text) {
    appShowNote(std::move(text), kNoteMs);
}

} // namespace

void appSetScreenshotFolder(const std::string& userFolder) {
    g_folder = userFolder;
}

std::string appScreenshotFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return pictures;
    return g_folder;
}

std::string appUniqueScreenshotPath(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base = std::filesystem::path(folder) / "screenshot-";
    std::error_code ec;
    std::string path = base.string() + stamp + ".png";
    // Tries "screenshot-STAMP.png", then the suffixes -2 to -999. After that the last candidate is
    // returned even if it exists, and an error from exists counts as free.
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = base.string() + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

std::string appTakeScreenshotKey() {
    const std::string folder = appScreenshotFolder();
    std::error_code ec;
    // create_directories returns false with no error when the folder already exists; only false
    // with ec set is a failure.
    if (folder.empty() || (!std::filesystem::create_directories(folder, ec) && ec)) {
        errPrint("screenshot: the pictures folder \"%s\" cannot be made (%s)\n", folder.c_str(),
                 ec ? ec.message().c_str() : "no folder");
        showNote("The screenshot could not be saved");
        return {};
    }
    const std::string path = appUniqueScreenshotPath(folder, std::time(nullptr));
    // Cleared so that a failure that sets no errno reports "no picture to save".
    errno = 0;
    if (!appScreenshot(path.c_str())) {
        errPrint("screenshot: %s could not be written (%s)\n", path.c_str(),
                 errno ? std::strerror(errno) : "no picture to save");
        showNote("The screenshot could not be saved");
        return {};
    }
    showNote("Screenshot saved: " + std::filesystem::path(path).filename().string());
    return path;
}
