#pragma once
// Drawing a posed character with cairo: the body (legs, torso, clothes, head), each arm
// with its hand, held things and small effects. The engine draws hands apart from the
// body, so the layers can be drawn one at a time from the same pose.
#include <cairo.h>

#include "content/characters/look.h"
#include "content/characters/pose.h"

namespace content::chars {

enum class Layer {
    Body, // legs, torso, clothes and head; no arms
    ArmL, // the left arm and hand alone
    ArmR, // the right arm and hand alone
    All,  // everything, arms and held things ordered by depth
};

// Draws one layer of the figure with its feet at `foot` (canvas pixels) and applies the
// outer contour to the canvas when `contour` is set. The canvas must be transparent.
void drawFigure(cairo_surface_t* target, V2 foot, const Look& look, const Pose& pose,
                const Extras& extras, Layer layer, bool contour = true);

} // namespace content::chars
