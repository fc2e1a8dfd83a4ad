#pragma once
// The drawing style every character part shares: ink outlines, flat colours with a
// two-tone cel shadow and a rim light (lit from the upper left), and a thicker outer
// contour per layer.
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

// Shadows fall towards the lower right, in a tone shifted towards violet.
inline constexpr Rgb kShadowTint = hex(0x3B2566);

// Ink widths of paint() and inkLine() on this thread are multiplied by a factor while an
// InkScale lives: a figure drawn large keeps lines near the game's width instead of lines
// grown with it (a key pose at twice the size with 4-pixel strokes reads as a toy).
class InkScale {
public:
    explicit InkScale(double factor);
    ~InkScale();
    InkScale(const InkScale&) = delete;
    InkScale& operator=(const InkScale&) = delete;

private:
    double saved_;
};
// The ink factor for a figure drawn at `scale` times its game size: lines grow with the
// figure only to about 1.3 times the game's width.
double inkScaleFor(double scale);

// Fills the current path flat with `base`, cel-shades it (`shading` 0 leaves it flat,
// 1 full) and strokes it with ink. The path is consumed.
void paint(cairo_t* cr, Rgb base, double ink = kInkWidth, double shading = 1.0);
// Two-tone cel shading over what is already drawn inside the current path: a hard-edged
// shadow along its lower right side and a thin rim of light along its upper left. The
// path is kept.
void celShade(cairo_t* cr, double strength = 1.0);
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
// A whole limb in one outline (thigh and shin, upper arm and forearm): round ends of
// radius ra at a and rc at c, the joint b of radius rb rounded on its outside and
// creased on its inside, the lower part swelling to rm at fraction tm of it (calf,
// forearm). One path has no seam at the joint.
void jointedLimbPath(cairo_t* cr, V2 a, double ra, V2 b, double rb, V2 c, double rc, double tm,
                     double rm);
// The part of a limb past a hem: a band that starts on the hem's line across the limb at
// `hem` and runs on along the limb's direction `d` (a unit vector) beyond its end. Clip
// to the limb's outline first; the band is wider and longer than any limb.
void pastHemPath(cairo_t* cr, V2 hem, V2 d);
// A smooth closed curve through the points (Catmull-Rom).
void smoothPath(cairo_t* cr, const std::vector<V2>& pts, bool closed = true);

// The thicker outer contour: ink spread `radius` pixels around the layer's silhouette,
// put under the layer.
void outerContour(cairo_surface_t* s, double radius = 1.3);

} // namespace content::chars
