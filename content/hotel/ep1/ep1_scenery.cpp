#include "content/hotel/ep1/ep1_scenery.h"

#include <algorithm>
#include <cmath>

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel::ep1 {

using chars::ellipsePath;
using chars::kPi;

namespace {

// The sky colours at the top and at the horizon for each stage of the day.
struct SkyStage {
    uint32_t top, horizon;
};
constexpr SkyStage kSky[kSkyStages] = {{0x6FB6E8, 0xCDE9F5},
                                       {0x6AA6DA, 0xF3DDB0},
                                       {0x6A86C4, 0xF7B77A},
                                       {0x5A5E9E, 0xF08A6A},
                                       {0x2E2F66, 0xB8607A}};

void skyGradient(cairo_t* cr, double x, double y, double w, double h, const SkyStage& s) {
    setVerticalGradient(cr, y, y + h, s.top, s.horizon);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void sea(cairo_t* cr, double w) {
    setVerticalGradient(cr, kHorizonY, 400, 0x3E8FB8, 0x58B7C9);
    cairo_rectangle(cr, 0, kHorizonY, w, 100);
    cairo_fill(cr);
    Rng rng("hotel/ep1/sea");
    for (int i = 0; i < 60; ++i) {
        const double x = rng.between(0, w), y = rng.between(kHorizonY + 6, 392);
        const double l = 6 + (y - kHorizonY) * 0.25;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + l, y);
        chars::setRgb(cr, hex(0xE6F6FA), 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // A distant island with two palms.
    cairo_move_to(cr, 700, kHorizonY + 2);
    cairo_curve_to(cr, 730, kHorizonY - 22, 800, kHorizonY - 24, 840, kHorizonY + 2);
    cairo_close_path(cr);
    chars::setRgb(cr, hex(0x4C7A6A));
    cairo_fill(cr);
}

void sand(cairo_t* cr, double w, double h) {
    // The wet edge of the beach, then dry sand getting warmer towards the viewer.
    cairo_move_to(cr, 0, 392);
    for (int x = 0; x <= w; x += 32)
        cairo_line_to(cr, x, 392 + 5 * std::sin(x * 0.02));
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    setVerticalGradient(cr, 392, h, 0xE9D3A3, 0xF2DDB0);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 394);
    for (int x = 0; x <= w; x += 32)
        cairo_line_to(cr, x, 394 + 5 * std::sin(x * 0.02));
    chars::setRgb(cr, hex(0xF8F4EA), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Rng rng("hotel/ep1/sand");
    for (int i = 0; i < 500; ++i) {
        const double x = rng.between(0, w), y = rng.between(400, h);
        chars::setRgb(cr, rng.chance(0.5) ? hex(0xD8BE8A) : hex(0xFBEBC6), 0.7);
        cairo_rectangle(cr, x, y, 2, 1.5);
        cairo_fill(cr);
    }
}

} // namespace

Canvas background() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    skyGradient(cr, 0, 0, 1024, kHorizonY, kSky[0]);
    sea(cr, 1024);
    sand(cr, 1024, 768);
    return c;
}

Canvas skyTiles() {
    Canvas c(kSkyTileW, kHorizonY * kSkyStages);
    cairo_t* cr = c.cr();
    for (int s = 0; s < kSkyStages; ++s) {
        skyGradient(cr, 0, s * kHorizonY, kSkyTileW, kHorizonY, kSky[s]);
        if (s >= 3) { // the first stars; kept off the tile edges so the tiles join
            Rng rng("hotel/ep1/stars" + std::to_string(s));
            for (int i = 0; i < 6 * (s - 2); ++i) {
                const double x = rng.between(4, kSkyTileW - 4), y = rng.between(6, 150);
                ellipsePath(cr, {x, s * kHorizonY + y}, 1.2, 1.2);
                chars::setRgb(cr, hex(0xFFF6D8), 0.5 + 0.2 * (s - 3));
                cairo_fill(cr);
            }
        }
    }
    return c;
}

namespace {

// One cumulus: round puffs of varied size over a flat base, lit from above and greyer
// underneath.
void cumulus(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    const int puffs = 3 + static_cast<int>(w / 45);
    cairo_new_path(cr);
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        const double r = h * (0.3 + 0.42 * std::sin(t * kPi)) * rng.between(0.8, 1.1);
        const double cx = x + w * (0.1 + 0.8 * t) + rng.between(-4, 4);
        ellipsePath(cr, {cx, y + h - r * 0.8}, r * 1.15, r);
    }
    // The flat base.
    cairo_new_sub_path(cr);
    rrect(cr, x + w * 0.04, y + h * 0.62, w * 0.92, h * 0.36, h * 0.18);
    cairo_path_t* shape = cairo_copy_path(cr);
    setVerticalGradient(cr, y, y + h, 0xFFFFFF, 0xDCDFF0, 0.92);
    cairo_fill(cr);
    // The shaded underside.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y + h * 0.72, w, h * 0.3);
    cairo_set_source_rgba(cr, 0.55, 0.57, 0.75, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(shape);
}

} // namespace

Canvas cloud(int variant) {
    // The game repeats each cloud picture every 250 pixels (the upper row at y, the lower
    // one 50 pixels lower): each picture holds a big and a small cloud at different
    // heights, the lower row's set off by half a period, so the sky reads as scattered
    // clouds of many sizes rather than two rows of one cloud.
    Canvas c(kCloudPeriod, variant ? 80 : 96);
    cairo_t* cr = c.cr();
    Rng rng("hotel/ep1/cloud" + std::to_string(variant));
    if (variant == 0) {
        cumulus(cr, 6, 0, 150, 54, rng);
        cumulus(cr, 178, 66, 58, 24, rng);
    } else {
        cumulus(cr, 112, 8, 122, 44, rng);
        cumulus(cr, 8, 52, 76, 26, rng);
    }
    return c;
}

Canvas darkTiles() {
    Canvas c(kSkyTileW, 768 * kSkyStages);
    cairo_t* cr = c.cr();
    const double alpha[kSkyStages] = {0.0, 0.06, 0.13, 0.22, 0.32};
    for (int s = 1; s < kSkyStages; ++s) {
        cairo_rectangle(cr, 0, s * 768, kSkyTileW, 768);
        cairo_set_source_rgba(cr, 0.1, 0.08, 0.3, alpha[s]);
        cairo_fill(cr);
    }
    // Frame 0 stays clear but must not be empty: one almost invisible pixel keeps the
    // picture's mask meaningful.
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgba(cr, 0.1, 0.08, 0.3, 0.01);
    cairo_fill(cr);
    return c;
}

namespace {

// A run of planks over [x0, x1] x [y0, y1]: boards of varied width and tone laid across
// the run (`across`: boards cross it from side to side, else they run along it), dark
// gaps between them, a grain line and two nails at each end.
void planks(cairo_t* cr, double x0, double y0, double x1, double y1, bool across, Rng& rng) {
    const Rgb tones[] = {hex(0xB07E4E), hex(0xA47244), hex(0xB8885A), hex(0x9C6C40)};
    const double len = across ? x1 - x0 : y1 - y0;
    double at = 0;
    int k = 0;
    while (at < len) {
        const double board = std::min(rng.between(20, 28), len - at);
        double bx = x0, by = y0, bw = x1 - x0, bh = y1 - y0;
        if (across)
            bx = x0 + at, bw = board;
        else
            by = y0 + at, bh = board;
        cairo_rectangle(cr, bx, by, bw, bh);
        chars::setRgb(cr, tones[(k + static_cast<int>(rng.between(0, 3))) % 4]);
        cairo_fill(cr);
        // A grain line along the board, and the gap before the next one.
        if (across) {
            cairo_move_to(cr, bx + bw * rng.between(0.3, 0.7), by + 6);
            cairo_line_to(cr, bx + bw * rng.between(0.3, 0.7), by + bh - 6);
        } else {
            cairo_move_to(cr, bx + 6, by + bh * rng.between(0.3, 0.7));
            cairo_line_to(cr, bx + bw - 6, by + bh * rng.between(0.3, 0.7));
        }
        chars::setRgb(cr, hex(0x7A5232), 0.25);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int end = 0; end < 2; ++end) { // nails
            const double nx = across ? bx + bw / 2 : (end ? x1 - 5 : x0 + 5);
            const double ny = across ? (end ? y1 - 5 : y0 + 5) : by + bh / 2;
            ellipsePath(cr, {nx, ny}, 1.3, 1.1);
            chars::setRgb(cr, hex(0x4A3424), 0.6);
            cairo_fill(cr);
        }
        at += board;
        if (at < len) {
            if (across)
                cairo_rectangle(cr, x0 + at - 0.8, y0, 1.6, y1 - y0);
            else
                cairo_rectangle(cr, x0, y0 + at - 0.8, x1 - x0, 1.6);
            chars::setRgb(cr, hex(0x4A3020), 0.55);
            cairo_fill(cr);
        }
        ++k;
    }
    // The outline, the lit near edge and the boards' thickness below the front edge.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    chars::inkLine(cr, 1.4, 0.7);
}

} // namespace

Canvas boardwalk() {
    // The walkway of planks across the resort, from the desk to the gate, with a
    // branch to each bungalow. Drawn on a transparent canvas of the floor's size.
    Canvas c(1024, 340);
    cairo_t* cr = c.cr();
    Rng rng("hotel/ep1/boardwalk");
    const double top = 120, bottom = 210; // world 548 .. 638 with the floor at y 428
    // A soft shadow on the sand under the walk, and the boards' front face.
    floorShadow(cr, 512, bottom + 12, 560, 10, 0.22);
    cairo_rectangle(cr, -4, bottom, 1032, 8);
    chars::setRgb(cr, hex(0x7E5634));
    cairo_fill_preserve(cr);
    chars::inkLine(cr, 1.2, 0.7);
    // Branches up to the doors and the desk, their boards laid across them.
    for (double x : {70.0, 250.0, 460.0, 735.0, 915.0}) {
        floorShadow(cr, x + 34, top - 4, 36, 6, 0.18);
        planks(cr, x, 22, x + 60, top + 2, false, rng);
        cairo_rectangle(cr, x + 3, 22, 2, top - 22);
        chars::setRgb(cr, hex(0xFFFFFF), 0.18);
        cairo_fill(cr);
    }
    planks(cr, -4, top, 1028, bottom, true, rng);
    cairo_rectangle(cr, -4, top + 1, 1032, 2);
    chars::setRgb(cr, hex(0xFFFFFF), 0.2);
    cairo_fill(cr);
    return c;
}

Canvas bungalow(int variant, bool upgraded) {
    Canvas c(kBungalowW, kBungalowH);
    cairo_t* cr = c.cr();
    const double w = kBungalowW, roof = 135, wallTop = 128, wallFoot = kBungalowH - 30;
    const Rgb walls[] = {hex(0xD9B98A), hex(0xCFAE80), hex(0xDCC096), hex(0xD2B283)};
    const Rgb wall = upgraded ? hex(0xE8D7B4) : walls[variant % 4];
    floorShadow(cr, w / 2, kBungalowH - 8, w / 2, 10);
    // Stilts and the porch.
    for (double x : {24.0, w - 32}) {
        cairo_rectangle(cr, x, kBungalowH - 30, 8, 24);
        fill(cr, hex(0x7A5234), 1.4, 0.4);
    }
    box2(cr, 20, kBungalowH - 14, w - 40, 40, 16, hex(0x9C6B3F), hex(0xB98A5A));
    // Walls of woven bamboo.
    cairo_rectangle(cr, 14, wallTop, w - 28, wallFoot - wallTop);
    fill(cr, wall);
    for (double y = wallTop + 8; y < wallFoot - 4; y += 10) {
        cairo_move_to(cr, 16, y);
        cairo_line_to(cr, w - 16, y);
    }
    chars::inkLine(cr, 1.0, 0.25);
    // Window to the right of the door.
    const double wx = w - 50, wy = wallTop + 34;
    rrect(cr, wx, wy, 34, 40, 3);
    fill(cr, hex(0x3E3446), 1.6, 0);
    cairo_move_to(cr, wx + 17, wy), cairo_line_to(cr, wx + 17, wy + 40);
    cairo_move_to(cr, wx, wy + 20), cairo_line_to(cr, wx + 34, wy + 20);
    chars::inkLine(cr, 1.6);
    if (upgraded) { // shutters and a flower box
        cairo_rectangle(cr, wx - 8, wy - 2, 8, 44);
        cairo_rectangle(cr, wx + 34, wy - 2, 8, 44);
        fill(cr, hex(0x4E9BB0), 1.4, 0.4);
        cairo_rectangle(cr, wx - 4, wy + 40, 42, 8);
        fill(cr, hex(0x9C6B3F), 1.4, 0.3);
        for (int i = 0; i < 5; ++i) {
            ellipsePath(cr, {wx + 2.0 + i * 8, wy + 38}, 3.5, 3.5);
            fill(cr, i % 2 ? hex(0xF27D9B) : hex(0xF6D25A), 1.0, 0);
        }
    }
    // Thatched roof: a big triangle with layered fringes.
    const Rgb thatch = upgraded ? hex(0xC99A4E) : hex(0xB88A45);
    cairo_move_to(cr, w / 2, 4);
    cairo_line_to(cr, w, roof);
    cairo_line_to(cr, 0, roof);
    cairo_close_path(cr);
    fill(cr, thatch);
    for (int row = 0; row < 3; ++row) {
        const double y = 52.0 + row * 27, half = (y - 4) / (roof - 4) * w / 2;
        cairo_move_to(cr, w / 2 - half, y);
        for (double x = w / 2 - half; x < w / 2 + half; x += 10)
            cairo_line_to(cr, x + 5, y + 6);
        chars::inkLine(cr, 1.2, 0.5);
    }
    cairo_move_to(cr, 0, roof);
    for (double x = 0; x < w; x += 10) {
        cairo_line_to(cr, x + 5, roof + 8);
        cairo_line_to(cr, x + 10, roof);
    }
    cairo_close_path(cr);
    fill(cr, shade(thatch, -0.1), 1.4, 0.3);
    return c;
}

Canvas palm(int variant) {
    Canvas c(kPalmW, kPalmH);
    cairo_t* cr = c.cr();
    const double fx = 85, fy = 322;
    const double lean = variant % 2 ? -26 : 22;
    floorShadow(cr, fx, fy, 30, 7);
    const V2 top{fx + lean, 70};
    // Trunk: a curved taper with rings.
    cairo_move_to(cr, fx - 9, fy);
    cairo_curve_to(cr, fx - 6, 220, top.x - 10, 140, top.x - 5, top.y);
    cairo_line_to(cr, top.x + 5, top.y);
    cairo_curve_to(cr, top.x - 2, 140, fx + 6, 220, fx + 9, fy);
    cairo_close_path(cr);
    fill(cr, hex(0x9A7148));
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        const double y = fy + (top.y - fy) * t;
        const double x = fx + (top.x - fx) * t * t;
        cairo_move_to(cr, x - 7 + t * 2, y);
        cairo_line_to(cr, x + 7 - t * 2, y - 3);
    }
    chars::inkLine(cr, 1.2, 0.5);
    // Fronds.
    const double angles[] = {-2.9, -2.4, -1.9, -1.3, -0.7, -0.25, 0.35};
    for (int i = 0; i < 7; ++i) {
        const double a = angles[i] + (variant % 3) * 0.05;
        leafPath(cr, top, a, 78 - (i % 2) * 12, 13);
        fill(cr, i % 2 ? hex(0x4D9A48) : hex(0x5DAE52));
        const V2 tip{top.x + std::cos(a) * 60, top.y + std::sin(a) * 60};
        cairo_move_to(cr, top.x, top.y);
        cairo_line_to(cr, tip.x, tip.y);
        chars::inkLine(cr, 1.0, 0.45);
    }
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, {top.x - 6 + i * 6, top.y + 6 + (i % 2) * 3}, 5, 5);
        fill(cr, hex(0x6B4E2A), 1.2, 0.5);
    }
    return c;
}

Canvas torch() {
    Canvas c(30, 112);
    cairo_t* cr = c.cr();
    floorShadow(cr, 15, 108, 10, 3);
    cairo_rectangle(cr, 12, 34, 6, 74);
    fill(cr, hex(0x8A6A3A), 1.4, 0.5);
    cairo_move_to(cr, 7, 22), cairo_line_to(cr, 23, 22), cairo_line_to(cr, 20, 38),
        cairo_line_to(cr, 10, 38);
    cairo_close_path(cr);
    fill(cr, hex(0x6B4E2A));
    cairo_move_to(cr, 15, 2);
    cairo_curve_to(cr, 26, 14, 22, 22, 15, 22);
    cairo_curve_to(cr, 8, 22, 4, 14, 15, 2);
    cairo_close_path(cr);
    fill(cr, hex(0xFF9A2E), 1.2, 1);
    ellipsePath(cr, {15, 16}, 3.5, 5);
    fill(cr, hex(0xFFE27A), 0, 0);
    return c;
}

Canvas stones(int variant) {
    Canvas c(80, 44);
    cairo_t* cr = c.cr();
    floorShadow(cr, 40, 36, 38, 7);
    Rng rng("hotel/ep1/stones" + std::to_string(variant));
    for (int i = 0; i < 4; ++i) {
        const double x = 16 + i * 15 + rng.between(-3, 3), r = rng.between(9, 15);
        ellipsePath(cr, {x, 38 - r * 0.7}, r, r * 0.72);
        fill(cr, i % 2 ? hex(0x9A958C) : hex(0xB3AEA4));
    }
    return c;
}

Canvas entrancePost() {
    Canvas c(44, 200);
    cairo_t* cr = c.cr();
    floorShadow(cr, 22, 194, 16, 4);
    cairo_rectangle(cr, 16, 30, 12, 164);
    fill(cr, hex(0xC9A45C));
    for (double y = 50; y < 190; y += 28) {
        cairo_move_to(cr, 16, y);
        cairo_line_to(cr, 28, y);
    }
    chars::inkLine(cr, 1.4);
    // A lantern hanging from the top.
    cairo_move_to(cr, 2, 30), cairo_line_to(cr, 22, 10), cairo_line_to(cr, 42, 30);
    cairo_close_path(cr);
    fill(cr, hex(0xB88A45));
    rrect(cr, 10, 34, 24, 26, 5);
    fill(cr, hex(0xF7C66A));
    return c;
}

Canvas tikiStatue() {
    Canvas c(44, 110);
    cairo_t* cr = c.cr();
    floorShadow(cr, 22, 104, 18, 4);
    rrect(cr, 6, 10, 32, 94, 10);
    fill(cr, hex(0x8E6A44));
    for (int s : {-1, 1}) {
        ellipsePath(cr, {22 + s * 7.0, 34}, 5, 6);
        fill(cr, hex(0xF2E7C9), 1.4, 0);
        ellipsePath(cr, {22 + s * 7.0, 35}, 2, 2.5);
        fill(cr, hex(0x2A2130), 0, 0);
    }
    rrect(cr, 12, 50, 20, 10, 4);
    fill(cr, hex(0xF2E7C9), 1.4, 0);
    cairo_move_to(cr, 12, 55), cairo_line_to(cr, 32, 55);
    chars::inkLine(cr, 1.2);
    cairo_move_to(cr, 8, 76), cairo_line_to(cr, 36, 76);
    cairo_move_to(cr, 8, 86), cairo_line_to(cr, 36, 86);
    chars::inkLine(cr, 1.4, 0.6);
    return c;
}

Canvas flowerPot() {
    Canvas c(50, 60);
    cairo_t* cr = c.cr();
    floorShadow(cr, 25, 55, 20, 4);
    cairo_move_to(cr, 11, 34), cairo_line_to(cr, 39, 34), cairo_line_to(cr, 35, 56),
        cairo_line_to(cr, 15, 56);
    cairo_close_path(cr);
    fill(cr, hex(0xC8693E));
    Rng rng("hotel/ep1/pot");
    for (int i = 0; i < 6; ++i) {
        leafPath(cr, {25, 34}, -kPi / 2 + (i - 2.5) * 0.45, 22, 5);
        fill(cr, hex(0x4E9B4A), 1.2, 0.5);
    }
    for (int i = 0; i < 5; ++i) {
        const V2 f{rng.between(10, 40), rng.between(8, 26)};
        for (int k = 0; k < 5; ++k) {
            const double b = 2 * kPi * k / 5;
            ellipsePath(cr, {f.x + std::cos(b) * 3.5, f.y + std::sin(b) * 3.5}, 3.4, 3.4);
        }
        fill(cr, i % 2 ? hex(0xF27D9B) : hex(0xE5484D), 1.0, 0.5);
        ellipsePath(cr, f, 1.8, 1.8);
        fill(cr, hex(0xF6E27A), 0, 0);
    }
    return c;
}

Canvas garland() {
    Canvas c(44, 120);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 12; ++i) {
        const double y = 8 + i * 9, x = 22 + std::sin(i * 0.9) * 6;
        for (int k = 0; k < 5; ++k) {
            const double b = 2 * kPi * k / 5;
            ellipsePath(cr, {x + std::cos(b) * 3.4, y + std::sin(b) * 3.4}, 3.2, 3.2);
        }
        const Rgb colours[] = {hex(0xF27D9B), hex(0xF6D25A), hex(0xFFFFFF), hex(0xE5484D)};
        fill(cr, colours[i % 4], 1.0, 0.4);
    }
    return c;
}

} // namespace content::hotel::ep1
