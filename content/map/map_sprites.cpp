// The map's small sprites: the route dots and place pins, the plane (drawn turned, so
// a 32-bit TGA with alpha and power-of-two sides), the calendar's day mark and the
// bobbing hand that points at the shop and the school.
#include <cmath>
#include <initializer_list>

#include "content/core/core.h"
#include "content/map/map_art.h"

namespace content::map {
namespace {

void dot(Pack& pack, const char* path, int size, uint32_t fill, uint32_t rim) {
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double m = size / 2.0;
    cairo_arc(cr, m, m, m - 1.5, 0, 2 * kPi);
    setColor(cr, rim);
    cairo_fill(cr);
    cairo_arc(cr, m, m, m - 3.2, 0, 2 * kPi);
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_arc(cr, m - size * 0.12, m - size * 0.12, size * 0.12, 0, 2 * kPi);
    setColor(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
    writeTgaWithMask(pack, path, c);
}

// A round pin with a star, marking where a leg starts or ends.
void pin(Pack& pack) {
    Canvas c(28, 28);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 14, 14, 12.5, 0, 2 * kPi);
    setColor(cr, 0x3A2414);
    cairo_fill(cr);
    cairo_arc(cr, 14, 14, 10.5, 0, 2 * kPi);
    setVerticalGradient(cr, 3, 25, 0xFFE27A, 0xE89A24);
    cairo_fill(cr);
    starPath(cr, 14, 14.5, 8, 3.5, 5);
    setColor(cr, 0xD8402E);
    cairo_fill(cr);
    writeTgaWithMask(pack, "data/MAP/passedpoint.tga", c);
}

// The plane seen from above, nose to the left (the map turns it to its heading).
void plane(Pack& pack) {
    Canvas c(64, 32);
    cairo_t* cr = c.cr();
    // Wings and tail.
    cairo_move_to(cr, 30, 15);
    cairo_line_to(cr, 38, 1);
    cairo_line_to(cr, 44, 1);
    cairo_line_to(cr, 42, 15);
    cairo_line_to(cr, 42, 17);
    cairo_line_to(cr, 44, 31);
    cairo_line_to(cr, 38, 31);
    cairo_line_to(cr, 30, 17);
    cairo_close_path(cr);
    fillInk(cr, 0xD8E2EE, 1.4);
    cairo_move_to(cr, 54, 15);
    cairo_line_to(cr, 60, 7);
    cairo_line_to(cr, 63, 7);
    cairo_line_to(cr, 61, 15);
    cairo_line_to(cr, 61, 17);
    cairo_line_to(cr, 63, 25);
    cairo_line_to(cr, 60, 25);
    cairo_line_to(cr, 54, 17);
    cairo_close_path(cr);
    fillInk(cr, 0xD8402E, 1.2);
    // Body with a red stripe and windows.
    cairo_move_to(cr, 3, 16);
    cairo_curve_to(cr, 3, 12, 9, 12.5, 14, 12.5);
    cairo_line_to(cr, 58, 13.5);
    cairo_curve_to(cr, 62, 14, 62, 18, 58, 18.5);
    cairo_line_to(cr, 14, 19.5);
    cairo_curve_to(cr, 9, 19.5, 3, 20, 3, 16);
    cairo_close_path(cr);
    fillInk(cr, 0xFFFFFF, 1.4);
    cairo_rectangle(cr, 12, 15.2, 44, 1.6);
    setColor(cr, 0xD8402E);
    cairo_fill(cr);
    cairo_move_to(cr, 5, 15);
    cairo_curve_to(cr, 6, 13.5, 8, 13.5, 9, 13.6);
    cairo_line_to(cr, 9, 15);
    cairo_close_path(cr);
    setColor(cr, 0x2E5A8A);
    cairo_fill(cr);
    // Engines under the wings.
    for (double y : {7.0, 25.0}) {
        roundedRect(cr, 31, y - 2, 8, 4, 2);
        fillInk(cr, 0x8A96A8, 1);
    }
    writeTga(pack, "data/MAP/boeing.tga", c, true);
}

// The mark behind the next day's number in the calendar.
void dayMark(Pack& pack) {
    Canvas c(40, 26);
    cairo_t* cr = c.cr();
    roundedRect(cr, 1.5, 1.5, 37, 23, 11);
    setColor(cr, 0xFFD24A, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, 0xC0541E);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    writeTgaWithMask(pack, "data/MAP/date_a.tga", c);
}

// A pointing hand, finger down; `glow` for the hovered look.
void hand(Pack& pack, const char* path, bool glow) {
    Canvas c(48, 56);
    cairo_t* cr = c.cr();
    if (glow) {
        Canvas halo(48, 56);
        cairo_t* h = halo.cr();
        cairo_arc(h, 24, 30, 20, 0, 2 * kPi);
        setColor(h, 0xFFF2A0, 0.9);
        cairo_fill(h);
        blur(halo, 10);
        c.paste(halo, 0, 0);
    }
    const uint32_t skin = glow ? 0xFFE2C4 : 0xF6D0AE;
    // Cuff.
    roundedRect(cr, 13, 3, 22, 10, 3);
    fillInk(cr, 0x3E6AC8, 1.8);
    // Palm and folded fingers.
    roundedRect(cr, 12, 12, 24, 22, 9);
    fillInk(cr, skin, 1.8);
    // The pointing finger.
    roundedRect(cr, 19.5, 26, 9, 27, 4.5);
    fillInk(cr, skin, 1.8);
    for (double y : {17.0, 23.0}) {
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, 35, y);
    }
    setColor(cr, 0x8A5030);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    writeTgaWithMask(pack, path, c);
}

void makeMapSprites(Pack& pack) {
    dot(pack, "data/MAP/way.tga", 12, 0xFFFFFF, 0x3A2414);
    dot(pack, "data/MAP/passedway.tga", 12, 0xE4432E, 0x3A2414);
    dot(pack, "data/MAP/oldpassedway.tga", 12, 0xB07A6A, 0x3A2414);
    pin(pack);
    plane(pack);
    dayMark(pack);
    hand(pack, "data/MAP/arrow_n.tga", false);
    hand(pack, "data/MAP/arrow_a.tga", true);
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/sprites", content::map::makeMapSprites);
