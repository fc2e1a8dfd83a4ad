#pragma once
// A window drawn from a sprite per state with a caption, and the press/release logic
// that turns Enter or a click into a Command.
#include "ui/wnd.h"

class UIWndSprite : public UIWnd {
public:
    // Active + Enter, or active + a left click inside: press (with its sound).
    int KeyDown(uint32_t code, int32_t p) override;
    // Pressed + Enter, or pressed + a left release inside: back to active, Command.
    int KeyUp(uint32_t code, int32_t p) override;
    // Nothing while hidden; else the state sprite, the caption and every child.
    int Draw() override;

protected:
    // True for Enter, or for a left button whose packed position lies inside.
    bool IsPressCode(uint32_t code, int32_t p) const;
    // Draws the children first to last, ignoring their results.
    void DrawChildren();
};
