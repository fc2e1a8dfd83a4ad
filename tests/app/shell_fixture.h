/*
 * Drives the shell against a test root window, fake engine hooks and a fake clock, so tests can
 * see what the shell did. RecordingWnd logs each key, character and mouse-move message as a
 * Recorded entry and counts Update and Draw calls. The engine hooks are lambdas that capture
 * nothing, so they write into the global g_calls, and the fake counter reads the global g_fakeNow
 * at one tick per microsecond. SetUp clears the records and resets state before it installs the
 * engines, the root and the counter, and it calls tmInit last so timing starts at zero. frame()
 * moves the clock forward and reports how many steps appFrame ran, counted as calls to the root's
 * Update.
 */
#pragma once
// A root window that records what the shell hands it, a fake clock and fake engines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell.h"
#include "base/app_services.h"
#include "base/timer.h"
#include "base/typed.h"
#include "ui/wnd.h"

// One logged message: its kind, then its two values. The defaulted == lets a test compare a whole
// log with an expected vector.
struct Recorded {
    std::string what;
    uint32_t code;
    int32_t p;
    bool operator==(const Recorded&) const = default;
};

class RecordingWnd : public UIWnd {
public:
    std::vector<Recorded> log;
    int updates = 0, draws = 0;
    // The key and character handlers return 1 but MouseMove returns 0, so tests can tell how the
    // shell reacts to each return value.
    int KeyDown(uint32_t c, int32_t p) override {
        log.push_back({"down", c, p});
        return 1;
    }
    int KeyUp(uint32_t c, int32_t p) override {
        log.push_back({"up", c, p});
        return 1;
    }
    int Char(uint32_t c, int32_t p) override {
        log.push_back({"char", c, p});
        return 1;
    }
    int MouseMove(uint32_t b, int32_t p) override {
        log.push_back({"move", b, p});
        return 0;
    }
    int Update(int ms) override {
        ++updates;
        // Only counts the call. The result and any work still come from UIWnd::Update.
        return UIWnd::Update(ms);
    }
    int Draw() override {
        ++draws;
        return 1;
    }
};

// Fake high-resolution counter: 1 tick = 1 microsecond.
inline uint64_t g_fakeNow = 0;
inline uint64_t fakeCounter() {
    return g_fakeNow;
}

// Every call the shell makes to the fake engines, in order. SetUp swaps in an empty record before
// each test.
struct EngineCalls {
    std::vector<uint32_t> displayInits;
    int presents = 0, graphicsDumps = 0, soundDumps = 0;
    std::vector<bool> soundActivations;
};
inline EngineCalls g_calls;

class ShellTest : public ::testing::Test {
protected:
    RecordingWnd root;

    void SetUp() override {
        g_calls = EngineCalls{};
        appResetState();
        appTypedReset();
        appSetDisplayFlags(0);
        AppEngines e;
        e.displayInit = [](uint32_t f) {
            g_calls.displayInits.push_back(f);
            // Also passes the flags on to appSetDisplayFlags, so the shell's display flags match
            // the last request.
            appSetDisplayFlags(f);
        };
        e.present = [] { ++g_calls.presents; };
        e.graphicsDump = [] { ++g_calls.graphicsDumps; };
        e.soundDump = [] { ++g_calls.soundDumps; };
        e.soundActivate = [](bool a) { g_calls.soundActivations.push_back(a); };
        appSetEngines(e);
        appSetRootWindow(&root);
        root.AddChild(new UIWnd); // one screen, so frames do not end the program
        g_fakeNow = 0;
        // 1000000 ticks per second makes one tick one microsecond. The counter is set and
        // g_fakeNow zeroed before tmInit, so the first frame's delta is measured from zero.
        tmSetCounter({fakeCounter, 1000000});
        tmInit();
    }
    void TearDown() override {
        // Detaches the root and the engines first, so no later test reaches this fixture's window
        // or its hooks.
        appSetRootWindow(nullptr);
        appSetEngines(AppEngines{});
        tmUsePlatformCounter();
    }

    // Advances the fake clock by ms and runs one frame; returns the steps it ran.
    int frame(double ms, int* result = nullptr) {
        // For example, frame(16.5) adds 16500 ticks. Anything under a microsecond is dropped by
        // the cast.
        g_fakeNow += static_cast<uint64_t>(ms * 1000.0);
        const int before = root.updates;
        const int r = appFrame();
        if (result) *result = r;
        // The number of steps is the number of root Update calls made during this appFrame.
        return root.updates - before;
    }

    void send(PlatMsg kind, uint32_t first, int32_t second) {
        appWindowProc({kind, first, second});
    }
};
