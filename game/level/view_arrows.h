#pragma once
// The arrows at the left and right edges of a hotel wider than the screen: they show
// that the view scrolls that way (the mouse resting near the edge scrolls it), and
// light up while a guest's wish waits out of view on that side.
#include <cstdint>

struct sViewArrow {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // screen pixels
};

// The arrow's rectangle on the screen; side -1 left, 1 right.
sViewArrow ViewArrowRect(int side);
// Draws one arrow; `lit` pulses it in a warm light by `clock` (ms).
void DrawViewArrow(int side, bool lit, int32_t clock);
