// Arms and hands: shaped sleeves over tapered limbs, hands with a thumb and fingers
// (or white mittens), open or closed round a handle.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

Rgb sleeveColor(const Look& l) {
    return l.topColor;
}
bool sleeveless(const Look& l) {
    return l.top == Top::Gown;
}

// A hand's own frame on screen: the wrist, the direction to the fingertips and the side
// the thumb is on.
struct HandFrame {
    V2 wrist, along, thumb;
    V2 at(double x, double y) const { return wrist + along * x + thumb * y; }
};

// A hand drawn large: a palm, four fingers and a thumb, one outline round them all and
// thin lines between the fingers. An open hand spreads its fingers a little; a closing
// hand curls them in until it is a fist with knuckle creases and the thumb across it.
void drawFineHand(cairo_t* cr, const HandFrame& f, double L, double grip, Rgb col) {
    const double w = L * 0.4;
    const double curl = std::clamp((grip - 0.15) / 0.7, 0.0, 1.0);
    struct Finger {
        double y, len;
    };
    constexpr Finger kFingers[4] = {{-0.74, 0.42}, {-0.26, 0.56}, {0.22, 0.6}, {0.68, 0.54}};
    std::vector<std::array<V2, 2>> fingers;
    for (const Finger& k : kFingers) {
        const double spread = k.y * 0.18 * (1 - curl);
        const V2 base = f.at(L * 0.5, k.y * w);
        const double reach = L * k.len * (1 - 0.72 * curl);
        const V2 dirL = f.along * std::cos(spread) + f.thumb * std::sin(spread);
        fingers.push_back({base, base + dirL * reach});
    }
    const double fr = w * 0.25;
    const V2 thumb0 = f.at(L * 0.14, w * 0.7);
    const V2 thumb1 =
        curl > 0.5 ? f.at(L * 0.56, w * 0.05) : f.at(L * 0.46, w * (1.5 - 0.5 * curl));
    const V2 palmC = f.at(L * 0.3 + L * 0.06 * curl, 0);
    auto palm = [&] {
        cairo_save(cr);
        cairo_translate(cr, palmC.x, palmC.y);
        cairo_rotate(cr, std::atan2(f.along.y, f.along.x));
        cairo_scale(cr, L * 0.33, w * 0.98);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    };
    auto parts = [&] {
        palm();
        for (const auto& g : fingers)
            capsulePath(cr, g[0], fr, g[1], fr * 0.92);
        capsulePath(cr, thumb0, fr * 1.15, thumb1, fr);
    };
    // The outline: every part stroked twice as wide, the fill over it leaves the outer half.
    parts();
    inkLine(cr, kInkWidth * 1.5);
    parts();
    setRgb(cr, col);
    cairo_fill_preserve(cr);
    celShade(cr, 0.6);
    cairo_new_path(cr);
    // Each finger's own edge where it lies over the next, and the thumb over the palm.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, f.wrist.x - 4 * L, f.wrist.y - 4 * L, 8 * L, 8 * L);
    palm();
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const auto& g : fingers)
        capsulePath(cr, g[0], fr, g[1], fr * 0.92);
    inkLine(cr, 0.8, 0.7);
    cairo_restore(cr);
    capsulePath(cr, thumb0, fr * 1.15, thumb1, fr);
    inkLine(cr, 0.8, 0.7);
    if (curl > 0.5) { // knuckles across the curled fingers
        for (int k = 0; k < 3; ++k) {
            const double y = w * (-0.5 + 0.48 * k);
            const V2 a = f.at(L * 0.62, y - w * 0.1), b = f.at(L * 0.7, y + w * 0.1);
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, b.x, b.y);
        }
        inkLine(cr, 0.7, 0.55);
    }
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

    const Rgb upper = bareUpper ? l.skin : sleeve;
    const double r0 = m.armR0 * (bareUpper ? 0.95 : 1.05), r1 = m.armR1 * (bareUpper ? 1.0 : 1.05);
    auto armPath = [&] { jointedLimbPath(cr, sh, r0, el, r1, wr, m.armR2, 0.25, m.armR1 * 1.08); };
    // One outline for the whole arm (no ring at the elbow); a sleeve that ends above the
    // wrist is the arm's colour from the shoulder to its hem, the skin (or a glove) after.
    armPath();
    setRgb(cr, upper);
    cairo_fill(cr);
    const double hemAt = !bareUpper && !l.longSleeves ? 0.62 : bareUpper && bareFore ? 0.85 : -1;
    const bool twoTone = hemAt > 0 && (fore.r != upper.r || fore.g != upper.g || fore.b != upper.b);
    if (twoTone) {
        const V2 hem = lerp(sh, el, hemAt);
        cairo_save(cr);
        armPath();
        cairo_clip(cr);
        // The part of the arm past the hem: the lower arm's outline beyond the hem's line.
        pastHemPath(cr, hem, norm(el - sh));
        cairo_clip(cr);
        jointedLimbPath(cr, hem, r1, el, r1, wr, m.armR2, 0.25, m.armR1 * 1.08);
        paintFlat(cr, fore);
        cairo_restore(cr);
    }
    armPath();
    celShade(cr, 0.8);
    inkLine(cr, kInkWidth);
    if (!bareUpper && !l.longSleeves) { // short sleeve hem
        const V2 d = norm(el - sh);
        const V2 hem = lerp(sh, el, 0.62);
        const V2 n = perp(d) * (m.armR0 * 1.05);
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
    // A hand carrying the handbag closes round its handle.
    const double grip = bagInHand(c, side) ? std::max(k.grip[side], 0.8) : k.grip[side];
    const Rgb col = l.gloves ? l.gloveColor : l.skin;
    if (c.ex.fine && !l.gloves) {
        drawFineHand(cr, {wr, dir, n * ts}, L, grip, col);
        return;
    }

    // A mitten in one outline: the hand's back, the fingers' round end, and the thumb as
    // a lobe on the front, so that even at 10 pixels it reads as a hand, not a ball.
    // Drawn a little larger than life, as cartoon hands are; a gripping hand is shorter
    // and its thumb closes in.
    const double len2 = L * 1.15 * (1.0 - 0.25 * grip);
    const double w = L * 1.15 * (0.36 - 0.03 * grip);
    const double th = 1.0 - 0.35 * grip; // how far the thumb stands out
    const std::vector<V2> local{{0.0, -w * 0.8},
                                {len2 * 0.45, -w * 1.05},
                                {len2 * 0.85, -w * 0.85},
                                {len2 * 1.04, -w * 0.15},
                                {len2 * 0.97, w * 0.55},
                                {len2 * 0.72, w * 0.95},
                                {len2 * 0.52, w * (1.0 + 0.15 * th)},
                                {len2 * (0.5 + 0.12 * th), w * (1.0 + 0.7 * th)},
                                {len2 * 0.36, w * (1.05 + 0.75 * th)},
                                {len2 * 0.18, w * (1.0 + 0.3 * th)},
                                {0.0, w * 0.8}};
    auto toScreen = [&](V2 p) { return wr + dir * p.x + n * (p.y * ts); };
    std::vector<V2> pts;
    for (const V2& p : local)
        pts.push_back(toScreen(p));
    smoothPath(cr, pts);
    paint(cr, col, 1.5, 0.6);
    // The crease between the thumb and the palm.
    const V2 c0 = toScreen({len2 * 0.5, w * 0.95}), c1 = toScreen({len2 * 0.26, w * 0.7});
    cairo_move_to(cr, c0.x, c0.y);
    cairo_line_to(cr, c1.x, c1.y);
    inkLine(cr, 1.0, 0.75);
    if (l.gloves) { // the glove's cuff
        const V2 g0 = toScreen({len2 * 0.05, -w * 0.9}), g1 = toScreen({len2 * 0.05, w * 0.9});
        cairo_move_to(cr, g0.x, g0.y);
        cairo_line_to(cr, g1.x, g1.y);
        inkLine(cr, 1.1, 0.8);
    }
}

} // namespace content::chars
