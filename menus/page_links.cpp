#include "menus/page_links.h"

#include "gfx/draw.h"
#include "menus/dialog_frame.h"
#include "ui/navigation.h"

namespace {
// Where the main menu's logo comes to rest: centred a little right of the middle.
constexpr int kLogoCentreX = 517, kLogoY = -100;
} // namespace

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
    // Drawn exactly over the main menu's own logo, so the two never show side by side.
    if (sSprite* logo = MenuLogo()) grDraw(kLogoCentreX - logo->width / 2, kLogoY, logo, 0);
}
