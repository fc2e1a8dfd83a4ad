#include "app/startup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "app/dev_map.h"
#include "app/engines.h"
#include "app/frame_pacer.h"
#include "app/gamepad.h"
#include "app/input_script.h"
#include "app/instance_lock.h"
#include "app/joystick.h"
#include "app/screen_makers.h"
#include "app/screen_note.h"
#include "app/screenshot.h"
#include "app/screenshot_key.h"
#include "app/shell.h"
#include "app/user_folder.h"
#include "app/window_settings.h"
#include "base/app_services.h"
#include "base/random.h"
#include "base/timer.h"
#include "base/trig.h"
#include "base/typed.h"
#include "files/ini.h"
#include "files/language.h"
#include "files/log.h"
#include "files/profile.h"
#include "files/res.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/message.h"
#include "menus/dialog_frame.h"
#include "platform/clock.h"
#include "platform/controller.h"
#include "platform/events.h"
#include "platform/run_loop.h"
#include "platform/window.h"
#include "sound/script.h"
#include "sound/sound.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/wnd.h"

namespace {

constexpr const char* kGameIni = "game.ini";

void logMessageBox(const char* text, const char* caption) {
    errPrint("%s: %s\n", caption, text);
}
int graphicsMessageBox(const char* text, const char* caption) {
    return appMessageBox(text, caption, kMbOk);
}

// A problem that ends the run before the window exists: stderr and gerr.log.
int refuse(const char* what) {
    std::fprintf(stderr, "hotel: %s\n", what);
    errPrint("%s\n", what);
    return 0;
}

// Headless runs have no display to pace them: their clock is simulated, 25 ms a
// frame, so a run goes as fast as the machine allows and always steps the same way.
uint64_t g_simulatedMs = 0;
uint64_t simulatedCounter() {
    return g_simulatedMs;
}

constexpr uint64_t kHeadlessStepsPerDraw = 4;
// Headless frames this close before a screenshot are drawn with their pixels.
constexpr uint64_t kShotLeadSteps = 80;

// Everything the command line adds to a run: scripted input, recording, screenshots.
struct RunExtras {
    std::optional<ScriptPlayer> script;
    std::ofstream record;
    std::vector<std::pair<uint64_t, std::string>> screenshots; // sorted by step
    size_t nextShot = 0;
    bool simulatedTime = false;
    bool paced = false; // real-time runs wait for the next frame (see FramePacer)
    // Headless runs leave out the pixels of the frames nobody sees (grHoldFramePixels:
    // the draw calls still run, as screens set click rectangles and marks while
    // drawing). The frames of the last two seconds before each screenshot are drawn
    // whole, so a picture that builds on the one before (a page sliding in over the
    // map it leaves as it was) comes out as in a run that draws them all. Scripted
    // runs draw every frame: their pictures are compared with a recorded run's.
    bool holdPixels = false;
    FramePacer pacer;

    void Record(const PlatMessage& m, uint64_t step) {
        if (record.is_open() && (m.kind >= PlatMsg::KeyDown || m.kind == PlatMsg::Close))
            record << appFormatScriptEvent(step, m) << '\n';
    }
    // Headless runs draw only every few logic steps (nothing shows the picture, but a
    // draw still sets the click rectangles), and never step past a screenshot or a
    // scripted event, so both keep their exact steps.
    uint64_t StepsToDraw(uint64_t stepsRun) const {
        uint64_t steps = kHeadlessStepsPerDraw;
        if (nextShot < screenshots.size() && screenshots[nextShot].first > stepsRun)
            steps = std::min(steps, screenshots[nextShot].first - stepsRun);
        if (script && script->NextStep() > stepsRun)
            steps = std::min(steps, script->NextStep() - stepsRun);
        return steps;
    }
    void TakeDueScreenshots(uint64_t stepsRun) {
        for (; nextShot < screenshots.size() && screenshots[nextShot].first <= stepsRun;
             ++nextShot) {
            if (!appScreenshot(screenshots[nextShot].second.c_str()))
                errPrint("screenshot %s could not be written\n",
                         screenshots[nextShot].second.c_str());
        }
        PlanNextShot();
    }
    void HoldPixelsUnlessShotNear(uint64_t stepsRun) const {
        const bool shotNear = nextShot < screenshots.size() &&
                              screenshots[nextShot].first <= stepsRun + kShotLeadSteps;
        grHoldFramePixels(holdPixels && !shotNear);
    }
    // Frames stop their steps at the next shot's step, so it shows exactly that step.
    void PlanNextShot() const {
        appState().drawAtStep =
            nextShot < screenshots.size() ? screenshots[nextShot].first : kNoDrawAtStep;
    }
};

RunExtras* g_run = nullptr; // the running game's extras, for the input sinks below

// Input made from the joystick and the game controllers goes through the window
// procedure like real input, and into the recording, so a replay needs no pad.
void sendDeviceMessage(const PlatMessage& m) {
    if (g_run) g_run->Record(m, appState().stepsRun);
    appWindowProc(m);
}

cJoystick g_joystick;
PadPointer g_pad(sendDeviceMessage);

double nowMs() {
    return 1000.0 * static_cast<double>(platCounter()) /
           static_cast<double>(platCounterFrequency());
}

bool deliverMessages(const AppShellState& s, RunExtras& extras) {
    PlatMessage m;
    while (platPeekMessage(&m)) {
        if (m.kind == PlatMsg::Quit) return false;
        extras.Record(m, s.stepsRun);
        if (m.kind == PlatMsg::MouseMove)
            g_pad.NoteMousePosition(pointX(m.second), pointY(m.second));
        appWindowProc(m);
    }
    return true;
}

// The pads' cursor moves by the time this frame will step; returns the simulated
// milliseconds of that step (0 on the real clock).
uint64_t stepPads(RunExtras& extras, uint64_t stepsRun, double* lastPadStep) {
    g_joystick.Poll();
    PadEvent pad;
    while (platPollPad(&pad))
        g_pad.Feed(pad);
    const double padNow = nowMs();
    const uint64_t simulatedStep =
        extras.simulatedTime ? kLogicStepMs * extras.StepsToDraw(stepsRun) : 0;
    g_pad.Step(extras.simulatedTime ? float(simulatedStep) : float(padNow - *lastPadStep));
    *lastPadStep = padNow;
    return simulatedStep;
}

// One pass of the message loop: every waiting message, then a frame. The platform
// turns the passes (platform/run_loop.h), so a pass never blocks longer than the
// desktop's inactive wait. False when the game quits.
bool loopPass(RunExtras& extras, double* lastPadStep) {
    const AppShellState& s = appState();
    if (!deliverMessages(s, extras)) return false;
    if (!s.active) {
        if (!s.alwaysActive) {
            platWaitMessage();
            return true;
        }
        appSleep(100);
    }
    if (extras.script) {
        extras.script->DeliverDue(s.stepsRun, [](const PlatMessage& e) { appWindowProc(e); });
        if (s.quitPosted) return true;
    }
    const uint64_t simulatedStep = stepPads(extras, s.stepsRun, lastPadStep);
    appAutoplayStep();
    appGameBotStep();
    g_simulatedMs += simulatedStep;
    extras.HoldPixelsUnlessShotNear(s.stepsRun);
    sndFramePass();
    if (appFrame()) appCloseWindow();
    extras.TakeDueScreenshots(s.stepsRun);
    if (extras.paced) {
        if (const int wait = extras.pacer.SleepAfterFrame(nowMs()); wait > 0) appSleep(wait);
    }
    return true;
}

// An input script is a few kilobytes of text; a larger file is not one.
constexpr long long kMostScriptBytes = 16LL * 1024 * 1024;

// Reads a plain file of at most `limit` bytes; a folder, a pipe or a device is
// refused before it is opened (a pipe or /dev/zero would block or never end).
bool readPlainFile(const std::string& path, long long limit, std::string* out, std::string* why) {
    if (const char* problem = resFileProblem(path, limit)) {
        *why = problem;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        *why = "unreadable";
        return false;
    }
    *out = text.str();
    return true;
}

// Reads the script; false with a message on a problem.
bool prepareExtras(const AppOptions& o, RunExtras* extras, std::string* problem) {
    if (!o.scriptFile.empty()) {
        std::string text, why;
        std::vector<ScriptEvent> events;
        if (!readPlainFile(o.scriptFile, kMostScriptBytes, &text, &why)) {
            *problem = "the input script " + o.scriptFile + " cannot be read: " + why;
            return false;
        }
        if (!appParseScript(text, &events, problem)) return false;
        extras->script.emplace(std::move(events));
    }
    extras->screenshots = o.screenshots;
    std::stable_sort(extras->screenshots.begin(), extras->screenshots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Only --headless runs on the simulated clock; a run on the dummy video driver
    // without it keeps real time and its pacing (that is how its cost is measured).
    extras->simulatedTime = o.headless;
    extras->paced = !o.headless;
    extras->holdPixels = o.headless && !extras->script;
    return true;
}

// The engines and the root window, once the window exists: the random seed, the
// display, sound and its script, the cursor, the named screens and the first screen
// (the main menu, or a developer's single day or map).
std::unique_ptr<UIWnd> appInit(const AppOptions& options, const WindowSettings& ws) {
    const uint32_t seed = options.seedGiven ? options.seed : platTicks();
    appSrand(seed);
    std::srand(seed); // code that calls the runtime's generator replays as well
    appSetEngines(appDefaultEngines());
    appDisplayInit(ws.displayFlags);
    sndInit();
    LoadSoundScript("data/sounds/sounds.ini");
    CreateCursor();
    appRegisterScreens();
    auto root = std::make_unique<UIWnd>();
    appSetRootWindow(root.get());
    if (options.levelRun.episode != 0) { // a developer's single day instead of the menus
        LevelRunOptions run = options.levelRun;
        run.botSeed = seed;
        if (!appStartLevelRun(run)) appState().quitPosted = true;
    } else {
        GameBotOptions bot = options.gameBot;
        bot.botSeed = seed;
        if (!options.levelRun.eventsFile.empty() &&
            !OpenEventLog(options.levelRun.eventsFile.c_str())) {
            std::fprintf(stderr, "hotel: the event log %s cannot be written\n",
                         options.levelRun.eventsFile.c_str());
            appState().quitPosted = true;
        }
        appStartGameBot(bot);
        root->AddChild(navMake(kNavFirstMenu)); // fills its bar before the loop starts
        if (options.mapEpisode > 0)
            appOpenMapForTesting(options.mapEpisode, options.mapLevel, options.mapScore);
    }
    return root;
}

// Everything appInit and the start-up opened, closed again: the windows release their
// images and sounds before the engines close; the window settings are saved last.
void appDone(std::unique_ptr<UIWnd> root, WindowSettings ws) {
    appSetRootWindow(nullptr);
    root.reset();
    uiReleaseMenuResources();
    ReleaseDialogFrame();
    ReleaseCharacterPrototypes();
    DestroyCursor(); // before the display frees every image the cursor still holds
    appNoteRelease();
    sndDone();
    grDone();
    appShowCursor(1);
    g_joystick.Stop();
    platJoystickCloseAll();
    platPadCloseAll();
    if (!platIsHeadless()) {
        const AppShellState& s = appState();
        ws.displayFlags = appIsFullScreen();
        ws.x = s.windowX;
        ws.y = s.windowY;
        appSaveWindowSettings(ws);
    }
    platQuit();
    iniRelease();
    tmUsePlatformCounter();
}

// A run's state lives here, not on appRun's frame: in a browser platRunLoop leaves
// that frame behind and the loop goes on after it (platform/run_loop.h).
struct Run {
    RunExtras extras;
    double lastPadStep = 0.0;
    std::unique_ptr<UIWnd> root;
    WindowSettings ws;
    bool quitAtOnce = false;
};
std::optional<Run> g_current;

bool runPass(void*) {
    return !g_current->quitAtOnce && loopPass(g_current->extras, &g_current->lastPadStep);
}

int finishRun(void*) {
    g_run = nullptr;
    grHoldFramePixels(false);
    appEndLevelRun();
    appDone(std::move(g_current->root), g_current->ws);
    const int code = appGameBotExitCode();
    g_current.reset();
    return code;
}

} // namespace

int appRun(const AppOptions& options) {
    g_current.emplace();
    // A run that ends before its loop gives its state back at once (a record file is
    // closed); once the loop runs, finishRun does.
    struct ResetUnlessLooping {
        bool looping = false;
        ~ResetUnlessLooping() {
            if (!looping) g_current.reset();
        }
    } guard;
    RunExtras& extras = g_current->extras;
    std::string problem;
    if (!prepareExtras(options, &extras, &problem)) return refuse(problem.c_str());
    if (extras.simulatedTime) tmSetCounter({simulatedCounter, 1000});
    tmInit();
    appFillTrigTables();
    appTypedReset();
    appResetState();
    appSetMessageLog(logMessageBox);
    grSetMessageBoxHook(graphicsMessageBox);

    if (access(kGameIni, R_OK) != 0)
        return refuse("game.ini is missing or unreadable in the data folder");
    const std::string name = iniGetString(kGameIni, "main", "name");
    if (name.empty()) return refuse("game.ini names no game (section \"main\", key \"name\")");
    // Without its pictures the game would open a window and show black for ever.
    if (std::error_code ec; !std::filesystem::is_directory("data", ec))
        return refuse("the data folder holds game.ini but no data/ folder: it is not a whole pack");

    const std::string userFolder = appUserFolder(name);
    appMakeFolder(userFolder);
    appSetScreenshotFolder(userFolder);
    if (access(".", W_OK) != 0) errSetLogFolder(userFolder.c_str());

    InstanceLock lock;
    if (!lock.Acquire(userFolder)) { // another copy runs: leave everything alone
        std::fprintf(stderr, "hotel: already running for this user (%s)\n", userFolder.c_str());
        return 0;
    }
    // Only the copy that holds the lock opens the record file, which it empties.
    if (!options.recordFile.empty()) {
        extras.record.open(options.recordFile, std::ios::trunc);
        if (!extras.record)
            return refuse(("the record file " + options.recordFile + " cannot be written").c_str());
    }
    prfRequirePlayerKeys(ProgressRequiredKeys());

    prfInit();
    FitPlayerNames(); // before anything reads a player's progress
    prfSelect(kPrfWindowSection);
    WindowSettings ws = appReadWindowSettings(kGameIni);
    languageStart(); // before the first text is looked up
    if (options.windowMode >= 0)
        ws.displayFlags = (ws.displayFlags & ~1u) | (options.windowMode ? 1u : 0u);
    AppShellState& s = appState();
    s.alwaysActive = iniGetInt(kGameIni, "main", "AlwaysActive");
    s.minimize = iniGetInt(kGameIni, "main", "Minimize");
    iniSetDebug(iniGetInt(kGameIni, "main", "debug") != 0);
    s.stepLimit = options.steps;

    if (!platInit(options.headless)) return refuse("the display could not be opened");
    int screenW = 0, screenH = 0;
    platScreenSize(&screenW, &screenH);
    appCentreOutside(&ws, screenW, screenH);
    s.windowX = ws.x;
    s.windowY = ws.y;
    if (!platWindowCreate(name.c_str(), ws.x, ws.y, ws.xs > 0 ? ws.xs : kScreenWidth,
                          ws.ys > 0 ? ws.ys : kScreenHeight, (ws.displayFlags & 1u) != 0)) {
        platQuit();
        return refuse("the window could not be created");
    }
    g_joystick.Init(&platformJoystickSource(), sendDeviceMessage);
    if (platPresentWaitsForRefresh()) {
        const int hz = platRefreshRate();
        extras.pacer.SetFramesPerSecond(1.1 * (hz > 0 ? hz : 60));
    } else {
        extras.pacer.SetFramesPerSecond(60.0);
    }

    auto root = appInit(options, ws);
    if (extras.simulatedTime) { // nobody sees a headless picture
        AppEngines engines = appEngines();
        engines.present = nullptr;
        appSetEngines(engines);
    }
    g_run = &extras;
    extras.PlanNextShot();
    g_current->lastPadStep = nowMs();
    g_current->root = std::move(root);
    g_current->ws = ws;
    g_current->quitAtOnce = s.quitPosted;
    guard.looping = true;
    return platRunLoop(runPass, finishRun, nullptr);
}
