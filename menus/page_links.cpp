#include "menus/page_links.h"

#include "gfx/draw.h"
#include "menus/dialog_frame.h"
#include "ui/navigation.h"

namespace {
constexpr int kLogoX = 100, kLogoY = -100;
}

UIWnd* NewMainMenuScreen() {
    return navMake(kNavMainMenu);
}

UIWnd* NewLoadingScreen() {
    return navMake(kNavLoading);
}

void DrawPageFrame(int x, int y, int width, int height) {
    DrawDialogFrame(kDialogNoVeil, x, y, width, height);
}

void DrawPageLogo() {
    if (sSprite* logo = MenuLogo()) grDraw(kLogoX, kLogoY, logo, 0);
}
