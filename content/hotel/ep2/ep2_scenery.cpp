#include "content/hotel/ep2/ep2_scenery.h"

#include <cmath>

#include "content/core/core.h"
#include "content/core/effects.h"
#include "content/hotel/draw_kit.h"
#include "content/hotel/floors.h"

namespace content::hotel::ep2 {

using chars::ellipsePath;
using chars::kPi;

namespace {

void stoneWall(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb stone,
               const char* seed) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    chars::setRgb(cr, stone);
    cairo_fill(cr);
    Rng rng(seed);
    for (double y = y0; y < y1; y += 26) {
        const double shift = (int((y - y0) / 26) % 2) * 24;
        for (double x = x0 - shift; x < x1; x += 48) {
            rrect(cr, x + 2, y + 2, 44, 22, 4);
            chars::setRgb(cr, shade(stone, rng.between(-0.08, 0.06)));
            cairo_fill_preserve(cr);
            chars::setRgb(cr, chars::kInk, 0.25);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

void archedWindow(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    setVerticalGradient(cr, y, y + h, 0x8FC6EA, 0xDDEFF8);
    cairo_fill_preserve(cr);
    chars::setRgb(cr, chars::kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w / 2, y), cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.55), cairo_line_to(cr, x + w, y + h * 0.55);
    chars::inkLine(cr, 2.5);
}

// A stone pier at the inner end of a gallery, from the ceiling to the floor: it carries
// the beam and marks where the galleries' deeper back walls begin.
void pier(cairo_t* cr, double cx) {
    cairo_rectangle(cr, cx - 13, 0, 26, kBackWallFoot);
    fill(cr, hex(0xC4BAA8), kInk, 0.8);
    cairo_rectangle(cr, cx - 13, 0, 7, kBackWallFoot);
    chars::setRgb(cr, hex(0xFFFFFF), 0.18);
    cairo_fill(cr);
    for (double y = 30; y < kBackWallFoot; y += 34) {
        cairo_move_to(cr, cx - 13, y), cairo_line_to(cr, cx + 13, y);
        chars::inkLine(cr, 1);
    }
    rrect(cr, cx - 17, kBackWallFoot - 22, 34, 22, 3);
    fill(cr, hex(0xA89C88), 1.6, 0.5);
}

} // namespace

Canvas background() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    const Rgb stone = hex(0xB9AE9C);
    stoneWall(cr, 0, 0, 1024, 768, stone, "hotel/ep2/wall");
    // The galleries' back walls lie deeper, out of the windows' light: a shade darker,
    // down to the floor under the galleries, with the piers hiding the change of plane.
    for (double x : {0.0, 1024.0 - kGalleryW}) {
        cairo_rectangle(cr, x, 0, kGalleryW, kBackWallFoot);
        chars::setRgb(cr, hex(0x2A2130), 0.12);
        cairo_fill(cr);
    }
    for (double x : {double(kGalleryW), 1024.0 - kGalleryW})
        pier(cr, x);
    archedWindow(cr, 380, 60, 90, 170);
    archedWindow(cr, 554, 60, 90, 170);
    // Ceiling beams.
    cairo_rectangle(cr, 0, 0, 1024, 22);
    fill(cr, hex(0x6B4A2E), kInk, 0.4);
    for (double x = 60; x < 1024; x += 160) {
        cairo_rectangle(cr, x, 0, 20, 40);
        fill(cr, hex(0x5A3E26), 1.6, 0.3);
    }
    return c;
}

Canvas flagstones(bool carpeted) {
    Canvas c(1024, 768 - kFloorY);
    cairo_t* cr = c.cr();
    const double h = 768 - kFloorY, foot = kBackWallFoot - kFloorY;
    // The plinth: a course of darker stone where every wall meets the floor.
    cairo_rectangle(cr, 0, 0, 1024, foot + 2);
    fill(cr, hex(0x8E8270), 1.6, 0.3);
    // Warm, irregular flagstones, unlike the grey coursed blocks of the walls; polished
    // and paler once the hall is done up.
    const Rgb flag = carpeted ? hex(0xC9A173) : hex(0xAE9372);
    flagstoneField(cr, 0, foot + 2, 1024, h, flag, hex(0x65513F), "hotel/ep2/flags");
    wallFootShadow(cr, 0, 1024, foot + 2, 46, 0.42);
    // Under the galleries the floor lies in their shadow, fading out into the hall.
    Canvas under(1024, int(h));
    for (double x : {-40.0, 1024.0 - kGalleryW + 10}) {
        cairo_rectangle(under.cr(), x, 0, kGalleryW + 30, 118);
        chars::setRgb(under.cr(), hex(0x2A2130), 0.34);
        cairo_fill(under.cr());
    }
    blur(under, 14);
    cairo_set_source_surface(cr, under.surface(), 0, 0);
    cairo_paint(cr);
    // The light of the two tall windows falls in the middle of the hall.
    lightPool(cr, 512, 150, 330, 150, carpeted ? 0.3 : 0.22);
    if (carpeted) { // a red runner from the entrance to the desk on polished stone
        floorSheen(cr, 0, foot + 2, 1024, h, 0.16);
        rug(cr, 240, 122, 800, 64, hex(0xB8323A), hex(0x7E1E2A), hex(0xE8B83A), true);
    }
    return c;
}

Canvas tapestries() {
    Canvas c(624, 300);
    cairo_t* cr = c.cr();
    const Rgb colours[] = {hex(0x3F5FA8), hex(0xA8323A), hex(0x3F8A5A)};
    const double xs[] = {30, 292, 530};
    for (int i = 0; i < 3; ++i) {
        const double x = xs[i];
        cairo_rectangle(cr, x - 6, 24, 76, 8);
        fill(cr, hex(0x6B4A2E), 1.4, 0.4);
        cairo_move_to(cr, x, 32);
        cairo_line_to(cr, x + 64, 32);
        cairo_line_to(cr, x + 64, 200);
        cairo_line_to(cr, x + 32, 224);
        cairo_line_to(cr, x, 200);
        cairo_close_path(cr);
        fill(cr, colours[i]);
        chars::ellipsePath(cr, {x + 32, 110}, 18, 22);
        fill(cr, hex(0xE8B83A), 1.4, 0.6);
    }
    return c;
}

Canvas panelling() {
    Canvas c(624, 300);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 150, 624, 150);
    fill(cr, hex(0x8A5A36), kInk, 0.6);
    for (double x = 8; x < 620; x += 52) {
        rrect(cr, x, 164, 44, 120, 4);
        fill(cr, hex(0x7A4E2E), 1.4, 0.4);
    }
    cairo_rectangle(cr, 0, 146, 624, 10);
    fill(cr, hex(0xE8B83A), 1.4, 0.5);
    const Rgb colours[] = {hex(0x3F5FA8), hex(0xA8323A)};
    for (int i = 0; i < 2; ++i) {
        const double x = 40 + i * 480;
        cairo_move_to(cr, x, 20), cairo_line_to(cr, x + 64, 20), cairo_line_to(cr, x + 64, 130),
            cairo_line_to(cr, x + 32, 146), cairo_line_to(cr, x, 130);
        cairo_close_path(cr);
        fill(cr, colours[i]);
        starPath(cr, x + 32, 70, 16, 7, 5, -kPi / 2);
        fill(cr, hex(0xE8B83A), 1.2, 0.5);
    }
    return c;
}

} // namespace content::hotel::ep2
