#pragma once
// A screen: Escape works as a click on an invisible child named "escape", the keys
// move the focus between controls on release, the mouse focuses what it hovers, and
// no key counts until the screen's first logic step has run.
#include "ui/wnd_sprite.h"

class UIBaseMenu : public UIWndSprite {
public:
    UIBaseMenu();

    int KeyDown(uint32_t code, int32_t p) override;
    int KeyUp(uint32_t code, int32_t p) override;
    int MouseMove(uint32_t buttons, int32_t p) override;
    // The update walk, then 1: screens beneath the current one are not updated.
    int Update(int ms) override;
    // The sprite window's draw, then 1: screens beneath are not drawn by the root.
    int Draw() override;
    // Takes its captions again from the current language (after the player changed it
    // on a page over this screen); nothing for a screen without captions of its own.
    virtual void Recaption() {}
    // The yes/no screen over this one was answered "yes" to the question it was opened
    // with (NavArgs text; the kYesNo questions of ui/navigation.h).
    virtual void AnsweredYes(const char* /*question*/) {}

    int32_t escapePressed = 0;
};
