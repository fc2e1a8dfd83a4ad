/*
 * Draws furniture sprites, one per function, each onto a fresh Canvas sized to the sprite, which
 * the caller places. Most take a Palette of building colours and an upgraded flag that swaps
 * colours or adds details. Within a sprite the parts are drawn back to front: floor shadow, then
 * body, then details over it. Animated sprites (leaf, doorFrames) stack their frames vertically in
 * one canvas, frame f starting at f times the frame height. floweringTree and witheredOverlay seed
 * their Rng with the same string and draw in the same order, so each withered blossom lands 4
 * pixels below where a fresh one stood.
 */
#include "content/hotel/furniture.h"

#include <cmath>

#include "content/core/effects.h"
#include "content/core/rng.h"
#include "content/hotel/things.h"

namespace content::hotel {

using chars::ellipsePath;
using chars::kPi;

namespace {

// Panels on a front face: n recessed rectangles.
void panels(cairo_t* cr, double x, double y, double w, double h, int n, Rgb c) {
    // pw shares what is left after n + 1 gaps of 6 among n panels: w = 88 and n = 2 give (88 - 18)
    // / 2 = 35. n must be positive, as it is the divisor.
    const double gap = 6, pw = (w - gap * (n + 1)) / n;
    for (int i = 0; i < n; ++i) {
        rrect(cr, x + gap + i * (pw + gap), y + 5, pw, h - 10, 3);
        fill(cr, shade(c, -0.12), 1.4, 0.5);
    }
}

} // namespace

Canvas receptionDesk(const Palette& p, int w, bool upgraded) {
    const int h = kDeskH;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    floorShadow(cr, w / 2.0, h - 6, w / 2.0, 8);
    // The counter stands 4 pixels above the canvas bottom; the y that box2 returns, ft, is used as
    // the top of the front face, and every later part is placed from it.
    const double ft = box2(cr, 3, h - 4, w - 6, 51, 80, p.wood, p.top);
    // Upgraded desks get four panels instead of three.
    panels(cr, 3, ft, w - 6, h - 4 - ft, upgraded ? 4 : 3, p.wood);
    // A trim along the top edge and a plaque in the middle.
    cairo_rectangle(cr, 3, ft, w - 6, 6);
    fill(cr, upgraded ? p.accent2 : shade(p.wood, -0.2), 1.6, 0.5);
    // The plaque is 52 wide, centred on the desk, 16 below the front face's top.
    rrect(cr, w / 2.0 - 26, ft + 16, 52, 16, 5);
    fill(cr, hex(0xE9C46A), 1.6, 0.8);
    // A bell and a guest book on the counter.
    ellipsePath(cr, {w - 40.0, ft - 6}, 9, 4);
    fill(cr, hex(0x8A6A3A), 1.4, 0.4);
    // In cairo's y-down frame an arc from pi to 0 sweeps over the top, so closing the path gives a
    // dome on a flat base.
    cairo_arc(cr, w - 40.0, ft - 8, 7, kPi, 0);
    cairo_close_path(cr);
    fill(cr, hex(0xE8B83A), 1.4, 1);
    // The guest book is a skewed four-sided sheet near the left end.
    cairo_move_to(cr, 30, ft - 12);
    cairo_line_to(cr, 58, ft - 14);
    cairo_line_to(cr, 62, ft - 4);
    cairo_line_to(cr, 32, ft - 2);
    cairo_close_path(cr);
    fill(cr, hex(0xF4F1E8), 1.4, 0.4);
    if (upgraded) { // a vase of flowers at the left end
        cylinder(cr, 14, ft - 6, 5, 14, p.accent, shade(p.accent, 0.3));
        for (int i = 0; i < 5; ++i) {
            // Five blossoms 3 pixels apart; odd ones sit 4 pixels higher and take the second
            // colour.
            ellipsePath(cr, {8.0 + i * 3, ft - 24 - (i % 2) * 4}, 4, 4);
            fill(cr, i % 2 ? hex(0xF27D9B) : hex(0xF6D25A), 1.2, 0.5);
        }
    }
    return c;
}

Canvas receptionSide(const Palette& p, int w, bool upgraded) {
    const int h = kDeskH;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Same kDeskH height as the desk, but no floor shadow, one panel and a slightly darker front.
    const double ft = box2(cr, 2, h - 4, w - 4, 51, 80, shade(p.wood, -0.05), p.top);
    panels(cr, 2, ft, w - 4, h - 4 - ft, 1, p.wood);
    cairo_rectangle(cr, 2, ft, w - 4, 6);
    fill(cr, upgraded ? p.accent2 : shade(p.wood, -0.2), 1.6, 0.5);
    return c;
}

Canvas deskSquare(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // A translucent yellow square inset 2 pixels; fill_preserve keeps the path for the stronger
    // 3-pixel outline.
    rrect(cr, 2, 2, w - 4, h - 4, 6);
    cairo_set_source_rgba(cr, 1.0, 0.9, 0.35, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.2, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return c;
}

Canvas coffeeCounter(const Palette& p, bool upgraded) {
    Canvas c(96, 92);
    cairo_t* cr = c.cr();
    floorShadow(cr, 48, 84, 48, 8);
    // The counter's front face runs from the returned ft down to 4 pixels above the bottom of the
    // 96 x 92 canvas.
    const double ft = box2(cr, 4, 88, 88, 36, 50, p.wood, p.top);
    panels(cr, 4, ft, 88, 88 - ft, 2, p.wood);
    if (upgraded) {
        cairo_rectangle(cr, 4, ft, 88, 5);
        fill(cr, p.accent2, 1.4, 0.4);
    }
    return c;
}

Canvas coffeeMachine(const Palette& p, bool upgraded) {
    Canvas c(60, 74);
    cairo_t* cr = c.cr();
    // The two variants share the 60 x 74 canvas but draw different shapes: only the plain one uses
    // p.metal, only the upgraded one p.accent.
    if (!upgraded) {
        rrect(cr, 8, 6, 44, 56, 6);
        fill(cr, p.metal);
        rrect(cr, 14, 12, 32, 12, 3);
        fill(cr, hex(0x2F3A44), 1.4, 0.3);
        ellipsePath(cr, {22, 18}, 2.5, 2.5);
        fill(cr, hex(0x6BD68B), 0, 0);
        ellipsePath(cr, {30, 18}, 2.5, 2.5);
        fill(cr, hex(0xF2C94C), 0, 0);
        cairo_rectangle(cr, 18, 30, 24, 6);
        fill(cr, hex(0x3B3B48), 1.4, 0.2);
        cairo_rectangle(cr, 14, 56, 32, 8);
        fill(cr, hex(0x9AA0AA), 1.4, 0.4);
        ellipsePath(cr, {30, 4}, 10, 4);
        fill(cr, hex(0x5A3A2A), 1.4, 0.6);
    } else {
        // A bar tap with a fruit crate: cocktails instead of coffee.
        rrect(cr, 6, 20, 48, 44, 5);
        fill(cr, p.accent);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, {16.0 + i * 14, 16}, 6, 6);
            fill(cr, i == 1 ? hex(0xF2D43C) : hex(0xF08A4B), 1.4, 0.8);
        }
        cairo_rectangle(cr, 26, 28, 8, 18);
        fill(cr, hex(0xC7CCD4), 1.4, 0.6);
        cairo_rectangle(cr, 12, 56, 36, 8);
        fill(cr, hex(0x9AA0AA), 1.4, 0.4);
    }
    return c;
}

Canvas coffeeCup(bool cocktail) {
    Canvas c(26, 30);
    drawIcon(c.cr(), cocktail ? Icon::Cocktail : Icon::Coffee, 13, 17, 0.8);
    return c;
}

Canvas newsRack(const Palette& p, bool upgraded) {
    Canvas c(48, 60);
    cairo_t* cr = c.cr();
    // The rack body is a trapezoid, 36 wide at its foot and 28 at its top.
    cairo_move_to(cr, 6, 58), cairo_line_to(cr, 10, 10), cairo_line_to(cr, 38, 10),
        cairo_line_to(cr, 42, 58);
    cairo_close_path(cr);
    fill(cr, upgraded ? p.accent2 : shade(p.wood, 0.1));
    // Three papers, each 13 pixels lower than the last and rising 4 pixels to the right, each with
    // a dark bar near its top.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 10, 18.0 + i * 13);
        cairo_line_to(cr, 38, 14.0 + i * 13);
        cairo_line_to(cr, 39, 26.0 + i * 13);
        cairo_line_to(cr, 9, 30.0 + i * 13);
        cairo_close_path(cr);
        const Rgb papers[] = {hex(0xF1EEE4), hex(0xEAD9B5), hex(0xDDE6EE)};
        fill(cr, papers[i], 1.3, 0.4);
        cairo_rectangle(cr, 13, 20.0 + i * 13, 10, 4);
        fill(cr, hex(0x3A3A48), 0, 0);
    }
    return c;
}

Canvas telephone(const Palette& p, bool upgraded) {
    Canvas c(44, 36);
    cairo_t* cr = c.cr();
    drawIcon(cr, Icon::Phone, 22, 18, 1.25);
    // Upgraded adds a coloured pad under the phone; the icon is drawn again after it so it sits on
    // the pad, not under it.
    if (upgraded) {
        ellipsePath(cr, {22, 30}, 16, 4);
        fill(cr, p.accent2, 1.2, 0.4);
        drawIcon(cr, Icon::Phone, 22, 18, 1.25);
    }
    return c;
}

Canvas armchair(const Palette& p, bool upgraded) {
    Canvas c(kArmchairW, kArmchairH);
    cairo_t* cr = c.cr();
    // Every part is placed from kSeatBackX and kSeatBackY, the hip point the header gives, so the
    // chair and the sitter stay aligned if those move.
    const double bx = kSeatBackX, by = kSeatBackY;
    floorShadow(cr, bx + 4, by + 34, 56, 12);
    const Rgb cloth = upgraded ? p.accent2 : p.accent;
    // Back rest, turned towards the upper left.
    cairo_move_to(cr, bx - 40, by - 52);
    cairo_curve_to(cr, bx - 30, by - 70, bx + 2, by - 76, bx + 10, by - 66);
    cairo_line_to(cr, bx + 14, by - 4);
    cairo_line_to(cr, bx - 34, by + 8);
    cairo_close_path(cr);
    fill(cr, shade(cloth, -0.1));
    // Seat cushion and the base under it.
    cairo_rectangle(cr, bx - 34, by + 6, 74, 26);
    fill(cr, shade(cloth, -0.25), kInk, 0.6);
    ellipsePath(cr, {bx + 3, by + 6}, 38, 15);
    fill(cr, cloth);
    // Arm rests, far and near.
    rrect(cr, bx - 40, by - 20, 16, 40, 7);
    fill(cr, shade(cloth, -0.05));
    // The near arm is larger and lighter than the far one.
    rrect(cr, bx + 28, by - 16, 18, 46, 8);
    fill(cr, shade(cloth, 0.05));
    if (upgraded) { // buttons on the back and wooden feet
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, {bx - 24.0 + i * 12, by - 44 + i * 2}, 2, 2);
            fill(cr, shade(cloth, -0.4), 0, 0);
        }
    }
    // Feet start 2 pixels inside the base and show 6 pixels below it.
    for (double fx : {bx - 30, bx + 36}) {
        cairo_rectangle(cr, fx, by + 30, 6, 8);
        fill(cr, p.wood, 1.2, 0.3);
    }
    return c;
}

namespace {

void pole(cairo_t* cr, double x, double top, double bottom) {
    // A 5-wide shaft from top to bottom with a base disc centred 2 pixels below bottom.
    cairo_rectangle(cr, x - 2.5, top, 5, bottom - top);
    fill(cr, hex(0xD9D2C0), 1.4, 0.5);
    ellipsePath(cr, {x, bottom + 2}, 14, 5);
    fill(cr, hex(0x6F6A64), 1.4, 0.5);
}

} // namespace

Canvas umbrellaClosed(Rgb canopy) {
    Canvas c(kUmbrellaW, kUmbrellaH);
    cairo_t* cr = c.cr();
    // Both umbrellas use this centre x and the same pole, so swapping the folded and open pictures
    // keeps the pole in place.
    const double x = kUmbrellaW / 2.0, bottom = kUmbrellaH - 8;
    floorShadow(cr, x, bottom + 2, 16, 5);
    pole(cr, x, 40, bottom);
    // The folded canopy is a spindle from y 36 to 130 around the pole, tied with a pale band at
    // 86.
    cairo_move_to(cr, x, 36);
    cairo_curve_to(cr, x + 14, 60, x + 12, 110, x + 4, 130);
    cairo_line_to(cr, x - 4, 130);
    cairo_curve_to(cr, x - 12, 110, x - 14, 60, x, 36);
    cairo_close_path(cr);
    fill(cr, canopy);
    cairo_rectangle(cr, x - 5, 86, 10, 6);
    fill(cr, hex(0xF4F1E8), 1.2, 0.2);
    return c;
}

Canvas umbrellaOpen(Rgb canopy) {
    Canvas c(kUmbrellaW, kUmbrellaH);
    cairo_t* cr = c.cr();
    const double x = kUmbrellaW / 2.0, bottom = kUmbrellaH - 8;
    floorShadow(cr, x, bottom + 2, 80, 18, 0.22);
    pole(cr, x, 40, bottom);
    // The canopy seen from below-front: a wide dome with scalloped edge and stripes.
    const int ribs = 8;
    // rx = 92 leaves 8 pixels either side on the 200-wide canvas; rim is the scalloped edge's y
    // and top the dome's peak.
    const double rx = 92, top = 14, rim = 62;
    cairo_move_to(cr, x - rx, rim);
    cairo_curve_to(cr, x - rx * 0.7, top - 6, x + rx * 0.7, top - 6, x + rx, rim);
    // Scallops are added right to left, continuing from where the dome curve ended at the right
    // rim; each spans 2 * rx / ribs = 23 pixels with control points 10 below rim.
    for (int i = ribs; i > 0; --i) {
        const double x0 = x - rx + 2 * rx * i / ribs, x1 = x - rx + 2 * rx * (i - 1) / ribs;
        cairo_curve_to(cr, x0 - 4, rim + 10, x1 + 4, rim + 10, x1, rim);
    }
    cairo_close_path(cr);
    fill(cr, canopy);
    // Segments i = 1, 3, 5, 7 get a pale wedge from the apex to their scallop, giving four pale
    // stripes between canopy-coloured ones.
    for (int i = 1; i < ribs; i += 2) {
        const double xe = x - rx + 2 * rx * i / ribs, xe2 = x - rx + 2 * rx * (i + 1) / ribs;
        cairo_move_to(cr, x, top + 4);
        cairo_line_to(cr, xe, rim);
        cairo_curve_to(cr, xe + 4, rim + 10, xe2 - 4, rim + 10, xe2, rim);
        cairo_close_path(cr);
        chars::setRgb(cr, hex(0xF4F1E8), 0.85);
        cairo_fill(cr);
    }
    ellipsePath(cr, {x, top + 2}, 5, 4);
    fill(cr, hex(0xE8B83A), 1.2, 0.5);
    return c;
}

Canvas lampPost(const Palette& p, bool lit, bool tiki) {
    Canvas c(60, 170);
    cairo_t* cr = c.cr();
    const double x = 30, bottom = 164;
    if (lit) {
        // The glow goes first so post and lantern cover it; it fades to transparent at radius 34,
        // the disc's own radius, so no hard edge shows.
        cairo_pattern_t* g = cairo_pattern_create_radial(x, 30, 2, x, 30, 34);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.55, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.75, 0.3, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, 30, 34, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    floorShadow(cr, x, bottom, 16, 5);
    cairo_rectangle(cr, x - 3, 46, 6, bottom - 46);
    fill(cr, tiki ? hex(0x8A6A3A) : p.metal, 1.4, 0.5);
    if (tiki) {
        // A bamboo lantern: a woven cage with a flame inside.
        cairo_move_to(cr, x - 12, 48), cairo_line_to(cr, x - 15, 20), cairo_line_to(cr, x + 15, 20),
            cairo_line_to(cr, x + 12, 48);
        cairo_close_path(cr);
        fill(cr, lit ? hex(0xF7C66A) : hex(0x8F7A5A));
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, x - 14 + i * 0.8, 28.0 + i * 7);
            cairo_line_to(cr, x + 14 - i * 0.8, 28.0 + i * 7);
        }
        chars::inkLine(cr, 1.2, 0.6);
        cairo_move_to(cr, x - 18, 20), cairo_line_to(cr, x, 6), cairo_line_to(cr, x + 18, 20);
        cairo_close_path(cr);
        fill(cr, hex(0xC9A45C));
    } else {
        rrect(cr, x - 12, 16, 24, 32, 4);
        fill(cr, lit ? hex(0xFFE7A0) : hex(0xBFC6CE));
        cairo_move_to(cr, x - 16, 16), cairo_line_to(cr, x, 4), cairo_line_to(cr, x + 16, 16);
        cairo_close_path(cr);
        fill(cr, p.metal);
    }
    // The flame is drawn after either lantern so it sits on top.
    if (lit) {
        ellipsePath(cr, {x, 36}, 4, 7);
        fill(cr, hex(0xFFB43A), 1.0, 0.3);
    }
    return c;
}

namespace {

void bushPath(cairo_t* cr, double cx, double cy, double r) {
    // Seven lobes 2 * pi / 7 apart round the centre, plus a middle one, all in one path; callers
    // set the winding rule so overlaps are not cut out as under even-odd.
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7;
        ellipsePath(cr, {cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.5}, r * 0.5,
                    r * 0.45);
    }
    ellipsePath(cr, {cx, cy}, r * 0.7, r * 0.65);
}

} // namespace

Canvas floweringTree(const Palette& p, Rgb bloom) {
    Canvas c(kTreeW, kTreeH);
    cairo_t* cr = c.cr();
    const double cx = kTreeW / 2.0;
    floorShadow(cr, cx, kTreeH - 6, 34, 7);
    // Pot.
    cairo_move_to(cr, cx - 24, 110), cairo_line_to(cr, cx + 24, 110),
        cairo_line_to(cr, cx + 18, kTreeH - 6), cairo_line_to(cr, cx - 18, kTreeH - 6);
    cairo_close_path(cr);
    fill(cr, p.accent);
    cairo_rectangle(cr, cx - 26, 106, 52, 8);
    fill(cr, shade(p.accent, 0.15), 1.4, 0.4);
    cairo_rectangle(cr, cx - 3, 70, 6, 40);
    fill(cr, hex(0x7A5234), 1.2, 0.4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The lighter bush is smaller and shifted up and left over the main one.
    bushPath(cr, cx, 52, 44);
    fill(cr, hex(0x4E9B4A));
    bushPath(cr, cx - 6, 44, 26);
    fill(cr, hex(0x63B45A), 0, 0.4);
    // A fixed seed, so every tree has the same blossom layout, which witheredOverlay repeats.
    Rng rng("hotel/tree");
    for (int i = 0; i < 11; ++i) {
        const double a = rng.between(0, 2 * kPi), r = rng.between(6, 34);
        // Blossoms fall 6 to 34 pixels from the bush centre, the vertical spread squashed to 0.85.
        const V2 f{cx + std::cos(a) * r, 52 + std::sin(a) * r * 0.85};
        // Five petals 3.2 pixels from the centre, 72 degrees apart, filled together, then a yellow
        // centre.
        for (int k = 0; k < 5; ++k) {
            const double b = 2 * kPi * k / 5;
            ellipsePath(cr, {f.x + std::cos(b) * 3.2, f.y + std::sin(b) * 3.2}, 3, 3);
        }
        fill(cr, bloom, 1.0, 0.5);
        ellipsePath(cr, f, 1.6, 1.6);
        fill(cr, hex(0xF6E27A), 0, 0);
    }
    return c;
}

Canvas witheredOverlay(Rgb bloom) {
    Canvas c(kTreeW, kTreeH);
    cairo_t* cr = c.cr();
    // Same canvas size and bush centre as floweringTree, so it lies exactly over it.
    const double cx = kTreeW / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    bushPath(cr, cx, 52, 44);
    fill(cr, hex(0xA7873E), kInk, 0.6);
    bushPath(cr, cx + 4, 60, 24);
    fill(cr, hex(0x8C6A32), 0, 0.4);
    Rng rng("hotel/tree");
    for (int i = 0; i < 11; ++i) {
        const double a = rng.between(0, 2 * kPi), r = rng.between(6, 34);
        ellipsePath(cr, {cx + std::cos(a) * r, 56 + std::sin(a) * r * 0.85}, 3.5, 2.5);
        // Each blossom keeps the fresh one's angle and radius but sits 4 pixels lower and is mixed
        // towards brown.
        fill(cr, chars::mixRgb(bloom, hex(0x7A5A3A), 0.6), 1.0, 0);
    }
    return c;
}

Canvas leaf(bool orange, int frames) {
    const int s = 16;
    // Frames are 16 x 16 cells stacked down the canvas.
    Canvas c(s, s * frames);
    cairo_t* cr = c.cr();
    for (int f = 0; f < frames; ++f) {
        // The angle turns a full circle over the strip: with 4 frames, a is -pi/2, 0, pi/2 and pi.
        const double a = -kPi / 2 + 2 * kPi * f / frames;
        // The leaf's middle is pushed 6 pixels (3.6 vertically) opposite its angle, so it swings
        // round the cell; its width is 3.6 at a horizontal angle and 1.8 at a vertical one.
        leafPath(cr, {s / 2.0 - std::cos(a) * 6, f * s + s / 2.0 - std::sin(a) * 6 * 0.6}, a, 12,
                 3.6 * (0.5 + 0.5 * std::abs(std::cos(a))));
        fill(cr, orange ? hex(0xE3923A) : hex(0x5DA84E), 1.1, 0.4);
    }
    return c;
}

Canvas leafShadow() {
    Canvas c(14, 6);
    floorShadow(c.cr(), 7, 3, 7, 3, 0.4);
    return c;
}

Canvas doorFrames(Rgb door, Rgb frame, int w, int h, int frames, bool upgraded) {
    Canvas c(w, h * frames);
    cairo_t* cr = c.cr();
    for (int f = 0; f < frames; ++f) {
        const double top = f * h;
        // Each frame is clipped to its own h-tall band so nothing spills into a neighbouring
        // frame; the restore below drops the clip.
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, w, h);
        cairo_clip(cr);
        // The dark opening, then the door leaf turning on its left hinge.
        cairo_rectangle(cr, 4, top + 4, w - 8, h - 4);
        fill(cr, hex(0x2B2230), 1.6, 0);
        // frames must be at least 2, as frames - 1 is the divisor; with 5 frames t is 0, 0.25,
        // 0.5, 0.75 and 1.
        const double t = double(f) / (frames - 1); // 0 open .. 1 closed
        // The leaf's width runs from 18 percent of the opening to all of it: w = 60 gives an
        // opening of 52, a leaf 9.36 wide at t = 0 and 52 at t = 1.
        const double leafW = (w - 8) * (0.18 + 0.82 * t);
        cairo_move_to(cr, 4, top + 4);
        // While open the free edge is 4 pixels shorter at top and bottom, shrinking to none at t =
        // 1.
        cairo_line_to(cr, 4 + leafW, top + 4 + (1 - t) * 4);
        cairo_line_to(cr, 4 + leafW, top + h - (1 - t) * 4);
        cairo_line_to(cr, 4, top + h);
        cairo_close_path(cr);
        fill(cr, door);
        // Panels and knob appear only past half closed, when the leaf is wide enough to carry
        // them.
        if (t > 0.5) {
            rrect(cr, 4 + leafW * 0.18, top + 12, leafW * 0.64, h * 0.34, 3);
            fill(cr, shade(door, -0.1), 1.3, 0.3);
            rrect(cr, 4 + leafW * 0.18, top + 16 + h * 0.38, leafW * 0.64, h * 0.34, 3);
            fill(cr, shade(door, -0.1), 1.3, 0.3);
            ellipsePath(cr, {4 + leafW * 0.86, top + h * 0.55}, 3, 3);
            fill(cr, hex(0xE8B83A), 1.2, 0.5);
        }
        // Under even-odd the two rectangles leave only the 4-pixel band between them; both end at
        // top + h, so the frame has no bottom bar.
        cairo_rectangle(cr, 1, top + 1, w - 2, h - 1);
        cairo_rectangle(cr, 5, top + 5, w - 10, h - 5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fill(cr, upgraded ? shade(frame, 0.15) : frame, 1.6, 0.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_restore(cr);
    }
    return c;
}

Canvas dndSign() {
    Canvas c(20, 34);
    cairo_t* cr = c.cr();
    // Two strings meet at (10, 2) and reach the card's top corners.
    cairo_move_to(cr, 10, 2);
    cairo_line_to(cr, 4, 10);
    cairo_move_to(cr, 10, 2);
    cairo_line_to(cr, 16, 10);
    chars::inkLine(cr, 1.2);
    rrect(cr, 2, 9, 16, 23, 3);
    fill(cr, hex(0xF08FA8), 1.4, 0.6);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 6, 15.0 + i * 5);
        cairo_line_to(cr, 14, 15.0 + i * 5);
    }
    chars::inkLine(cr, 1.2, 0.7);
    return c;
}

Canvas diningTable(const Palette& p, bool upgraded) {
    Canvas c(110, 80);
    cairo_t* cr = c.cr();
    floorShadow(cr, 55, 72, 52, 8);
    // Legs go before the top so the top covers their upper ends.
    for (double lx : {14.0, 92.0}) {
        cairo_rectangle(cr, lx, 34, 7, 40);
        fill(cr, shade(p.wood, -0.15), 1.4, 0.4);
    }
    ellipsePath(cr, {55, 32}, 52, 18);
    fill(cr, upgraded ? hex(0xF6F1E6) : p.top);
    if (upgraded) {
        // A drape hangs from the top's ends and sags below its front edge.
        cairo_move_to(cr, 8, 34);
        cairo_curve_to(cr, 30, 62, 80, 62, 102, 34);
        cairo_line_to(cr, 100, 44);
        cairo_curve_to(cr, 80, 64, 30, 64, 10, 44);
        cairo_close_path(cr);
        fill(cr, p.accent2, 1.4, 0.4);
        // A candle with its flame sits at the right of the table.
        cylinder(cr, 80, 30, 4, 14, hex(0xE8E4F0), hex(0xF5F2FA));
        ellipsePath(cr, {80, 14}, 2.5, 4);
        fill(cr, hex(0xFFB43A), 0, 0);
    }
    return c;
}

Canvas diningChair(const Palette& p, bool upgraded) {
    Canvas c(56, 100);
    cairo_t* cr = c.cr();
    const Rgb wood = upgraded ? shade(p.wood, 0.1) : p.wood;
    // The back post stands at the right, then the seat, then two legs below it.
    cairo_rectangle(cr, 34, 6, 10, 70);
    fill(cr, wood);
    rrect(cr, 8, 54, 40, 12, 4);
    fill(cr, upgraded ? p.accent2 : p.accent);
    for (double lx : {10.0, 40.0}) {
        cairo_rectangle(cr, lx, 64, 5, 32);
        fill(cr, shade(wood, -0.15), 1.3, 0.3);
    }
    return c;
}

} // namespace content::hotel
