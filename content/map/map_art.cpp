/*
 * Draws the map's shared pieces with cairo on whatever context the caller passes in. Each landmark
 * and tree function lays its paths out around the ground point (x, y), scaled by s. It draws back
 * to front, so later shapes cover earlier ones, and it starts with groundShadow so the building or
 * tree covers its own shadow. Most shapes go through fillInk, which fills with a colour and then
 * strokes the same path with the single ink colour kInk. No state is kept between calls. Each
 * function leaves the context's source, line width and joins as its last step set them, so a
 * caller must set its own before drawing.
 */
#include "content/map/map_art.h"

#include <cmath>
#include <initializer_list>

#include "content/core/effects.h"

namespace content::map {
namespace {

// The one outline colour. fillInk, dome, pennant, palmTree and mountain all stroke with it.
constexpr uint32_t kInk = 0x3A2414;

// Adds an axis-aligned box to the path, then fills and inks it in one call.
void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t rgb, double ink) {
    cairo_rectangle(cr, x, y, w, h);
    fillInk(cr, rgb, ink);
}

// A pitched roof over [x0, x1] whose eaves sit at y and ridge at y - h.
void roof(cairo_t* cr, double x0, double x1, double y, double h, uint32_t rgb, double ink) {
    // The eaves overhang by 8% of the width on each side. A roof over [0, 100] therefore runs from
    // -8 to 108, with its ridge above 50.
    const double over = (x1 - x0) * 0.08;
    cairo_move_to(cr, x0 - over, y);
    cairo_line_to(cr, (x0 + x1) / 2, y - h);
    cairo_line_to(cr, x1 + over, y);
    cairo_close_path(cr);
    fillInk(cr, rgb, ink);
}

// A row of lit windows.
void windows(cairo_t* cr, double x, double y, double w, double h, int columns, int rows,
             uint32_t rgb, double s) {
    // Splits the area into a columns-by-rows grid. Each window takes 56% by 60% of its cell, inset
    // 22% and 20%. For example, the city tower's 36 by 60 area with 3 by 6 cells gives 12 by 10
    // cells and 6.72 by 6 windows at s = 1.
    const double gx = w / columns, gy = h / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            cairo_rectangle(cr, x + c * gx + gx * 0.22, y + r * gy + gy * 0.2, gx * 0.56, gy * 0.6);
            fillInk(cr, rgb, 0.8 * s);
        }
}

// A dome over [x0, x1] standing on y.
void dome(cairo_t* cr, double x0, double x1, double y, uint32_t rgb, double s) {
    const double r = (x1 - x0) / 2;
    // Going from pi to 2 pi traces the upper half circle in cairo's y-down space. Closing the path
    // adds the flat base along y.
    cairo_arc(cr, x0 + r, y, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillInk(cr, rgb, 1.2 * s);
    // A short spire, 6 s tall, rises from the dome's top point.
    cairo_move_to(cr, x0 + r, y - r);
    cairo_line_to(cr, x0 + r, y - r - 6 * s);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
}

// A pole of height `pole` standing on (x, base) with a pennant `w` long at its top; `k`
// scales the line widths.
void pennant(cairo_t* cr, double x, double base, double pole, double w, uint32_t rgb, double k) {
    // The pole is stroked on its own, before the flag, so the flag's fill covers the pole's top.
    // The flag is a triangle whose tip sits w out and w/3 down from the pole's top, and whose
    // lower corner sits 2w/3 down.
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, base - pole);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.3 * k);
    cairo_stroke(cr);
    cairo_move_to(cr, x, base - pole);
    cairo_line_to(cr, x + w, base - pole + w / 3);
    cairo_line_to(cr, x, base - pole + w * 2 / 3);
    cairo_close_path(cr);
    fillInk(cr, rgb, k);
}

} // namespace

// The fill is preserved, so the stroke follows the same path. The stroke is centred on that path,
// so half of w spills outside the shape. Afterwards the source stays set to ink and the line width
// to w.
void fillInk(cairo_t* cr, uint32_t rgb, double w) {
    setColor(cr, rgb);
    cairo_fill_preserve(cr);
    setColor(cr, kInk);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The unit circle is scaled by rx and ry, which turns both the circle and the radial gradient
    // into an ellipse. The gradient fades from 0.35 alpha at the centre to none at the rim.
    // save/restore undoes the scale and the source, so later drawing is not stretched.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void beachBungalow(cairo_t* cr, double x, double y, double s) {
    // The shadow is shifted 4 s to the right, which suggests light from the left. Every landmark
    // uses the same offset or a similar one.
    groundShadow(cr, x + 4 * s, y, 36 * s, 6 * s);
    // The island bungalow of the first hotel: honey walls on stilts under a thatched roof,
    // a lit window and a wooden door, as in its comic and its level.
    for (double px : {-24.0, -9.0, 6.0, 21.0})
        rect(cr, x + px * s, y - 9 * s, 3 * s, 9 * s, 0x8A5A2A, 0.8 * s);
    // The deck sits across the tops of the four stilts, from y-11 s to y-8 s. It is 54 s wide, so
    // it overhangs the outermost stilts by 3 s at each end.
    rect(cr, x - 27 * s, y - 11 * s, 54 * s, 3 * s, 0x9A6A3A, 1 * s); // deck
    rect(cr, x - 22 * s, y - 33 * s, 44 * s, 22 * s, 0xF1D9A8, 1.4 * s);
    rect(cr, x - 17 * s, y - 28 * s, 10 * s, 9 * s, 0xFFE27A, 1 * s);
    rect(cr, x + 4 * s, y - 29 * s, 10 * s, 18 * s, 0xA8683A, 1 * s);
    cairo_move_to(cr, x - 31 * s, y - 30 * s);
    cairo_line_to(cr, x, y - 56 * s);
    cairo_line_to(cr, x + 31 * s, y - 30 * s);
    cairo_close_path(cr);
    fillInk(cr, 0xE8C060, 1.4 * s);
    // All five thatch lines fan out from just below the apex to evenly spaced points on the eaves.
    // For example, k = 1 ends at x - 31 s + 10.33 s. They share one path and are stroked once at
    // 440.
    for (int k = 1; k < 6; ++k) { // thatch strokes
        cairo_move_to(cr, x, y - 52 * s);
        cairo_line_to(cr, x - 31 * s + k * 62 * s / 6, y - 31 * s);
    }
    setColor(cr, 0x8A6420, 0.7);
    cairo_set_line_width(cr, 0.8 * s);
    cairo_stroke(cr);
}

void hillCastle(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 4 * s, y, 46 * s, 7 * s);
    // The castle of the second hotel: a stone hall with battlements between two towers
    // under slate-blue cones with red pennants, an arched door and lit windows.
    for (double cx = -27; cx < 25; cx += 8)
        rect(cr, x + cx * s, y - 33 * s, 5 * s, 5 * s, 0xC9C1B0, 0.9 * s);
    rect(cr, x - 28 * s, y - 28 * s, 56 * s, 28 * s, 0xD8D0BE, 1.4 * s);
    for (double tx : {-42.0, 28.0}) {
        rect(cr, x + tx * s, y - 44 * s, 14 * s, 44 * s, 0xE0D8C6, 1.4 * s);
        // Each tower is 14 s wide with its top at y - 44 s. Its cone peaks 16 s higher, at y - 60
        // s. The pennant's pole starts 1 s above that and stands 8 s tall.
        roof(cr, x + tx * s, x + (tx + 14) * s, y - 44 * s, 16 * s, 0x5A78C8, 1.3 * s);
        pennant(cr, x + (tx + 7) * s, y - 61 * s, 8 * s, 8 * s, 0xE8403A, s * 0.7);
        rect(cr, x + (tx + 5) * s, y - 34 * s, 4 * s, 7 * s, 0x3A3050, 0.8 * s);
    }
    for (double wx : {-21.0, -4.0, 13.0})
        rect(cr, x + wx * s, y - 23 * s, 8 * s, 7 * s, 0xFFE27A, 0.9 * s);
    // The door runs up the left jamb, over a semicircle of radius 6 s, and back down the right
    // jamb. Closing the path joins the jambs along the ground.
    cairo_move_to(cr, x - 6 * s, y);
    cairo_line_to(cr, x - 6 * s, y - 9 * s);
    cairo_arc(cr, x, y - 9 * s, 6 * s, kPi, 2 * kPi);
    cairo_line_to(cr, x + 6 * s, y);
    cairo_close_path(cr);
    fillInk(cr, 0x8A5A2A, 1 * s);
}

void cityHotel(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 6 * s, y, 52 * s, 8 * s);
    // Lower houses around a tall hotel tower with a flag.
    rect(cr, x - 50 * s, y - 28 * s, 22 * s, 28 * s, 0xB9C6D6, 1.3 * s);
    windows(cr, x - 48 * s, y - 25 * s, 18 * s, 20 * s, 2, 2, 0xFFE9A0, s);
    rect(cr, x + 28 * s, y - 36 * s, 24 * s, 36 * s, 0xD8B48C, 1.3 * s);
    windows(cr, x + 30 * s, y - 33 * s, 20 * s, 28 * s, 2, 3, 0xFFE9A0, s);
    rect(cr, x - 22 * s, y - 78 * s, 44 * s, 78 * s, 0x6F8FB8, 1.6 * s);
    // A second, gradient fill inset by one unit covers the tower's flat fill. Only the ink outline
    // drawn at 473 stays visible around the edge.
    setVerticalGradient(cr, y - 78 * s, y, 0x8FB0D8, 0x56729A);
    cairo_rectangle(cr, x - 21 * s, y - 77 * s, 42 * s, 76 * s);
    cairo_fill(cr);
    windows(cr, x - 18 * s, y - 72 * s, 36 * s, 60 * s, 3, 6, 0xFFE07A, s);
    rect(cr, x - 26 * s, y - 84 * s, 52 * s, 7 * s, 0x3E5A80, 1.3 * s);
    rect(cr, x - 7 * s, y - 12 * s, 14 * s, 12 * s, 0x2E3A50, 1 * s);
    // The flag's pole stands on top of the crown band, whose upper edge is at y - 84 s.
    pennant(cr, x, y - 84 * s, 16 * s, 12 * s, 0xE04A3A, s);
}

void seasidePalace(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 6 * s, y, 58 * s, 8 * s);
    // A white palace: a wide hall, two towers with domes, a great dome in the middle.
    rect(cr, x - 46 * s, y - 30 * s, 92 * s, 30 * s, 0xFBF4E6, 1.5 * s);
    for (int i = 0; i < 7; ++i) {
        // Each arch is a half circle followed by 12 s down, 8 s left and a close back up. With a
        // radius of 4 s, the close returns to the arc's start, so the arch's opening is exactly 8
        // s wide.
        cairo_arc(cr, x - 39 * s + i * 13 * s, y - 14 * s, 4 * s, kPi, 2 * kPi);
        cairo_rel_line_to(cr, 0, 12 * s);
        cairo_rel_line_to(cr, -8 * s, 0);
        cairo_close_path(cr);
        fillInk(cr, 0x6BB6D8, 0.8 * s);
    }
    for (double tx : {-54.0, 40.0}) {
        rect(cr, x + tx * s, y - 56 * s, 14 * s, 56 * s, 0xFFF8EE, 1.4 * s);
        // Each tower's dome spans 2 s beyond the tower on both sides, so it overhangs the 14 s
        // wide walls.
        dome(cr, x + tx * s - 2 * s, x + tx * s + 16 * s, y - 56 * s, 0x3FA0C8, s);
    }
    rect(cr, x - 20 * s, y - 48 * s, 40 * s, 18 * s, 0xFFF8EE, 1.4 * s);
    dome(cr, x - 24 * s, x + 24 * s, y - 48 * s, 0xF0B43A, s);
}

void islandLighthouse(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 4 * s, y, 20 * s, 5 * s);
    // A striped tower with a lantern and a beam.
    cairo_move_to(cr, x - 11 * s, y);
    cairo_line_to(cr, x - 7 * s, y - 58 * s);
    cairo_line_to(cr, x + 7 * s, y - 58 * s);
    cairo_line_to(cr, x + 11 * s, y);
    cairo_close_path(cr);
    fillInk(cr, 0xFFFFFF, 1.4 * s);
    for (int i = 0; i < 3; ++i) {
        const double y0 = y - 10 * s - i * 18 * s;
        // in0 and in1 are the half-widths at heights 10 + 18 i and 18 + 18 i, taken from the taper
        // 11 - h * 4 / 58. For i = 0 that gives about 10.31 and 9.76, so each stripe follows the
        // sloping sides. The stripes are filled without ink.
        const double in0 = 11 - (10 + i * 18) * 4 / 58.0, in1 = 11 - (18 + i * 18) * 4 / 58.0;
        cairo_move_to(cr, x - in0 * s, y0);
        cairo_line_to(cr, x - in1 * s, y0 - 8 * s);
        cairo_line_to(cr, x + in1 * s, y0 - 8 * s);
        cairo_line_to(cr, x + in0 * s, y0);
        cairo_close_path(cr);
        setColor(cr, 0xD8402E);
        cairo_fill(cr);
    }
    rect(cr, x - 8 * s, y - 70 * s, 16 * s, 12 * s, 0xFFE57A, 1.2 * s);
    roof(cr, x - 8 * s, x + 8 * s, y - 70 * s, 9 * s, 0xD8402E, 1.2 * s);
    // The beam is a half-transparent wedge that widens from the lantern's right side out to x + 46
    // s. It has no outline.
    cairo_move_to(cr, x + 8 * s, y - 66 * s);
    cairo_line_to(cr, x + 46 * s, y - 78 * s);
    cairo_line_to(cr, x + 46 * s, y - 56 * s);
    cairo_close_path(cr);
    setColor(cr, 0xFFF4B0, 0.45);
    cairo_fill(cr);
}

void roundTree(cairo_t* cr, double x, double y, double s, uint32_t leaf) {
    groundShadow(cr, x + 3 * s, y, 10 * s, 3 * s);
    rect(cr, x - 2 * s, y - 9 * s, 4 * s, 9 * s, 0x6E4424, 0.8 * s);
    cairo_arc(cr, x, y - 15 * s, 9 * s, 0, 2 * kPi);
    fillInk(cr, leaf, 1 * s);
    // A small translucent white disc, up and to the left, gives the crown a highlight.
    cairo_arc(cr, x - 3 * s, y - 18 * s, 3.5 * s, 0, 2 * kPi);
    setColor(cr, 0xFFFFFF, 0.25);
    cairo_fill(cr);
}

void pineTree(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 3 * s, y, 8 * s, 2.5 * s);
    rect(cr, x - 1.5 * s, y - 6 * s, 3 * s, 6 * s, 0x5E3A1E, 0.7 * s);
    cairo_move_to(cr, x, y - 30 * s);
    cairo_line_to(cr, x + 9 * s, y - 6 * s);
    cairo_line_to(cr, x - 9 * s, y - 6 * s);
    cairo_close_path(cr);
    fillInk(cr, 0x2F7A4A, 1 * s);
}

void palmTree(cairo_t* cr, double x, double y, double s) {
    groundShadow(cr, x + 3 * s, y, 10 * s, 3 * s);
    cairo_move_to(cr, x, y);
    // The trunk is stroked twice along one preserved curve: wide ink first, then a narrower brown
    // line on top. This leaves a dark rim on each side.
    cairo_curve_to(cr, x + 2 * s, y - 14 * s, x + 6 * s, y - 24 * s, x + 4 * s, y - 32 * s);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 4.5 * s);
    cairo_stroke_preserve(cr);
    setColor(cr, 0x9A6A3A);
    cairo_set_line_width(cr, 2.8 * s);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The five frond angles are spread 0.75 rad apart around straight up, so they run from
        // about -3.07 to -0.07 rad. Each tip lies on an ellipse 16 s wide and 9 s high around the
        // crown, lowered by 6 s so the fronds droop.
        const double a = -kPi / 2 + (i - 2) * 0.75;
        const double tx = x + 4 * s + std::cos(a) * 16 * s,
                     ty = y - 32 * s + std::sin(a) * 9 * s + 6 * s;
        cairo_move_to(cr, x + 4 * s, y - 32 * s);
        cairo_curve_to(cr, (x + 4 * s + tx) / 2, y - 40 * s, tx, ty - 4 * s, tx, ty);
        cairo_curve_to(cr, tx - std::cos(a) * 4 * s, ty - 2 * s, (x + 4 * s + tx) / 2, y - 34 * s,
                       x + 4 * s, y - 31 * s);
        fillInk(cr, 0x3E9A3A, 0.9 * s);
    }
}

void mountain(cairo_t* cr, double x, double y, double w, double h, bool snow) {
    // The peak is 8% of the width left of the centre, with a shoulder at 94% of the height to its
    // right. The horizontal gradient goes from light on the left to dark on the right.
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x - w * 0.08, y - h);
    cairo_line_to(cr, x + w * 0.06, y - h * 0.94);
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.60, 0.58);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.50, 0.47, 0.46);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.36, 0.34, 0.36);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if (!snow) return;
    const double sy = y - h * 0.62;
    const double t = 0.38; // snow line along the sides
    cairo_move_to(cr, x - w * 0.08, y - h);
    // The left corner of the snow cap lies exactly on the left flank, 38% of the way down from the
    // peak. For w = 100 and h = 80 it falls at (x - 23.96, y - 49.6). The jagged lower edge then
    // crosses to the right side.
    cairo_line_to(cr, x - w * 0.08 - (w * 0.42) * t, sy);
    cairo_line_to(cr, x - w * 0.1, sy + h * 0.06);
    cairo_line_to(cr, x, sy - h * 0.02);
    cairo_line_to(cr, x + w * 0.1, sy + h * 0.07);
    cairo_line_to(cr, x + w * 0.06 + (w * 0.44) * t, sy);
    cairo_line_to(cr, x + w * 0.06, y - h * 0.94);
    cairo_close_path(cr);
    fillInk(cr, 0xFAFCFF, 1.2);
}

void cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    // Clearing the path first drops anything a caller left behind. new_sub_path keeps cairo from
    // joining the circles with straight lines.
    cairo_new_path(cr);
    cairo_arc(cr, x - 22 * s, y, 14 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y - 8 * s, 20 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 24 * s, y, 15 * s, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // The strip under the three circles gives the cloud a flat bottom. All the parts are filled
    // together in one flat, unoutlined colour, so they merge into a single shape.
    cairo_rectangle(cr, x - 22 * s, y, 46 * s, 14 * s);
    setColor(cr, 0xFFFFFF, alpha);
    cairo_fill(cr);
}

} // namespace content::map
