#include "ui/base_menu.h"

#include "ui/menu_resources.h"

namespace {
constexpr uint32_t kEscape = 27, kEnd = 35, kHome = 36, kUp = 38, kDown = 40;
}

UIBaseMenu::UIBaseMenu() {
    UIWnd* escape = AddChild(new UIWnd);
    if (!escape->font) escape->SetFont(uiMenuFont());
    escape->SetIdentifier("escape");
    escape->SetState(kStateIgnore);
    escape->select = 0;
}

int UIBaseMenu::KeyDown(uint32_t code, int32_t p) {
    if (time == 0) return 1; // a key that made the previous screen go is not ours
    if (code == kEscape) {
        escapePressed = 1;
        return 1;
    }
    return UIWndSprite::KeyDown(code, p);
}

int UIBaseMenu::KeyUp(uint32_t code, int32_t p) {
    if (time == 0) return 1;
    if (code == kEscape && escapePressed) {
        escapePressed = 0;
        return Command(FindChild("escape"));
    }
    if (const int r = UIWndSprite::KeyUp(code, p)) return r;
    // Navigation acts on release, after the focused control had its chance.
    switch (code) {
    case kUp:
        SetFocus(focus - 1, -1);
        return 1;
    case kDown:
        SetFocus(focus + 1, 1);
        return 1;
    case kHome:
        SetFocus(0, 1);
        return 1;
    case kEnd:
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
