/*
 * Sets up and drives a developer's single-day run. appStartLevelRun checks the options, opens the
 * optional event log, resets progress to a throwaway player and replaces every screen with a new
 * level. appAutoplayStep, run before each frame, looks at the top screen: on the level-end screen
 * it waits, then clicks "ok"; on the level it asks the bot for a move or a click and sends it
 * through appWindowProc like real input. g_autoplay, g_bot and g_endWait are shared by these
 * calls, and appEndLevelRun closes the log and stops autoplay.
 */
#include "app/level_run.h"

#include <cstdio>
#include <memory>

#include "app/autoplay/bot_skill.h"
#include "app/shell.h"
#include "base/key_codes.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/level_events.h"
#include "game/level/bot.h"
#include "game/level/level.h"
#include "game/level/level_end.h"
#include "game/progress/progress.h"
#include "platform/events.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"
#include "ui/wnd.h"

namespace {
bool g_autoplay = false;
cBot g_bot;
int g_endWait = 0; // steps the bot looks at the level-end screen before "ok"
constexpr int kEndLookSteps = 40;

// The root's last child is taken as the screen on top; null when there is no root or it has no
// children.
UIWnd* topScreen() {
    UIWnd* root = appRootWindow();
    if (!root || root->ChildCount() == 0) return nullptr;
    return root->Child(root->ChildCount() - 1);
}

// Sent in a real mouse's order: the move comes first, so the pointer is already at p when the
// press arrives.
void click(int32_t p) {
    appWindowProc({PlatMsg::MouseMove, 0, p});
    appWindowProc({PlatMsg::LButtonDown, kMkLButton, p});
    appWindowProc({PlatMsg::LButtonUp, 0, p});
}

// The finished day's level-end screen: a moment to look, then "ok".
void pressOk(UIWnd& screen) {
    const UIWnd* ok = screen.FindChild("ok");
    // The counter only grows on calls where "ok" exists; with kEndLookSteps at 40, the 40th such
    // call clicks and resets it to 0 for the next level-end screen.
    if (!ok || ++g_endWait < kEndLookSteps) return;
    g_endWait = 0;
    click(packPoint(ok->x + ok->xs / 2, ok->y + ok->ys / 2));
}
} // namespace

bool appStartLevelRun(const LevelRunOptions& o) {
    if (o.episode < 1 || o.episode > 4) {
        std::fprintf(stderr, "hotel: --level wants an episode from 1 to 4\n");
        return false;
    }
    if (!o.eventsFile.empty() && !OpenEventLog(o.eventsFile.c_str())) {
        std::fprintf(stderr, "hotel: the event log %s cannot be written\n", o.eventsFile.c_str());
        return false;
    }
    ResetProgress();
    SetProgressText(Progress().player, "");
    SetNewEpisodeRecord(o.episode);
    // A day of 0 or less starts day 1.
    Progress().level = o.day > 0 ? o.day : 1;
    // Tutorial windows only when asked for: every tip is then still to show.
    SetProgressText(Progress().tips, o.tips ? "1" : "0");
    LoadCharacterPrototypes([](float) {});
    uiLoadMenuResources();
    SetSingleDayRun(true);
    g_autoplay = o.autoplay;
    // Rebuilt on every start, so the pace and seed come from these options.
    g_bot = cBot(BotPaceForSkill(o.botSkill), o.botSeed);
    g_endWait = 0;
    ReplaceAllScreens(new cLevel());
    return true;
}

void appAutoplayStep() {
    if (!g_autoplay) return;
    UIWnd* top = topScreen();
    if (!top) return;
    if (IsScreen(top, kScreenLevelEnd)) return pressOk(*top);
    cLevel* level = ScreenAs<cLevel>(top, kScreenLevel);
    if (!level) return;
    int x = 0, y = 0;
    const int kind = g_bot.Next(*level, x, y);
    if (kind == kBotNothing) return;
    // The bot's coordinates are packed into the message's second value, as the platform's mouse
    // messages carry them.
    const int32_t p = packPoint(x, y);
    if (kind == kBotMove)
        appWindowProc({PlatMsg::MouseMove, 0, p});
    else
        click(p);
}

void appEndLevelRun() {
    CloseEventLog();
    g_autoplay = false;
}
