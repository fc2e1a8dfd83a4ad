#include "app/autoplay/game_bot.h"

#include <cstdio>
#include <string_view>

#include "app/autoplay/bot_probe.h"
#include "app/autoplay/bot_state.h"
#include "app/shell.h"
#include "game/level/level.h"
#include "game/map/loading.h"
#include "game/map/map.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "menus/comics.h"
#include "menus/main_menu.h"
#include "menus/player_menu.h"
#include "menus/yes_no_dialog.h"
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

bool is(const UIWnd& w, std::string_view id) {
    return id == w.Identifier();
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

void dispatch(sGameBot& b, UIWnd& top) {
    if (auto* level = dynamic_cast<cLevel*>(&top)) return BotOnLevel(b, *level);
    if (b.hand.Busy()) return;
    if (dynamic_cast<cAbortDlg*>(&top)) return BotOnDialog(b, top);
    if (dynamic_cast<cComics*>(&top)) return BotOnComic(b, top);
    if (dynamic_cast<cMap*>(&top)) return BotOnMap(b, top);
    if (dynamic_cast<cLoadingMenu*>(&top)) return BotOnLoading(b, top);
    if (dynamic_cast<cSchool*>(&top)) return BotOnSchool(b, top);
    if (dynamic_cast<cShop*>(&top)) return BotOnShop(b, top);
    if (dynamic_cast<cPlayerMenu*>(&top)) return BotOnPlayerPage(b, top);
    if (dynamic_cast<cMainMenu*>(&top)) return BotOnMainMenu(b, top);
    if (is(top, "first_menu")) return BotOnFirstMenu(b, top);
    if (is(top, "levelend")) return BotOnLevelEnd(b, top);
    BotOnOtherPage(b, top);
}

void checkStall(sGameBot& b, const UIWnd& top) {
    const uint64_t limit = dynamic_cast<const cLevel*>(&top) ? kLevelStallSteps : kScreenStallSteps;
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
    if (c->x < 0 || c->y < 0 || c->x + c->xs > 1024 || c->y + c->ys > 768) return false;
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
