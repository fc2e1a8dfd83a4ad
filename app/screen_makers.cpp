#include "app/screen_makers.h"

#include "game/level/level.h"
#include "game/map/map_screens.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "menus/comics.h"
#include "menus/exit_menu.h"
#include "menus/first_menu.h"
#include "menus/help.h"
#include "menus/level_end.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "menus/player_menu.h"
#include "menus/scores.h"
#include "menus/yes_no_dialog.h"
#include "ui/navigation.h"

void appRegisterScreens() {
    navClear();
    navRegister(kNavFirstMenu, [](const NavArgs&) -> UIWnd* { return new UIFirstMenu; });
    navRegister(kNavMainMenu, [](const NavArgs&) -> UIWnd* { return new cMainMenu(false); });
    // The main menu over a running level: "continue" and "abort" (owner: the level).
    navRegister(kNavLevelMenu, [](const NavArgs&) -> UIWnd* { return new cMainMenu(true); });
    navRegister(kNavExitMenu, [](const NavArgs&) -> UIWnd* { return new UIExitMenu; });
    // text: kYesNoAbort, kYesNoExit or kYesNoNewEpisode; owner: the screen the dialog
    // lies over.
    navRegister(kNavYesNo, [](const NavArgs& a) -> UIWnd* {
        return new cAbortDlg(a.owner ? a.owner->Identifier() : "", a.text ? a.text : "");
    });
    // A working day from the player's progress.
    navRegister(kNavLevel, [](const NavArgs&) -> UIWnd* { return new cLevel(); });
    // values: the day's profit, goal and expert goal.
    navRegister(kNavLevelEnd, [](const NavArgs& a) -> UIWnd* {
        return new cLevelEndMenu(a.values[0], a.values[1], a.values[2]);
    });
    RegisterMapScreens();
    navRegister(kNavPlayer, [](const NavArgs&) -> UIWnd* { return new cPlayerMenu; });
    navRegister(kNavOptions, [](const NavArgs&) -> UIWnd* { return new cOptionsMenu; });
    navRegister(kNavScores, [](const NavArgs&) -> UIWnd* { return new cScores; });
    // values: the page (1 when 0) and the control that takes the focus ("back" when 0).
    navRegister(kNavHelp, [](const NavArgs& a) -> UIWnd* {
        return new cHelp(a.values[0] > 0 ? a.values[0] : 1,
                         a.values[1] > 0 ? a.values[1] : kHelpFocusBack);
    });
    // values: the comic page.
    navRegister(kNavComic, [](const NavArgs& a) -> UIWnd* { return new cComics(a.values[0]); });
    RegisterSchoolScreen();
    RegisterShopScreen();
}
