#include "base/app_services.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/window.h"

namespace {

AppMessageLog g_messageLog = nullptr;
bool g_cursorShown = true;
uint32_t g_displayFlags = 0;

} // namespace

void appSetMessageLog(AppMessageLog log) {
    g_messageLog = log;
}

namespace {

// Shows the box on the display; the pressed button as the caller's answer code, or -1 when
// no box could be shown.
int showMessageBox(const char* text, const char* caption, bool yesNo, bool okCancel) {
    static const char* const kOk[] = {"OK"};
    static const char* const kYesNo[] = {"Yes", "No"};
    static const char* const kOkCancel[] = {"OK", "Cancel"};
    const char* const* texts = yesNo ? kYesNo : okCancel ? kOkCancel : kOk;
    const int pressed = platMessageBox(text, caption, yesNo || okCancel ? 2 : 1, texts);
    if (pressed < 0) return -1;
    if (yesNo) return pressed == 0 ? kIdYes : kIdNo;
    if (okCancel) return pressed == 0 ? kIdOk : kIdCancel;
    return kIdOk;
}

} // namespace

int appMessageBox(const char* text, const char* caption, unsigned flags) {
    text = text ? text : "";
    caption = caption ? caption : "";
    const bool yesNo = (flags & 0xF) == kMbYesNo;
    const bool okCancel = (flags & 0xF) == kMbOkCancel;
    if (!platIsHeadless()) {
        const int answer = showMessageBox(text, caption, yesNo, okCancel);
        if (answer >= 0) return answer;
        // No box could be shown (no display after all): fall through to the log.
    }
    std::fprintf(stderr, "%s: %s\n", caption, text);
    if (g_messageLog) g_messageLog(text, caption);
    return yesNo ? kIdYes : kIdOk;
}

void appShowCursor(int show) {
    const bool want = show != 0;
    if (want == g_cursorShown) return;
    platShowCursor(want);
    g_cursorShown = want;
}

bool appSystemCursorShown() {
    return g_cursorShown;
}

void appSleep(uint32_t milliseconds) {
    platSleep(milliseconds);
}

uint32_t appIsFullScreen() {
    return g_displayFlags;
}
void appSetDisplayFlags(uint32_t flags) {
    g_displayFlags = flags;
}
