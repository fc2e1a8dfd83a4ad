/*
 * Paints floor surfaces and the light lying on them into a cairo context. The three field painters
 * (flagstones, chequer, herringbone) each clip to their rectangle and paint a base colour that
 * shows between the pieces, then lay the pieces over it. Each restores the context before
 * returning, so the clip does not outlast the call. The two seeded fields take all their variation
 * from an Rng built from the seed string, so one seed always redraws one floor. The shadow, light,
 * sheen and rug helpers draw straight onto the context without clipping.
 */
#include "content/hotel/floors.h"

#include <algorithm>
#include <cmath>

#include "content/core/core.h"

namespace content::hotel {

void flagstoneField(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb stone, Rgb grout,
                    const std::string& seed) {
    // The save pairs with the restore at the end, which drops the clip; without the pair every
    // later drawing on cr would stay confined to this rectangle.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    chars::setRgb(cr, grout);
    // cairo_paint covers the whole clip in grout, so any gap left between stones shows this
    // colour.
    cairo_paint(cr);
    // Every draw below comes from this generator in a fixed order, so the same seed gives the same
    // layout; adding or moving one draw shifts every stone after it.
    Rng rng(seed);
    // Courses get a little deeper towards the viewer, which helps the plane read.
    double y = y0;
    while (y < y1) {
        // Without jitter a course is 30 deep at y0 and 42 at y1; halfway down a 200-pixel field it
        // is 30 + 12 * 0.5 = 36. The max keeps the divisor at least 1.
        const double depth = 30 + 12 * (y - y0) / std::max(1.0, y1 - y0) + rng.between(-3, 4);
        // Each course starts up to 60 pixels left of x0, so joints do not line up from course to
        // course; the clip hides the overhang.
        double x = x0 - rng.between(0, 60);
        while (x < x1) {
            const double w = rng.between(64, 150);
            const double gap = 2.5;
            const Rgb c = shade(stone, rng.between(-0.12, 0.07));
            // The stone is inset by gap on every side, so neighbours leave 5 pixels of grout
            // between them.
            rrect(cr, x + gap, y + gap, w - 2 * gap, depth - 2 * gap, 6);
            chars::setRgb(cr, c);
            cairo_fill(cr);
            // The front edge in shadow, the back edge catching the light from the window.
            rrect(cr, x + gap, y + depth - gap - 5, w - 2 * gap, 5, 3);
            chars::setRgb(cr, shade(c, -0.16), 0.8);
            cairo_fill(cr);
            cairo_move_to(cr, x + gap + 5, y + gap + 1.5);
            cairo_line_to(cr, x + w - gap - 6, y + gap + 1.5);
            chars::setRgb(cr, shade(c, 0.22), 0.8);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            // A few pits and a hairline crack now and then: worn stone, not tiles.
            for (int i = rng.between(0, 3.99); i > 0; --i) {
                chars::ellipsePath(cr, {x + rng.between(10, w - 10), y + rng.between(7, depth - 8)},
                                   rng.between(1.2, 2.4), rng.between(0.8, 1.4));
                chars::setRgb(cr, shade(c, -0.2), 0.6);
                cairo_fill(cr);
            }
            // With chance 0.18 a crack of two segments runs from near the stone's top down to near
            // its front edge, drifting right by up to 16 pixels.
            if (rng.chance(0.18)) {
                const double cx = x + rng.between(12, w - 24);
                cairo_move_to(cr, cx, y + gap + 2);
                cairo_line_to(cr, cx + rng.between(4, 10), y + depth * 0.45);
                cairo_line_to(cr, cx + rng.between(2, 16), y + depth - gap - 3);
                chars::setRgb(cr, shade(c, -0.25), 0.55);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            // Stones abut: the next starts where this one's width ends, since each gap is taken
            // inside its own stone.
            x += w;
        }
        y += depth;
    }
    cairo_restore(cr);
}

void checkerField(cairo_t* cr, double x0, double y0, double x1, double y1, double tile, Rgb a,
                  Rgb b, Rgb grout) {
    // Rows are squashed by kDepthScale while columns keep the full tile width; at the header's
    // 0.47 a 40-pixel tile is 18.8 pixels deep.
    const double depth = tile * kDepthScale;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    chars::setRgb(cr, grout);
    cairo_paint(cr);
    // Rows and columns start at y0 and x0 and go on until their start passes the far edge, so the
    // last ones may overhang and are cut by the clip.
    for (int row = 0; y0 + row * depth < y1; ++row)
        for (int col = 0; x0 + col * tile < x1; ++col) {
            const double x = x0 + col * tile, y = y0 + row * depth;
            // Adding row and column alternates the tones both ways; tile (0, 0) takes a.
            const Rgb c = (row + col) % 2 ? b : a;
            cairo_rectangle(cr, x + 1, y + 1, tile - 2, depth - 2);
            // Each tile has its own gradient from a touch lighter at its top to a touch darker at
            // its bottom; it is destroyed after the fill, as cairo_set_source keeps its own
            // reference.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + depth);
            const Rgb top = shade(c, 0.05), bottom = shade(c, -0.05);
            cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
    cairo_restore(cr);
}

void herringboneField(cairo_t* cr, double x0, double y0, double x1, double y1, double board,
                      Rgb wood, const std::string& seed) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // A dark shade of the wood is the base, showing as the seams between boards.
    chars::setRgb(cr, shade(wood, -0.35));
    cairo_paint(cr);
    Rng rng(seed);
    // Chevron parquet drawn on the floor plane (world units) and squashed by the
    // camera: columns `board` wide of boards slanting up and down in turn.
    const double step = board / 3.2, slant = board * 0.36;
    // Dividing the screen height by kDepthScale gives the field's depth in floor units, undoing
    // the squash the scale below applies.
    const double rows = (y1 - y0) / kDepthScale;
    for (int col = 0; col * board < x1 - x0; ++col) {
        // Odd columns slant the other way from even ones, which makes the chevrons.
        const double x = col * board, s = col % 2 ? -slant : slant;
        // Running from -2 * slant to rows + slant lets the slanted boards cover the top and bottom
        // edges; the clip trims them.
        for (double y = -2 * slant; y < rows + slant; y += step) {
            // The path is built on the floor plane; fill and ink use the screen's units.
            cairo_save(cr);
            cairo_translate(cr, x0, y0);
            cairo_scale(cr, 1, kDepthScale);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + board, y + s);
            cairo_line_to(cr, x + board, y + s + step);
            cairo_line_to(cr, x, y + step);
            cairo_close_path(cr);
            // The path survives the restore, as cairo paths are not part of the saved state, so
            // fill and stroke use screen units and the 1.1-pixel outline is not flattened.
            cairo_restore(cr);
            chars::setRgb(cr, shade(wood, rng.between(-0.1, 0.09)));
            cairo_fill_preserve(cr);
            chars::setRgb(cr, chars::kInk, 0.28);
            cairo_set_line_width(cr, 1.1);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void wallFootShadow(cairo_t* cr, double x0, double x1, double y, double depth, double alpha) {
    // The gradient runs down from the wall's foot: full alpha at y, 45 percent of it at 35 percent
    // of depth, nothing at y + depth.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + depth);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.16, 0.11, 0.14, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 0.16, 0.11, 0.14, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.16, 0.11, 0.14, 0);
    cairo_rectangle(cr, x0, y, x1 - x0, depth);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void lightPool(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    softEllipse(cr, cx, cy, rx, ry, {1.0, 0.95, 0.82}, alpha, 0.5);
}

void floorSheen(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    // Reflections of the windows: broad pale bands falling from upper left.
    for (double x = x0 - 200; x < x1; x += 260) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + 70, y0);
        // Each band is 70 wide and leans 0.6 pixels right per pixel down: over a 100-pixel-deep
        // field its foot sits 60 pixels right of its head.
        cairo_line_to(cr, x + 70 + (y1 - y0) * 0.6, y1);
        cairo_line_to(cr, x + (y1 - y0) * 0.6, y1);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
}

void rug(cairo_t* cr, double x, double y, double w, double h, Rgb field, Rgb border, Rgb trim,
         bool fringe) {
    // Threads 7 pixels long stick out of both side edges every 4 pixels; they are stroked together
    // below.
    if (fringe)
        for (double fy = y + 4; fy < y + h - 2; fy += 4) {
            cairo_move_to(cr, x - 7, fy), cairo_line_to(cr, x, fy);
            cairo_move_to(cr, x + w, fy), cairo_line_to(cr, x + w + 7, fy);
        }
    chars::setRgb(cr, shade(trim, -0.1));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    floorShadow(cr, x + w / 2 + 3, y + h / 2 + 3, w / 2 + 6, h / 2 + 4, 0.18);
    rrect(cr, x, y, w, h, 4);
    fill(cr, border, kInk, 0.4);
    // Border width is h / 5 capped at 12: a 40-pixel runner gets 8, anything 60 or taller gets 12.
    // Vertical insets use only 0.6 of it.
    const double b = std::min(12.0, h / 5);
    rrect(cr, x + b, y + b * 0.6, w - 2 * b, h - 1.2 * b, 3);
    fill(cr, field, 1.2, 0.5);
    // The trim line runs halfway between the outer edge and the field.
    rrect(cr, x + b * 0.5, y + b * 0.3, w - b, h - 0.6 * b, 3);
    chars::setRgb(cr, trim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

} // namespace content::hotel
