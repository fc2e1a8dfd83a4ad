/*
 * Reaches the main menu and loading screen through the navigation registry, and draws the shared
 * dialog frame without a veil.
 */
#include "menus/page_links.h"

#include "menus/dialog_frame.h"
#include "ui/navigation.h"

UIWnd* NewMainMenuScreen() {
    return navMake(kNavMainMenu);
}

UIWnd* NewLoadingScreen() {
    return navMake(kNavLoading);
}

void DrawPageFrame(int x, int y, int width, int height) {
    DrawDialogFrame(kDialogNoVeil, x, y, width, height);
}
