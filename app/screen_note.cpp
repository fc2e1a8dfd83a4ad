/*
 * Keeps at most one note in g_note. appShowNote replaces its text and time, and appNoteAdvance
 * counts it down each frame and clears the text when time runs out. appNoteDraw paints it centred
 * at the top, loading the font on first use, and appNoteRelease frees the font and empties the
 * note.
 */
#include "app/screen_note.h"

#include <algorithm>
#include <utility>

#include "files/profile.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "platform/window.h"

namespace {

// Long enough to read two sentences after a screen change.
constexpr float kProfileNoteMs = 8000.0f;

struct Note {
    std::string text;
    float remainingMs = 0.0f;
    sFont* font = nullptr;
};
Note g_note;

} // namespace

void appShowNote(std::string text, float ms) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    g_note.text = std::move(text);
    g_note.remainingMs = ms;
}

void appNoteAdvance(float elapsedMs) {
    // A waiting profile notice replaces whatever note is showing.
    if (std::string notice = prfTakeNotice(); !notice.empty())
        appShowNote(std::move(notice), kProfileNoteMs);
    if (g_note.remainingMs <= 0.0f) return;
    g_note.remainingMs -= elapsedMs;
    // A 3000 ms note advanced by 25 ms frames clears on the 120th call.
    if (g_note.remainingMs <= 0.0f) g_note.text.clear();
}

const std::string& appNoteText() {
    return g_note.text;
}

void appNoteDraw() {
    if (g_note.text.empty()) return;
    if (!g_note.font) g_note.font = grLoadFont("data/textfont.jpg");
    if (!g_note.font) return;
    // Sized as the text width plus 32 pixels of padding, capped at the screen width.
    const int width = std::min(grTextWidth(g_note.font, g_note.text.c_str()) + 32, kScreenWidth);
    const int height = grTextHeight(g_note.font) + 16;
    // At the top: the map's buttons and the day's panel hold the bottom of the screen.
    const int left = (kScreenWidth - width) / 2, top = 4;
    grFillRect(left, top, left + width, top + height, 0x80000000u);
    grText(g_note.font, kScreenWidth / 2, top + height / 2, g_note.text.c_str(), 0, 0, 0);
}

void appNoteRelease() {
    if (g_note.font) grRelease(g_note.font);
    g_note.font = nullptr;
    g_note.text.clear();
    g_note.remainingMs = 0.0f;
}
