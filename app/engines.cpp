/*
 * Collects the real display, sound and cursor functions into the AppEngines table that the shell
 * calls through. Display set-up also hands the flags to the app services, and the cursor hooks act
 * on whatever GetCursor() returns at each call.
 */
#include "app/engines.h"

#include "base/app_services.h"
#include "game/kit/cursor.h"
#include "gfx/display.h"
#include "platform/window.h"
#include "sound/sound.h"

void appDisplayInit(uint32_t flags) {
    grInit(kScreenWidth, kScreenHeight, 32, flags);
    appSetDisplayFlags(flags);
}

AppEngines appDefaultEngines() {
    AppEngines e;
    e.displayInit = appDisplayInit;
    e.present = grPresent;
    e.graphicsDump = grDBGOut;
    e.soundActivate = sndActivate;
    e.soundDump = sndDBGOut;
    e.cursorPulse = [] { CursorPulseStep(GetCursor()); };
    e.cursorDraw = [] { DrawCursor(GetCursor()); };
    e.cursorMove = CursorSetPosition;
    return e;
}
