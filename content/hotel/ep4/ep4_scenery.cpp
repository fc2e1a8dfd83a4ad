#include "content/hotel/ep4/ep4_scenery.h"

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel::ep4 {

Canvas background() {
    Canvas c(kWidth, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, kWallFoot, 0xE6DCEC, 0xD8C8E0);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kWidth, 30);
    fill(cr, hex(0xF4F1E8), kInk, 0.4);
    cairo_rectangle(cr, 0, kWallFoot - 70, kWidth, 70);
    fill(cr, hex(0xB8A8C8), kInk, 0.5);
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
    // A chandelier over the desk.
    cairo_move_to(cr, 790, 30), cairo_line_to(cr, 790, 70);
    chars::inkLine(cr, 1.6);
    for (int i = -2; i <= 2; ++i) {
        chars::ellipsePath(cr, {790.0 + i * 16, 84 - (i * i) * 2.0}, 5, 8);
        fill(cr, hex(0xFFF0B0), 1.2, 0.6);
    }
    cairo_rectangle(cr, 0, kWallFoot, kWidth, 768 - kWallFoot);
    chars::setRgb(cr, hex(0xE8E2D6));
    cairo_fill(cr);
    return c;
}

Canvas floorMarble(bool carpet) {
    const int h = 768 - kFloorY;
    Canvas c(kWidth, h);
    cairo_t* cr = c.cr();
    const double top = kWallFoot - kFloorY;
    cairo_rectangle(cr, 0, top, kWidth, h - top);
    chars::setRgb(cr, hex(0xEDE8E0));
    cairo_fill(cr);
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
    Canvas c(kWidth, kWallFoot - 70 - 30);
    cairo_t* cr = c.cr();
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
    for (int x : kWindowX) {
        cairo_rectangle(cr, x - 6, kWindowY - 6 - 30, kWindowW + 12, kWindowH + 12);
        cairo_fill(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return c;
}

} // namespace content::hotel::ep4
