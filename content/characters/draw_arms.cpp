// Arms and hands: shaped sleeves over tapered limbs, hands with a thumb and fingers
// (or white mittens), open or closed round a handle.
#include <cmath>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

Rgb sleeveColor(const Look& l) {
    return l.topColor;
}
bool sleeveless(const Look& l) {
    return l.top == Top::Gown;
}

} // namespace

void drawArm(const Ctx& c, int side) {
    const Skeleton& k = c.sk;
    const Measures& m = k.m;
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const V2 el = c.P(k.elbow[side]), wr = c.P(k.wrist[side]);
    // An arm on the far side of a turned body shows from under the shoulder line: its
    // round top would otherwise stand out beside the neck, up to the chin.
    const double lateral = dot(k.torso.right * (side == 0 ? -1.0 : 1.0), toCamera());
    const bool far = lateral < -0.15;
    const V2 sh = far ? lerp(c.P(k.shoulder[side]), el, 0.22) : c.P(k.shoulder[side]);
    const Rgb sleeve = sleeveColor(l);
    const bool bareUpper = sleeveless(l);
    const bool bareFore = bareUpper || !l.longSleeves;
    Rgb fore = bareFore ? l.skin : sleeve;
    if (l.gloves && bareFore) fore = l.gloveColor;

    shapedLimbPath(cr, el, m.armR1, wr, m.armR2, 0.25, m.armR1 * 1.08);
    paint(cr, fore);
    capsulePath(cr, sh, m.armR0 * (bareUpper ? 0.95 : 1.05), el,
                m.armR1 * (bareUpper ? 1.0 : 1.05));
    paint(cr, bareUpper ? l.skin : sleeve);
    if (!bareUpper && !bareFore) {
        ellipsePath(cr, el, m.armR1 - 1.0, m.armR1 - 1.0);
        setRgb(cr, sleeve);
        cairo_fill(cr);
    }
    if (!bareUpper && !l.longSleeves) { // short puffed sleeve hem
        const V2 d = norm(el - sh);
        const V2 hem = lerp(sh, el, 0.62);
        const V2 n = perp(d) * (m.armR0 * 1.1);
        cairo_move_to(cr, hem.x + n.x, hem.y + n.y);
        cairo_line_to(cr, hem.x - n.x, hem.y - n.y);
        inkLine(cr, 1.4);
    }
    if (!bareFore) { // cuff
        const V2 d = norm(wr - el);
        const V2 cuff = wr - d * 2.5;
        const V2 n = perp(d) * (m.armR2 + 1.2);
        cairo_move_to(cr, cuff.x + n.x, cuff.y + n.y);
        cairo_line_to(cr, cuff.x - n.x, cuff.y - n.y);
        inkLine(cr, 1.3);
    }
    if (l.watch && side == 0) { // the heroine checks the time on it
        const V2 d = norm(wr - el);
        const V2 w = wr - d * 3.0;
        cairo_save(cr);
        cairo_translate(cr, w.x, w.y);
        cairo_rotate(cr, std::atan2(d.y, d.x));
        cairo_rectangle(cr, -2.2, -m.armR2 - 0.8, 4.4, 2 * m.armR2 + 1.6);
        cairo_restore(cr);
        paint(cr, hex(0x5A3A2A), 1.0, 0);
        ellipsePath(cr, w, 3.0, 3.0);
        paint(cr, hex(0xF2D27A), 1.2, 0.6);
    }
    if (far) return;
    // Shoulder cap: the sleeve's round top.
    ellipsePath(cr, sh, m.armR0 * 0.98, m.armR0 * 0.98);
    if (bareUpper) {
        paint(cr, l.skin, 1.2, 0.5);
    } else {
        paint(cr, sleeve, 1.2, 0.5);
    }
}

void drawHand(const Ctx& c, int side) {
    const Skeleton& k = c.sk;
    const Measures& m = k.m;
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const V2 wr = c.P(k.wrist[side]);
    V2 dir = project(k.handDir[side]);
    const double L = m.handLen * std::clamp(len(dir) * 1.1, 0.7, 1.0);
    dir = norm(dir);
    if (len(dir) < 0.5) dir = {0, 1};
    const V2 n = perp(dir);
    // The thumb is on the front-and-inside of the hand.
    const double s = side == 0 ? -1 : 1;
    const V2 front = project(k.body.fwd * 0.6 - k.body.right * (0.5 * s));
    const double ts = (front.x * n.x + front.y * n.y) >= 0 ? 1 : -1;
    const double grip = k.grip[side];
    const Rgb col = l.gloves ? l.gloveColor : l.skin;

    cairo_save(cr);
    cairo_matrix_t mtx;
    cairo_matrix_init(&mtx, dir.x, dir.y, n.x * ts, n.y * ts, wr.x, wr.y);
    cairo_set_matrix(cr, &mtx);
    const double w = L * (0.42 - 0.04 * grip);
    // Thumb behind the palm.
    ellipsePath(cr, {L * 0.32, w * 0.85}, L * 0.26, L * 0.14, 0.7 - grip * 0.5);
    cairo_identity_matrix(cr);
    paint(cr, col, 1.5, 0.3);
    cairo_set_matrix(cr, &mtx);
    // Palm and fingers: a rounded mitten, shorter when clenched.
    const double len2 = L * (1.0 - 0.28 * grip);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, -w * 0.8);
    cairo_curve_to(cr, len2 * 0.6, -w * 1.15, len2 * 1.05, -w * 0.9, len2 * 1.02, 0);
    cairo_curve_to(cr, len2 * 1.05, w * 0.9, len2 * 0.6, w * 1.1, 0, w * 0.8);
    cairo_close_path(cr);
    cairo_identity_matrix(cr);
    paint(cr, col, 1.6, 0.6);
    if (!l.gloves) { // finger gaps
        cairo_set_matrix(cr, &mtx);
        for (double f : {-0.3, 0.05}) {
            cairo_move_to(cr, len2 * (0.62 + 0.1 * grip), w * f);
            cairo_line_to(cr, len2 * 0.98, w * (f * 1.1));
        }
        cairo_identity_matrix(cr);
        inkLine(cr, 1.0, 0.7);
    } else {
        cairo_set_matrix(cr, &mtx);
        cairo_move_to(cr, L * 0.05, -w * 0.95);
        cairo_line_to(cr, L * 0.05, w * 0.95);
        cairo_identity_matrix(cr);
        inkLine(cr, 1.2, 0.8);
    }
    cairo_restore(cr);
}

} // namespace content::chars
