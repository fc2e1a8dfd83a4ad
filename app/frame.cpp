#include "app/screen_note.h"
#include "app/shell.h"
#include "base/timer.h"
#include "ui/screens.h"
#include "ui/wnd.h"

namespace {

AppShellState g_state;
AppEngines g_engines;

} // namespace

AppShellState& appState() {
    return g_state;
}
void appResetState() {
    g_state = AppShellState{};
}

void appSetEngines(const AppEngines& engines) {
    g_engines = engines;
}
const AppEngines& appEngines() {
    return g_engines;
}

// The root window lives with the screen moves in the interface module.
void appSetRootWindow(UIWnd* root) {
    uiSetRootWindow(root);
}
UIWnd* appRootWindow() {
    return uiRootWindow();
}

int appFrame() {
    UIDispatchScope dispatch;
    UIWnd* const root = uiRootWindow();
    float elapsed = tmDelta();
    if (elapsed > kFrameCapMs) elapsed = kFrameCapMs;
    g_state.accumulator += elapsed;
    // The accumulator starts at 0 and every step takes 25 ms off, so a frame runs one
    // step more than its whole multiples of 25 ms would give when it begins at 0.
    const uint64_t stepsBefore = g_state.stepsRun;
    while (g_state.accumulator >= 0.0f) {
        if (g_state.stepLimit > 0 && g_state.stepsRun >= g_state.stepLimit) return 1;
        if (g_state.stepsRun >= g_state.drawAtStep) break;
        if (root && g_state.logicEnabled) {
            root->Update(kLogicStepMs);
            if (g_engines.cursorPulse) g_engines.cursorPulse();
        }
        g_state.accumulator -= kLogicStepMs;
        ++g_state.stepsRun;
    }
    const bool noScreen = !root || root->ChildCount() == 0;
    if (noScreen && g_state.stepLimit == 0) return 1;
    appNoteAdvance(elapsed);
    // The picture follows the logic steps and the input: a frame with neither would
    // draw the same picture again, so it is left out (frames come faster than the
    // 25 ms steps on a 60 Hz display; drawing them all would cost half as much again).
    const bool newPicture = g_state.stepsRun != stepsBefore || g_state.inputSinceDraw ||
                            g_state.stepsRun == g_state.drawAtStep || !g_state.drawnOnce;
    if (!newPicture) return 0;
    g_state.inputSinceDraw = false;
    g_state.drawnOnce = true;
    if (root) root->Draw();
    appNoteDraw();
    if (g_engines.cursorDraw) g_engines.cursorDraw();
    if (g_engines.present) g_engines.present();
    return 0;
}
