#include "app/screen_makers.h"

#include "ui/navigation.h"

void appRegisterScreens() {
    navClear();
    // One navRegister(kNavXxx, maker) per screen class, e.g.
    // navRegister(kNavMap, [](const NavArgs& a) -> UIWnd* { return new UIMap(a.values[0]); });
}
