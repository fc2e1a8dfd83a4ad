/*
 * Paints the scenery for pages and comics with cairo: full-width backgrounds such as sky, sea,
 * sand, walls and floors, and props placed by a point and a size such as palms, huts, castles,
 * furniture and decorations. Most shapes are built as a path and handed to fillInk, which fills it
 * with a top-to-bottom gradient and strokes it in the shared dark ink, leaving no current path for
 * the next shape. Props take a ground line in y-down coordinates and grow upward from it. Random
 * layouts come from an Rng seeded by a string, so a given seed redraws the same stars, windows or
 * confetti every time.
 */
#include "content/pages/scene_kit.h"

#include <cmath>

#include "content/core/core.h"

namespace content::pages {
namespace {
// Outline colour shared by ink() and the knight's visor slit.
constexpr uint32_t kInk = 0x2A2130;

// Strokes and consumes the current path with round joins and caps, so thick outlines have no sharp
// corners.
void ink(cairo_t* cr, double width = 2.0) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}
} // namespace

// fill_preserve keeps the path so the outline can be stroked over the fill. With a width of zero
// or less the path is dropped instead, so it is not stroked or filled again with the next shape.
void fillInk(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom, double width) {
    setVerticalGradient(cr, y0, y1, top, bottom);
    cairo_fill_preserve(cr);
    if (width > 0)
        ink(cr, width);
    else
        cairo_new_path(cr);
}

void sky(cairo_t* cr, double w, double h, uint32_t top, uint32_t bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    setVerticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
}

// The glow is a radial gradient from 0.8r to 2.6r that fades to full transparency, painted before
// the solid disc so the disc sits on top; for r of 30 the glow reaches 78.
void sun(cairo_t* cr, double x, double y, double r, uint32_t colour) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r * 0.8, x, y, r * 2.6);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    setColor(cr, colour);
    cairo_fill(cr);
}

// The outline is built from r = 0.18w (18 for w of 100): a left half circle, two upper half-circle
// bumps and a right half circle. The sub-path stops a line being drawn from any earlier current
// point.
void cloud(cairo_t* cr, double x, double y, double w, double alpha) {
    const double r = w * 0.18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r, y, r, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, x + w * 0.38, y - r * 0.7, r * 1.3, M_PI, 2 * M_PI);
    cairo_arc(cr, x + w * 0.68, y - r * 0.4, r * 1.1, M_PI, 2 * M_PI);
    cairo_arc(cr, x + w - r, y, r, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    setColor(cr, 0xFFFFFF, alpha);
    cairo_fill(cr);
}

// Same seed, same field: each star's position, its radius of 0.8 to 2.2 and its alpha of 0.5 to 1
// are drawn in order from the seeded Rng.
void stars(cairo_t* cr, double w, double h, int count, const char* seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.uniform() * w, y = rng.uniform() * h, r = rng.between(0.8, 2.2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        setColor(cr, 0xFFF8D8, rng.between(0.5, 1.0));
        cairo_fill(cr);
    }
}

// After the gradient, four rows of wave crests are drawn, each 24 wide and repeated every 70. Rows
// are h/4.5 apart and shifted 23 further right each row so crests stagger; for h of 90 the rows
// sit at top+8, +28, +48 and +68. Each row's crests are stroked together.
void sea(cairo_t* cr, double w, double top, double h) {
    cairo_rectangle(cr, 0, top, w, h);
    setVerticalGradient(cr, top, top + h, 0x3FA6C8, 0x1E6E9A);
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row) {
        const double y = top + 8 + row * h / 4.5;
        for (double x = 10 + row * 23; x < w; x += 70) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 8, y - 5, x + 16, y - 5, x + 24, y);
        }
        setColor(cr, 0xDFF6FF, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// The top edge is a wave from top+10 at the left to top at the right; the rest is a rectangle down
// to top+h.
void sand(cairo_t* cr, double w, double top, double h) {
    cairo_move_to(cr, 0, top + 10);
    cairo_curve_to(cr, w * 0.3, top - 8, w * 0.6, top + 14, w, top);
    cairo_line_to(cr, w, top + h);
    cairo_line_to(cr, 0, top + h);
    cairo_close_path(cr);
    setVerticalGradient(cr, top, top + h, 0xF8DFA0, 0xE0B468);
    cairo_fill(cr);
}

// The trunk tapers from 18 wide at the ground to 8 at the crown, which is shifted sideways by
// bend.
void palm(cairo_t* cr, double x, double ground, double height, double bend) {
    const double topX = x + bend, topY = ground - height;
    cairo_move_to(cr, x - 9, ground);
    cairo_curve_to(cr, x - 6, ground - height * 0.5, topX - 10, topY + height * 0.2, topX - 4,
                   topY);
    cairo_line_to(cr, topX + 4, topY);
    cairo_curve_to(cr, topX - 2, topY + height * 0.2, x + 6, ground - height * 0.5, x + 9, ground);
    cairo_close_path(cr);
    fillInk(cr, topY, ground, 0xB8844A, 0x7A5228);
    for (int k = 0; k < 6; ++k) {
        // Six frond angles step by pi/5 from -pi to 0, so they fan from left through up to right,
        // with a small sine jitter.
        const double a = -M_PI + k * M_PI / 5 + 0.1 * std::sin(k * 2.0);
        const double len = height * 0.48;
        const double ex = topX + std::cos(a) * len,
                     ey = topY + std::sin(a) * len * 0.55 + len * 0.35;
        const double mx = topX + std::cos(a) * len * 0.5, my = topY - len * 0.25;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, mx, my - 10, ex, ey - 16, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * 10, ey - 4, mx, my + 12, topX, topY + 4);
        cairo_close_path(cr);
        fillInk(cr, topY - len * 0.4, topY + len * 0.6, 0x7CCB5A, 0x2F8A3A, 1.6);
    }
    for (int k = 0; k < 3; ++k) { // coconuts
        // Three coconuts sit 6 apart under the crown, with the middle one 4 lower.
        cairo_arc(cr, topX - 6 + k * 6, topY + 6 + (k % 2) * 4, 5, 0, 2 * M_PI);
        fillInk(cr, topY, topY + 14, 0x8A5A2A, 0x5A3414, 1.2);
    }
}

void bungalow(cairo_t* cr, double x, double ground, double w, bool lit) {
    const double h = w * 0.55, roofH = w * 0.45;
    // Stilts start at x+6 and step w/4 while inside the width, so w of 120 gives stilts at 6, 36,
    // 66 and 96.
    for (double px = x + 6; px < x + w; px += w / 4) { // stilts
        cairo_rectangle(cr, px, ground - 14, 6, 14);
        fillInk(cr, ground - 14, ground, 0x8A5A2A, 0x6A4018, 1.2);
    }
    cairo_rectangle(cr, x, ground - 14 - h, w, h);
    fillInk(cr, ground - 14 - h, ground - 14, 0xF1D9A8, 0xD8B070);
    cairo_rectangle(cr, x + w * 0.15, ground - 14 - h * 0.7, w * 0.22, h * 0.4);
    // A lit window uses warm yellow-orange; an unlit one uses blue.
    fillInk(cr, 0, 1, lit ? 0xFFE27A : 0x8ABCD8, lit ? 0xFFB43A : 0x5A8AB0, 1.6);
    cairo_rectangle(cr, x + w * 0.58, ground - 14 - h * 0.8, w * 0.24, h * 0.8);
    fillInk(cr, ground - 14 - h, ground, 0xA8683A, 0x7A4420, 1.6);
    cairo_move_to(cr, x - w * 0.15, ground - 14 - h + 4);
    cairo_line_to(cr, x + w / 2, ground - 14 - h - roofH);
    cairo_line_to(cr, x + w * 1.15, ground - 14 - h + 4);
    cairo_close_path(cr);
    fillInk(cr, ground - 14 - h - roofH, ground - 14 - h, 0xE8C060, 0xB8862E);
    // Five strokes fan from just under the apex to eave points spread across the 1.3w roof. They
    // are stroked together in translucent brown without fill.
    for (int k = 1; k < 6; ++k) { // thatch strokes
        cairo_move_to(cr, x + w / 2, ground - 14 - h - roofH + 6);
        cairo_line_to(cr, x - w * 0.15 + k * w * 1.3 / 6, ground - 14 - h + 2);
    }
    setColor(cr, 0x8A6420, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void torch(cairo_t* cr, double x, double ground, double height) {
    cairo_rectangle(cr, x - 3, ground - height, 6, height);
    fillInk(cr, ground - height, ground, 0x9A6A3A, 0x6A4018, 1.4);
    const double fy = ground - height;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, fy - 8, 2, x, fy - 8, 34);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.8, 0.3, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.6, 0.1, 0);
    cairo_arc(cr, x, fy - 8, 34, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, x, fy - 26);
    cairo_curve_to(cr, x + 10, fy - 12, x + 8, fy, x, fy);
    cairo_curve_to(cr, x - 8, fy, x - 10, fy - 12, x, fy - 26);
    fillInk(cr, fy - 26, fy, 0xFFF08A, 0xF07A1A, 1.2);
}

// The keep fills the middle 70% and is 0.45w tall. Towers 0.2w wide and 1.45 times as tall stand
// at the left edge and at 0.8w.
void castle(cairo_t* cr, double x, double ground, double w) {
    const double h = w * 0.45;
    // Merlons 9 by 10 are added every 16 until within 4 of the right end and filled as one path; a
    // 140-wide span gets 9.
    auto crenels = [&](double left, double right, double top) {
        for (double cx = left; cx < right - 4; cx += 16) {
            cairo_rectangle(cr, cx, top - 10, 9, 10);
        }
        fillInk(cr, top - 10, top, 0xC9C1B0, 0x9A9080, 1.4);
    };
    cairo_rectangle(cr, x + w * 0.15, ground - h, w * 0.7, h);
    fillInk(cr, ground - h, ground, 0xD8D0BE, 0xA89E8A);
    crenels(x + w * 0.15, x + w * 0.85, ground - h);
    for (double tx : {x, x + w * 0.8}) {
        const double th = h * 1.45, tw = w * 0.2;
        cairo_rectangle(cr, tx, ground - th, tw, th);
        fillInk(cr, ground - th, ground, 0xE0D8C6, 0xA89E8A);
        cairo_move_to(cr, tx - 6, ground - th);
        cairo_line_to(cr, tx + tw / 2, ground - th - tw * 0.9);
        cairo_line_to(cr, tx + tw + 6, ground - th);
        cairo_close_path(cr);
        fillInk(cr, ground - th - tw, ground - th, 0x5A78C8, 0x34489A);
        // The flagpole rises 26 above the roof point and carries a pennant 20 long.
        cairo_move_to(cr, tx + tw / 2, ground - th - tw * 0.9);
        cairo_line_to(cr, tx + tw / 2, ground - th - tw * 0.9 - 26);
        ink(cr, 1.6);
        cairo_move_to(cr, tx + tw / 2, ground - th - tw * 0.9 - 26);
        cairo_line_to(cr, tx + tw / 2 + 20, ground - th - tw * 0.9 - 20);
        cairo_line_to(cr, tx + tw / 2, ground - th - tw * 0.9 - 14);
        cairo_close_path(cr);
        fillInk(cr, 0, 1, 0xE8403A, 0xC02820, 1.2);
        cairo_rectangle(cr, tx + tw * 0.35, ground - th * 0.7, tw * 0.3, th * 0.16);
        fillInk(cr, 0, 1, 0x3A3050, 0x2A2040, 1.2);
    }
    // The gate is an arch of radius 0.08w between 0.42w and 0.58w; three lit windows follow across
    // the keep.
    cairo_move_to(cr, x + w * 0.42, ground);
    cairo_line_to(cr, x + w * 0.42, ground - h * 0.45);
    cairo_arc(cr, x + w * 0.5, ground - h * 0.45, w * 0.08, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w * 0.58, ground);
    cairo_close_path(cr);
    fillInk(cr, ground - h * 0.6, ground, 0x8A5A2A, 0x5A3414);
    for (int k = 0; k < 3; ++k) {
        cairo_rectangle(cr, x + w * (0.22 + k * 0.23), ground - h * 0.78, w * 0.06, h * 0.18);
        fillInk(cr, 0, 1, 0xFFE27A, 0xF0A83A, 1.2);
    }
}

void fountain(cairo_t* cr, double x, double ground, double w) {
    // The basin ellipse is made by scaling inside save/restore. cairo keeps the finished path,
    // while the restored matrix keeps the fill gradient and outline width from being squashed.
    cairo_save(cr);
    cairo_translate(cr, x, ground - w * 0.12);
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, w / 2, 0, 2 * M_PI);
    cairo_restore(cr);
    fillInk(cr, ground - w * 0.3, ground, 0xB8B0A0, 0x8A8070);
    cairo_save(cr);
    cairo_translate(cr, x, ground - w * 0.14);
    cairo_scale(cr, 1, 0.26);
    cairo_arc(cr, 0, 0, w * 0.42, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, 0x5AB8E0);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 6, ground - w * 0.5, 12, w * 0.36);
    fillInk(cr, ground - w * 0.5, ground - w * 0.14, 0xC8C0B0, 0x8A8070, 1.4);
    // s of -1 and then +1 draws the two water arcs that fall to each side of the spout.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x, ground - w * 0.5);
        cairo_curve_to(cr, x + s * w * 0.15, ground - w * 0.75, x + s * w * 0.3, ground - w * 0.5,
                       x + s * w * 0.32, ground - w * 0.2);
        setColor(cr, 0xBFEFFF, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void knight(cairo_t* cr, double x, double ground, double h) {
    const double u = h / 10;
    cairo_rectangle(cr, x - u * 2.2, ground - u * 0.6, u * 4.4, u * 0.6); // plinth
    fillInk(cr, ground - u, ground, 0x8A7A6A, 0x5A4A3A, 1.4);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, x + s * u * 0.9 - u * 0.5, ground - u * 4.2, u, u * 3.6);
        fillInk(cr, ground - u * 4.2, ground, 0xE8ECF2, 0x8A98AA, 1.6);
    }
    roundedRect(cr, x - u * 1.6, ground - u * 7.6, u * 3.2, u * 3.6, u * 0.8);
    fillInk(cr, ground - u * 7.6, ground - u * 4, 0xF2F5FA, 0x8A98AA);
    cairo_arc(cr, x, ground - u * 8.6, u * 1.1, 0, 2 * M_PI);
    fillInk(cr, ground - u * 9.7, ground - u * 7.5, 0xF2F5FA, 0x8A98AA);
    cairo_rectangle(cr, x - u * 0.8, ground - u * 8.8, u * 1.6, u * 0.3);
    setColor(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, x, ground - u * 9.7);
    cairo_curve_to(cr, x + u, ground - u * 11, x + u * 2, ground - u * 10, x + u * 2.4,
                   ground - u * 9.4);
    setColor(cr, 0xD8303A);
    cairo_set_line_width(cr, u * 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x + u * 2.4, ground - u * 0.6); // the lance
    cairo_line_to(cr, x + u * 2.4, ground - u * 10.5);
    ink(cr, u * 0.35);
}

// Buildings start at -10 so the first one reaches the left edge. Their spacing is 50 to 90 while
// their width is 50 to 95, so neighbours may overlap.
void skyline(cairo_t* cr, double w, double ground, const char* seed) {
    Rng rng(seed);
    for (double x = -10; x < w; x += rng.between(50, 90)) {
        const double bw = rng.between(50, 95), bh = rng.between(90, 220);
        // Each building's tint is mixed at random between two blue-greys, and its bottom is
        // darkened 40% toward a deep blue.
        const uint32_t c = mixColor(0x7A88A8, 0xB8A8C8, rng.uniform());
        cairo_rectangle(cr, x, ground - bh, bw, bh);
        fillInk(cr, ground - bh, ground, c, mixColor(c, 0x404860, 0.4), 1.4);
        for (double wy = ground - bh + 10; wy < ground - 14; wy += 18)
            for (double wx = x + 8; wx < x + bw - 10; wx += 16)
                if (rng.chance(0.6)) {
                    cairo_rectangle(cr, wx, wy, 8, 10);
                    setColor(cr, rng.chance(0.5) ? 0xFFE8A0 : 0xD8E0F0);
                    cairo_fill(cr);
                }
    }
}

// The body is h = 0.3w tall and raised 10 so the wheels, of radius 0.36h centred on ground-10,
// stand on the ground; w of 200 gives h of 60 and wheels of 21.6.
void taxi(cairo_t* cr, double x, double ground, double w) {
    const double h = w * 0.3;
    roundedRect(cr, x, ground - h - 10, w, h, 10);
    fillInk(cr, ground - h - 10, ground - 10, 0xFFD84A, 0xE8A81A);
    cairo_move_to(cr, x + w * 0.22, ground - h - 10);
    cairo_line_to(cr, x + w * 0.32, ground - h * 1.8 - 10);
    cairo_line_to(cr, x + w * 0.72, ground - h * 1.8 - 10);
    cairo_line_to(cr, x + w * 0.82, ground - h - 10);
    cairo_close_path(cr);
    fillInk(cr, ground - h * 1.8, ground - h, 0xFFD84A, 0xF0B82A);
    cairo_rectangle(cr, x + w * 0.35, ground - h * 1.65 - 10, w * 0.15, h * 0.55);
    cairo_rectangle(cr, x + w * 0.55, ground - h * 1.65 - 10, w * 0.15, h * 0.55);
    fillInk(cr, 0, 1, 0xBEE4F4, 0x8AB8D8, 1.4);
    for (double wx : {x + w * 0.22, x + w * 0.78}) {
        cairo_arc(cr, wx, ground - 10, h * 0.36, 0, 2 * M_PI);
        fillInk(cr, ground - 20, ground, 0x404040, 0x202020);
    }
}

void palace(cairo_t* cr, double x, double ground, double w) {
    const double h = w * 0.3, tw = w * 0.14, th = h * 1.5;
    // Puts a half-disc dome of diameter x1-x0 on line y, topped by a spire 0.35r tall and a gold
    // knob of radius 4.
    auto domeOn = [&](double x0, double x1, double y, uint32_t top, uint32_t bottom) {
        const double r = (x1 - x0) / 2;
        cairo_arc(cr, x0 + r, y, r, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillInk(cr, y - r, y, top, bottom);
        cairo_move_to(cr, x0 + r, y - r);
        cairo_line_to(cr, x0 + r, y - r - r * 0.35);
        ink(cr, 2);
        cairo_arc(cr, x0 + r, y - r - r * 0.35, 4, 0, 2 * M_PI);
        fillInk(cr, 0, 1, 0xFFE27A, 0xE8A83A, 1.4);
    };
    // The middle block and its golden dome stand behind the hall.
    const double mx0 = x + w * 0.3, mx1 = x + w * 0.7, my = ground - h * 1.6;
    cairo_rectangle(cr, mx0, my, mx1 - mx0, h);
    fillInk(cr, my, my + h, 0xFFFBF2, 0xEDE2CC);
    domeOn(mx0 - w * 0.02, mx1 + w * 0.02, my, 0xFFD46A, 0xE0A030);
    cairo_rectangle(cr, x, ground - h, w, h);
    fillInk(cr, ground - h, ground, 0xFFFBF2, 0xEDE2CC, 2.5);
    const int arches = 9;
    for (int k = 0; k < arches; ++k) { // arched windows, the middle one a door
        // Each arch is half its 1/9 slot wide and starts a quarter slot in, leaving even gaps.
        const double aw = w / arches * 0.5, ax = x + (k + 0.25) * w / arches;
        // With nine arches, arches/2 is 4, so the fifth arch is the door; it is taller and reaches
        // the ground.
        const bool door = k == arches / 2;
        const double top = ground - h * (door ? 0.62 : 0.7),
                     bottom = door ? ground : ground - h * 0.22;
        cairo_move_to(cr, ax, bottom);
        cairo_line_to(cr, ax, top + aw / 2);
        cairo_arc(cr, ax + aw / 2, top + aw / 2, aw / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, ax + aw, bottom);
        cairo_close_path(cr);
        if (door)
            fillInk(cr, top, bottom, 0x9A6A3A, 0x6A4018);
        else
            fillInk(cr, top, bottom, 0xBEE4F4, 0x4FA0CC, 1.6);
    }
    // Towers 0.14w wide and 1.5h tall overhang the hall by 0.6tw on the left and mirror that on
    // the right.
    for (double tx : {x - tw * 0.6, x + w - tw * 0.4}) {
        cairo_rectangle(cr, tx, ground - th, tw, th);
        fillInk(cr, ground - th, ground, 0xFFFDF6, 0xEDE2CC);
        domeOn(tx - tw * 0.12, tx + tw * 1.12, ground - th, 0x6FC0E0, 0x3A8AB8);
        cairo_rectangle(cr, tx + tw * 0.3, ground - th * 0.8, tw * 0.4, th * 0.16);
        fillInk(cr, 0, 1, 0xBEE4F4, 0x4FA0CC, 1.4);
    }
}

void wall(cairo_t* cr, double w, double h, uint32_t top, uint32_t bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    setVerticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
}

// The gradient darkens 30% toward brown at the bottom. Board lines start at top+14, repeat every
// 18 and are stroked together at 25% alpha.
void floorBoards(cairo_t* cr, double w, double top, double h, uint32_t colour) {
    cairo_rectangle(cr, 0, top, w, h);
    setVerticalGradient(cr, top, top + h, colour, mixColor(colour, 0x3A2010, 0.3));
    cairo_fill(cr);
    for (double y = top + 14; y < top + h; y += 18) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setColor(cr, 0x3A2010, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, bool rain) {
    cairo_rectangle(cr, x, y, w, h);
    fillInk(cr, y, y + h, rain ? 0x8A98A8 : 0x9ED4F2, rain ? 0x5A687A : 0xD8F0FF, 3);
    if (rain) {
        // The fixed seed gives every rainy window the same streak pattern relative to its corner.
        Rng rng("comic/rain");
        for (int i = 0; i < 40; ++i) {
            // Streak starts keep 10 from the right and 16 from the bottom, so the 4-by-12 streaks
            // end inside the pane.
            const double rx = x + rng.uniform() * (w - 10), ry = y + rng.uniform() * (h - 16);
            cairo_move_to(cr, rx, ry);
            cairo_line_to(cr, rx + 4, ry + 12);
        }
        setColor(cr, 0xDCE8F4, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The cross bars are drawn last so they lie over the rain.
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    ink(cr, 3);
}

void desk(cairo_t* cr, double x, double top, double w, double h, bool papers) {
    cairo_rectangle(cr, x, top, w, h);
    fillInk(cr, top, top + h, 0xB8844A, 0x7A5228);
    // The desk top overhangs the body by 8 on each side.
    cairo_rectangle(cr, x - 8, top - 10, w + 16, 12);
    fillInk(cr, top - 10, top + 2, 0xD8A870, 0xA87440);
    if (!papers) return;
    // Three piles of 6, 8 and 10 sheets rise 6 apart above the top, with every other sheet shifted
    // 3 right.
    for (int pile = 0; pile < 3; ++pile)
        for (int k = 0; k < 6 + pile * 2; ++k) {
            const double px = x + 20 + pile * w * 0.3 + (k % 2) * 3, py = top - 14 - k * 6;
            cairo_rectangle(cr, px, py, w * 0.22, 5);
            fillInk(cr, py, py + 5, 0xFFFFFF, 0xE8E8E0, 1.0);
        }
}

void bell(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInk(cr, y - r, y, 0xFFF3A0, 0xE0A020);
    cairo_rectangle(cr, x - r * 1.2, y, r * 2.4, r * 0.25);
    fillInk(cr, y, y + r * 0.25, 0xE8C060, 0xB8862E, 1.4);
    cairo_arc(cr, x, y - r - 3, r * 0.18, 0, 2 * M_PI);
    fillInk(cr, y - r - 6, y - r, 0xFFF3A0, 0xE0A020, 1.2);
}

void letter(cairo_t* cr, double x, double y, double w, double angle) {
    // The envelope is 0.62 as tall as wide and drawn about its centre, rotated by angle in
    // radians; save/restore keeps that rotation from reaching later drawing.
    const double h = w * 0.62;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    fillInk(cr, -h / 2, h / 2, 0xFFF8EA, 0xF0E2C4, 2.5);
    cairo_move_to(cr, -w / 2, -h / 2);
    cairo_line_to(cr, 0, h * 0.08);
    cairo_line_to(cr, w / 2, -h / 2);
    ink(cr, 2);
    cairo_arc(cr, 0, h * 0.08, w * 0.07, 0, 2 * M_PI); // the seal, a blue bell
    fillInk(cr, 0, h * 0.2, 0x6A82E0, 0x34489A, 1.5);
    cairo_restore(cr);
}

void suitcase(cairo_t* cr, double x, double ground, double w, double h, uint32_t colour) {
    roundedRect(cr, x, ground - h, w, h, 6);
    fillInk(cr, ground - h, ground, colour, mixColor(colour, 0x2A1A10, 0.35));
    // The handle is outline only: ink() strokes the rounded rectangle without filling it.
    roundedRect(cr, x + w * 0.35, ground - h - 8, w * 0.3, 10, 4);
    ink(cr, 2.5);
    cairo_move_to(cr, x + w * 0.2, ground - h);
    cairo_line_to(cr, x + w * 0.2, ground);
    cairo_move_to(cr, x + w * 0.8, ground - h);
    cairo_line_to(cr, x + w * 0.8, ground);
    setColor(cr, 0x5A3A20, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void stove(cairo_t* cr, double x, double ground, double w) {
    const double h = w * 0.6;
    cairo_rectangle(cr, x, ground - h, w, h);
    fillInk(cr, ground - h, ground, 0xE8ECF0, 0xA8B0B8);
    cairo_rectangle(cr, x + w * 0.15, ground - h * 0.65, w * 0.7, h * 0.45);
    fillInk(cr, 0, 1, 0x505860, 0x303840, 1.6);
    // Each pot gets three steam curves rising 38, stroked once per pot.
    for (int k = 0; k < 2; ++k) { // pots with steam
        const double px = x + w * (0.12 + k * 0.45);
        roundedRect(cr, px, ground - h - w * 0.22, w * 0.38, w * 0.22, 5);
        fillInk(cr, ground - h - w * 0.22, ground - h, 0xD86A3A, 0xA8401A);
        for (int s = 0; s < 3; ++s) {
            const double sx = px + w * 0.08 + s * w * 0.1, sy = ground - h - w * 0.26;
            cairo_move_to(cr, sx, sy);
            cairo_curve_to(cr, sx - 8, sy - 14, sx + 8, sy - 24, sx, sy - 38);
        }
        setColor(cr, 0xFFFFFF, 0.8);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void shopWindow(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillInk(cr, y, y + h, 0xFFF4E0, 0xF0D8B0, 3);
    cairo_move_to(cr, x - 10, y);
    // Nine awning points run across w+20, alternating between 28 above y at even k and 12 above at
    // odd k, giving the zigzag edge.
    for (int k = 0; k <= 8; ++k)
        cairo_line_to(cr, x - 10 + k * (w + 20) / 8.0, y - (k % 2 ? 12 : 28));
    cairo_line_to(cr, x + w + 10, y);
    cairo_close_path(cr);
    fillInk(cr, y - 28, y, 0xE8403A, 0xB82820);
    // A fixed seed keeps gift sizes the same on each draw. Six gifts are spaced evenly, with
    // colours cycling blue, pink and green by k%3.
    Rng rng("comic/gifts");
    for (int k = 0; k < 6; ++k) {
        const double gw = rng.between(34, 56), gh = rng.between(30, 50);
        const double gx = x + 14 + k * (w - 28) / 6.0, gy = y + h - 12 - gh;
        const uint32_t c = k % 3 == 0 ? 0x4A9AE8 : k % 3 == 1 ? 0xE85A8A : 0x5AC87A;
        cairo_rectangle(cr, gx, gy, gw, gh);
        fillInk(cr, gy, gy + gh, c, mixColor(c, 0x202040, 0.3));
        cairo_rectangle(cr, gx + gw / 2 - 3, gy, 6, gh);
        setColor(cr, 0xFFE27A);
        cairo_fill(cr);
    }
    // A single white diagonal stroke gives the glass its shine.
    cairo_move_to(cr, x + 20, y + 20);
    cairo_line_to(cr, x + 60, y + 60);
    setColor(cr, 0xFFFFFF, 0.7);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void bunting(cairo_t* cr, double x0, double x1, double y, const char* seed) {
    Rng rng(seed);
    cairo_move_to(cr, x0, y);
    // Both control points are 40 down, so the cubic's midpoint sags 30.
    cairo_curve_to(cr, (x0 + x1) / 2 - 40, y + 40, (x0 + x1) / 2 + 40, y + 40, x1, y);
    ink(cr, 1.5);
    for (double x = x0 + 16; x < x1 - 16; x += 34) {
        const double t = (x - x0) / (x1 - x0);
        // 4t(1-t)*30 peaks at 30 when t is 0.5, so flags hang from points close to the string's
        // sag.
        const double yy = y + 4 * t * (1 - t) * 30;
        cairo_move_to(cr, x - 11, yy);
        cairo_line_to(cr, x + 11, yy);
        cairo_line_to(cr, x, yy + 24);
        cairo_close_path(cr);
        const uint32_t colours[] = {0xE8403A, 0xFFD84A, 0x4A9AE8, 0x5AC87A, 0xE85A8A};
        // Each flag draws two random colours, one for the top of its gradient and one for the
        // bottom.
        fillInk(cr, yy, yy + 24, colours[rng.range(0, 4)], colours[rng.range(0, 4)], 1.2);
    }
}

void confetti(cairo_t* cr, double w, double h, int count, const char* seed) {
    Rng rng(seed);
    const uint32_t colours[] = {0xE8403A, 0xFFD84A, 0x4A9AE8, 0x5AC87A, 0xE85A8A, 0xFFFFFF};
    for (int i = 0; i < count; ++i) {
        // Each piece is an 8-by-4 rectangle at a random spot, turned by up to pi; save/restore
        // undoes the transform before the next piece.
        cairo_save(cr);
        cairo_translate(cr, rng.uniform() * w, rng.uniform() * h);
        cairo_rotate(cr, rng.uniform() * M_PI);
        cairo_rectangle(cr, -4, -2, 8, 4);
        setColor(cr, colours[rng.range(0, 5)]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void trophyBell(cairo_t* cr, double x, double y, double s) {
    // The glow spans 0.3s to 1.3s; the bell body, a clapper below it, a wooden base and two white
    // star sparkles follow in that order.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, s * 0.3, x, y, s * 1.3);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.6, 0);
    cairo_arc(cr, x, y, s * 1.3, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, x - s * 0.5, y + s * 0.35);
    cairo_curve_to(cr, x - s * 0.45, y - s * 0.1, x - s * 0.35, y - s * 0.5, x, y - s * 0.5);
    cairo_curve_to(cr, x + s * 0.35, y - s * 0.5, x + s * 0.45, y - s * 0.1, x + s * 0.5,
                   y + s * 0.35);
    cairo_close_path(cr);
    fillInk(cr, y - s * 0.5, y + s * 0.35, 0xFFF3A0, 0xD8901A, 2.5);
    cairo_arc(cr, x, y + s * 0.42, s * 0.1, 0, 2 * M_PI);
    fillInk(cr, y + s * 0.3, y + s * 0.52, 0xFFF3A0, 0xD8901A, 1.5);
    cairo_rectangle(cr, x - s * 0.3, y + s * 0.55, s * 0.6, s * 0.14);
    fillInk(cr, y + s * 0.55, y + s * 0.7, 0x8A5A2A, 0x5A3414, 1.5);
    starPath(cr, x - s * 0.62, y - s * 0.45, s * 0.12, s * 0.05, 4);
    starPath(cr, x + s * 0.6, y - s * 0.2, s * 0.09, s * 0.04, 4);
    setColor(cr, 0xFFFFFF);
    cairo_fill(cr);
}

void hammock(cairo_t* cr, double x0, double x1, double y) {
    cairo_move_to(cr, x0, y);
    // The outer curve's control points are 70 down and the inner one's 46, so the curves dip about
    // 52 and 34 and close into a crescent.
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + 70, x0 + (x1 - x0) * 0.7, y + 70, x1, y);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.7, y + 46, x0 + (x1 - x0) * 0.3, y + 46, x0, y);
    cairo_close_path(cr);
    fillInk(cr, y, y + 60, 0xF05A5A, 0xC0303A, 2);
}

void speechCloud(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY) {
    // The tail triangle joins the bubble's path, so one white fill and one outline cover both.
    roundedRect(cr, x, y, w, h, h * 0.45);
    cairo_move_to(cr, x + w * 0.3, y + h - 2);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, x + w * 0.45, y + h - 2);
    setColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    ink(cr, 2.2);
}

void roomWall(cairo_t* cr, double w, double floorY, uint32_t colour, bool stripes) {
    // The wall is lightened 15% at the top and darkened 12% at the bottom from the given colour.
    wall(cr, w, floorY, mixColor(colour, 0xFFFFFF, 0.15), mixColor(colour, 0x000000, 0.12));
    if (stripes) {
        // Stripes 12 wide every 36 are filled together at 16% white.
        for (double x = 12; x < w; x += 36)
            cairo_rectangle(cr, x, 0, 12, floorY);
        setColor(cr, 0xFFFFFF, 0.16);
        cairo_fill(cr);
    }
    // A dado rail, the panelled wall under it and a skirting board on the floor.
    const double rail = floorY - (floorY * 0.36);
    cairo_rectangle(cr, 0, rail, w, floorY - rail);
    setColor(cr, 0x000000, 0.08);
    cairo_fill(cr);
    // Panels 70 wide are placed every 90 while x+60 stays under w, inset 14 from the rail and 20
    // from the floor.
    for (double x = 20; x + 60 < w; x += 90) {
        roundedRect(cr, x, rail + 14, 70, floorY - rail - 34, 4);
        setColor(cr, 0x3A2A20, 0.18);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, rail - 3, w, 7);
    fillInk(cr, rail - 3, rail + 4, 0xF4EEE4, 0xC8BCA8, 1.2);
    cairo_rectangle(cr, 0, floorY - 12, w, 12);
    fillInk(cr, floorY - 12, floorY, 0xF4EEE4, 0xC8BCA8, 1.2);
}

void wallClock(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillInk(cr, y - r, y + r, 0xFFFFFF, 0xE4E4E0, 2.5);
    // Twelve tick marks run from 0.78r to 0.9r, one every pi/6.
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        cairo_move_to(cr, x + std::cos(a) * r * 0.78, y + std::sin(a) * r * 0.78);
        cairo_line_to(cr, x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9);
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.5, y + r * 0.1); // ten past three: still hours to go
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.15, y - r * 0.7);
    ink(cr, 2);
}

void framedPicture(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    fillInk(cr, y, y + h, 0xC89A4A, 0x9A6A2A, 2);
    cairo_rectangle(cr, x + 6, y + 6, w - 12, h - 12);
    // The sky gradient runs to 0.7h, and then a sea-and-sand band is filled with width 0 so it has
    // no outline of its own.
    fillInk(cr, y, y + h * 0.7, 0x8ED0F0, 0xFFE6B0, 1.2);
    cairo_rectangle(cr, x + 6, y + h * 0.62, w - 12, h * 0.38 - 6);
    fillInk(cr, y + h * 0.62, y + h, 0x4AA8D0, 0xF0D8A0, 0);
    // A palm bent 10 to the left stands inside the frame at 0.6 of the picture height.
    palm(cr, x + w * 0.6, y + h - 8, h * 0.6, -10);
}

void pottedPlant(cairo_t* cr, double x, double ground, double h, bool wilted) {
    const uint32_t leaf = wilted ? 0x8A9A5A : 0x4E9A3A;
    // Five leaves, k from -2 to 2, fan from one stem point and are drawn before the pot so the pot
    // covers their bases.
    for (int k = -2; k <= 2; ++k) {
        // Healthy tips reach 0.95h and drop 0.12h per step out; wilted ones reach 0.55h and drop
        // 0.2h per step. For h of 100, a healthy outer leaf tops out at 71 above the ground.
        const double tipX = x + k * h * 0.16, tipY = ground - h * (wilted ? 0.55 : 0.95) +
                                                     std::abs(k) * h * (wilted ? 0.2 : 0.12);
        cairo_move_to(cr, x, ground - h * 0.3);
        cairo_curve_to(cr, x + k * h * 0.12 - 6, ground - h * 0.6, tipX - 4, tipY + 10, tipX, tipY);
        cairo_curve_to(cr, tipX + 4, tipY + 14, x + k * h * 0.1 + 6, ground - h * 0.5, x + 4,
                       ground - h * 0.3);
        fillInk(cr, tipY, ground, mixColor(leaf, 0xFFFFFF, 0.15), leaf, 1.5);
    }
    // The pot is a trapezoid 0.4h wide at the rim and 0.3h at the base.
    cairo_move_to(cr, x - h * 0.2, ground - h * 0.32);
    cairo_line_to(cr, x + h * 0.2, ground - h * 0.32);
    cairo_line_to(cr, x + h * 0.15, ground);
    cairo_line_to(cr, x - h * 0.15, ground);
    cairo_close_path(cr);
    fillInk(cr, ground - h * 0.32, ground, 0xD8704A, 0xA84A2A, 2);
}

} // namespace content::pages
