#include "app/autoplay/game_bot.h"

#include <cstdio>

#include "app/autoplay/bot_probe.h"
#include "app/autoplay/bot_skill.h"
#include "app/autoplay/bot_state.h"
#include "app/shell.h"
#include "platform/window.h"
#include "ui/navigation.h"
#include "ui/wnd.h"

namespace {

bool g_running = false;

// How long one screen may hold the bot before it counts as a stall: a working day
// takes some minutes of game time, every other screen wants a few clicks.
constexpr uint64_t kLevelStallSteps = 40 * 60 * 20; // 20 minutes
constexpr uint64_t kScreenStallSteps = 40 * 120;    // 2 minutes
constexpr int kExitStalled = 3;

UIWnd* topScreen() {
    UIWnd* root = appRootWindow();
    if (!root || root->ChildCount() == 0) return nullptr;
    return root->Child(root->ChildCount() - 1);
}

// A new screen on top (a screen made anew at the address of the one before starts
// its clock again): what the hand was about to do was meant for the old one.
void noticeScreen(sGameBot& b, const UIWnd& top) {
    if (&top != b.screen || top.time < b.screenTime) {
        b.screen = &top;
        b.screenSteps = 0;
        b.watched = nullptr;
        b.hand.Clear();
    }
    b.screenTime = top.time;
    ++b.screenSteps;
}

// Each screen the bot knows, by its identifier, and what a person does on it. Only the
// working day goes on while the hand still moves: the day bot clicks at once.
struct ScreenHandler {
    const char* screen;
    void (*act)(sGameBot& b, UIWnd& top);
    bool whileHandBusy;
};
constexpr ScreenHandler kScreenHandlers[] = {
    {kScreenLevel, BotOnLevel, true},          {kScreenYesNo, BotOnDialog, false},
    {kScreenComic, BotOnComic, false},         {kScreenMap, BotOnMap, false},
    {kScreenLoading, BotOnLoading, false},     {kScreenSchool, BotOnSchool, false},
    {kScreenShop, BotOnShop, false},           {kScreenPlayer, BotOnPlayerPage, false},
    {kScreenMainMenu, BotOnMainMenu, false},   {kScreenLevelMenu, BotOnMainMenu, false}, // in a day
    {kScreenFirstMenu, BotOnFirstMenu, false}, {kScreenLevelEnd, BotOnLevelEnd, false},
    {kScreenExitMenu, BotOnFarewell, false},
};

const ScreenHandler* handlerOf(const UIWnd& top) {
    for (const ScreenHandler& h : kScreenHandlers)
        if (IsScreen(&top, h.screen)) return &h;
    return nullptr;
}

// Any other screen (help, scores, the options page) is closed.
void dispatch(sGameBot& b, UIWnd& top) {
    const ScreenHandler* known = handlerOf(top);
    if (b.hand.Busy() && !(known && known->whileHandBusy)) return;
    (known ? known->act : BotOnOtherPage)(b, top);
}

void checkStall(sGameBot& b, const UIWnd& top) {
    const uint64_t limit = IsScreen(&top, kScreenLevel) ? kLevelStallSteps : kScreenStallSteps;
    if (b.screenSteps < limit) return;
    std::fprintf(stderr, "hotel: the bot is stuck on the screen \"%s\" at step %llu\n",
                 top.Identifier(), static_cast<unsigned long long>(appState().stepsRun));
    b.exitCode = kExitStalled;
    appCloseWindow();
}

} // namespace

sGameBot& GameBot() {
    static sGameBot bot;
    return bot;
}

bool BotCanClick(sGameBot& b, const UIWnd* c) {
    if (!c || c->hidden || c->state == kStateIgnore) return false;
    if (c->x < 0 || c->y < 0 || c->x + c->xs > kScreenWidth || c->y + c->ys > kScreenHeight)
        return false;
    if (c != b.watched || c->x != b.watchedX || c->y != b.watchedY) {
        b.watched = c;
        b.watchedX = c->x;
        b.watchedY = c->y;
        b.stillSteps = 0;
    }
    return ++b.stillSteps >= kBotLookSteps;
}

void appStartGameBot(const GameBotOptions& options) {
    sGameBot& b = GameBot();
    b = sGameBot{};
    b.options = options;
    b.dayBot = cBot(BotPaceForSkill(options.botSkill), options.botSeed);
    g_running = options.on;
    if (g_running && options.probeSteps > 0) BotProbeStart();
}

void appGameBotStep() {
    if (!g_running) return;
    sGameBot& b = GameBot();
    // The hand first: what it delivers may take the top screen away.
    b.hand.Step();
    UIWnd* top = topScreen();
    if (!top) return;
    noticeScreen(b, *top);
    dispatch(b, *top);
    checkStall(b, *top);
}

int appGameBotExitCode() {
    return GameBot().exitCode;
}
