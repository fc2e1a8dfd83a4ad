#include "game/level/refusal_note.h"

#include <algorithm>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "platform/window.h"
#include "ui/marked_text.h"

namespace {

struct sRefusalText {
    const char* key;
    const char* name;
};

// In the order of eRefusal.
constexpr sRefusalText kReasons[kRefusalCount] = {
    {"#REFUSE_NO_CLEAN_ROOM", "no clean room"},
    {"#REFUSE_HANDS_FULL", "hands full"},
    {"#REFUSE_CALL_MAID", "maid not called"},
    {"#REFUSE_CALL_DOORMAN", "doorman not called"},
    {"#REFUSE_ALREADY_ORDERED", "already ordered"},
    {"#REFUSE_BROKEN", "broken"},
    {"#REFUSE_NO_COFFEE", "no cup left"},
    {"#REFUSE_NOT_WANTED", "not wanted"},
    {"#REFUSE_FETCH_FIRST", "nothing to hand over"},
    {"#REFUSE_KEY_FIRST", "no key yet"},
    {"#REFUSE_GIVE_KEY_FIRST", "key in hand"},
    {"#REFUSE_DOORMAN_JOB", "doorman's job"},
    {"#REFUSE_TIP_WAITS", "tip waits"},
};

constexpr int kPadX = 8, kPadY = 5;
constexpr int kOffsetX = 18, kOffsetY = -34; // the card's corner from the click
constexpr uint32_t kCardRgb = 0xFFF6DC, kBorderRgb = 0x5A2A10, kTextRgb = 0x8A1C10;

uint32_t withAlpha(uint32_t rgb, int alpha) {
    return static_cast<uint32_t>(std::clamp(alpha, 0, 255)) << 24 | rgb;
}

} // namespace

const char* RefusalKey(eRefusal why) {
    return kReasons[std::clamp<int>(why, 0, kRefusalCount - 1)].key;
}

const char* RefusalName(eRefusal why) {
    return kReasons[std::clamp<int>(why, 0, kRefusalCount - 1)].name;
}

std::string RefusalText(eRefusal why) {
    return uiNarrow(iniTranslate(kTranslationFile, RefusalKey(why)));
}

int RefusalCardWidth(const sFont* font, const std::string& text) {
    return grTextWidth(font, text.c_str()) + 2 * kPadX;
}

int RefusalCardRoom() {
    return kScreenWidth / 2 - kOffsetX;
}

void sRefusalNote::Show(eRefusal why, int screenX, int screenY) {
    text = RefusalText(why);
    x = screenX;
    y = screenY;
    age = 0;
}

void sRefusalNote::Update(int ms) {
    if (text.empty()) return;
    age += ms;
    if (age >= kRefusalShowMs) text.clear();
}

void sRefusalNote::Draw(sFont* font) const {
    if (text.empty() || !font) return;
    const int left = kRefusalShowMs - age;
    const int alpha = left < kRefusalFadeMs ? 255 * left / kRefusalFadeMs : 255;
    const int w = RefusalCardWidth(font, text);
    const int h = grTextHeight(font) + 2 * kPadY;
    const int rise = kRefusalRise * age / kRefusalShowMs;
    // Right of the cursor when it fits, else left of it; never off the top or bottom.
    int cx = x + kOffsetX;
    if (cx + w > kScreenWidth) cx = x - kOffsetX - w;
    cx = std::clamp(cx, 0, std::max(0, kScreenWidth - w));
    const int cy = std::clamp(y + kOffsetY - rise, 0, kScreenHeight - h);
    grFillRect(cx - 1, cy - 1, cx + w + 1, cy + h + 1, withAlpha(kBorderRgb, alpha * 3 / 4));
    grFillRect(cx, cy, cx + w, cy + h, withAlpha(kCardRgb, alpha * 15 / 16));
    grTextScaled(MAT_FADE_TINT, font, cx + kPadX, cy + h / 2, 1, 1, text.c_str(),
                 withAlpha(kTextRgb, alpha), 0, -1, 0);
}
