/*
 * Keeps a single cursor for the process. CreateCursor makes it once, hides the system cursor and
 * loads its arrow and key sprites. DestroyCursor frees it and shows the system cursor again. The
 * other functions move, animate and draw it, and each does nothing when no cursor exists.
 */
#include "game/kit/cursor.h"

#include <algorithm>
#include <memory>

#include "base/app_services.h"

namespace {
std::unique_ptr<cCursor> theCursor;
}

cCursor* CreateCursor() {
    if (theCursor) return theCursor.get();
    theCursor = std::make_unique<cCursor>();
    appShowCursor(0);
    LoadIniSprite(theCursor->arrow, "cursor_arrow", kSpritesIni);
    LoadIniSprite(theCursor->key, "cursor_key", kSpritesIni);
    return theCursor.get();
}

void DestroyCursor() {
    if (!theCursor) return;
    theCursor.reset();
    appShowCursor(1);
}

cCursor* GetCursor() {
    return theCursor.get();
}

void CursorSetPosition(int x, int y) {
    if (!theCursor) return;
    theCursor->mouseX = static_cast<int16_t>(x);
    theCursor->mouseY = static_cast<int16_t>(y);
}

// The pulse climbs until it reaches the maximum, then decays each step within 0..kCursorPulseMax.
// The arrow's clock advances by the pulse.
void CursorPulseStep(cCursor* cursor) {
    if (!cursor) return;
    if (cursor->pulseOn) {
        if (cursor->pulse >= kCursorPulseMax)
            cursor->pulseOn = 0;
        else
            cursor->pulse += kCursorPulseClimb;
    }
    if (!cursor->pulseOn) cursor->pulse -= kCursorPulseDecay;
    cursor->pulse = std::clamp(cursor->pulse, 0, kCursorPulseMax);
    cursor->arrow.clock += cursor->pulse;
}

bool CursorIsKey() {
    const cCursor* c = GetCursor();
    return c && c->kind == kCursorKey;
}

// Shows the key sprite for the key kind and the arrow otherwise, at the mouse offset by the
// sprite's own x and y.
void DrawCursor(const cCursor* cursor) {
    if (!cursor) return;
    const cIniSprite& shown = cursor->kind == kCursorKey ? cursor->key : cursor->arrow;
    if (shown.empty()) return;
    DrawSpriteAlpha(shown.sprite, 255, 0, cursor->mouseX + shown.x, cursor->mouseY + shown.y,
                    shown.clock);
}
