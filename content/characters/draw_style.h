#pragma once
// The drawing style every character part shares: ink outlines, flat colours with one
// soft gradient lit from the upper left, and a thicker outer contour per layer.
#include <cairo.h>

#include <vector>

#include "content/characters/look.h"
#include "content/characters/rig_math.h"

namespace content::chars {

inline constexpr Rgb kInk = hex(0x2A2130);
inline constexpr double kInkWidth = 2.0;

Rgb shade(Rgb c, double k); // k > 0 lighter (towards white), k < 0 darker
Rgb mixRgb(Rgb a, Rgb b, double t);
void setRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// A drawing pen: projects world points to the canvas around a screen origin (the foot
// point of the character on the canvas).
struct Pen {
    cairo_t* cr;
    V2 origin;
    V2 at(V3 p) const { return origin + project(p); }
};

// Fills the current path with `base` under a soft light-from-upper-left gradient over
// the path's extents, then strokes it with ink. The path is consumed.
void paint(cairo_t* cr, Rgb base, double ink = kInkWidth, double gradient = 1.0);
// Fills the current path flat (no ink), consuming it.
void paintFlat(cairo_t* cr, Rgb c, double alpha = 1.0);
// Strokes the current path with ink, consuming it.
void inkLine(cairo_t* cr, double width = kInkWidth, double alpha = 1.0);

// Path helpers (they add to the current path).
void ellipsePath(cairo_t* cr, V2 c, double rx, double ry, double angle = 0);
// A tapered limb: two circles joined by their outer tangents.
void capsulePath(cairo_t* cr, V2 a, double ra, V2 b, double rb);
// A limb with a muscle: round ends of radius ra and rb, swelling to rm at fraction tm
// of the way from a to b (a calf, a forearm).
void shapedLimbPath(cairo_t* cr, V2 a, double ra, V2 b, double rb, double tm, double rm);
// A smooth closed curve through the points (Catmull-Rom).
void smoothPath(cairo_t* cr, const std::vector<V2>& pts, bool closed = true);

// The thicker outer contour: ink spread `radius` pixels around the layer's silhouette,
// put under the layer.
void outerContour(cairo_surface_t* s, double radius = 1.3);

} // namespace content::chars
