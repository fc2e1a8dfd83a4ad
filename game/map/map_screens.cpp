/*
 * Registers the map and loading screen makers with the navigation; the map maker treats any
 * values[0] other than kArriveFromShop as kArriveFromMenu.
 */
#include "game/map/map_screens.h"

#include "base/random.h"
#include "game/map/loading.h"
#include "game/map/map.h"
#include "ui/navigation.h"

namespace {

UIWnd* makeMap(const NavArgs& args) {
    return new cMap(args.values[0] == kArriveFromShop ? kArriveFromShop : kArriveFromMenu);
}

UIWnd* makeLoading(const NavArgs&) {
    return new cLoadingMenu(appRand());
}

} // namespace

void RegisterMapScreens() {
    navRegister(kNavMap, makeMap);
    navRegister(kNavLoading, makeLoading);
}
