/*
 * Turns the camera's foreshortening into shapes: box2, box and cylinder scale world heights by
 * kHeightScale and depths by kDepthScale, then paint each face with fill, which passes the path to
 * chars::paint. softEllipse and floorShadow paint radial-gradient blobs under a temporary
 * transform. leafPath only builds a path for the caller to fill. outlineOf, doorLight and litPane
 * each return a new Canvas: the outline by stamping another canvas's alpha, the door light by
 * writing pixels directly, and the pane with ordinary cairo drawing.
 */
#include "content/hotel/draw_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/core/effects.h"

namespace content::hotel {

void fill(cairo_t* cr, Rgb c, double ink, double gradient) {
    chars::paint(cr, c, ink, gradient);
}

// The front face is painted first, then the top face as a strip above it. For example, base 500, h
// 100 and d 40 give fh 88.3 and a front top at 411.7; the top face is 18.76 tall from 392.94, and
// 411.7 is returned.
double box2(cairo_t* cr, double x, double base, double w, double d, double h, Rgb front, Rgb top) {
    const double fh = h * kHeightScale, td = d * kDepthScale;
    const double ft = base - fh;
    cairo_rectangle(cr, x, ft, w, fh);
    fill(cr, front);
    cairo_rectangle(cr, x, ft - td, w, td);
    fill(cr, top, kInk, 0.6);
    return ft;
}

double box(cairo_t* cr, double x, double base, double w, double d, double h, Rgb front) {
    return box2(cr, x, base, w, d, h, front, shade(front, 0.28));
}

void cylinder(cairo_t* cr, double cx, double base, double r, double h, Rgb side, Rgb top) {
    const double ry = r * kDepthScale, fh = h * kHeightScale;
    // The side outline runs down the left edge, along the near half of the base ellipse, then up
    // the right edge. With y pointing down, the negative arc from pi to 0 passes below the centre.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, base - fh);
    cairo_line_to(cr, cx - r, base);
    // Cairo stores path points in device space, so restore keeps the scaled arc but drops the
    // scale before filling and stroking.
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, r, ry);
    cairo_arc_negative(cr, 0, 0, 1, chars::kPi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + r, base - fh);
    cairo_close_path(cr);
    fill(cr, side);
    // The top ellipse is drawn after the side, so it covers the side's upper edge.
    chars::ellipsePath(cr, {cx, base - fh}, r, ry);
    fill(cr, top, kInk, 0.5);
}

void softEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
                 double midAlpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Under this scale, the unit-radius gradient and arc become an ellipse of rx by ry.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, alpha * midAlpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * chars::kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void floorShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    softEllipse(cr, cx, cy, rx, ry, {0.08, 0.06, 0.1}, alpha, 0.7);
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    roundedRect(cr, x, y, w, h, r);
}

void leafPath(cairo_t* cr, V2 base, double angle, double length, double width) {
    const double c = std::cos(angle), s = std::sin(angle);
    const V2 tip{base.x + c * length, base.y + s * length};
    // Both curves use one control point twice, at 45 % of the length and offset by n. Each side's
    // offset is therefore 3t(1-t)·width, peaking at 0.75·width: a width of 13 gives 9.75.
    const V2 n{-s * width, c * width};
    const V2 m1{base.x + c * length * 0.45 + n.x, base.y + s * length * 0.45 + n.y};
    const V2 m2{base.x + c * length * 0.45 - n.x, base.y + s * length * 0.45 - n.y};
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, m1.x, m1.y, m1.x, m1.y, tip.x, tip.y);
    cairo_curve_to(cr, m2.x, m2.y, m2.x, m2.y, base.x, base.y);
    cairo_close_path(cr);
}

Canvas outlineOf(const Canvas& picture, int pad, double width) {
    Canvas out(picture.width() + 2 * pad, picture.height() + 2 * pad);
    cairo_t* cr = out.cr();
    // Dilate the silhouette: the picture's alpha stamped in white round a circle.
    const int steps = 16;
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Two radii at 16 angles make 32 stamps, so the ring is solid from half its width out. Any
    // part beyond pad is cut off by the canvas edge.
    for (double r : {width * 0.5, width}) {
        for (int i = 0; i < steps; ++i) {
            const double a = 2 * chars::kPi * i / steps;
            cairo_mask_surface(cr, picture.surface(), pad + r * std::cos(a), pad + r * std::sin(a));
        }
    }
    // Keep only the ring outside the picture itself.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask_surface(cr, picture.surface(), pad, pad);
    // OVER is restored so later drawing composites normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return out;
}

Canvas doorLight(int w, int h, int doorLeft, int doorRight, int doorFoot) {
    // The engine draws this picture at one constant strength and skips only its fully
    // transparent pixels, so the edge is made soft by thinning the lit pixels out
    // (a fine noise threshold) rather than by fading them.
    Canvas c(w, h);
    // Flush before touching the buffer and mark it dirty afterwards. Each pixel is a native-endian
    // 32-bit ARGB word with alpha in the top byte.
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    // The pool starts a little below the door's foot, clear of the skirting.
    const int top = doorFoot + 3;
    const double depth = h - top, side = 7.0, far = 14.0;
    for (int y = top; y < h; ++y) {
        const double t = (y - top + 0.5) / depth; // 0 at the door .. 1 at the far edge
        // The pool widens from the doorway as the light spreads over the floor.
        const double left = doorLeft - t * (doorLeft - 2),
                     right = doorRight + t * (w - 2 - doorRight);
        // left moves from doorLeft at t 0 to 2 at t 1, and right from doorRight to w − 2.
        for (int x = 0; x < w; ++x) {
            // density ramps from 0 to 1 over 7 px from the nearer side and 14 px above the bottom.
            // A pixel 3.5 px inside the edge, far from the bottom, gets 0.5.
            const double edge = std::min(x + 0.5 - left, right - x - 0.5);
            const double density =
                std::clamp(edge / side, 0.0, 1.0) * std::clamp((h - y - 0.5) / far, 0.0, 1.0);
            // This gives a deterministic value in [0, 1) for each pixel. Full density therefore
            // keeps every pixel, and 0.5 keeps roughly half.
            const double noise =
                std::fmod(52.9829189 * std::fmod(0.06711056 * x + 0.00583715 * y, 1.0), 1.0);
            if (density <= noise) continue;
            // Pale near the door, a warmer amber towards the rim.
            const Rgb col = chars::mixRgb(hex(0xFFF0C4), hex(0xF2C070),
                                          std::clamp(1.0 - density + 0.4 * t, 0.0, 1.0));
            // The mix weight is 0 in the full-density middle by the door and grows towards the rim
            // and far edge. Since alpha is 255, the colour needs no premultiplying.
            const auto byte = [](double v) { return uint32_t(std::lround(v * 255)); };
            uint32_t* px = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            *px = 0xFF000000u | byte(col.r) << 16 | byte(col.g) << 8 | byte(col.b);
        }
    }
    cairo_surface_mark_dirty(c.surface());
    return c;
}

Canvas litPane(int w, int h, int barY) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, h, 0xFFEDB0, 0xF0A848);
    cairo_paint(cr);
    // The glow is centred at (0.35w, 0.3h) and fades to transparent at radius 0.6w.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w * 0.35, h * 0.3, 1, w * 0.35, h * 0.3, w * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 1.0, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.95, 0.7, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Each curtain runs from its outer top corner to 22 % of the width, then curves down to the
    // outer edge at 0.8h. Side 1 mirrors side 0.
    for (int side : {0, 1}) { // curtains drawn back to the sides
        const double x0 = side ? w : 0, x1 = side ? w - w * 0.22 : w * 0.22;
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x1 + (side ? -2 : 2), 0);
        cairo_curve_to(cr, x1, h * 0.4, x1 - (side ? -4 : 4), h * 0.7, x0, h * 0.8);
        cairo_close_path(cr);
        chars::setRgb(cr, hex(0xD0683A), 0.85);
        cairo_fill(cr);
    }
    cairo_move_to(cr, w / 2.0, 0), cairo_line_to(cr, w / 2.0, h);
    cairo_move_to(cr, 0, barY), cairo_line_to(cr, w, barY);
    chars::inkLine(cr, 1.6);
    // The border is inset by half its 1.6 line width, so the whole stroke stays on the canvas.
    cairo_rectangle(cr, 0.8, 0.8, w - 1.6, h - 1.6);
    chars::inkLine(cr, 1.6);
    return c;
}

} // namespace content::hotel
