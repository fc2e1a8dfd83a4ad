/*
 * Handles keys and the mouse for a menu screen. Escape is noted on press and turned into a Command
 * on the hidden "escape" child on release. Up, Down, Home and End move the focus on release, but
 * only when the base key handling returns 0. Update and Draw return 1 whatever the base returns.
 */
#include "ui/base_menu.h"

#include "base/key_codes.h"
#include "ui/menu_resources.h"

UIBaseMenu::UIBaseMenu() {
    UIWnd* escape = AddChild(new UIWnd);
    if (!escape->font) escape->SetFont(uiMenuFont());
    escape->SetIdentifier("escape");
    escape->SetState(kStateIgnore);
    escape->select = 0;
}

int UIBaseMenu::KeyDown(uint32_t code, int32_t p) {
    // time 0 means no logic step has run yet.
    if (time == 0) return 1; // a key that made the previous screen go is not ours
    if (code == kVkEscape) {
        escapePressed = 1;
        return 1;
    }
    return UIWndSprite::KeyDown(code, p);
}

int UIBaseMenu::KeyUp(uint32_t code, int32_t p) {
    if (time == 0) return 1;
    // A release with no matching press on this screen is dropped, so an Escape pressed before the
    // screen opened does nothing here.
    if (code == kVkEscape && escapePressed) {
        escapePressed = 0;
        return Command(FindChild("escape"));
    }
    if (const int r = UIWndSprite::KeyUp(code, p)) return r;
    // Navigation acts on release, after the focused control had its chance.
    switch (code) {
    case kVkUp:
        // The focus index is passed with the direction of the move, -1 or 1.
        SetFocus(focus - 1, -1);
        return 1;
    case kVkDown:
        SetFocus(focus + 1, 1);
        return 1;
    case kVkHome:
        SetFocus(0, 1);
        return 1;
    case kVkEnd:
        SetFocus(ChildCount() - 1, -1);
        return 1;
    default:
        return 0;
    }
}

int UIBaseMenu::MouseMove(uint32_t buttons, int32_t p) {
    TrackHover(buttons, p);
    if (UIWnd* f = FocusedChild()) f->MouseMove(buttons, p);
    return 0;
}

int UIBaseMenu::Update(int ms) {
    UIWnd::Update(ms);
    return 1;
}

int UIBaseMenu::Draw() {
    UIWndSprite::Draw();
    return 1;
}
