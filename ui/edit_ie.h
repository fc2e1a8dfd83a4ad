#pragma once
// A one-line text field on the caption, with a blinking caret.
#include "ui/buttons.h"

class UIEditIE : public UIWndButtonIE {
public:
    // Backspace, Delete, Left, Right, Home and End edit and move the caret.
    int KeyDown(uint32_t code, int32_t p) override;
    // Enter sends the field's Command.
    int KeyUp(uint32_t code, int32_t p) override;
    // Inserts a character at the caret when it fits (see the .cpp).
    int Char(uint32_t c, int32_t p) override;
    // Kind 0 sets the caret colour.
    int SetParam(int kind, int argument, int value) override;
    int Draw() override;
    // Places the caret.
    void SetValue(float v) override;

    int Length() const;

    int16_t caret = 0;
    int16_t maxLength = 1024; // the text stops growing at maxLength - 1 characters
    uint32_t caretColour = 0xFFFFFFFF;
};
