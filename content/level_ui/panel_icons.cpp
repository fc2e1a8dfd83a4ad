/*
 * Draws the staff's skill badges and their hover ring as canvases, and names each badge's layout
 * section. `skillIcon` paints a tinted disc and then calls one pictogram helper drawn on a fixed
 * 40 x 40 grid, scaled to the requested size. `iconStroke` draws a separate ring canvas meant to
 * sit over a badge. All pictogram helpers end in `ink` or a plain fill, so each one builds and
 * consumes its own paths without leaving any behind.
 */
#include "content/level_ui/panel_icons.h"

#include <cmath>

namespace content {
namespace {

constexpr uint32_t kInk = 0x4A2A10;

// Sets round joins and caps and then strokes, which consumes the current path, so every shape is
// built right before this call.
void ink(cairo_t* cr, double width) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fills while keeping the path, then outlines that same path in ink. The width is in grid units
// and grows with the caller's scale.
void fillInk(cairo_t* cr, uint32_t colour, double width = 1.6) {
    setColor(cr, colour);
    cairo_fill_preserve(cr);
    ink(cr, width);
}

// Pictograms on a 40 x 40 grid (the caller scales).
void bucket(cairo_t* cr) {
    cairo_move_to(cr, 11, 17);
    cairo_line_to(cr, 29, 17);
    cairo_line_to(cr, 27, 32);
    cairo_line_to(cr, 13, 32);
    cairo_close_path(cr);
    fillInk(cr, 0x5B9BD5);
    cairo_arc(cr, 20, 17, 9, M_PI, 2 * M_PI);
    ink(cr, 1.5);
    // Each bubble rises as it moves right: x 15 sits at y 13, x 21 at 10.6, and x 26 at 8.6.
    for (const double bx : {15.0, 21.0, 26.0}) { // soap bubbles
        cairo_arc(cr, bx, 13 - (bx - 15) * 0.4, 2.6, 0, 2 * M_PI);
        fillInk(cr, 0xFFFFFF, 1.1);
    }
}

void wateringCan(cairo_t* cr) {
    roundedRect(cr, 10, 16, 16, 15, 3);
    fillInk(cr, 0x5FB05A);
    cairo_move_to(cr, 25, 26);
    cairo_line_to(cr, 33, 15);
    ink(cr, 3);
    cairo_arc(cr, 10, 23, 5, 0.5 * M_PI, 1.5 * M_PI);
    ink(cr, 2);
    // Drops fall away from the spout tip at (33, 15): (33, 20), then (34.5, 24), then (36, 28).
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 33 + i * 1.5, 20 + i * 4, 1.2, 0, 2 * M_PI);
        setColor(cr, 0x5B9BD5);
        cairo_fill(cr);
    }
}

void shirt(cairo_t* cr) {
    cairo_move_to(cr, 20, 8);
    cairo_line_to(cr, 20, 11);
    ink(cr, 1.5);
    cairo_move_to(cr, 14, 12);
    cairo_line_to(cr, 8, 17);
    cairo_line_to(cr, 11, 21);
    cairo_line_to(cr, 14, 19);
    cairo_line_to(cr, 14, 32);
    cairo_line_to(cr, 26, 32);
    cairo_line_to(cr, 26, 19);
    cairo_line_to(cr, 29, 21);
    cairo_line_to(cr, 32, 17);
    cairo_line_to(cr, 26, 12);
    cairo_line_to(cr, 22, 12);
    cairo_line_to(cr, 20, 15);
    cairo_line_to(cr, 18, 12);
    cairo_close_path(cr);
    fillInk(cr, 0xE9E4F5);
}

void pillow(cairo_t* cr) {
    cairo_move_to(cr, 8, 14);
    cairo_curve_to(cr, 20, 10, 20, 10, 32, 14);
    cairo_curve_to(cr, 30, 20, 30, 24, 32, 30);
    cairo_curve_to(cr, 20, 26, 20, 26, 8, 30);
    cairo_curve_to(cr, 10, 24, 10, 20, 8, 14);
    cairo_close_path(cr);
    fillInk(cr, 0xF6D8E6);
    cairo_move_to(cr, 14, 22);
    cairo_curve_to(cr, 18, 20, 22, 24, 26, 22);
    ink(cr, 1);
}

void wrench(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 20, 20);
    // Drawn in a frame turned 45 degrees about the grid centre, so the handle (y -4 to 13) and the
    // head (centre y -8) lie on a diagonal. The restore below undoes the turn.
    cairo_rotate(cr, -M_PI / 4);
    roundedRect(cr, -3, -4, 6, 17, 2);
    fillInk(cr, 0xB8C0C8);
    cairo_arc(cr, 0, -8, 6.5, 0, 2 * M_PI);
    fillInk(cr, 0xB8C0C8);
    // The slot is cut by painting cream over the head rather than by clipping.
    cairo_rectangle(cr, -2, -16, 4, 7);
    setColor(cr, 0xF8EED6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void camera(cairo_t* cr) {
    roundedRect(cr, 8, 14, 24, 16, 3);
    fillInk(cr, 0x505860);
    roundedRect(cr, 13, 11, 7, 4, 1);
    fillInk(cr, 0x505860, 1.2);
    cairo_arc(cr, 20, 22, 5.5, 0, 2 * M_PI);
    fillInk(cr, 0x9FD0F0);
    cairo_arc(cr, 28, 17, 1.3, 0, 2 * M_PI);
    setColor(cr, 0xFFE060);
    cairo_fill(cr);
}

void gift(cairo_t* cr) {
    cairo_rectangle(cr, 10, 17, 20, 15);
    fillInk(cr, 0xE8504A);
    cairo_rectangle(cr, 9, 13, 22, 5);
    fillInk(cr, 0xF06A60);
    cairo_rectangle(cr, 18, 13, 4, 19);
    setColor(cr, 0xFFD24A);
    cairo_fill(cr);
    cairo_move_to(cr, 20, 13);
    cairo_curve_to(cr, 13, 5, 10, 12, 20, 13);
    cairo_move_to(cr, 20, 13);
    cairo_curve_to(cr, 27, 5, 30, 12, 20, 13);
    ink(cr, 1.6);
}

void suitcase(cairo_t* cr) {
    roundedRect(cr, 16, 10, 8, 6, 2);
    ink(cr, 2);
    roundedRect(cr, 8, 15, 24, 17, 3);
    fillInk(cr, 0xA86A34);
    cairo_move_to(cr, 14, 15);
    cairo_line_to(cr, 14, 32);
    cairo_move_to(cr, 26, 15);
    cairo_line_to(cr, 26, 32);
    ink(cr, 1.4);
}

} // namespace

const char* iconSection(IconKind kind) {
    constexpr const char* kNames[] = {"waterclean", "wateringcan", "clother", "pillow",
                                      "repair",     "camera",      "shop",    "suit"};
    // Looks up by enum value, so `kNames` must follow the declaration order of `IconKind`; for
    // example, Camera (5) gives "camera".
    return kNames[static_cast<int>(kind)];
}

Canvas skillIcon(IconKind kind, int size) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0;
    cairo_arc(cr, m, m, m - 1.5, 0, 2 * M_PI);
    // The first four kinds take a pink tint and the last four a blue one. The panel puts icons 0
    // to 3 in the left corner and 4 to 7 in the right.
    const bool maid = static_cast<int>(kind) < 4;
    setVerticalGradient(cr, 0, size, 0xFFF8E8, maid ? 0xF2D6E4 : 0xD8E2F2);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_save(cr);
    // At size 40 the scale is 1. The save and restore keep the scale from leaking into the
    // returned canvas.
    cairo_scale(cr, size / 40.0, size / 40.0);
    switch (kind) {
    case IconKind::Clean:
        bucket(cr);
        break;
    case IconKind::Water:
        wateringCan(cr);
        break;
    case IconKind::Laundry:
        shirt(cr);
        break;
    case IconKind::Pillow:
        pillow(cr);
        break;
    case IconKind::Repair:
        wrench(cr);
        break;
    case IconKind::Camera:
        camera(cr);
        break;
    case IconKind::Gift:
        gift(cr);
        break;
    case IconKind::Suitcase:
        suitcase(cr);
        break;
    }
    cairo_restore(cr);
    return c;
}

Canvas iconStroke(int size) {
    Canvas c(size, size);
    const double m = size / 2.0;
    Canvas glow(size, size);
    // The ring's radius is m - 4. For the panel's size of 50 that is 21, just outside the 40-px
    // badge's radius of 18.5, since the panel places the ring 5 px up and left of the badge. Only
    // the separate glow canvas is blurred, and the sharp 2-px ring is then drawn on top of it.
    cairo_arc(glow.cr(), m, m, m - 4, 0, 2 * M_PI);
    setColor(glow.cr(), 0xFFE060);
    cairo_set_line_width(glow.cr(), 5);
    cairo_stroke(glow.cr());
    blur(glow, 2);
    c.paste(glow, 0, 0);
    cairo_arc(c.cr(), m, m, m - 4, 0, 2 * M_PI);
    setColor(c.cr(), 0xFFF6C0);
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    return c;
}

} // namespace content
