/*
 * Registers one maker per page with the navigation interface; each builds its page from the
 * NavArgs values it is pushed with.
 */
#include "menus/page_screens.h"

#include "menus/comics.h"
#include "menus/help.h"
#include "menus/options_menu.h"
#include "menus/player_menu.h"
#include "menus/scores.h"
#include "ui/navigation.h"

namespace {

UIWnd* makePlayer(const NavArgs&) {
    return new cPlayerMenu;
}
UIWnd* makeOptions(const NavArgs&) {
    return new cOptionsMenu;
}
UIWnd* makeScores(const NavArgs&) {
    return new cScores;
}
UIWnd* makeHelp(const NavArgs& a) {
    // Values of zero or below fall back to help page 1 and the focus on the back control.
    const int page = a.values[0] > 0 ? a.values[0] : 1;
    return new cHelp(page, a.values[1] > 0 ? a.values[1] : kHelpFocusBack);
}
UIWnd* makeComic(const NavArgs& a) {
    // values[0] is passed on as the comic's number unchecked.
    return new cComics(a.values[0]);
}

} // namespace

void RegisterPageScreens() {
    navRegister(kNavPlayer, makePlayer);
    navRegister(kNavOptions, makeOptions);
    navRegister(kNavScores, makeScores);
    navRegister(kNavHelp, makeHelp);
    navRegister(kNavComic, makeComic);
}
