// The quick pause: P or Space holds the day still and dims the hotel behind a
// "Paused" card; the next key or click goes on. Quicker than the in-level menu, and
// the hotel stays in sight.
#include "base/key_codes.h"
#include "files/ini.h"
#include "game/kit/level_events.h"
#include "game/level/level.h"
#include "game/tips/tip_window.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "platform/window.h"
#include "ui/marked_text.h"
#include "ui/menu_resources.h"

namespace {

constexpr uint32_t kDimmed = 0x96000000u; // the hotel behind the card
constexpr int kCardW = 420, kCardH = 130;
constexpr int kCardX = (kScreenWidth - kCardW) / 2, kCardY = 250;
constexpr uint32_t kCardFace = 0xFFFFF6DCu, kCardEdge = 0xFF5A2A10u, kCardBand = 0xFFE8B860u;

bool pauseKey(uint32_t code) {
    return code == vkLetter('P') || code == kVkSpace;
}

std::string translated(const char* key) {
    return uiNarrow(iniTranslate(kTranslationFile, key));
}

} // namespace

// True when the key belongs to the pause: it paused the day or ended the pause.
bool cLevel::PauseKeyDown(uint32_t code) {
    if (paused) {
        paused = false;
        LogEvent(steps, "pause off");
        return true;
    }
    if (!pauseKey(code) || time == 0 || TipIsOpen() || phase == kPhaseFinished) return false;
    paused = true;
    LogEvent(steps, "pause on");
    return true;
}

void cLevel::DrawPause() const {
    if (!paused) return;
    grFillRect(0, 0, kScreenWidth, kScreenHeight, kDimmed);
    grFillRect(kCardX - 3, kCardY - 3, kCardX + kCardW + 3, kCardY + kCardH + 3, kCardEdge);
    grFillRect(kCardX, kCardY, kCardX + kCardW, kCardY + kCardH, kCardFace);
    grFillRect(kCardX, kCardY, kCardX + kCardW, kCardY + 8, kCardBand);
    const UIMenuResources& fonts = uiMenuResources();
    const std::string title = translated("#LEVEL_PAUSED");
    const std::string hint = translated("#LEVEL_PAUSED_HINT");
    if (fonts.menuFont)
        grText(fonts.menuFont, kCardX + kCardW / 2, kCardY + 50, title.c_str(), 0, 0, 0);
    if (fonts.textFont)
        grText(fonts.textFont, kCardX + kCardW / 2, kCardY + 98, hint.c_str(), 0, 0, 0);
}
