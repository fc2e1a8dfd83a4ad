#pragma once
// The shell's run-time core: the frame loop, the input router and the window
// procedure that turns platform messages into calls on the root window.
//
// Everything here is driven from outside (the message loop of the start-up code, or
// a test): the root window, the time source (see base/timer.h) and the calls
// into the engines are injectable.
#include <cstdint>

#include "platform/events.h"

class UIWnd;

inline constexpr int kLogicStepMs = 25;
inline constexpr float kFrameCapMs = 300.0f;
inline constexpr uint64_t kNoDrawAtStep = ~uint64_t{0};

// Calls from the shell into the engines and the game cursor. Each may be null.
struct AppEngines {
    void (*displayInit)(uint32_t flags) = nullptr; // display set-up for the flags (grInit)
    void (*present)() = nullptr;                   // grPresent
    void (*graphicsDump)() = nullptr;              // grDBGOut
    void (*soundActivate)(bool active) = nullptr;  // sndActivate
    void (*soundDump)() = nullptr;                 // sndDBGOut
    void (*cursorPulse)() = nullptr;               // one logic step of the game cursor
    void (*cursorDraw)() = nullptr;
    void (*cursorMove)(int x, int y) = nullptr;
};

struct AppShellState {
    int32_t active = 1; // appActive
    bool logicEnabled = true;
    float accumulator = 0.0f; // ms not yet used by logic steps
    int32_t alwaysActive = 0;
    int32_t minimize = 0;             // >0 armed, -1 minimised by us, 0 off
    bool shownOverFrame = false;      // system cursor shown because the pointer left the picture
    int32_t windowX = 0, windowY = 0; // outer position, saved at exit when windowed
    bool quitPosted = false;
    // Run control from the command line: stop after this many logic steps (0 = no
    // limit). While a limit is set, a root window without screens does not end the run.
    uint64_t stepLimit = 0;
    uint64_t stepsRun = 0;
    // A frame that reaches this step count stops its steps there and draws, keeping
    // the rest of its time for the next frame: screenshots show exactly that step
    // however many steps a frame runs (real time) or not (simulated clock).
    uint64_t drawAtStep = kNoDrawAtStep;
    // A message arrived since the last drawn frame (it may change the picture), and
    // whether any frame has been drawn yet.
    bool inputSinceDraw = false;
    bool drawnOnce = false;
};

AppShellState& appState();
// Back to the initial state (tests; start of a run). Keeps engines and root window.
void appResetState();

void appSetEngines(const AppEngines& engines);
const AppEngines& appEngines();

// The root window the frame loop and the router drive (not owned here).
void appSetRootWindow(UIWnd* root);
UIWnd* appRootWindow();

// One frame: logic steps for the elapsed time, then draw and present.
// Non-zero: no screen is left (or the step limit is reached) and the window is to close.
int appFrame();

enum class AppInput { KeyDown, KeyUp, Char, MouseMove };
void appRouteInput(AppInput kind, uint32_t first, int32_t second);

// Handles one platform message as the window procedure does.
void appWindowProc(const PlatMessage& m);
// The window is closing: remember the position while windowed, post the quit message.
void appCloseWindow();
