// The whole-game bot on the screens around the working day: what a person does on
// each of them.
#include <cstdio>
#include <string>

#include "app/autoplay/bot_probe.h"
#include "app/autoplay/bot_state.h"
#include "app/shell.h"
#include "base/key_codes.h"
#include "files/profile.h"
#include "game/level/level.h"
#include "game/level/level_end.h"
#include "game/map/loading.h"
#include "game/map/map.h"
#include "game/progress/progress.h"
#include "menus/comics.h"
#include "menus/main_menu.h"
#include "menus/player_menu.h"
#include "menus/yes_no_dialog.h"
#include "ui/edit_ie.h"
#include "ui/navigation.h"
#include "ui/wnd.h"

namespace {

constexpr int kEndingComic = 7;
constexpr int kReadSteps = 40;      // a second to look at a finished comic page
constexpr int kFadeInSteps = 80;    // full-screen pages fade in over two seconds
constexpr int kFarewellSteps = 100; // the farewell page, looked at before the last key

std::string textOf(const UIWnd& w) {
    char text[kCaptionChars];
    w.GetText(text, sizeof text);
    return text;
}

bool clickWhenReady(sGameBot& b, const UIWnd* control) {
    if (!BotCanClick(b, control)) return false;
    b.hand.ClickOn(*control);
    return true;
}

bool allGamesPlayed(const sGameBot& b) {
    return b.options.games > 0 && b.gamesFinished >= b.options.games;
}

// The whole game's result: the finished episodes' total kept with the player, and the
// last episode's score.
void printGameFinished(const sGameBot& b) {
    const cProgress& p = Progress();
    int32_t total = 0;
    if (prfSelect(p.player.data())) prfGetInt("main", "totalscore", &total, -1048575, 1048575, 0);
    std::printf("game finished score %d days %d\n", static_cast<int>(total + p.score), b.days);
    std::fflush(stdout);
}

// --stop-at: the run ends before the day it names. A later day stops on its map once
// the shop and the school are done; an episode's first day has no map before it (the
// comic leads to the loading screen), so it stops on the loading screen. Either way the
// progress is already saved, and "Start" leads back to the same day.
bool stopBeforeDay(const sGameBot& b) {
    const cProgress& p = Progress();
    if (b.options.stopEpisode != p.epizode || b.options.stopDay != p.level) return false;
    std::printf("stopped at episode %d day %d score %d money %d\n", p.epizode, p.level,
                static_cast<int>(p.score), static_cast<int>(p.money));
    std::fflush(stdout);
    appCloseWindow();
    return true;
}

} // namespace

void BotOnFirstMenu(sGameBot& b, UIWnd&) {
    if (b.screenSteps < kBotLookSteps) return;
    b.hand.Key(kVkEnter);
    b.hand.Pause(kFadeInSteps); // the page fades away before it goes
}

// With no player yet: the name, then "create". With a player and a new game wanted:
// the name, "delete", and the name again for a fresh player. Otherwise the name and "ok".
void BotOnPlayerPage(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cPlayerMenu>(&top, kScreenPlayer);
    if (!screen || b.screenSteps < kBotLookSteps || !screen->nameBox) return;
    cPlayerMenu& page = *screen;
    if (textOf(*page.nameBox) != kBotPlayerName) {
        b.hand.Type(kBotPlayerName);
        return;
    }
    if (!page.newPlayerMode && b.newGameWanted) {
        // The button reads "delete" once the typed name is a listed player.
        clickWhenReady(b, page.FindChild("delete"));
        return;
    }
    if (clickWhenReady(b, page.FindChild("ok"))) b.newGameWanted = false;
}

void BotOnMainMenu(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cMainMenu>(&top, kScreenMainMenu);
    if (!screen) screen = ScreenAs<cMainMenu>(&top, kScreenLevelMenu);
    if (!screen) return;
    cMainMenu& menu = *screen;
    const char* button = "start"; // with the in-level flag: "continue"
    if (!menu.inLevel) {
        if (allGamesPlayed(b))
            button = "exit";
        else if (b.newGameWanted)
            button = "player";
    }
    clickWhenReady(b, menu.FindChild(button));
}

// A page is read: once it has faded in, a key completes the typing; once the whole
// text stands, a moment later the next key turns the page.
void BotOnComic(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cComics>(&top, kScreenComic);
    if (!screen) return;
    cComics& comic = *screen;
    if (b.screenSteps == 1 && comic.page == kEndingComic) {
        ++b.gamesFinished;
        std::printf("comic %d at step %llu\n", comic.page,
                    static_cast<unsigned long long>(appState().stepsRun));
        printGameFinished(b);
        if (!allGamesPlayed(b)) b.newGameWanted = true;
    }
    if (b.screenSteps < kFadeInSteps) return;
    if (!comic.TypingDone()) {
        b.hand.Key(kVkSpace);
        b.hand.Pause(kReadSteps);
        return;
    }
    b.hand.Key(kVkSpace);
    b.hand.Pause(kFadeInSteps);
}

void BotOnLoading(sGameBot& b, UIWnd& top) {
    auto* loading = ScreenAs<cLoadingMenu>(&top, kScreenLoading);
    if (!loading || stopBeforeDay(b)) return;
    if (loading->Countdown() > 0 || !BotCanClick(b, loading->FindChild("txt_press"))) return;
    b.hand.Key(kVkEnter);
    b.hand.Pause(kBotLookSteps);
}

// The day bot plays; it paces itself in the level's steps, so its click goes out at once.
void BotOnLevel(sGameBot& b, UIWnd& top) {
    auto* level = ScreenAs<cLevel>(&top, kScreenLevel);
    if (!level) return;
    if (b.screenSteps == 1) b.dayBot.NewDay();
    int x = 0, y = 0;
    const int kind = b.dayBot.Next(*level, x, y);
    if (kind == kBotNothing) return;
    const int32_t p = packPoint(x, y);
    appWindowProc({PlatMsg::MouseMove, 0, p});
    if (kind == kBotMove) return;
    appWindowProc({PlatMsg::LButtonDown, kMkLButton, p});
    appWindowProc({PlatMsg::LButtonUp, 0, p});
}

void BotOnLevelEnd(sGameBot& b, UIWnd& top) {
    if (b.screenSteps == 1) {
        ++b.days;
        if (LastDayOutcome().result == 0) ++b.lostDays;
    }
    if (b.screenSteps < 2 * kBotLookSteps) return;
    clickWhenReady(b, top.FindChild("ok"));
}

void BotOnDialog(sGameBot& b, UIWnd& top) {
    const auto* dialog = ScreenAs<cAbortDlg>(&top, kScreenYesNo);
    if (!dialog) return;
    // Leaving a running day is never wanted; leaving the game and the next episode are.
    const bool yes = std::string(dialog->kind) != kYesNoAbort;
    clickWhenReady(b, top.FindChild(yes ? "yes" : "no"));
}

// Between two days: the shop, then the school, then the next day; a won episode's
// question is answered by its dialog, and the flight needs no hand.
void BotOnMap(sGameBot& b, UIWnd& top) {
    auto* screen = ScreenAs<cMap>(&top, kScreenMap);
    if (!screen || screen->Mode() != kMapIdle || screen->FrameOpening() < 100) return;
    cMap& map = *screen;
    // The long run's witness is taken on the map, where the same pictures are held
    // every time, so a growing count means something was not let go.
    const uint64_t step = appState().stepsRun;
    if (b.options.probeSteps > 0 && step >= b.nextProbe) {
        BotProbe(step);
        b.nextProbe = step + b.options.probeSteps;
    }
    const cProgress& p = Progress();
    const int stop = p.epizode * 1000 + p.level;
    if (navKnows(kNavShop) && b.shopVisit != stop) {
        if (clickWhenReady(b, map.FindChild("shop_but"))) b.shopVisit = stop;
        return;
    }
    if (navKnows(kNavSchool) && b.schoolVisit != stop) {
        if (clickWhenReady(b, map.FindChild("school_but"))) b.schoolVisit = stop;
        return;
    }
    if (stopBeforeDay(b)) return;
    clickWhenReady(b, map.FindChild("play"));
}

// The farewell page waits for a key.
void BotOnFarewell(sGameBot& b, UIWnd&) {
    if (b.screenSteps >= kFarewellSteps) b.hand.Key(kVkEnter);
}

// Anything else unexpected (help, scores, options) is closed with Escape.
void BotOnOtherPage(sGameBot& b, UIWnd&) {
    if (b.screenSteps < 2 * kBotLookSteps) return;
    b.hand.Key(kVkEscape);
    b.hand.Pause(kBotLookSteps);
}
