#pragma once
// A horizontal bar with a knob, value 0..1. Items: 0 the empty bar, 1 the filled
// bar, 2 the knob, each drawn with its sprite for the bar's own state.
#include "ui/switch.h"

class UIProgress : public UISwitch {
public:
    // Active: a click sets the value, Left/Right step it by 0.1 and start repeating.
    int KeyDown(uint32_t code, int32_t p) override;
    int KeyUp(uint32_t code, int32_t p) override;
    // Dragging with the left button sets the value.
    int MouseMove(uint32_t buttons, int32_t p) override;
    // A held arrow steps the value every 200 ms.
    int Update(int ms) override;
    int Draw() override;
    void SetValue(float v) override;
    float GetValue() override;

    float value = 0.0f;
    int32_t repeatMark = 0; // time of the last step of a held arrow, negative for Left

private:
    float ValueAt(int32_t p) const;
    void TellParent();
};
