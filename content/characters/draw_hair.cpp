// Hair: the cap over the skull, the locks over the forehead and the volumes of each style
// that stand out of the head (crests, buns, tails, curls).
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "content/characters/head_geo.h"

namespace content::chars::head {

namespace {

// Where the strands of a style start: the knot hair is pulled back into, else the whorl
// on the crown they fall from. Curls and an afro show no strands.
bool strandSource(const Look& l, double& lat) {
    switch (l.hairStyle) {
    case Hair::Bun:
    case Hair::Ponytail:
        lat = 0.55;
        return true;
    case Hair::Updo:
        lat = 1.15;
        return true;
    case Hair::Curly:
    case Hair::Afro:
    case Hair::Bald:
        return false;
    default:
        lat = 1.2;
        return true;
    }
}

// Strands over the hair: lines along great circles of the head from the style's source,
// curling a little as they go, dark and light in turn. Seen from the side or behind they
// break the mass into locks; the caller clips them to the hair.
void hairStrands(const HeadGeo& g, Rgb col, double r = 1.01) {
    double lat = 0;
    if (!strandSource(g.c.look, lat)) return;
    cairo_t* cr = g.c.cr;
    const V3 a = g.dir(lat, kPi);
    const V3 u = norm(cross(a, g.H.right));
    constexpr int kStrands = 16;
    for (int k = 0; k < kStrands; ++k) {
        cairo_new_path(cr);
        bool pen = false;
        for (int i = 0; i <= 14; ++i) {
            const double theta = 0.3 + 1.6 * i / 14;
            const double phi = 2 * kPi * (k + 0.3 * (k % 3)) / kStrands + 0.25 * theta;
            const V3 d = rotate(a, rotate(u, a, phi), theta);
            if (dot(d, toCamera()) <= 0.05) {
                pen = false;
                continue;
            }
            const V2 q = g.c.P(g.C + d * (g.R * r));
            pen ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
            pen = true;
        }
        const bool dark = k % 2 == 0;
        setRgb(cr, dark ? mixRgb(col, kInk, 0.45) : shade(col, 0.35), dark ? 0.55 : 0.45);
        cairo_set_line_width(cr, dark ? 0.9 : 0.8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// The shine on a mass of hair: a light arc on its upper left, from `fromDeg` round to
// 250 degrees.
// Drawn large (`broken`), the arc breaks into a row of short glints, as light falls on
// separate locks rather than on a helmet.
void hairShine(cairo_t* cr, V2 centre, double radius, double fromDeg, Rgb light, double width,
               bool broken = false) {
    cairo_new_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, deg(fromDeg), deg(250));
    setRgb(cr, light, 0.7);
    cairo_set_line_width(cr, broken ? width * 0.7 : width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (broken) {
        const double dash[2] = {radius * 0.42, radius * 0.18};
        cairo_set_dash(cr, dash, 2, 0);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

// Hair over the skull: the sphere minus the face cap.
void drawHairCap(const HeadGeo& g, Rgb col, bool pattern) {
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    if (l.hairStyle == Hair::Bald && !pattern) {
        // A horseshoe of hair low on the back of the head.
        cairo_save(cr);
        headDisc(g);
        cairo_clip(cr);
        const std::vector<V2> back = capShape(g, rotate(-g.H.fwd, g.H.right, deg(-25)), deg(62));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        polyPath(cr, back);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        headDisc(g);
        paint(cr, col, 0, 0.8);
        cairo_restore(cr);
        return;
    }
    const bool fringe = l.hairStyle == Hair::Bob || l.hairStyle == Hair::Short ||
                        l.hairStyle == Hair::Braids || l.hairStyle == Hair::Curly;
    // The face cap reaches up past the brows (the features sit high on the sphere).
    const double down = pattern ? 9 : fringe ? 9 : kFaceDown;
    const double gamma = pattern ? deg(62) : fringe ? deg(60) : kFaceGamma;
    const std::vector<V2> face = capShape(g, faceDir(g, down), gamma);
    // Hair cut short or pulled up leaves the nape and the jaw below the ears bare: seen
    // from behind or in profile, the hair ends above the neck instead of covering the
    // whole disc down to the chin.
    const bool nape = !pattern && (l.hairStyle == Hair::Short || l.hairStyle == Hair::Slick ||
                                   l.hairStyle == Hair::Pompadour || l.hairStyle == Hair::Bun ||
                                   l.hairStyle == Hair::Updo || l.hairStyle == Hair::Ponytail);
    const V3 napeDir = rotate(-g.H.up, g.H.right, deg(-25));
    const double kNapeGamma = deg(54);
    const std::vector<V2> napeCap = nape ? capShape(g, napeDir, kNapeGamma) : std::vector<V2>{};
    auto facePath = [&] { polyPath(cr, face); };
    auto napePath = [&] { polyPath(cr, napeCap); };
    cairo_save(cr);
    // Half a pixel past the skin's edge: the hair covers the skin's anti-aliased rim, which
    // would otherwise show as a faint ring where no outline is inked over it (an afro).
    headDisc(g, 1 + 0.6 / g.R);
    cairo_clip(cr);
    cairo_push_group(cr);
    headDisc(g, 1.2);
    paint(cr, col, 0, 1.0);
    if (pattern) { // white dots on a scarf
        for (int i = 0; i < 14; ++i) {
            const double lat = 0.35 + 0.9 * ((i * 37) % 10) / 10.0, lon = i * 0.9;
            if (g.vis(lat, lon) > 0.05) {
                ellipsePath(cr, g.P(lat, lon), g.R * 0.07, g.R * 0.07);
                paintFlat(cr, hex(0xF4F1EA));
            }
        }
    } else { // strands, and a shine: a light arc on the upper left
        hairStrands(g, col);
        hairShine(cr, g.centre(), g.R * 0.72, 200, shade(col, 0.45), g.R * 0.13, g.c.ex.fine);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    facePath();
    cairo_fill(cr);
    napePath();
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    capEdgePath(g, faceDir(g, down), gamma);
    inkLine(cr, 1.7);
    if (nape) { // the nape's edge is inked only where it meets hair, not across the face
        const V2 c = g.centre();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, c.x - 3 * g.R, c.y - 3 * g.R, 6 * g.R, 6 * g.R);
        facePath();
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        capEdgePath(g, napeDir, kNapeGamma);
        inkLine(cr, 1.5);
    }
    cairo_restore(cr);
}

namespace {

// Hair volumes that stand out of the head, one painter per style. Each is called twice,
// for the layer behind the head (before == true) and the one over it.

// Locks of hair over the forehead, breaking the hairline: each lock runs from its root
// on the crown (longitude lon0) down to its tip at (tipLat, lon1).
struct Lock {
    double lon0, lon1, tipLat, width;
};
// A side-swept fringe (the heroine).
constexpr Lock kSideFringe[] = {{-0.75, -0.95, 0.42, 0.3},
                                {-0.35, -0.12, 0.6, 0.36},
                                {0.05, 0.38, 0.58, 0.38},
                                {0.45, 0.78, 0.5, 0.32},
                                {0.8, 1.05, 0.3, 0.26}};
// Drawn large, locks falling in front of the ears down to the cheeks frame her face and
// break the round mass of hair.
constexpr Lock kSideLocks[] = {{-1.2, -1.22, -0.62, 0.24}, {1.2, 1.22, -0.62, 0.24}};
// Blunt bangs of a bob, ending in one soft line over the brows.
constexpr Lock kBangs[] = {{-0.85, -0.9, 0.5, 0.22},   {-0.5, -0.52, 0.55, 0.24},
                           {-0.15, -0.15, 0.57, 0.24}, {0.2, 0.22, 0.57, 0.24},
                           {0.55, 0.58, 0.55, 0.24},   {0.88, 0.93, 0.5, 0.22}};
// Hair combed back from a side parting: two broad locks curving to the temples.
constexpr Lock kParted[] = {{-0.3, -1.0, 0.6, 0.5}, {0.1, 0.9, 0.66, 0.55}};

void fringeLocks(const HeadGeo& g, std::span<const Lock> locks) {
    cairo_t* cr = g.c.cr;
    const Rgb col = g.c.look.hair;
    for (const Lock& k : locks) {
        if (g.vis(0.8, k.lon0) < -0.1) continue;
        const V2 r0 = g.P(1.15, k.lon0 - k.width, 1.02), r1 = g.P(1.15, k.lon0 + k.width, 1.02);
        const V2 belly0 = g.P(0.82, mix(k.lon0, k.lon1, 0.5) - k.width * 0.55, 1.05);
        const V2 belly1 = g.P(0.86, mix(k.lon0, k.lon1, 0.5) + k.width * 0.55, 1.05);
        const V2 tip = g.P(k.tipLat, k.lon1, 1.03);
        cairo_move_to(cr, r0.x, r0.y);
        cairo_curve_to(cr, belly0.x, belly0.y, tip.x, tip.y, tip.x, tip.y);
        cairo_curve_to(cr, tip.x, tip.y, belly1.x, belly1.y, r1.x, r1.y);
        cairo_close_path(cr);
    }
    paint(cr, shade(col, 0.06), 1.1, 0.6);
    if (g.c.ex.fine) { // a strand down the middle of each lock
        for (const Lock& k : locks) {
            if (g.vis(0.8, k.lon0) < -0.1) continue;
            const V2 r = g.P(1.1, k.lon0, 1.03), m = g.P(0.84, mix(k.lon0, k.lon1, 0.5), 1.05);
            const V2 tip = g.P(mix(k.tipLat, 0.84, 0.25), mix(k.lon1, k.lon0, 0.2), 1.04);
            cairo_move_to(cr, r.x, r.y);
            cairo_curve_to(cr, m.x, m.y, m.x, m.y, tip.x, tip.y);
        }
        inkLine(cr, 0.7, 0.45);
    }
    if (g.c.ex.fine) return; // drawn large, the strands carry the light
    // A soft shine across the locks.
    const V2 a = g.P(0.95, -0.45, 1.06), b = g.P(0.98, 0.1, 1.06);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    setRgb(cr, shade(col, 0.45), 0.6);
    cairo_set_line_width(cr, g.R * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Hair pulled back into a bun or an updo: parted locks over the forehead, the knot behind.
void bunVolume(const HeadGeo& g, bool before) {
    const V3 p = g.at(0.55, kPi, 1.05);
    if ((depthOf(p) < depthOf(g.C)) == before) hairBall(g, p, g.R * 0.42, g.c.look.hair);
    if (!before && g.vis(0.8, 0) > -0.2) fringeLocks(g, kParted);
}

void updoVolume(const HeadGeo& g, bool before) {
    if (!before && g.vis(0.8, 0) > -0.2) fringeLocks(g, kParted);
    const V3 p = g.at(1.15, kPi, 1.08);
    if ((depthOf(p) < depthOf(g.C)) != before) return;
    hairBall(g, p, g.R * 0.5, g.c.look.hair);
    hairBall(g, g.at(1.35, kPi, 1.3), g.R * 0.3, g.c.look.hair);
}

// Hair with volume: a mass a little fuller than the skull over the top of the head, down
// to the ears, leaving the face cap bare. Drawn over the head, it hides the skull's outline
// so the hair, not the head, makes the silhouette.
void hairMass(const HeadGeo& g) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Rgb col = g.c.look.hair;
    const V2 c = g.c.P(g.C + g.H.up * (R * 0.08) - g.H.fwd * (R * 0.1));
    const std::vector<V2> face = capShape(g, faceDir(g, kFaceDown), kFaceGamma);
    auto massPath = [&] { ellipsePath(cr, c, R * 1.1, R * 1.07); };
    auto facePath = [&] { polyPath(cr, face); };
    cairo_save(cr);
    const V2 hc = g.centre();
    cairo_push_group(cr);
    massPath();
    paint(cr, col, 0, 1.0);
    hairStrands(g, col, 1.08);
    hairShine(cr, hc + V2{-R * 0.1, -R * 0.05}, R * 0.78, 205, shade(col, 0.4), R * 0.14,
              g.c.ex.fine);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    facePath();
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    // Down to the ears: the part of a sphere a little larger than the head above a plane
    // under the ears, so the mass ends along the head's own tilt in every view. The face
    // was cleared before this clip: clearing it under the clip would leave a faint line of
    // hair along the clip's edge across the face.
    HeadGeo big = g;
    big.R = R * 1.2;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    polyPath(cr, capShape(big, g.H.up, deg(94)));
    cairo_clip(cr);
    cairo_paint(cr);
    // Ink: the mass's outline outside the face and outside the skull (over the hair cap
    // it would draw a stray arc, like a mouth on the back of the head), the hairline
    // inside the mass.
    cairo_save(cr);
    facePath();
    cairo_rectangle(cr, hc.x - 3 * R, hc.y - 3 * R, 6 * R, 6 * R);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    headDisc(g);
    cairo_rectangle(cr, hc.x - 3 * R, hc.y - 3 * R, 6 * R, 6 * R);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    massPath();
    inkLine(cr, kInkWidth);
    cairo_restore(cr);
    massPath();
    cairo_clip(cr);
    capEdgePath(g, faceDir(g, kFaceDown), kFaceGamma);
    inkLine(cr, 1.6);
    cairo_restore(cr);
}

// A high ponytail with volume: a fuller mass of hair round the skull, a fringe over the
// forehead and a wavy tail that swings behind the head as she walks, trailing her sway
// and bob.
void ponytailVolume(const HeadGeo& g, bool before) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    if (!before) hairMass(g);
    const V3 root = g.at(0.55, kPi, 1.02);
    if ((depthOf(root) < depthOf(g.C)) == before) {
        // The tip trails the head's motion (the pose's hanging-hair lag), the middle less.
        const V3 lag = g.H.right * g.c.pose.hairSwing + V3{0, g.c.pose.hairLift, 0};
        const V3 tip = root - g.H.fwd * (R * 0.38) - V3{0, R * 1.45, 0} + lag;
        const V3 mid = lerp(root, tip, 0.45) - g.H.fwd * (R * 0.2) - lag * 0.2;
        const V2 a = g.c.P(root), m = g.c.P(mid), b = g.c.P(tip);
        cairo_move_to(cr, a.x - R * 0.28, a.y);
        cairo_curve_to(cr, m.x - R * 0.6, m.y - R * 0.1, b.x - R * 0.35, b.y - R * 0.3, b.x, b.y);
        cairo_curve_to(cr, b.x + R * 0.12, b.y - R * 0.35, m.x + R * 0.15, m.y + R * 0.1,
                       m.x + R * 0.42, m.y - R * 0.05);
        cairo_curve_to(cr, m.x + R * 0.5, m.y - R * 0.3, a.x + R * 0.4, a.y, a.x + R * 0.28, a.y);
        cairo_close_path(cr);
        paint(cr, g.c.look.hair, kInkWidth, 1.0);
        // A strand line down the tail and the hair tie.
        cairo_move_to(cr, a.x, a.y + R * 0.1);
        cairo_curve_to(cr, m.x - R * 0.2, m.y, b.x - R * 0.1, b.y - R * 0.4, b.x - R * 0.05,
                       b.y - R * 0.15);
        inkLine(cr, 1.0, 0.5);
        ellipsePath(cr, a, R * 0.2, R * 0.14);
        paint(cr, g.c.look.accentColor, 1.4, 0.4);
    }
    if (!before && g.vis(0.8, 0) > -0.2) {
        if (g.c.ex.fine) fringeLocks(g, kSideLocks);
        fringeLocks(g, kSideFringe);
    }
}

void bobVolume(const HeadGeo& g, bool before) {
    if (!before) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    cairo_save(cr);
    const V2 cut = g.c.P(g.C - g.H.up * (R * 0.6));
    cairo_rectangle(cr, cut.x - 4 * R, cut.y - 4 * R, 8 * R, 4 * R);
    cairo_clip(cr);
    headDisc(g, 1.14);
    paint(cr, g.c.look.hair, kInkWidth, 1.0);
    cairo_restore(cr);
    cairo_move_to(cr, cut.x - R * 1.1, cut.y);
    cairo_line_to(cr, cut.x + R * 1.1, cut.y);
    inkLine(cr, 1.5, 0.0);
}

void bobWithBangs(const HeadGeo& g, bool before) {
    bobVolume(g, before);
    if (!before && g.vis(0.8, 0) > -0.2) fringeLocks(g, kBangs);
}

void longVolume(const HeadGeo& g, bool before) {
    if (!before) return;
    const double R = g.R;
    const V3 top = g.C - g.H.fwd * (R * 0.35);
    std::vector<V2> pts;
    for (int i = 0; i <= 10; ++i) {
        const double a = kPi * i / 10;
        pts.push_back(
            g.c.P(top + g.H.right * (std::cos(a) * R * 1.1) + V3{0, std::sin(a) * R * 0.9, 0}));
    }
    pts.push_back(g.c.P(top + g.H.right * (-R * 1.2) - V3{0, R * 2.0, 0}));
    pts.push_back(g.c.P(top - V3{0, R * 2.15, 0}));
    pts.push_back(g.c.P(top + g.H.right * (R * 1.2) - V3{0, R * 2.0, 0}));
    smoothPath(g.c.cr, pts);
    paint(g.c.cr, g.c.look.hair, kInkWidth, 1.0);
}

void afroVolume(const HeadGeo& g, bool before) {
    if (!before) return;
    const double R = g.R;
    const V2 c = g.c.P(g.C + g.H.up * (R * 0.3) - g.H.fwd * (R * 0.15));
    std::vector<V2> pts;
    for (int i = 0; i < 28; ++i) {
        const double a = 2 * kPi * i / 28;
        const double r = R * (1.5 + 0.07 * ((i % 2) ? 1 : -1));
        pts.push_back(c + V2{std::cos(a) * r, std::sin(a) * r * 0.92});
    }
    smoothPath(g.c.cr, pts);
    paint(g.c.cr, g.c.look.hair, kInkWidth, 1.0);
}

// Curls round the head behind it, and a row of small curls along the hairline over it.
void curlyVolume(const HeadGeo& g, bool before) {
    if (before) {
        for (int i = 0; i < 9; ++i) {
            const double lon = -2.2 + 4.4 * i / 8;
            hairBall(g, g.at(0.45 + 0.35 * std::cos(lon * 0.7), lon, 1.0), g.R * 0.33,
                     g.c.look.hair);
        }
        return;
    }
    for (int i = 0; i < 7; ++i) {
        const double lon = -1.05 + 2.1 * i / 6;
        const double lat = 0.78 + 0.12 * std::abs(lon);
        if (g.vis(lat, lon) < 0.05) continue;
        hairBall(g, g.at(lat, lon, 1.04), g.R * (0.2 - 0.02 * (i % 2)), shade(g.c.look.hair, 0.05));
    }
}

void braidsVolume(const HeadGeo& g, bool before) {
    if (!before) return;
    const double R = g.R;
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        V3 p = g.C + g.H.right * (s * R * 0.95) - g.H.fwd * (R * 0.2) - V3{0, R * 0.3, 0};
        for (int k = 0; k < 4; ++k) {
            hairBall(g, p, R * (0.22 - 0.02 * k), g.c.look.hair);
            p = p - V3{0, R * 0.33, 0} + g.H.right * (s * R * 0.05);
        }
        hairBall(g, p, R * 0.1, g.c.look.accentColor);
    }
}

// The quiff's one lock falling forward from the roll over the forehead: broad at its
// root, tapering to a point that curls back, inked, with a shine along it, wide enough
// to read at 1:1.
void quiffLock(const HeadGeo& g) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Rgb col = g.c.look.hair;
    const V2 a = g.c.P(g.at(0.92, 0.22, 1.27) + g.H.fwd * (R * 0.08));
    const V2 m = g.P(0.66, 0.4, 1.12), e = g.P(0.42, 0.26, 1.04);
    const V2 n = perp(norm(e - a)) * (R * 0.16); // half the root's width across the lock
    cairo_move_to(cr, a.x - n.x, a.y - n.y);
    cairo_curve_to(cr, m.x - n.x, m.y - n.y, m.x - n.x * 0.3, m.y - n.y * 0.3, e.x, e.y);
    cairo_curve_to(cr, e.x + n.x * 0.9, e.y + n.y * 0.9, m.x + n.x * 1.1, m.y + n.y * 1.1,
                   a.x + n.x, a.y + n.y);
    cairo_close_path(cr);
    paint(cr, col, 1.3, 0.4);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, m.x, m.y, m.x, m.y, lerp(m, e, 0.6).x, lerp(m, e, 0.6).y);
    setRgb(cr, shade(col, 0.5), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A quiff: the front hair swept up and back into a rolled crest over the forehead, with
// one lock falling forward. Facing away, the crest shows over the crown behind the head.
void pompadourVolume(const HeadGeo& g, bool before) {
    if ((g.vis(0.5, 0) < 0) != before) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Rgb col = g.c.look.hair;
    std::vector<V2> pts;
    for (int i = 0; i <= 8; ++i) { // the roots along the hairline, left to right
        const double lon = -0.85 + 1.7 * i / 8;
        pts.push_back(g.P(0.62 + 0.1 * std::abs(lon), lon, 1.0));
    }
    for (int i = 8; i >= 0; --i) { // the crest, high and forward, back again
        const double lon = -0.7 + 1.4 * i / 8;
        // Seen from behind only the top of the roll shows over the crown.
        const double lift = before ? 1.06 - 0.05 * lon * lon : 1.38 - 0.25 * lon * lon;
        pts.push_back(g.c.P(g.at(1.02, lon * 1.1, lift) + g.H.fwd * (R * 0.1)));
    }
    smoothPath(cr, pts);
    paint(cr, col, kInkWidth, 1.0);
    if (before) return;
    // A shine along the roll and the lock falling forward from it.
    std::vector<V2> shine;
    for (int i = 0; i <= 6; ++i) {
        const double lon = -0.5 + 0.7 * i / 6;
        shine.push_back(g.c.P(g.at(1.0, lon, 1.27) + g.H.fwd * (R * 0.08)));
    }
    linePath(cr, shine);
    setRgb(cr, shade(col, 0.5), 0.75);
    cairo_set_line_width(cr, R * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    quiffLock(g);
}

void shortVolume(const HeadGeo& g, bool before) {
    if (before) return;
    cairo_t* cr = g.c.cr;
    for (int i = 0; i < 5; ++i) {
        const double lon = -0.8 + 0.4 * i;
        if (g.vis(1.1, lon) < -0.5) continue;
        const V2 a = g.P(0.95, lon - 0.18, 1.0), b = g.P(1.25, lon, 1.14),
                 d = g.P(0.95, lon + 0.18, 1.0);
        cairo_move_to(cr, a.x, a.y), cairo_line_to(cr, b.x, b.y), cairo_line_to(cr, d.x, d.y);
        cairo_close_path(cr);
        paint(cr, g.c.look.hair, 0, 0.6);
    }
}

constexpr LayerPainter kHairVolumes[] = {
    noLayer,         // Bald
    shortVolume,     // Short
    noLayer,         // Slick: lies flat, the hair cap only
    pompadourVolume, // Pompadour
    ponytailVolume,  // Ponytail
    bunVolume,       // Bun
    bobWithBangs,    // Bob
    longVolume,      // Long
    updoVolume,      // Updo
    curlyVolume,     // Curly
    afroVolume,      // Afro
    braidsVolume,    // Braids
};
static_assert(std::size(kHairVolumes) == static_cast<std::size_t>(Hair::Braids) + 1);
} // namespace

void drawHairVolumes(const HeadGeo& g, bool before) {
    kHairVolumes[static_cast<std::size_t>(g.c.look.hairStyle)](g, before);
}

} // namespace content::chars::head
