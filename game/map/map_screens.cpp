#include "game/map/map_screens.h"

#include "base/random.h"
#include "game/map/loading.h"
#include "game/map/map.h"
#include "ui/navigation.h"

namespace {

UIWnd* MakeMap(const NavArgs& args) {
    return new cMap(args.values[0] == kArriveFromShop ? kArriveFromShop : kArriveFromMenu);
}

UIWnd* MakeLoading(const NavArgs&) {
    return new cLoadingMenu(appRand());
}

} // namespace

void RegisterMapScreens() {
    navRegister(kNavMap, MakeMap);
    navRegister(kNavLoading, MakeLoading);
}
