// Things the characters hold or set on the floor in their animations, and small effects
// (steam of anger, sparkles of joy, a camera flash, water drops).
#include <cmath>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

// Moves the origin to o and turns the axes by angle, so a prop can be built in its own upright
// coordinates. Every caller brackets it with cairo_save/cairo_restore so the turn does not leak
// into later drawing.
void withFrame(cairo_t* cr, V2 o, double angle) {
    cairo_translate(cr, o.x, o.y);
    cairo_rotate(cr, angle);
}

// Paints the path built in a rotated frame: fill and ink in screen units.
void paintLocal(cairo_t* cr, Rgb col, double ink = 1.6, double grad = 0.7) {
    // Cairo stores the current path in device space, so resetting the matrix leaves the shape
    // where it was built. It makes paint's ink width and gradient ignore the prop's rotation: a
    // tilted cup keeps the same outline thickness as everything else.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    paint(cr, col, ink, grad);
    cairo_restore(cr);
}

// Draws a teacup 3 units above the hand, turned by tilt. The optional saucer comes first so the
// cup covers it, then the handle so the body hides its inner end. A red band and the dark coffee
// oval across the rim at y -4 come last.
void cup(cairo_t* cr, V2 at, double tilt, bool saucer) {
    cairo_save(cr);
    withFrame(cr, at + V2{0, -3}, tilt);
    if (saucer) {
        ellipsePath(cr, {0, 6}, 9, 2.8);
        paintLocal(cr, hex(0xF3EFE6), 1.4);
    }
    cairo_new_sub_path(cr);
    // The outer half-circle runs down the right side and the reversed inner one runs back up,
    // closing into a C-shaped ring for the handle.
    cairo_arc(cr, 6.5, 0, 3.2, -kPi / 2, kPi / 2);
    cairo_arc_negative(cr, 6.5, 0, 1.4, kPi / 2, -kPi / 2);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xF7F4EE), 1.3);
    cairo_move_to(cr, -6, -4);
    cairo_line_to(cr, 6, -4);
    cairo_line_to(cr, 4.5, 5);
    cairo_curve_to(cr, 2, 6.5, -2, 6.5, -4.5, 5);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xF7F4EE), 1.6);
    cairo_move_to(cr, -5.5, 0.5);
    cairo_line_to(cr, 5.5, 0.5);
    // The band is only stroked, so the matrix is reset by hand here, as paintLocal does for fills.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    setRgb(cr, hex(0xC8553D));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    ellipsePath(cr, {0, -4}, 6, 1.7);
    paintLocal(cr, hex(0x6B4029), 1.2, 0.3);
    cairo_restore(cr);
}

// A stemmed glass 8 units above the hand, turned by tilt. From back to front it draws the
// triangular bowl, the inset drink, the stem and foot, a round red piece at the rim, and the paper
// umbrella on its stick.
void cocktail(cairo_t* cr, V2 at, double tilt) {
    cairo_save(cr);
    withFrame(cr, at + V2{0, -8}, tilt);
    cairo_move_to(cr, -8, -5);
    cairo_line_to(cr, 8, -5);
    cairo_line_to(cr, 0, 5);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xDDEFF5), 1.5, 0.3);
    cairo_move_to(cr, -6.2, -3);
    cairo_line_to(cr, 6.2, -3);
    cairo_line_to(cr, 0, 4);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xF06D8C), 0, 0.6);
    cairo_move_to(cr, 0, 5), cairo_line_to(cr, 0, 13);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.6);
    cairo_restore(cr);
    ellipsePath(cr, {0, 13}, 5, 1.6);
    paintLocal(cr, hex(0xDDEFF5), 1.3, 0.3);
    ellipsePath(cr, {4, -6}, 2.2, 2.2);
    paintLocal(cr, hex(0xD7263D), 1.1, 0.5);
    // paper umbrella
    cairo_move_to(cr, -3, -5), cairo_line_to(cr, -7, -12);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.0);
    cairo_restore(cr);
    cairo_move_to(cr, -12, -11);
    cairo_curve_to(cr, -9, -16, -4, -15, -2, -12);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xF5C542), 1.1, 0.4);
    cairo_restore(cr);
}

// The handle runs along +x from the hand for 12 units, then the wider 5-unit head, then a round
// orange-brown tip at 19. Everything is turned to dir, and atan2 accepts the unnormalised
// direction that drawHeldProp passes.
void fork(cairo_t* cr, V2 at, V2 dir) {
    const double a = std::atan2(dir.y, dir.x);
    cairo_save(cr);
    withFrame(cr, at, a);
    cairo_rectangle(cr, 0, -1, 12, 2);
    paintLocal(cr, hex(0xC9CED6), 1.0, 0.4);
    cairo_rectangle(cr, 12, -3, 5, 6);
    paintLocal(cr, hex(0xC9CED6), 1.0, 0.4);
    ellipsePath(cr, {19, 0}, 2.6, 2.6);
    paintLocal(cr, hex(0xD9874A), 1.1, 0.5);
    cairo_restore(cr);
}

// A shaft from -4 to 12 along dir. The open jaw is an arc of radius 4 around x 14 from 45° to
// 315°, pulled in to (15, 0), so the gap faces away from the hand.
void wrench(cairo_t* cr, V2 at, V2 dir) {
    const double a = std::atan2(dir.y, dir.x);
    cairo_save(cr);
    withFrame(cr, at, a);
    cairo_rectangle(cr, -4, -1.6, 16, 3.2);
    paintLocal(cr, hex(0xB8C0C8), 1.2, 0.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 14, 0, 4, kPi * 0.25, kPi * 1.75);
    cairo_line_to(cr, 15, 0);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xB8C0C8), 1.2, 0.5);
    cairo_restore(cr);
}

// A wooden block with five bristles, each 2.4 units apart, hanging below it from y 2 to 5 in the
// turned frame.
void brush(cairo_t* cr, V2 at, V2 dir) {
    const double a = std::atan2(dir.y, dir.x);
    cairo_save(cr);
    withFrame(cr, at, a);
    cairo_rectangle(cr, -2, -4, 12, 6);
    paintLocal(cr, hex(0x9A6A3F), 1.3, 0.5);
    for (int i = 0; i < 5; ++i)
        cairo_rectangle(cr, -1 + i * 2.4, 2, 1.2, 3);
    paintLocal(cr, hex(0x3A3030), 0, 0);
    cairo_restore(cr);
}

// The camera is never rotated: a 22 by 14 body centred 4 above `at`, a top button, a lens with a
// dark centre, and a pale flash window around (7, -4.5).
void camera(cairo_t* cr, V2 at, bool flash, double phase) {
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y - 4);
    cairo_rectangle(cr, -11, -7, 22, 14);
    paintLocal(cr, hex(0x3C3F46), 1.6, 0.8);
    cairo_rectangle(cr, -7, -10, 6, 3);
    paintLocal(cr, hex(0x3C3F46), 1.3, 0.5);
    ellipsePath(cr, {1, 0}, 5.5, 5.5);
    paintLocal(cr, hex(0x9FB4C7), 1.4, 1.0);
    ellipsePath(cr, {1, 0}, 2.6, 2.6);
    paintLocal(cr, hex(0x24303C), 0, 0);
    cairo_rectangle(cr, 5, -6, 4, 3);
    paintLocal(cr, hex(0xF2F0D8), 1.0, 0);
    if (flash) {
        // k = sin(phase·π) runs 0 → 1 → 0, so the star's points of 20 and 8 units scale from half
        // size at the ends to 1.5 times at phase 0.5. For example, at phase 0.5 the long points
        // reach 30 units.
        const double k = std::sin(std::clamp(phase, 0.0, 1.0) * kPi);
        std::vector<V2> star;
        // Sixteen vertices alternate between long and short radii, giving an eight-pointed burst
        // centred on the flash window.
        for (int i = 0; i < 16; ++i) {
            const double a = 2 * kPi * i / 16, r = (i % 2 ? 8 : 20) * (0.5 + k);
            star.push_back({7 + std::cos(a) * r, -5 + std::sin(a) * r});
        }
        cairo_new_sub_path(cr);
        for (size_t i = 0; i < star.size(); ++i)
            i == 0 ? cairo_move_to(cr, star[i].x, star[i].y)
                   : cairo_line_to(cr, star[i].x, star[i].y);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        setRgb(cr, hex(0xFFF6B0), 0.9);
        cairo_fill_preserve(cr);
        setRgb(cr, hex(0xF0C030), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// The can is turned by tilt 6 units below the hand. Because the mirror is applied after the
// rotation, the flipped drawing still turns the same way on screen.
void wateringCan(cairo_t* cr, V2 at, double tilt, bool mirrorX) {
    cairo_save(cr);
    withFrame(cr, at + V2{0, 6}, tilt);
    if (mirrorX) cairo_scale(cr, -1, 1);
    // spout towards -x (forward for a left-facing character)
    cairo_move_to(cr, -8, 2), cairo_line_to(cr, -24, -8), cairo_line_to(cr, -24, -5),
        cairo_line_to(cr, -8, 6);
    cairo_close_path(cr);
    // The spout is painted before the body so the body covers its base. The handle arc is drawn
    // last, over the top.
    paintLocal(cr, hex(0x4E9F6B), 1.4, 0.5);
    ellipsePath(cr, {-25, -7}, 2.5, 3.5, 0.5);
    paintLocal(cr, hex(0x4E9F6B), 1.2, 0.3);
    cairo_move_to(cr, -10, -6);
    cairo_line_to(cr, 10, -6);
    cairo_line_to(cr, 9, 10);
    cairo_curve_to(cr, 4, 12, -4, 12, -9, 10);
    cairo_close_path(cr);
    paintLocal(cr, hex(0x5DBB7E), 1.7, 0.9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -6, 8, kPi, 2 * kPi);
    cairo_arc_negative(cr, 0, -6, 5.5, 2 * kPi, kPi);
    cairo_close_path(cr);
    paintLocal(cr, hex(0x4E9F6B), 1.3, 0.4);
    cairo_restore(cr);
}

// The pillow is centred between the hands, half as wide as the gap plus 12 and never narrower than
// 18: hands 40 apart give w = 32. Its height h = 11 + 3·squeeze runs from 8 to 14 as squeeze
// swings over -1..1. Each edge curves inward to 0.7h or 0.8w, giving the pinched-corner shape.
void pillow(cairo_t* cr, V2 a, V2 b, double squeeze) {
    const V2 c = lerp(a, b, 0.5);
    const double w = std::max(18.0, len(b - a) * 0.5 + 12), h = 11 + 3 * squeeze;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y - 2);
    cairo_move_to(cr, -w, -h);
    cairo_curve_to(cr, -w * 0.3, -h * 0.7, w * 0.3, -h * 0.7, w, -h);
    cairo_curve_to(cr, w * 0.8, -h * 0.3, w * 0.8, h * 0.3, w, h);
    cairo_curve_to(cr, w * 0.3, h * 0.7, -w * 0.3, h * 0.7, -w, h);
    cairo_curve_to(cr, -w * 0.8, h * 0.3, -w * 0.8, -h * 0.3, -w, -h);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xE9EEF8), 1.8, 1.0);
    cairo_move_to(cr, -w * 0.5, -h * 0.2);
    cairo_curve_to(cr, -w * 0.2, h * 0.1, w * 0.2, -h * 0.1, w * 0.5, h * 0.2);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // A single soft crease across the middle, stroked in screen units.
    inkLine(cr, 1.0, 0.5);
    cairo_restore(cr);
    cairo_restore(cr);
}

// A box centred 4 above the midpoint of the hands. The vertical and horizontal ribbon bands are
// filled as one path, then the two bow loops are leaned ±0.4 above the lid.
void giftBox(cairo_t* cr, V2 a, V2 b) {
    const V2 c = lerp(a, b, 0.5);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y - 4);
    cairo_rectangle(cr, -11, -9, 22, 16);
    paintLocal(cr, hex(0x3E7CC4), 1.7, 0.8);
    cairo_rectangle(cr, -2, -9, 4, 16);
    cairo_rectangle(cr, -11, -3, 22, 4);
    paintLocal(cr, hex(0xF2C14E), 0, 0.3);
    ellipsePath(cr, {-4, -11}, 4.5, 2.8, -0.4);
    ellipsePath(cr, {4, -11}, 4.5, 2.8, 0.4);
    paintLocal(cr, hex(0xF2C14E), 1.3, 0.3);
    cairo_restore(cr);
}

// Built in 3D so the paper follows the turned body. It spreads from 0.06T beyond each hand, with
// its fold pushed 0.02T forward, and reaches 0.15T above the hands (0.17T at the fold) and about
// 0.12T below. The six projected corners run clockwise from top-left: q0, q1 at the top fold, q2,
// q3, q4 at the bottom fold, and q5.
void newspaper(const Ctx& c) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const double T = k.m.T;
    const V3 up = k.body.up;
    const V3 across = norm(k.hand[1] - k.hand[0]);
    const V3 h0 = k.hand[0] - across * (0.06 * T), h1 = k.hand[1] + across * (0.06 * T);
    const V3 mid = (h0 + h1) * 0.5 + k.body.fwd * (0.02 * T);
    const V2 q[4] = {c.P(h0 + up * (0.15 * T)), c.P(mid + up * (0.17 * T)),
                     c.P(h1 + up * (0.15 * T)), c.P(h1 - up * (0.12 * T))};
    const V2 q4 = c.P(mid - up * (0.11 * T)), q5 = c.P(h0 - up * (0.12 * T));
    cairo_move_to(cr, q[0].x, q[0].y);
    cairo_line_to(cr, q[1].x, q[1].y);
    cairo_line_to(cr, q[2].x, q[2].y);
    cairo_line_to(cr, q[3].x, q[3].y);
    cairo_line_to(cr, q4.x, q4.y);
    cairo_line_to(cr, q5.x, q5.y);
    cairo_close_path(cr);
    paint(cr, hex(0xF1EEE4), kInkWidth, 0.6);
    // The fold line joins the top and bottom middle corners, splitting the sheet into the two
    // pages.
    cairo_move_to(cr, q[1].x, q[1].y), cairo_line_to(cr, q4.x, q4.y);
    inkLine(cr, 1.1, 0.6);
    // Headline and columns of text on both pages.
    for (int page = 0; page < 2; ++page) {
        const V2 a = page == 0 ? q[0] : q[1], b = page == 0 ? q[1] : q[2];
        const V2 d = page == 0 ? q5 : q4, e = page == 0 ? q4 : q[3];
        // at(u, v) maps bilinearly inside the page's four corners, with u across and v down. Text
        // therefore follows the page's perspective instead of lying flat on screen.
        auto at = [&](double u, double v) { return lerp(lerp(a, b, u), lerp(d, e, u), v); };
        const V2 h0p = at(0.12, 0.12), h1p = at(0.88, 0.12);
        cairo_move_to(cr, h0p.x, h0p.y), cairo_line_to(cr, h1p.x, h1p.y);
        setRgb(cr, hex(0x34303A));
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        // v takes 0.3, 0.43, 0.56, 0.69 and 0.82, giving five text lines. They share one path and
        // one stroke. The left page's lines stop at u 0.5 to leave room for the picture box.
        for (double v = 0.3; v < 0.9; v += 0.13) {
            const V2 l0 = at(0.12, v), l1 = at(page == 0 ? 0.5 : 0.88, v);
            cairo_move_to(cr, l0.x, l0.y), cairo_line_to(cr, l1.x, l1.y);
        }
        setRgb(cr, hex(0x8D8A94));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (page == 0) {
            const V2 p0 = at(0.58, 0.3), p1 = at(0.88, 0.3), p2 = at(0.88, 0.62),
                     p3 = at(0.58, 0.62);
            cairo_move_to(cr, p0.x, p0.y), cairo_line_to(cr, p1.x, p1.y);
            cairo_line_to(cr, p2.x, p2.y), cairo_line_to(cr, p3.x, p3.y);
            cairo_close_path(cr);
            paint(cr, hex(0x9DB7C9), 1.0, 0.3);
        }
    }
}

// The hook curls above the hook point. The jacket hangs from it as a shoulder-sloped quad 34 units
// long, with a pale shirt V painted over its front.
void hanger(cairo_t* cr, V2 hook) {
    cairo_save(cr);
    cairo_translate(cr, hook.x, hook.y);
    cairo_move_to(cr, 0, 0), cairo_curve_to(cr, 3, -4, -3, -6, 0, -7);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.4);
    cairo_restore(cr);
    // a suit jacket on the hanger
    cairo_move_to(cr, -13, 5);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, 13, 5);
    cairo_line_to(cr, 12, 34);
    cairo_line_to(cr, -12, 34);
    cairo_close_path(cr);
    paintLocal(cr, hex(0x52607A), 1.8, 0.8);
    cairo_move_to(cr, -4, 2), cairo_line_to(cr, 0, 18), cairo_line_to(cr, 4, 2);
    cairo_close_path(cr);
    paintLocal(cr, hex(0xF3F1EA), 1.2, 0.2);
    cairo_restore(cr);
}

// The nozzle sits 0.36T ahead of the feet in the body frame, and propAngle slides it sideways by
// 0.12T per unit, so it moves with the figure's facing. The canister stands 0.26T to the right.
// The wand starts at hand `side`.
void vacuum(const Ctx& c, int side) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const double T = k.m.T;
    const Frame& B = k.body;
    const double swing = c.pose.propAngle;
    const V3 nozzle = B.toWorld({-0.05 * T + swing * 0.12 * T, 0.01 * T, 0.36 * T});
    const V3 canister = B.toWorld({0.26 * T, 0.06 * T, 0.1 * T});
    const V2 h = c.P(k.hand[side]), n = c.P(nozzle), cn = c.P(canister);
    // hose from the canister to the wand's top
    cairo_move_to(cr, cn.x, cn.y - 4);
    cairo_curve_to(cr, cn.x, cn.y - 30, h.x + 10, h.y + 10, h.x, h.y + 2);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setRgb(cr, hex(0x6A7A8C));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    // wand
    capsulePath(cr, h, 2.2, n, 2.0);
    paint(cr, hex(0xB8C0C8), 1.4, 0.4);
    // floor nozzle
    ellipsePath(cr, n + V2{0, 2}, 10, 4);
    paint(cr, hex(0x3C3F46), 1.6, 0.6);
    // canister body
    ellipsePath(cr, cn, 13, 10);
    paint(cr, hex(0xD94F45), kInkWidth, 1.0);
    ellipsePath(cr, cn + V2{-4, -4}, 5, 3);
    paintFlat(cr, hex(0xFFFFFF), 0.35);
    ellipsePath(cr, cn + V2{-8, 7}, 3, 3);
    ellipsePath(cr, cn + V2{8, 7}, 3, 3);
    paint(cr, hex(0x2A2A30), 1.0, 0);
}

// A closed toolbox on the floor at 0.2T right and 0.2T forward of the feet, in the body frame,
// with a lid strip, a stroked handle arc and a pale latch.
void toolbox(const Ctx& c) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const double T = k.m.T;
    const V2 p = c.P(k.body.toWorld({0.2 * T, 0, 0.2 * T}));
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rectangle(cr, -16, -16, 32, 16);
    paint(cr, hex(0xC8413B), kInkWidth, 1.0);
    cairo_rectangle(cr, -16, -16, 32, 5);
    paint(cr, hex(0xA83530), 1.4, 0.3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -17, 7, kPi, 2 * kPi);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, -3, -12, 6, 3);
    paint(cr, hex(0xE8D28A), 1.0, 0);
    cairo_restore(cr);
}

// Three overlapping ovals, the middle one raised 0.35r, are painted into a group and then
// composited once at alpha. The puff fades as a single layer, and the overlaps do not show through
// each other.
void puff(cairo_t* cr, V2 c, double r, Rgb col, double alpha) {
    cairo_push_group(cr);
    for (int i = 0; i < 3; ++i)
        ellipsePath(cr, c + V2{(i - 1) * r * 0.7, (i == 1 ? -r * 0.35 : 0)}, r * 0.6, r * 0.55);
    paint(cr, col, 1.4, 0.3);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// A twinkle of joy: a soft glow under a plump four-pointed star, edged in a warm amber
// rather than ink, so that at a few pixels it reads as light, not as a dark cross.
void sparkle(cairo_t* cr, V2 c, double r, Rgb col) {
    // A half-transparent disc in a shade of col sits under the star as its glow.
    ellipsePath(cr, c, r * 0.95, r * 0.95);
    setRgb(cr, shade(col, 0.6), 0.45);
    cairo_fill(cr);
    // Each side's two control points sit at (±k, ±k), pulling the edges in close to the centre, so
    // the four points at distance r stay sharp.
    const double k = r * 0.2; // how far the sides bulge from the middle
    cairo_move_to(cr, c.x, c.y - r);
    cairo_curve_to(cr, c.x + k, c.y - k, c.x + k, c.y - k, c.x + r, c.y);
    cairo_curve_to(cr, c.x + k, c.y + k, c.x + k, c.y + k, c.x, c.y + r);
    cairo_curve_to(cr, c.x - k, c.y + k, c.x - k, c.y + k, c.x - r, c.y);
    cairo_curve_to(cr, c.x - k, c.y - k, c.x - k, c.y - k, c.x, c.y - r);
    cairo_close_path(cr);
    setRgb(cr, col);
    cairo_fill_preserve(cr);
    setRgb(cr, hex(0xC07A1A), 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    ellipsePath(cr, c, r * 0.22, r * 0.22);
    setRgb(cr, hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
}

// Starts at the bottom point, c.y + r. Each lobe reaches 1.6r sideways and 1.4r up before meeting
// the other at the dip, 0.5r above the centre.
void heart(cairo_t* cr, V2 c, double r, Rgb col) {
    cairo_move_to(cr, c.x, c.y + r);
    cairo_curve_to(cr, c.x - r * 1.6, c.y - r * 0.2, c.x - r * 0.7, c.y - r * 1.4, c.x,
                   c.y - r * 0.5);
    cairo_curve_to(cr, c.x + r * 0.7, c.y - r * 1.4, c.x + r * 1.6, c.y - r * 0.2, c.x, c.y + r);
    cairo_close_path(cr);
    paint(cr, col, 1.3, 0.5);
}

} // namespace

// These are exactly the four props that drawTwoHandProp places between both hands. Every other
// prop is drawn per hand.
bool isTwoHanded(Prop p) {
    return p == Prop::Newspaper || p == Prop::Pillow || p == Prop::GiftBox || p == Prop::Camera;
}

void drawHeldProp(const Ctx& c, int side, Prop prop) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    // h and dir are the hand and the wrist-to-fingertip direction projected to screen. tilt is
    // propAngle converted with deg for cairo's rotation.
    const V2 h = c.P(k.hand[side]);
    const V2 dir = norm(project(k.handDir[side]));
    const double tilt = deg(c.pose.propAngle);
    switch (prop) {
    case Prop::Cup:
        cup(cr, h + V2{0, 1}, tilt, false);
        break;
    case Prop::Cocktail:
        cocktail(cr, h + V2{0, 1}, tilt);
        break;
    case Prop::Fork:
        // Halfway between the hand's direction and up-left, so the fork leans upward. For example,
        // a hand pointing right, (1, 0), gives (0.1, -0.3).
        fork(cr, h, lerp(dir, V2{-0.8, -0.6}, 0.5));
        break;
    case Prop::Wrench:
        wrench(cr, h, dir);
        break;
    case Prop::Brush:
        brush(cr, h, dir);
        break;
    case Prop::WateringCan:
        // The can is mirrored only when the body's forward has an x part over 0.3. Figures facing
        // the viewer, or turned the other way, keep the spout on -x.
        wateringCan(cr, h, tilt, dot(k.body.fwd, V3{1, 0, 0}) > 0.3);
        break;
    case Prop::Hanger:
        hanger(cr, h + V2{0, -2});
        break;
    case Prop::Vacuum:
        vacuum(c, side);
        break;
    case Prop::Tray: {
        ellipsePath(cr, h + V2{0, -2}, 14, 4.5);
        paint(cr, hex(0xC9CED6), 1.6, 0.6);
        break;
    }
    // Phone, Flowers, the two-handed props, Toolbox and None draw nothing here.
    default:
        break;
    }
}

void drawTwoHandProp(const Ctx& c, Prop prop) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const V2 a = c.P(k.hand[0]), b = c.P(k.hand[1]);
    switch (prop) {
    case Prop::Newspaper:
        newspaper(c);
        break;
    case Prop::Pillow:
        // sin(fxPhase·4π) squeezes the pillow twice per cycle.
        pillow(cr, a, b, std::sin(c.pose.fxPhase * 2 * kPi * 2));
        break;
    case Prop::GiftBox:
        giftBox(cr, a, b);
        break;
    case Prop::Camera:
        // The camera sits midway between the hands, and its burst shows only when the key's effect
        // is Flash. This is why drawFx draws nothing for Flash.
        camera(cr, lerp(a, b, 0.5), c.ex.fx == Fx::Flash, c.pose.fxPhase);
        break;
    default:
        break;
    }
}

// Toolbox is the only floor prop drawn. Any other value leaves the frame unchanged.
void drawFloorProp(const Ctx& c, Prop prop) {
    if (prop == Prop::Toolbox) toolbox(c);
}

// Every effect is placed around the projected head centre and sized by the head radius R. Elements
// are staggered by fractions of fxPhase through fmod, so each loops smoothly as the cycle wraps.
void drawFx(const Ctx& c, Fx fx) {
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const double R = k.m.headR;
    const V2 head = c.P(k.headC);
    const double ph = c.pose.fxPhase;
    switch (fx) {
    case Fx::Steam:
        for (int i = 0; i < 2; ++i) {
            // The two puffs are half a cycle apart. At ph 0.7, for example, they are at t 0.7 and
            // 0.2. Each rises from R to 2.1R above the head, grows from 0.35R to 0.65R and fades
            // from alpha 1 to 0.3.
            const double t = std::fmod(ph + i * 0.5, 1.0);
            const double s = i == 0 ? -1 : 1;
            puff(cr, head + V2{s * R * (0.9 + 0.4 * t), -R * (1.0 + 1.1 * t)}, R * (0.35 + 0.3 * t),
                 hex(0xF4F4F4), 1.0 - t * 0.7);
        }
        break;
    case Fx::Sparkle:
        for (int i = 0; i < 3; ++i) {
            // ph·2 runs each of the three stars twice per cycle, a third apart. They sit around
            // the top of the head at -90° ± 0.9 rad. Their size, 0.36R·sin(tπ) + 2, is largest
            // mid-life and never below 2 units.
            const double t = std::fmod(ph * 2 + i / 3.0, 1.0);
            const double a = -kPi / 2 + (i - 1) * 0.9;
            const double r = R * (1.35 + 0.25 * std::sin(t * kPi));
            sparkle(cr, head + V2{std::cos(a) * r, std::sin(a) * r},
                    R * 0.36 * std::sin(t * kPi) + 2.0, hex(0xFFE066));
        }
        break;
    case Fx::Hearts:
        for (int i = 0; i < 2; ++i) {
            // One heart on each side at 1.1R. Each rises from 0.8R to 2R above the centre while
            // shrinking to 70% of 0.22R.
            const double t = std::fmod(ph + i * 0.5, 1.0);
            heart(cr, head + V2{(i ? 1 : -1) * R * 1.1, -R * (0.8 + 1.2 * t)},
                  R * 0.22 * (1 - 0.3 * t), hex(0xF0607A));
        }
        break;
    case Fx::Zzz: {
        // Sleepy letters drawn as strokes (no system font: the same picture everywhere).
        for (int i = 0; i < 2; ++i) {
            const double t = std::fmod(ph + i * 0.5, 1.0);
            // Each Z grows from 5 to 9 units high while it drifts up and to the right and fades to
            // half alpha. It is stroked as top bar, diagonal and bottom bar.
            const double h = 5 + 4 * t;
            const V2 p = head + V2{R * (1.0 + 0.5 * t), -R * (0.6 + 1.0 * t)};
            cairo_move_to(cr, p.x, p.y - h);
            cairo_line_to(cr, p.x + h * 0.8, p.y - h);
            cairo_line_to(cr, p.x, p.y);
            cairo_line_to(cr, p.x + h * 0.8, p.y);
            setRgb(cr, hex(0x6C7AA6), 1 - 0.5 * t);
            cairo_set_line_width(cr, 1.8);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        break;
    }
    case Fx::Notes:
        for (int i = 0; i < 2; ++i) {
            const double t = std::fmod(ph + i * 0.5, 1.0);
            // One note on each side. Each is a tilted oval head with a stem rising 9 units and a
            // short flag.
            const V2 p = head + V2{(i ? 1 : -1) * R * (1.3 + 0.3 * t), -R * (0.4 + 1.0 * t)};
            ellipsePath(cr, p, 3, 2.3, -0.4);
            paint(cr, hex(0x4A4A70), 0, 0);
            cairo_move_to(cr, p.x + 2.5, p.y), cairo_line_to(cr, p.x + 2.5, p.y - 9);
            cairo_line_to(cr, p.x + 6, p.y - 7);
            inkLine(cr, 1.4);
        }
        break;
    case Fx::Dust:
        for (int i = 0; i < 3; ++i) {
            // Three puffs from the right shoulder cycle 1.5 times per fxPhase. Each drifts 10
            // units up and left, grows from 3 to 6 and fades from 0.8 to 0.2.
            const double t = std::fmod(ph * 1.5 + i / 3.0, 1.0);
            const V2 sh = c.P(k.shoulder[1]);
            puff(cr, sh + V2{-6 - 10 * t + i * 4, -4 - 10 * t}, 3 + 3 * t, hex(0xE2DCCF),
                 0.8 - 0.6 * t);
        }
        break;
    case Fx::Water: {
        // The side uses the same facing test as the watering can, and the start point 26 units out
        // from the right hand matches its spout.
        const double s = dot(k.body.fwd, V3{1, 0, 0}) > 0.3 ? 1 : -1;
        const V2 h = c.P(k.hand[1]) + V2{s * 26, -2};
        for (int i = 0; i < 5; ++i) {
            // Five drops, a fifth of a cycle apart, loop three times per fxPhase. They fall 4 +
            // 26t², speeding up like water under gravity, while drifting 4 to 10 units outward.
            const double t = std::fmod(ph * 3 + i / 5.0, 1.0);
            ellipsePath(cr, h + V2{s * (4 + 6 * t), 4 + 26 * t * t}, 1.4, 2.2);
            paintFlat(cr, hex(0x5EA8E0), 0.9);
        }
        break;
    }
    case Fx::Flash:
    case Fx::None:
        break;
    }
}

} // namespace content::chars
