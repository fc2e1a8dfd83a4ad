/*
 * Farewell screen: it captures the last picture, fades it out and then its own in, and any key
 * removes every screen.
 */
#include "menus/exit_menu.h"

#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screen_fade.h"
#include "ui/screens.h"

UIExitMenu::UIExitMenu() {
    SetIdentifier(kScreenExitMenu);
    AddIniControl("back", kExitMenuIni, this, kStateIgnore);
    previousPicture.Capture();
}

int UIExitMenu::KeyDown(uint32_t, int32_t) {
    return ReplaceAllScreens(nullptr); // no screen left: the program ends
}

int UIExitMenu::Draw() {
    if (previousPicture.DrawFadingOut(time)) return 0;
    UIWndSprite::Draw();
    if (time < kFadeInEndMs) DrawBlackVeil(FadeInAlpha(time));
    return 1;
}
