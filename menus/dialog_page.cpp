/*
 * Base for pages drawn in a frame over a main menu: the constructor reads the frame rectangle from
 * the layout. The helpers find each menu in kMenusBeneath on the root window and update or draw
 * it. Close pops the page off.
 */
#include "menus/dialog_page.h"

#include "files/ini.h"
#include "menus/page_links.h"
#include "ui/layout.h"
#include "ui/screens.h"

cDialogPage::cDialogPage(const char* layoutFile) : layout(layoutFile) {
    const char* keys[] = {"x", "y", "xs", "ys"};
    for (int i = 0; i < 4; ++i)
        frame[i] = iniGetInt(layoutFile, "frame", keys[i]);
}

UIWnd* cDialogPage::MenuBeneath(const char* identifier) {
    UIWnd* root = uiRootWindow();
    // Without a root window, no menu is found and nothing beneath is updated or drawn.
    return root ? root->FindChild(identifier) : nullptr;
}

void cDialogPage::UpdateMenusBeneath(int ms) {
    for (const char* name : kMenusBeneath)
        if (UIWnd* menu = MenuBeneath(name)) menu->Update(ms);
}

int cDialogPage::UpdateOverMenus(int ms) {
    time += ms;
    UpdateMenusBeneath(ms);
    UIWnd::Update(ms);
    return 1;
}

void cDialogPage::DrawMenusBeneath() {
    for (const char* name : kMenusBeneath)
        if (UIWnd* menu = MenuBeneath(name)) menu->Draw();
}

void cDialogPage::DrawFrame() {
    DrawPageFrame(frame[0], frame[1], frame[2], frame[3]);
}

int cDialogPage::Close() {
    return PopScreen(this);
}

UIWnd* cDialogPage::AddControl(const char* section) {
    return AddIniControl(section, layout, this, kStateNormal);
}
