#pragma once
// The hotel's drawing kit: furniture shapes seen through the characters' camera (the
// floor tilted 28 degrees towards the viewer, so heights shrink to 0.88 and depths to
// 0.47 on screen), painted in the characters' style (ink outline, flat colour with one
// soft gradient lit from the upper left).
#include <cairo.h>

#include "content/characters/draw_style.h"
#include "content/core/canvas.h"

namespace content::hotel {

using chars::hex;
using chars::Rgb;
using chars::shade;
using chars::V2;

inline constexpr double kHeightScale = 0.883; // cos 28: a world height on screen
inline constexpr double kDepthScale = 0.469;  // sin 28: a floor depth on screen
inline constexpr double kInk = chars::kInkWidth;

// Fills the current path in the characters' style and strokes it with ink.
void fill(cairo_t* cr, Rgb c, double ink = kInk, double gradient = 1.0);

// A box standing on the floor: its front face spans x..x+w with its bottom edge at
// screen y `base`, `h` world units tall; its top face recedes `d` world units.
// Returns the y of the front face's top edge (where the top face starts).
double box(cairo_t* cr, double x, double base, double w, double d, double h, Rgb front);
// The same box with its top face in its own colour.
double box2(cairo_t* cr, double x, double base, double w, double d, double h, Rgb front, Rgb top);
// An upright cylinder of radius r centred on cx, its base ellipse centred on `base`.
void cylinder(cairo_t* cr, double cx, double base, double r, double h, Rgb side, Rgb top);
// A soft ellipse of colour c, `alpha` in the middle, `midAlpha` times that at six
// tenths of the way out, nothing at the rim.
void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
                 double midAlpha);
// A soft floor shadow (ellipse) under a piece of furniture.
void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.28);
// Rounded rectangle path.
void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
// A leaf (pointed ellipse) from a base point along an angle.
void leafPath(cairo_t* cr, V2 base, double angle, double length, double width);

// The highlight outline of a picture: a white ring `width` pixels wide around its
// silhouette, on a canvas `pad` pixels larger on every side (so the ring's section sits
// at (-pad, -pad) from the picture). The engine tints it yellow or green.
Canvas outlineOf(const Canvas& picture, int pad = 4, double width = 3.0);

// The light falling out of an open door onto the floor, w x h: a warm pool widening from
// the doorway (doorLeft..doorRight, standing on row doorFoot) with a stippled soft edge.
Canvas doorLight(int w, int h, int doorLeft, int doorRight, int doorFoot);
// A window pane lit from inside, w x h: warm light brighter at the top, the lamp's glow,
// drawn curtains at the sides and the cross bars (the level one at barY).
Canvas litPane(int w, int h, int barY);

} // namespace content::hotel
