#include "app/screen_makers.h"

#include "game/map/map_screens.h"
#include "menus/exit_menu.h"
#include "menus/first_menu.h"
#include "menus/level_end.h"
#include "menus/main_menu.h"
#include "menus/yes_no_dialog.h"
#include "ui/navigation.h"

void appRegisterScreens() {
    navClear();
    navRegister(kNavFirstMenu, [](const NavArgs&) -> UIWnd* { return new UIFirstMenu; });
    navRegister(kNavMainMenu, [](const NavArgs&) -> UIWnd* { return new cMainMenu(false); });
    // The main menu over a running level: "continue" and "abort" (owner: the level).
    navRegister(kNavLevelMenu, [](const NavArgs&) -> UIWnd* { return new cMainMenu(true); });
    navRegister(kNavExitMenu, [](const NavArgs&) -> UIWnd* { return new UIExitMenu; });
    // text: "abort", "exit" or "new episode"; owner: the screen the dialog lies over.
    navRegister(kNavYesNo, [](const NavArgs& a) -> UIWnd* {
        return new cAbortDlg(a.owner ? a.owner->Identifier() : "", a.text ? a.text : "");
    });
    // values: the day's profit, goal and expert goal.
    navRegister(kNavLevelEnd, [](const NavArgs& a) -> UIWnd* {
        return new cLevelEndMenu(a.values[0], a.values[1], a.values[2]);
    });
    RegisterMapScreens();
}
