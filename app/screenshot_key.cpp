#include "app/screenshot_key.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/screenshot.h"
#include "files/log.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "platform/window.h"

namespace {

constexpr float kNoteMs = 3000.0f;

struct Note {
    std::string folder; // the per-user data folder
    std::string text;
    float remainingMs = 0.0f;
    sFont* font = nullptr;
};
Note g_note;

void showNote(std::string text) {
    g_note.text = std::move(text);
    g_note.remainingMs = kNoteMs;
}

} // namespace

void appSetScreenshotFolder(const std::string& userFolder) {
    g_note.folder = userFolder;
}

std::string appScreenshotFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures)
        return pictures;
    return g_note.folder;
}

std::string appUniqueScreenshotPath(const std::string& folder, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::filesystem::path base = std::filesystem::path(folder) / "screenshot-";
    std::error_code ec;
    std::string path = base.string() + stamp + ".png";
    for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
        path = base.string() + stamp + "-" + std::to_string(n) + ".png";
    return path;
}

std::string appTakeScreenshotKey() {
    const std::string folder = appScreenshotFolder();
    std::error_code ec;
    if (folder.empty() || (!std::filesystem::create_directories(folder, ec) && ec)) {
        errPrint("screenshot: the pictures folder \"%s\" cannot be made (%s)\n", folder.c_str(),
                 ec ? ec.message().c_str() : "no folder");
        showNote("The screenshot could not be saved");
        return {};
    }
    const std::string path = appUniqueScreenshotPath(folder, std::time(nullptr));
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

void appScreenshotNoteAdvance(float elapsedMs) {
    if (g_note.remainingMs <= 0.0f) return;
    g_note.remainingMs -= elapsedMs;
    if (g_note.remainingMs <= 0.0f) g_note.text.clear();
}

const std::string& appScreenshotNoteText() {
    return g_note.text;
}

void appScreenshotNoteDraw() {
    if (g_note.text.empty()) return;
    if (!g_note.font) g_note.font = grLoadFont("data/textfont.jpg");
    if (!g_note.font) return;
    const int width = grTextWidth(g_note.font, g_note.text.c_str()) + 32;
    const int height = grTextHeight(g_note.font) + 16;
    const int left = (kScreenWidth - width) / 2, top = kScreenHeight - height - 4;
    grFillRect(left, top, left + width, top + height, 0x80000000u);
    grText(g_note.font, kScreenWidth / 2, top + height / 2, g_note.text.c_str(), 0, 0, 0);
}

void appScreenshotNoteRelease() {
    if (g_note.font) grRelease(g_note.font);
    g_note.font = nullptr;
    g_note.text.clear();
    g_note.remainingMs = 0.0f;
}
