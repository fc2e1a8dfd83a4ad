#include "content/characters/bust.h"

#include <cmath>

#include "content/core/canvas.h"

namespace content::chars {

namespace {
// The head takes this share of the disc's radius, its centre this far above the disc's
// centre: hair clear of the rim, the chin above the middle, the shoulders below.
constexpr double kHeadShare = 0.48;
constexpr double kHeadRise = 0.14;
} // namespace

Bust placeBust(const Look& look, V2 centre, double radius) {
    const Measures m = measure(look);
    const double zoom = kHeadShare * radius / m.headR;
    return {zoom, {centre.x, centre.y - kHeadRise * radius}, m.headR * zoom};
}

Bust drawBust(cairo_surface_t* target, const Look& look, const Pose& pose, const Extras& extras,
              V2 centre, double radius, bool clip) {
    const Bust b = placeBust(look, centre, radius);
    const V2 head = project(solve(look, pose).headC);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // A figure canvas of the target's size at the bust's zoom: the rig's own strokes at
    // the portrait's resolution, not a small picture scaled up.
    Canvas fig(w, h);
    cairo_surface_set_device_scale(fig.surface(), b.zoom, b.zoom);
    drawFigure(fig.surface(), {b.headCentre.x / b.zoom - head.x, b.headCentre.y / b.zoom - head.y},
               look, pose, extras, Layer::All, true);
    cairo_surface_set_device_scale(fig.surface(), 1, 1);
    cairo_surface_mark_dirty(fig.surface());
    cairo_t* cr = cairo_create(target);
    if (clip) {
        cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
        cairo_clip(cr);
    }
    cairo_set_source_surface(cr, fig.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return b;
}

} // namespace content::chars
