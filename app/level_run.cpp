#include "app/level_run.h"

#include <cstdio>
#include <memory>

#include "app/shell.h"
#include "base/key_codes.h"
#include "game/actors/hero_prototypes.h"
#include "game/level/bot.h"
#include "game/level/level.h"
#include "game/level/level_end.h"
#include "game/level/level_events.h"
#include "game/progress/progress.h"
#include "platform/events.h"
#include "ui/menu_resources.h"
#include "ui/screens.h"
#include "ui/wnd.h"

namespace {
bool g_autoplay = false;
cBot g_bot;

cLevel* CurrentLevel() {
    UIWnd* root = appRootWindow();
    if (!root || root->ChildCount() == 0) return nullptr;
    return dynamic_cast<cLevel*>(root->Child(root->ChildCount() - 1));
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
    Progress().level = o.day > 0 ? o.day : 1;
    // Tutorial windows only when asked for: every tip is then still to show.
    SetProgressText(Progress().tips, o.tips ? "1" : "0");
    LoadCharacterPrototypes([](float) {});
    uiLoadMenuResources();
    SetSingleDayRun(true);
    g_autoplay = o.autoplay;
    g_bot = cBot{};
    ReplaceAllScreens(new cLevel());
    return true;
}

void appAutoplayStep() {
    if (!g_autoplay) return;
    cLevel* level = CurrentLevel();
    if (!level) return;
    int x = 0, y = 0;
    const int kind = g_bot.Next(*level, x, y);
    if (kind == kBotNothing) return;
    const int32_t p = packPoint(x, y);
    appWindowProc({PlatMsg::MouseMove, 0, p});
    if (kind == kBotMove) return;
    appWindowProc({PlatMsg::LButtonDown, kMkLButton, p});
    appWindowProc({PlatMsg::LButtonUp, 0, p});
}

void appEndLevelRun() {
    CloseEventLog();
    g_autoplay = false;
}
