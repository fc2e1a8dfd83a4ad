// The grand hotel's own knight: a parade armour on a marble plinth with a gilt band,
// a plumed helmet with a visor, layered shoulder plates, a breastplate with a ridge, a
// kite shield with the hotel's crest and a halberd. Gilded when upgraded.
#include <cmath>

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"
#include "content/hotel/ep4/ep4_scenery.h"
#include "content/hotel/hall_pieces.h"

namespace content::hotel::ep4 {

namespace {

constexpr Rgb kGilt = hex(0xE2B84A);

void plinth(cairo_t* cr, double x) {
    floorShadow(cr, x, kStatueH - 8, 42, 9);
    const Rgb marble = hex(0xEDE6DA);
    const double top = box(cr, 6, kStatueH - 4, kStatueW - 12, 30, 36, marble);
    cairo_rectangle(cr, 6, top + 6, kStatueW - 12, 5);
    fill(cr, kGilt, 1.2, 0.5);
    // A carved panel on the front.
    rrect(cr, 18, top + 15, kStatueW - 36, kStatueH - 4 - top - 22, 3);
    fill(cr, shade(marble, -0.08), 1.2, 0.4);
}

// One tapered plate from (x0, y0) w0 wide down to (x1, y1) w1 wide.
void plate(cairo_t* cr, double x0, double y0, double w0, double x1, double y1, double w1, Rgb c) {
    cairo_move_to(cr, x0 - w0 / 2, y0);
    cairo_line_to(cr, x0 + w0 / 2, y0);
    cairo_line_to(cr, x1 + w1 / 2, y1);
    cairo_line_to(cr, x1 - w1 / 2, y1);
    cairo_close_path(cr);
    fill(cr, c);
}

void legs(cairo_t* cr, double x, double foot, Rgb metal) {
    for (int s : {-1, 1}) {
        const double lx = x + s * 9;
        plate(cr, lx, foot - 64, 15, lx, foot - 38, 12, metal); // thigh
        plate(cr, lx, foot - 36, 12, lx, foot - 6, 10, metal);  // greave
        chars::ellipsePath(cr, {lx, foot - 37}, 8, 6);          // knee cop
        fill(cr, shade(metal, 0.15));
        cairo_move_to(cr, lx - 6, foot - 7); // pointed foot
        cairo_line_to(cr, lx + 6, foot - 7);
        cairo_line_to(cr, lx + s * 12, foot);
        cairo_line_to(cr, lx - 7, foot);
        cairo_close_path(cr);
        fill(cr, shade(metal, -0.1));
    }
}

void torso(cairo_t* cr, double x, double foot, Rgb metal, Rgb trim) {
    // Tassets: three hooped plates over the hips.
    for (int i = 2; i >= 0; --i)
        plate(cr, x, foot - 82 + i * 6, 34 + i * 2, x, foot - 74 + i * 6, 38 + i * 2,
              shade(metal, -0.04 * i));
    // The breastplate, broad at the chest and narrow at the waist, with a ridge and a
    // gilt edge.
    cairo_move_to(cr, x - 22, foot - 124);
    cairo_curve_to(cr, x - 24, foot - 104, x - 18, foot - 90, x - 15, foot - 80);
    cairo_line_to(cr, x + 15, foot - 80);
    cairo_curve_to(cr, x + 18, foot - 90, x + 24, foot - 104, x + 22, foot - 124);
    cairo_close_path(cr);
    fill(cr, metal);
    cairo_move_to(cr, x, foot - 122);
    cairo_line_to(cr, x, foot - 84);
    chars::setRgb(cr, shade(metal, -0.35), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 15, foot - 81);
    cairo_line_to(cr, x + 15, foot - 81);
    chars::setRgb(cr, trim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Light on the chest's upper left.
    chars::ellipsePath(cr, {x - 9, foot - 112}, 5, 9, -0.2);
    chars::setRgb(cr, hex(0xFFFFFF), 0.45);
    cairo_fill(cr);
}

void halberd(cairo_t* cr, double x, double foot) {
    const double px = x + 34;
    cairo_rectangle(cr, px - 2, foot - 196, 4, 194);
    fill(cr, hex(0x7A4E2A), 1.2, 0.5);
    // The axe blade and the spike.
    cairo_move_to(cr, px + 2, foot - 186);
    cairo_curve_to(cr, px + 16, foot - 188, px + 18, foot - 170, px + 14, foot - 160);
    cairo_line_to(cr, px + 2, foot - 166);
    cairo_close_path(cr);
    fill(cr, hex(0xDDE3EA), 1.2, 0.6);
    cairo_move_to(cr, px - 3, foot - 196);
    cairo_line_to(cr, px, foot - 212);
    cairo_line_to(cr, px + 3, foot - 196);
    cairo_close_path(cr);
    fill(cr, hex(0xDDE3EA), 1.2, 0.6);
}

void arms(cairo_t* cr, double x, double foot, Rgb metal) {
    // The right arm (on the viewer's right) holds the halberd; the left rests on the
    // shield.
    plate(cr, x + 27, foot - 116, 12, x + 32, foot - 86, 10, metal);
    chars::ellipsePath(cr, {x + 33, foot - 84}, 6, 6); // gauntlet on the pole
    fill(cr, shade(metal, -0.08));
    plate(cr, x - 27, foot - 116, 12, x - 24, foot - 88, 10, metal);
    for (int s : {-1, 1}) // layered shoulder plates
        for (int i = 0; i < 3; ++i) {
            chars::ellipsePath(cr, {x + s * (24 - i), foot - 121 + i * 5.0}, 12 - i * 1.5, 7 - i);
            fill(cr, shade(metal, 0.08 - 0.06 * i), 1.2);
        }
}

void shieldWithCrest(cairo_t* cr, double x, double foot, Rgb field) {
    const double cx = x - 20, top = foot - 100;
    cairo_move_to(cr, cx - 16, top);
    cairo_line_to(cr, cx + 16, top);
    cairo_curve_to(cr, cx + 16, top + 24, cx + 8, top + 38, cx, top + 46);
    cairo_curve_to(cr, cx - 8, top + 38, cx - 16, top + 24, cx - 16, top);
    cairo_close_path(cr);
    fill(cr, field);
    // The crest: a gilt bellflower on a chevron.
    cairo_move_to(cr, cx - 13, top + 24);
    cairo_line_to(cr, cx, top + 12);
    cairo_line_to(cr, cx + 13, top + 24);
    chars::setRgb(cr, kGilt);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 5, top + 30);
    cairo_curve_to(cr, cx - 5, top + 24, cx + 5, top + 24, cx + 5, top + 30);
    cairo_line_to(cr, cx + 7, top + 35);
    cairo_line_to(cr, cx - 7, top + 35);
    cairo_close_path(cr);
    fill(cr, kGilt, 1.0, 0.5);
}

void helmet(cairo_t* cr, double x, double foot, Rgb metal, Rgb plume) {
    const double top = foot - 160;
    // The plume sweeps back from the crown.
    cairo_move_to(cr, x - 2, top + 4);
    cairo_curve_to(cr, x + 4, top - 18, x + 26, top - 20, x + 34, top - 2);
    cairo_curve_to(cr, x + 24, top - 10, x + 12, top - 6, x + 6, top + 8);
    cairo_close_path(cr);
    fill(cr, plume);
    cairo_move_to(cr, x - 14, top + 36);
    cairo_curve_to(cr, x - 17, top + 10, x - 10, top, x, top);
    cairo_curve_to(cr, x + 10, top, x + 17, top + 10, x + 14, top + 36);
    cairo_close_path(cr);
    fill(cr, metal);
    // The visor: a pointed front with breathing holes and an eye slit.
    cairo_move_to(cr, x - 12, top + 16);
    cairo_line_to(cr, x + 12, top + 16);
    cairo_line_to(cr, x, top + 34);
    cairo_close_path(cr);
    fill(cr, shade(metal, -0.1), 1.2);
    cairo_rectangle(cr, x - 10, top + 15, 20, 3);
    chars::setRgb(cr, hex(0x2A2130));
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        chars::ellipsePath(cr, {x + i * 4.0, top + 25}, 1, 1);
        cairo_fill(cr);
    }
    chars::ellipsePath(cr, {x - 6, top + 8}, 3, 5, -0.3);
    chars::setRgb(cr, hex(0xFFFFFF), 0.5);
    cairo_fill(cr);
}

} // namespace

Canvas paradeKnight(bool gold) {
    Canvas c(kStatueW, kStatueH);
    cairo_t* cr = c.cr();
    const double x = kStatueW / 2.0 - 6;
    const Rgb metal = gold ? kGilt : hex(0xB8C0CC);
    const Rgb trim = gold ? hex(0xF6E7A8) : kGilt;
    plinth(cr, kStatueW / 2.0);
    const double foot = kStatueH - 4 - 36 * kHeightScale - 10;
    halberd(cr, x, foot);
    legs(cr, x, foot, metal);
    torso(cr, x, foot, metal, trim);
    arms(cr, x, foot, metal);
    shieldWithCrest(cr, x, foot, gold ? hex(0xB8323A) : hex(0x6E4A6A));
    helmet(cr, x, foot, metal, gold ? hex(0xE5484D) : hex(0x4BAE9A));
    return c;
}

} // namespace content::hotel::ep4
