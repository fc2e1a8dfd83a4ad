/*
 * Turns platform window messages into the shell's input. appWindowProc handles activation,
 * minimising and cursor visibility itself, and maps keys, characters, mouse moves and mouse
 * buttons onto appRouteInput. appRouteInput hands them to the root window inside a
 * UIDispatchScope. Mouse buttons become key down and up with kVkMouseLeft, Right or Middle codes,
 * and double-clicks count as presses. F12 and Alt+Enter are taken by the shell before any screen
 * sees them.
 */
#include "app/screenshot_key.h"
#include "app/shell.h"
#include "base/app_services.h"
#include "base/key_codes.h"
#include "base/typed.h"
#include "platform/window.h"
#include "ui/wnd.h"

namespace {

void activate() {
    AppShellState& s = appState();
    s.active = 1;
    // minimize 1 means the window is minimised when the app loses activation; -1 marks that this
    // was done, and the next activation sets it back to 1. A value of 0 leaves both paths alone.
    if (s.minimize < 0) s.minimize = 1;
}

void deactivate() {
    AppShellState& s = appState();
    s.active = 0;
    if (s.minimize > 0) {
        platWindowMinimize();
        s.minimize = -1;
    }
}

void tellSound() {
    if (appEngines().soundActivate) appEngines().soundActivate(appState().active != 0);
}

void typed(uint32_t c, int32_t p) {
    appTypeChar(static_cast<char>(c));
    // The character is recorded first, so the one that completes either word counts. That
    // completing character is not routed to the screens.
    if (appTyped("vwgfxlst")) {
        if (appEngines().graphicsDump) appEngines().graphicsDump();
    } else if (appTyped("vwaudlist")) {
        if (appEngines().soundDump) appEngines().soundDump();
    } else {
        appRouteInput(AppInput::Char, c, p);
    }
}

} // namespace

void appRouteInput(AppInput kind, uint32_t first, int32_t second) {
    UIWnd* root = appRootWindow();
    if (!root) return;
    UIDispatchScope dispatch;
    switch (kind) {
    case AppInput::KeyDown:
        if (first == kVkF12) { // the screenshot key is the shell's; no screen sees it
            appTakeScreenshotKey();
            return;
        }
        // Only Enter with the Alt bit set in second toggles the display; plain Enter goes to the
        // screens.
        if (first == kVkEnter && (second & kKeyAltBit)) {
            // Alt+Enter switches between window and full screen and holds the logic
            // until the next key or button, so nothing moves while the display changes.
            appState().logicEnabled = false;
            // The XOR flips the current mode, so 1 asks for 0 and 0 asks for 1.
            if (appEngines().displayInit) appEngines().displayInit(appIsFullScreen() ^ 1u);
            return;
        }
        // Every other key, and every mouse button since buttons arrive here as keys, lets the
        // logic run again after an Alt+Enter hold.
        appState().logicEnabled = true;
        root->KeyDown(first, second);
        break;
    case AppInput::KeyUp:
        root->KeyUp(first, second);
        break;
    case AppInput::Char:
        root->Char(first, second);
        break;
    case AppInput::MouseMove:
        root->MouseMove(first, second);
        // The cursor engine gets the unpacked x and y of the same point the screens saw.
        if (appEngines().cursorMove) appEngines().cursorMove(pointX(second), pointY(second));
        break;
    }
}

void appCloseWindow() {
    AppShellState& s = appState();
    // The window's position is kept only while windowed and while the window exists. quitPosted
    // makes repeated closes post a single quit.
    if (appIsFullScreen() == 0 && platWindowExists()) platWindowPosition(&s.windowX, &s.windowY);
    if (!s.quitPosted) platPostQuit();
    s.quitPosted = true;
}

void appWindowProc(const PlatMessage& m) {
    AppShellState& s = appState();
    // Set for every message, including those ignored below.
    s.inputSinceDraw = true;
    switch (m.kind) {
    case PlatMsg::Close:
        appCloseWindow();
        break;
    case PlatMsg::Size:
        if (m.first == kSizeMinimized)
            deactivate();
        else
            activate();
        tellSound();
        break;
    case PlatMsg::ActivateApp:
        // An ActivateApp value of 1 or 2 activates; any other value deactivates.
        if (m.first == 1 || m.first == 2)
            activate();
        else
            deactivate();
        tellSound();
        break;
    // The system cursor shows outside the picture and hides over it.
    case PlatMsg::MouseEnter:
        if (s.shownOverFrame) {
            appShowCursor(0);
            s.shownOverFrame = false;
        }
        break;
    case PlatMsg::MouseLeave:
        // The cursor is shown only if it was hidden. shownOverFrame remembers that the shell
        // showed it, so MouseEnter hides only a cursor shown here.
        if (!appSystemCursorShown()) {
            appShowCursor(1);
            s.shownOverFrame = true;
        }
        break;
    case PlatMsg::KeyDown:
    case PlatMsg::SysKeyDown:
        appRouteInput(AppInput::KeyDown, m.first, m.second);
        break;
    case PlatMsg::KeyUp:
    case PlatMsg::SysKeyUp:
        appRouteInput(AppInput::KeyUp, m.first, m.second);
        break;
    case PlatMsg::Char:
        typed(m.first, m.second);
        break;
    case PlatMsg::MouseMove:
        appRouteInput(AppInput::MouseMove, m.first, m.second);
        break;
    case PlatMsg::LButtonDown:
    case PlatMsg::LButtonDblClk:
        appRouteInput(AppInput::KeyDown, kVkMouseLeft, m.second);
        break;
    case PlatMsg::LButtonUp:
        appRouteInput(AppInput::KeyUp, kVkMouseLeft, m.second);
        break;
    case PlatMsg::RButtonDown:
    case PlatMsg::RButtonDblClk:
        appRouteInput(AppInput::KeyDown, kVkMouseRight, m.second);
        break;
    case PlatMsg::RButtonUp:
        appRouteInput(AppInput::KeyUp, kVkMouseRight, m.second);
        break;
    case PlatMsg::MButtonDown:
    case PlatMsg::MButtonDblClk:
        appRouteInput(AppInput::KeyDown, kVkMouseMiddle, m.second);
        break;
    case PlatMsg::MButtonUp:
        appRouteInput(AppInput::KeyUp, kVkMouseMiddle, m.second);
        break;
    case PlatMsg::MouseWheel:
    case PlatMsg::Quit:
    case PlatMsg::None:
        break;
    }
}
