#pragma once
// The base of the pages that open over the main menu in the dialog frame: the
// player, options and score pages. They draw (and keep animating) the menu beneath
// them; the menu's buttons slide out while one is open and back in once it has closed.
#include "base/text.h"
#include "ui/base_menu.h"
#include "ui/navigation.h"

// The page ignores "ok" and Escape until its time passes this (the time runs at
// twice the real rate, so about half a second).
inline constexpr int kDialogPageGuardMs = 999;

class cDialogPage : public UIBaseMenu {
public:
    // Reads the frame rectangle: "x", "y", "xs", "ys" of section "frame" of the layout.
    explicit cDialogPage(const char* layoutFile);

protected:
    // The main menus a page may open over: the title's and the one over a running day.
    static constexpr const char* kMenusBeneath[] = {kScreenMainMenu, kScreenLevelMenu};
    // The screen with that identifier on the root window, where present.
    static UIWnd* MenuBeneath(const char* identifier);
    void UpdateMenusBeneath(int ms);
    void DrawMenusBeneath();
    // The update of the options and score pages: the page's clock, the menus beneath,
    // then the window update, which counts the time again, so the page's time runs at
    // twice the real rate. Returns 1.
    int UpdateOverMenus(int ms);
    void DrawFrame();
    // Takes this page off the root window (the menu beneath, current again, brings its
    // buttons back). Returns 1; the page must not touch its fields afterwards.
    int Close();
    // Adds the control of the layout section with its "type", normal; none when the
    // section names no known type.
    UIWnd* AddControl(const char* section);

    const char* layout;
    int frame[4] = {}; // x, y, width, height
};
