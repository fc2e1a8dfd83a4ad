/*
 * Paints the city hotel's scenery with cairo: a 1024x768 backdrop of wall and floor with two
 * street windows, a floor strip in tiles or parquet with a rug, and a band of wallpaper. The three
 * canvases share kWallFoot and kFloorY. The floor strip starts at kFloorY, so the wall foot lies
 * 20 pixels down it. The wallpaper starts under the picture rail at y 78, so its window holes sit
 * 78 pixels higher than the frames that streetWindow paints.
 */
#include "content/hotel/ep3/ep3_scenery.h"

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"
#include "content/hotel/floors.h"

namespace content::hotel::ep3 {

namespace {

// Draws a cream frame 6 pixels wider than the glass on each side, then a sky gradient, then houses
// 26 pixels apart; at w 130 the last house starts at x + 104 and ends 2 pixels inside the glass.
void streetWindow(cairo_t* cr, double x, double y, double w, double h) {
    rrect(cr, x - 6, y - 6, w + 12, h + 12, 4);
    fill(cr, hex(0xF4F1E8));
    cairo_rectangle(cr, x, y, w, h);
    setVerticalGradient(cr, y, y + h, 0x9CCBEA, 0xE4F1F8);
    cairo_fill(cr);
    // Houses across the street.
    Rng rng("hotel/ep3/street" + std::to_string(int(x)));
    // The seed string carries int(x), so the windows at 400 and 590 get different seeds; each
    // house is 30 to 70 percent of the glass height.
    for (double bx = x; bx < x + w; bx += 26) {
        const double bh = rng.between(h * 0.3, h * 0.7);
        cairo_rectangle(cr, bx, y + h - bh, 24, bh);
        chars::setRgb(cr, rng.chance(0.5) ? hex(0xC9A38A) : hex(0xB4B8C4));
        cairo_fill(cr);
        // Lit windows come in rows of two every 14 pixels, from 6 below the roof to 8 above the
        // sill; all the rectangles of one house are filled together in pale yellow at 0.9.
        for (double wy = y + h - bh + 6; wy < y + h - 8; wy += 14) {
            cairo_rectangle(cr, bx + 5, wy, 5, 7);
            cairo_rectangle(cr, bx + 14, wy, 5, 7);
        }
        chars::setRgb(cr, hex(0xF7E9B0), 0.9);
        cairo_fill(cr);
    }
    // The outline goes over the houses, then a single mullion splits the glass in half.
    cairo_rectangle(cr, x, y, w, h);
    chars::inkLine(cr, 2.5);
    cairo_move_to(cr, x + w / 2, y), cairo_line_to(cr, x + w / 2, y + h);
    chars::inkLine(cr, 3);
}

} // namespace

Canvas background() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, kWallFoot, 0xE9C9A0, 0xDDB58A);
    cairo_paint(cr);
    for (double x = 0; x < 1024; x += 36) {
        cairo_rectangle(cr, x, 0, 14, kWallFoot);
        chars::setRgb(cr, hex(0xF2D8B2), 0.5);
        cairo_fill(cr);
    }
    // Wainscoting and a picture rail.
    cairo_rectangle(cr, 0, kWallFoot - 110, 1024, 110);
    fill(cr, hex(0x8A5A3C), kInk, 0.5);
    // Panels are 54 wide every 64 pixels from x 10 and 84 tall, set 12 below the top of the
    // 110-pixel wainscot that runs from y 290 to the wall foot at 400.
    for (double x = 10; x < 1024; x += 64) {
        rrect(cr, x, kWallFoot - 98, 54, 84, 4);
        fill(cr, hex(0x7A4E32), 1.4, 0.3);
    }
    cairo_rectangle(cr, 0, 70, 1024, 8);
    fill(cr, hex(0x8A5A3C), 1.4, 0.4);
    streetWindow(cr, 400, 110, 130, 150);
    streetWindow(cr, 590, 110, 130, 150);
    // Ceiling lamps.
    for (double x : {150.0, 512.0, 870.0}) {
        cairo_move_to(cr, x, 0), cairo_line_to(cr, x, 30);
        chars::inkLine(cr, 1.6);
        // In cairo's downward y, the arc from pi to 2 pi runs over the top, so closing it gives a
        // half-disc shade of radius 18 whose dome, at y 26, meets the cord.
        cairo_arc(cr, x, 44, 18, chars::kPi, 2 * chars::kPi);
        cairo_close_path(cr);
        fill(cr, hex(0xF7E3B0));
    }
    cairo_rectangle(cr, 0, kWallFoot, 1024, 768 - kWallFoot);
    chars::setRgb(cr, hex(0xD8D2C6));
    cairo_fill(cr);
    return c;
}

Canvas floorTiles(bool parquet) {
    const int h = 768 - kFloorY;
    Canvas c(1024, h);
    cairo_t* cr = c.cr();
    // top is 20: the floor strip starts 20 pixels above the wall foot, so the skirting drawn at
    // top - 6 still falls inside this canvas.
    const double top = kWallFoot - kFloorY;
    if (!parquet) {
        // Cream and warm grey tiles: a chequer that shows without drowning black shoes
        // and hair standing on it.
        checkerField(cr, 0, top, 1024, h, 64, hex(0xEAE1D0), hex(0xCDBFA8), hex(0xB4A58E));
        floorSheen(cr, 0, top, 1024, h, 0.22);
    } else {
        herringboneField(cr, 0, top, 1024, h, 56, hex(0xB9834E), "hotel/ep3/parquet");
        floorSheen(cr, 0, top, 1024, h, 0.1);
        rug(cr, 470, top + 172, 360, 146, hex(0x3F6FA8), hex(0x2C4E7E), hex(0xE8B83A), true);
    }
    wallFootShadow(cr, 0, 1024, top, 40, 0.32);
    lightPool(cr, 560, top + 90, 360, 130, 0.2);
    cairo_rectangle(cr, 0, top - 6, 1024, 8);
    fill(cr, hex(0x6B4A32), 1.4, 0.3); // the skirting
    return c;
}

Canvas wallpaper() {
    // A height of 212 spans from the picture rail's lower edge (78) to the wainscot's top
    // (kWallFoot - 110), so y 0 here is y 78 on the background.
    Canvas c(1024, kWallFoot - 110 - 78);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, 1024, c.height());
    chars::setRgb(cr, hex(0x4E7A6A));
    cairo_fill(cr);
    // Rows come every 44 pixels. int(y) / 44 gives 0, 1 and 2 for y 16, 60 and 104, so every other
    // row shifts 30 pixels, half the 60-pixel spacing, to stagger the ovals.
    for (double y = 16; y < c.height(); y += 44)
        for (double x = ((int(y) / 44) % 2) * 30; x < 1024; x += 60) {
            chars::ellipsePath(cr, {x, y}, 8, 12);
            chars::setRgb(cr, hex(0xE8C87A), 0.7);
            cairo_fill(cr);
        }
    // The street windows stay clear of the new paper.
    for (double x : {394.0, 584.0}) {
        // 394, 26, 142 and 162 are streetWindow's frame (x - 6, y - 6, w + 12, h + 12) moved up by
        // 78; CLEAR makes those pixels transparent, and OVER is restored for any later drawing.
        cairo_rectangle(cr, x, 110 - 78 - 6 + 0.0, 142, 162);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    return c;
}

} // namespace content::hotel::ep3
