/*
 * Paints the seaside hotel's scenery, kWidth pixels wide: a lilac wall with a cornice, a dado
 * band, a row of sea windows and a brass chandelier, then a marble floor strip with an optional
 * starred carpet, and a striped wallpaper band. The wallpaper covers the wall from y 30 to
 * kWallFoot - 70, so it cuts its holes 30 pixels higher than the window frames. It also redraws
 * the chandelier with top 0, which lands where background put it with top 30. The floor strip
 * begins at kFloorY, 20 pixels above the wall foot.
 */
#include "content/hotel/ep4/ep4_scenery.h"

#include <cmath>

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel::ep4 {

namespace {

// A brass chandelier hanging from a ceiling rose at (x, top): a chain, a round body,
// six curved arms seen in perspective with candles and small flames, crystal drops under
// the arms and a warm glow round the lights.
void chandelier(cairo_t* cr, double x, double top) {
    // The body's centre sits 58 below the rose and the ring of arms 66 below it; the glow is
    // centred 8 above that ring and fades from alpha 0.55 to nothing over 80 pixels.
    const double bodyY = top + 58, armY = top + 66;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, armY - 8, 4, x, armY - 8, 80);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.93, 0.6, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.9, 0.6, 0.0);
    cairo_arc(cr, x, armY - 8, 80, 0, 2 * chars::kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The pattern is released once the fill has used it.
    cairo_pattern_destroy(glow);
    chars::ellipsePath(cr, {x, top + 3}, 14, 5); // ceiling rose
    fill(cr, hex(0xE8C35A), 1.2, 0.6);
    // Links come every 7 pixels while y stays under bodyY - 10; from top + 8 that makes six links,
    // the last at top + 43.
    for (double y = top + 8; y < bodyY - 10; y += 7) { // chain links
        chars::ellipsePath(cr, {x, y + 3}, 2.2, 3.6);
        chars::inkLine(cr, 1.4);
    }
    // Arms: the three behind first, then the body, then the three in front.
    auto arms = [&](bool front) {
        for (int i = 0; i < 6; ++i) {
            // The six arms sit at 30, 90, 150, 210, 270 and 330 degrees; a positive sine puts an
            // arm lower on screen and nearer the viewer, so i 0 to 2 are the front arms.
            const double a = chars::kPi * (i + 0.5) / 3;
            const bool near = std::sin(a) > 0;
            if (near != front) continue;
            // Tips lie on a flattened ring 46 wide and 10 deep, raised by 6: the front arm at 90
            // degrees ends at (x, armY + 4) and the back one at 270 degrees at (x, armY - 16).
            const double ex = x + std::cos(a) * 46, ey = armY + std::sin(a) * 10 - 6;
            cairo_move_to(cr, x, bodyY + 6);
            cairo_curve_to(cr, x + std::cos(a) * 20, bodyY + 22 + std::sin(a) * 4, ex, ey + 18, ex,
                           ey);
            chars::setRgb(cr, chars::kInk);
            cairo_set_line_width(cr, 4.6);
            // Stroking one path wide in ink and then narrow in gold gives each arm a dark outline;
            // stroke_preserve keeps the path for the second stroke.
            cairo_stroke_preserve(cr);
            chars::setRgb(cr, hex(0xD9A93A));
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            // The crystal drop under the arm, the cup, the candle and its flame.
            cairo_move_to(cr, ex, ey + 14);
            cairo_line_to(cr, ex + 3, ey + 20);
            cairo_line_to(cr, ex, ey + 27);
            cairo_line_to(cr, ex - 3, ey + 20);
            cairo_close_path(cr);
            fill(cr, hex(0xE4F2FF), 1.0, 0.5);
            chars::ellipsePath(cr, {ex, ey}, 6, 2.5);
            fill(cr, hex(0xE8C35A), 1.2, 0.5);
            cairo_rectangle(cr, ex - 2.5, ey - 11, 5, 10);
            fill(cr, hex(0xFFF8EC), 1.1, 0.3);
            cairo_move_to(cr, ex, ey - 20);
            cairo_curve_to(cr, ex + 3.5, ey - 15, ex + 3, ey - 12, ex, ey - 12);
            cairo_curve_to(cr, ex - 3, ey - 12, ex - 3.5, ey - 15, ex, ey - 20);
            fill(cr, hex(0xFFD45A), 0.9, 0);
        }
    };
    // Back arms come first and front arms last, so the body hides the far arms and sits behind the
    // near ones.
    arms(false);
    chars::ellipsePath(cr, {x, bodyY}, 13, 11);
    fill(cr, hex(0xE8C35A), 1.5, 0.8);
    chars::ellipsePath(cr, {x, bodyY + 12}, 6, 4);
    fill(cr, hex(0xD9A93A), 1.2, 0.6);
    cairo_move_to(cr, x, bodyY + 16); // the central drop
    cairo_line_to(cr, x + 4, bodyY + 24);
    cairo_line_to(cr, x, bodyY + 34);
    cairo_line_to(cr, x - 4, bodyY + 24);
    cairo_close_path(cr);
    fill(cr, hex(0xE4F2FF), 1.1, 0.5);
    arms(true);
}

} // namespace

Canvas background() {
    Canvas c(kWidth, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, kWallFoot, 0xE6DCEC, 0xD8C8E0);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kWidth, 30);
    fill(cr, hex(0xF4F1E8), kInk, 0.4);
    cairo_rectangle(cr, 0, kWallFoot - 70, kWidth, 70);
    fill(cr, hex(0xB8A8C8), kInk, 0.5);
    // Each window gets a cream frame 6 pixels wider all round and a sky gradient. Its lower 38
    // percent, y 183 to 240 on a pane 150 tall, is then repainted as sea, followed by an outline
    // and a central mullion.
    for (int x : kWindowX) {
        rrect(cr, x - 6, kWindowY - 6, kWindowW + 12, kWindowH + 12, 4);
        fill(cr, hex(0xF4F1E8));
        cairo_rectangle(cr, x, kWindowY, kWindowW, kWindowH);
        setVerticalGradient(cr, kWindowY, kWindowY + kWindowH, 0x8CC8F0, 0xD8F0FA);
        cairo_fill(cr);
        cairo_rectangle(cr, x, kWindowY + kWindowH * 0.62, kWindowW, kWindowH * 0.38);
        setVerticalGradient(cr, kWindowY + kWindowH * 0.62, kWindowY + kWindowH, 0x3E8FB8,
                            0x58B7C9);
        cairo_fill(cr);
        cairo_rectangle(cr, x, kWindowY, kWindowW, kWindowH);
        chars::inkLine(cr, 2.5);
        cairo_move_to(cr, x + kWindowW / 2.0, kWindowY);
        cairo_line_to(cr, x + kWindowW / 2.0, kWindowY + kWindowH);
        chars::inkLine(cr, 2.5);
    }
    // Top 30 hangs the ceiling rose just under the cornice band.
    chandelier(cr, kChandelierX, 30);
    cairo_rectangle(cr, 0, kWallFoot, kWidth, 768 - kWallFoot);
    chars::setRgb(cr, hex(0xE8E2D6));
    cairo_fill(cr);
    return c;
}

Canvas floorMarble(bool carpet) {
    const int h = 768 - kFloorY;
    Canvas c(kWidth, h);
    cairo_t* cr = c.cr();
    // top is 20, where the wall foot falls in this strip; the base fill starts there and does not
    // cover the rows above it.
    const double top = kWallFoot - kFloorY;
    cairo_rectangle(cr, 0, top, kWidth, h - top);
    chars::setRgb(cr, hex(0xEDE8E0));
    cairo_fill(cr);
    // Two diagonals per step, each shifting 200 pixels across the strip's height, form a diamond
    // lattice. Starting at -400 and running to kWidth + 400 lets slanted lines reach both edges,
    // and all of them are stroked at once.
    for (double x = -400; x < kWidth + 400; x += 90) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + 200, h);
        cairo_move_to(cr, x + 200, top);
        cairo_line_to(cr, x, h);
    }
    chars::setRgb(cr, hex(0xC9BFB0), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, top - 6, kWidth, 8);
    fill(cr, hex(0x8E7AA0), 1.4, 0.3);
    if (carpet) {
        // The carpet runs from x 560 to 1260 and is 240 tall. Stars sit every 60 pixels, at x 600
        // to 1200 in four rows from top + 150 to top + 330, which makes 44, each inside the
        // carpet.
        rrect(cr, 560, top + 120, 700, 240, 14);
        fill(cr, hex(0x7A3E6A), kInk, 0.6);
        for (double x = 600; x < 1240; x += 60)
            for (double y = top + 150; y < top + 340; y += 60) {
                starPath(cr, x, y, 14, 6, 4);
                chars::setRgb(cr, hex(0xE8B83A), 0.8);
                cairo_fill(cr);
            }
    }
    return c;
}

Canvas stripes() {
    // A height of 230 spans from the cornice's foot (30) to the dado's top (kWallFoot - 70).
    Canvas c(kWidth, kWallFoot - 70 - 30);
    cairo_t* cr = c.cr();
    // Each 40-pixel step paints a green stripe and a cream stripe, 20 pixels each, at 0.9 alpha.
    for (double x = 0; x < kWidth; x += 40) {
        cairo_rectangle(cr, x, 0, 20, c.height());
        chars::setRgb(cr, hex(0xC8E0D0), 0.9);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 20, 0, 20, c.height());
        chars::setRgb(cr, hex(0xF4F1E8), 0.9);
        cairo_fill(cr);
    }
    // The windows stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The window frames, moved up 30 into this band's coordinates, are cleared to transparent.
    for (int x : kWindowX) {
        cairo_rectangle(cr, x - 6, kWindowY - 6 - 30, kWindowW + 12, kWindowH + 12);
        cairo_fill(cr);
    }
    // OVER must be back before the chandelier is drawn, or its fills would clear pixels too.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The chandelier hangs in front of the new paper as it did in front of the old.
    chandelier(cr, kChandelierX, 0);
    return c;
}

} // namespace content::hotel::ep4
