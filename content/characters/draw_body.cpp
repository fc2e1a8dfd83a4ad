// Legs, torso and skirts of the figure, with the clothes drawn on their visible surface.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

// A horizontal elliptic cross-section of the body (or of a skirt).
struct Section {
    V3 c, right, fwd;
    double a, b;
};

V2 secPoint(const Ctx& c, const Section& s, double t) {
    return c.P(s.c + s.right * (s.a * std::cos(t)) + s.fwd * (s.b * std::sin(t)));
}

// Angle of the rightmost silhouette point of the projected section.
double secExtreme(const Section& s) {
    const V2 r2 = project(s.right), f2 = project(s.fwd);
    return std::atan2(s.b * f2.x, s.a * r2.x);
}

// Points of the projected section's arc between its two silhouette extremes, on the
// near (lower on screen) side when `near`, else on the far side; ordered left to right.
std::vector<V2> secArc(const Ctx& c, const Section& s, bool near, int n = 10) {
    const double t0 = secExtreme(s);
    std::vector<V2> a1, a2;
    for (int i = 0; i <= n; ++i) {
        a1.push_back(secPoint(c, s, t0 + kPi * i / n));
        a2.push_back(secPoint(c, s, t0 + kPi + kPi * i / n));
    }
    double y1 = 0, y2 = 0;
    for (auto& p : a1)
        y1 += p.y;
    for (auto& p : a2)
        y2 += p.y;
    std::vector<V2>& pick = ((y1 > y2) == near) ? a1 : a2;
    if (pick.front().x > pick.back().x) std::reverse(pick.begin(), pick.end());
    return pick;
}

Rgb legColorUpper(const Look& l) {
    switch (l.bottom) {
    case Bottom::Trousers:
    case Bottom::Jeans:
    case Bottom::Capri:
        return l.bottomColor;
    default:
        return l.skin;
    }
}

Rgb skirtColor(const Look& l) {
    if (l.top == Top::Coat) return l.topColor;
    return l.top == Top::Dress || l.top == Top::Gown ? l.topColor : l.bottomColor;
}

// Height of a skirt's (or a coat's) hem over the floor.
double skirtHem(const Look& l, const Measures& m) {
    const double leg = m.T * m.legs; // hems fall as far down longer legs
    if (l.top == Top::Coat) return 0.27 * leg;
    if (l.bottom == Bottom::LongSkirt) return 0.1 * leg;
    if (l.bottom == Bottom::Gown) return 0.015 * leg;
    return 0.3 * leg;
}

// A long skirt or gown on a seated figure drapes over the thighs down to the floor: the
// legs under it are the cloth's colour, and the hem falls under the knees.
bool drapedSeated(const Ctx& c) {
    const Bottom b = c.look.bottom;
    return c.pose.seatY > 0 && (b == Bottom::Gown || b == Bottom::LongSkirt);
}

// Torso sections from the hips (0) to the neck base (4).
std::array<Section, 5> torsoSections(const Ctx& c) {
    const Skeleton& k = c.sk;
    const Measures& m = k.m;
    const Frame& T = k.torso;
    const double br = c.pose.breath;
    auto at = [&](double y) { return T.toWorld({0, y - m.hipY, 0}); };
    // The hips turn with the pelvis, the chest and shoulders with the torso: the waist
    // between them takes half of each, so the body wrings as the walk counter-rotates.
    const Frame& H = k.hips;
    const V3 waistRight = norm(H.right + T.right), waistFwd = norm(H.fwd + T.fwd);
    std::array<Section, 5> s;
    s[0] = {at(m.hipY - 0.01 * m.T), H.right, H.fwd, m.hipA, m.hipB};
    s[1] = {at(m.waistY), waistRight, waistFwd, m.waistA, m.waistB};
    s[2] = {at(m.chestY + br * 0.006 * m.T), T.right, T.fwd, m.chestA * (1 + 0.03 * br),
            m.chestB * (1 + 0.05 * br)};
    // The shoulder line of a turned body dips on its far side: seen from above, the far
    // shoulder would otherwise rise beside the chin like an arm raised to the face.
    const V3 shRight = norm(T.right + T.up * (0.4 * dot(T.right, toCamera())));
    s[3] = {at(m.shoulderY - 0.03 * m.T), shRight, T.fwd, m.shA, m.shB};
    s[4] = {at(m.shoulderY + 0.012 * m.T), shRight, T.fwd, m.shA * 0.62, m.shB * 0.85};
    return s;
}

// A point on the torso surface at a height between sections (0..4, fractional) and an
// azimuth (0 front, positive towards the character's right); `vis` > 0 when it faces
// the camera.
V3 torsoSurface(const std::array<Section, 5>& s, double h, double az, double* vis = nullptr) {
    const int i = std::clamp(static_cast<int>(h), 0, 3);
    const double f = std::clamp(h - i, 0.0, 1.0);
    const Section& A = s[i];
    const Section& B = s[i + 1];
    const V3 c = lerp(A.c, B.c, f);
    const V3 right = norm(lerp(A.right, B.right, f)), fwd = norm(lerp(A.fwd, B.fwd, f));
    const double a = mix(A.a, B.a, f), b = mix(A.b, B.b, f);
    if (vis) *vis = dot(norm(right * (std::sin(az) / a) + fwd * (std::cos(az) / b)), toCamera());
    return c + right * (a * std::sin(az)) + fwd * (b * std::cos(az));
}

void torsoPath(const Ctx& c, const std::array<Section, 5>& s) {
    std::vector<V2> pts;
    auto ext = [&](const Section& sec, bool right) {
        const double t = secExtreme(sec);
        V2 p1 = secPoint(c, sec, t), p2 = secPoint(c, sec, t + kPi);
        if (p1.x > p2.x) std::swap(p1, p2);
        return right ? p2 : p1;
    };
    const std::vector<V2> bottom = secArc(c, s[0], true);
    pts.insert(pts.end(), bottom.begin(), bottom.end()); // left to right along the hips
    for (int i = 1; i <= 3; ++i)
        pts.push_back(ext(s[i], true));
    std::vector<V2> top = secArc(c, s[4], false);
    std::reverse(top.begin(), top.end());
    pts.insert(pts.end(), top.begin(), top.end());
    for (int i = 3; i >= 1; --i)
        pts.push_back(ext(s[i], false));
    smoothPath(c.cr, pts);
}

void surfacePoly(const Ctx& c, const std::array<Section, 5>& s,
                 const std::vector<std::pair<double, double>>& hAz) {
    std::vector<V2> pts;
    for (auto [h, az] : hAz)
        pts.push_back(c.P(torsoSurface(s, h, az)));
    cairo_new_sub_path(c.cr);
    for (size_t i = 0; i < pts.size(); ++i)
        i == 0 ? cairo_move_to(c.cr, pts[i].x, pts[i].y) : cairo_line_to(c.cr, pts[i].x, pts[i].y);
    cairo_close_path(c.cr);
}

void surfaceLine(const Ctx& c, const std::array<Section, 5>& s, double h0, double az0, double h1,
                 double az1, double width = 1.5) {
    // Where the surface turns away (near the silhouette) the line is left out: beside the
    // outline it would read as a second edge, a sleeve or an arm along the body.
    cairo_new_path(c.cr);
    bool drawing = false;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        double vis;
        const V2 p = c.P(torsoSurface(s, mix(h0, h1, t), mix(az0, az1, t), &vis));
        if (vis < 0.35) {
            drawing = false;
            continue;
        }
        drawing ? cairo_line_to(c.cr, p.x, p.y) : cairo_move_to(c.cr, p.x, p.y);
        drawing = true;
    }
    inkLine(c.cr, width);
}

void dot2(const Ctx& c, const std::array<Section, 5>& s, double h, double az, double r, Rgb col) {
    double vis;
    const V3 p = torsoSurface(s, h, az, &vis);
    if (vis < 0.15) return;
    ellipsePath(c.cr, c.P(p), r * std::sqrt(vis), r);
    paint(c.cr, col, 1.0, 0.5);
}

// A V-shaped opening from the collar down to depthH, showing what is worn underneath.
void vOpening(const Ctx& c, const std::array<Section, 5>& s, double depthH, double width, Rgb col) {
    surfacePoly(c, s, {{4.0, -width}, {4.0, width}, {depthH, 0.0}});
    paint(c.cr, col, 1.5, 0.4);
}

void blazerFront(const Ctx& c, const std::array<Section, 5>& s) {
    vOpening(c, s, 2.3, 0.55, c.look.topColor2);
    surfaceLine(c, s, 3.7, -0.5, 2.3, -0.02), surfaceLine(c, s, 3.7, 0.5, 2.3, 0.02);
    surfaceLine(c, s, 2.3, 0.0, 0.0, 0.0, 1.2);
    for (double h : {1.2, 1.75})
        dot2(c, s, h, 0.1, 1.6, c.look.accentColor);
}

void coatFront(const Ctx& c, const std::array<Section, 5>& s) {
    surfacePoly(c, s, {{4.0, -0.5}, {4.0, 0.5}, {3.3, 0.0}});
    paint(c.cr, c.look.topColor2, 1.5, 0.3);
    for (double h : {1.0, 1.6, 2.2, 2.8})
        for (double az : {-0.32, 0.32})
            dot2(c, s, h, az, 1.7, c.look.accentColor);
    surfaceLine(c, s, 3.2, 0.12, 0.0, 0.12, 1.3);
}

void leatherFront(const Ctx& c, const std::array<Section, 5>& s) {
    vOpening(c, s, 1.2, 0.42, c.look.topColor2);
    surfaceLine(c, s, 3.8, -0.45, 1.2, -0.05), surfaceLine(c, s, 3.8, 0.45, 1.2, 0.05);
    surfaceLine(c, s, 2.4, -0.75, 2.1, -0.45, 1.2);
}

void suitFront(const Ctx& c, const std::array<Section, 5>& s) {
    const Look& l = c.look;
    vOpening(c, s, 2.0, 0.45, l.topColor2);
    if (l.tie) {
        surfacePoly(c, s, {{3.9, -0.07}, {3.9, 0.07}, {2.6, 0.1}, {2.25, 0.0}, {2.6, -0.1}});
        paint(c.cr, l.tieColor, 1.2, 0.5);
    }
    surfaceLine(c, s, 3.8, -0.48, 2.0, -0.02), surfaceLine(c, s, 3.8, 0.48, 2.0, 0.02);
    for (double h : {1.1, 1.6})
        dot2(c, s, h, 0.08, 1.5, shade(l.topColor, -0.4));
}

// A gold chain lying in the open collar of a shirt.
void collarChain(const Ctx& c, const std::array<Section, 5>& s) {
    cairo_t* cr = c.cr;
    cairo_new_path(cr);
    for (int i = 0; i <= 8; ++i) {
        const double az = -0.28 + 0.56 * i / 8.0;
        const V2 p = c.P(torsoSurface(s, 3.75 - 0.45 * std::cos(az * 5.6) * 0.6 - 0.2, az));
        i == 0 ? cairo_move_to(cr, p.x, p.y) : cairo_line_to(cr, p.x, p.y);
    }
    setRgb(cr, hex(0xF2C14E));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void shirtFront(const Ctx& c, const std::array<Section, 5>& s) {
    vOpening(c, s, 2.9, 0.32, c.look.skin);
    surfaceLine(c, s, 2.9, 0.0, 0.3, 0.0, 1.2);
    if (c.look.chain) collarChain(c, s);
}

void hoodieFront(const Ctx& c, const std::array<Section, 5>& s) {
    surfacePoly(c, s, {{1.5, -0.45}, {1.5, 0.45}, {0.7, 0.55}, {0.7, -0.55}});
    paint(c.cr, shade(c.look.topColor, -0.08), 1.3, 0.3);
    surfaceLine(c, s, 3.9, -0.15, 3.0, -0.17, 1.2), surfaceLine(c, s, 3.9, 0.15, 3.0, 0.17, 1.2);
}

void cardiganFront(const Ctx& c, const std::array<Section, 5>& s) {
    vOpening(c, s, 0.3, 0.3, c.look.topColor2);
    for (double h : {1.0, 1.6, 2.2})
        dot2(c, s, h, 0.33, 1.3, shade(c.look.topColor, 0.5));
}

void dressFront(const Ctx& c, const std::array<Section, 5>& s) {
    surfacePoly(c, s, {{4.0, -0.55}, {4.0, 0.55}, {3.35, 0.3}, {3.15, 0.0}, {3.35, -0.3}});
    paint(c.cr, c.look.skin, 1.5, 0.3);
}

// The front of each kind of top: openings, lapels, buttons, ties.
void topFront(const Ctx& c, const std::array<Section, 5>& s) {
    switch (c.look.top) {
    case Top::Blazer:
        return blazerFront(c, s);
    case Top::Coat:
        return coatFront(c, s);
    case Top::Leather:
        return leatherFront(c, s);
    case Top::Suit:
        return suitFront(c, s);
    case Top::Shirt:
        return shirtFront(c, s);
    case Top::Hoodie:
        return hoodieFront(c, s);
    case Top::Cardigan:
        return cardiganFront(c, s);
    case Top::Dress:
    case Top::Gown:
        return dressFront(c, s);
    case Top::Striped:
        return;
    }
}

void nameBadge(const Ctx& c, const std::array<Section, 5>& s) {
    double vis;
    const V3 p = torsoSurface(s, 2.6, -0.45, &vis);
    if (vis <= 0.2) return;
    const V2 q = c.P(p);
    cairo_rectangle(c.cr, q.x - 3.2 * vis, q.y - 2, 6.4 * vis, 4);
    paint(c.cr, hex(0xF4E3A1), 1.0, 0.3);
}

void bowTie(const Ctx& c, const std::array<Section, 5>& s) {
    cairo_t* cr = c.cr;
    double vis;
    const V3 p = torsoSurface(s, 3.75, 0.0, &vis);
    const V2 q = c.P(p);
    cairo_move_to(cr, q.x, q.y);
    cairo_line_to(cr, q.x - 5 * vis, q.y - 3), cairo_line_to(cr, q.x - 5 * vis, q.y + 3);
    cairo_close_path(cr);
    cairo_move_to(cr, q.x, q.y);
    cairo_line_to(cr, q.x + 5 * vis, q.y - 3), cairo_line_to(cr, q.x + 5 * vis, q.y + 3);
    cairo_close_path(cr);
    paint(cr, c.look.tieColor, 1.2, 0.3);
}

// What a look wears over its top at the front: apron, necklace, badge, bow tie.
void wornFront(const Ctx& c, const std::array<Section, 5>& s) {
    const Look& l = c.look;
    if (l.apron) {
        surfacePoly(c, s, {{3.2, -0.5}, {3.2, 0.5}, {1.0, 0.55}, {1.0, -0.55}});
        paint(c.cr, l.apronColor, 1.5, 0.5);
    }
    if (l.necklace) {
        for (int i = 0; i < 9; ++i)
            dot2(c, s, 3.45 - 0.25 * std::cos((i - 4) * 0.35), (i - 4) * 0.09, 1.4, hex(0xF6F1EA));
    }
    if (l.badge) nameBadge(c, s);
    if (l.bowTie) bowTie(c, s);
}

// Stripes all round a striped top, each the visible part of one ring of the torso.
void stripesAround(const Ctx& c, const std::array<Section, 5>& s) {
    cairo_t* cr = c.cr;
    for (double h = 0.9; h < 3.6; h += 0.42) {
        cairo_new_path(cr);
        const std::vector<V2> arc = [&] {
            std::vector<V2> v;
            for (int i = 0; i <= 16; ++i) {
                const double az = -kPi + 2 * kPi * i / 16.0;
                double vis;
                const V3 p = torsoSurface(s, h, az, &vis);
                if (vis > -0.05) v.push_back(c.P(p));
            }
            return v;
        }();
        for (size_t i = 0; i < arc.size(); ++i)
            i == 0 ? cairo_move_to(cr, arc[i].x, arc[i].y) : cairo_line_to(cr, arc[i].x, arc[i].y);
        setRgb(cr, c.look.topColor2);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
    }
}

void frontDetails(const Ctx& c, const std::array<Section, 5>& s, double frontVis) {
    if (frontVis > 0.05) {
        topFront(c, s);
        wornFront(c, s);
    }
    if (c.look.top == Top::Striped) stripesAround(c, s);
}

void backDetails(const Ctx& c, const std::array<Section, 5>& s, double backVis) {
    const Look& l = c.look;
    if (backVis < 0.1) return;
    if (l.apron) { // the apron's bow
        double vis;
        const V3 p = torsoSurface(s, 1.1, kPi, &vis);
        const V2 q = c.P(p);
        ellipsePath(c.cr, q + V2{-4, 0}, 4, 2.6, 0.3);
        ellipsePath(c.cr, q + V2{4, 0}, 4, 2.6, -0.3);
        paint(c.cr, l.apronColor, 1.3, 0.3);
        surfaceLine(c, s, 1.1, kPi - 0.9, 1.1, kPi + 0.9, 1.2);
    }
    if (l.top == Top::Hoodie) {
        surfacePoly(
            c, s,
            {{4.0, kPi - 0.7}, {4.0, kPi + 0.7}, {3.2, kPi + 0.4}, {3.0, kPi}, {3.2, kPi - 0.4}});
        paint(c.cr, shade(l.topColor, -0.1), 1.5, 0.3);
    }
    if (l.top == Top::Coat || l.top == Top::Suit || l.top == Top::Blazer)
        surfaceLine(c, s, 0.0, kPi, 2.6, kPi, 1.2);
    if (l.top == Top::Leather) {
        double vis;
        const V2 q = c.P(torsoSurface(s, 2.3, kPi, &vis));
        ellipsePath(c.cr, q, 6, 4.5);
        paint(c.cr, hex(0xD9A441), 1.2, 0.3);
    }
}

} // namespace

bool hasSkirt(const Look& l) {
    return l.bottom == Bottom::Skirt || l.bottom == Bottom::LongSkirt || l.bottom == Bottom::Gown ||
           l.top == Top::Coat;
}

void drawLeg(const Ctx& c, int i) {
    const Skeleton& k = c.sk;
    const Measures& m = k.m;
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const V2 hip = c.P(k.hip[i]), knee = c.P(k.knee[i]), ankle = c.P(k.ankle[i]);
    // Under a gown or a long skirt the leg is the cloth's colour down to the hem: a knee
    // that a long stride brings past the skirt's outline reads as a fold, not bare skin.
    const bool longSkirt = l.bottom == Bottom::Gown || l.bottom == Bottom::LongSkirt;
    const Rgb upper = drapedSeated(c) || longSkirt ? skirtColor(l) : legColorUpper(l);
    double clothTo = l.bottom == Bottom::Capri ? 0.45 : 2.0; // along the shin, 0 at the knee
    if (longSkirt && !drapedSeated(c) && k.knee[i].y - k.ankle[i].y > 1e-6)
        clothTo = (k.knee[i].y - skirtHem(l, m)) / (k.knee[i].y - k.ankle[i].y);
    // Drawn large, a bare leg narrows at the knee, swells at the calf and ends in a slim
    // ankle; the game's small frames keep the plainer limb, which reads better there.
    const bool bareShin =
        clothTo < 1 || (upper.r == l.skin.r && upper.g == l.skin.g && upper.b == l.skin.b);
    const bool shaped = c.ex.fine && bareShin;
    const double kneeR = shaped ? m.legR1 * 0.84 : m.legR1;
    const double ankleR = shaped ? m.legR2 * 0.62 : m.legR2;
    const double calfR = shaped ? m.legR1 * 1.22 : m.legR1 * 1.1;
    auto legPath = [&] {
        jointedLimbPath(cr, hip, m.legR0, knee, kneeR, ankle, ankleR, shaped ? 0.26 : 0.3, calfR);
    };
    // The whole leg is one outline: no seam or ring at the knee.
    legPath();
    setRgb(cr, upper);
    cairo_fill(cr);
    if (clothTo < 1) { // bare shins under trousers or a skirt that end above the ankle
        const V2 hem = lerp(knee, ankle, std::max(0.0, clothTo)), d = norm(ankle - knee),
                 n = perp(d) * 30.0;
        cairo_save(cr);
        legPath();
        cairo_clip(cr);
        pastHemPath(cr, hem, d);
        paintFlat(cr, l.skin);
        if (l.bottom == Bottom::Capri) {
            cairo_move_to(cr, hem.x + n.x, hem.y + n.y);
            cairo_line_to(cr, hem.x - n.x, hem.y - n.y);
            inkLine(cr, 1.4);
        }
        cairo_restore(cr);
    }
    legPath();
    celShade(cr, 0.8);
    inkLine(cr, kInkWidth);
    if (l.bottom == Bottom::Jeans) { // a seam down the front
        cairo_move_to(cr, mix(hip.x, knee.x, 0.2), mix(hip.y, knee.y, 0.2));
        cairo_line_to(cr, mix(knee.x, ankle.x, 0.8), mix(knee.y, ankle.y, 0.8));
        setRgb(cr, shade(upper, 0.35), 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }

    // The shoe: from the heel under the ankle to the toe.
    const Frame& B = k.body;
    const V2 heel = c.P(k.ankle[i] - B.up * (m.ankleH * 0.45) - B.fwd * (0.012 * m.T));
    const V2 toe = c.P(k.toe[i]);
    // A foot stepping towards the camera is drawn a little larger, one stepping away a
    // little smaller: with the lower place on screen it reads as depth.
    const double nearer = std::clamp((k.ankle[i].z - k.pelvis.z) / (0.08 * m.T), -1.0, 1.0);
    const double facing = std::abs(k.body.fwd.z) > 0.9 ? 1.0 : 0.0; // front and back views
    const double grow = 1 + 0.08 * facing * nearer;
    const double r0 = (l.shoe == Shoe::Boot ? 0.03 : 0.028) * m.T * grow;
    const double r1 = (l.shoe == Shoe::Heel   ? 0.019
                       : l.shoe == Shoe::Boot ? 0.026
                                              : 0.024) *
                      m.T * grow;
    if (l.shoe == Shoe::Boot) {
        capsulePath(cr, lerp(ankle, knee, 0.35), m.legR2 + 1.5, heel, r0);
        paint(cr, l.shoeColor);
    }
    if (c.ex.fine && l.shoe == Shoe::Heel) { // the heel block under a court shoe
        const V2 top = heel + V2{r0 * 0.1, r0 * 0.2};
        cairo_move_to(cr, top.x - r0 * 0.75, top.y);
        cairo_line_to(cr, top.x + r0 * 0.55, top.y);
        cairo_line_to(cr, top.x + r0 * 0.2, top.y + r0 * 1.45);
        cairo_line_to(cr, top.x - r0 * 0.45, top.y + r0 * 1.45);
        cairo_close_path(cr);
        paint(cr, shade(l.shoeColor, -0.25), kInkWidth * 0.8, 0.4);
    }
    capsulePath(cr, heel, r0 * 0.85, toe, r1);
    paint(cr, l.shoeColor);
    if (shaped) { // the instep shows above a low shoe
        const V2 a = lerp(heel, toe, 0.35) + V2{0, -r0 * 0.55};
        const V2 b = lerp(heel, toe, 0.72) + V2{0, -r1 * 0.5};
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, mix(a.x, b.x, 0.3), a.y + r0 * 0.5, mix(a.x, b.x, 0.7), b.y + r1 * 0.5,
                       b.x, b.y);
        inkLine(cr, 0.9, 0.8);
    }
    if (l.shoe == Shoe::Sneaker) { // white sole line
        capsulePath(cr, heel + V2{0, r0 * 0.5}, r0 * 0.4, toe + V2{0, r1 * 0.5}, r1 * 0.4);
        paint(cr, hex(0xF4F4F0), 1.0, 0);
    }
    // A small highlight on the toe cap.
    ellipsePath(cr, lerp(heel, toe, 0.75) + V2{-1.2, -1.2}, r1 * 0.45, r1 * 0.28, -0.5);
    paintFlat(cr, shade(l.shoeColor, 0.55), 0.55);
}

void drawTorso(const Ctx& c) {
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const auto s = torsoSections(c);
    const double frontVis = dot(c.sk.torso.fwd, toCamera());

    cairo_save(cr);
    torsoPath(c, s);
    cairo_path_t* outline = cairo_copy_path(cr);
    paint(cr, l.topColor, 0, 0);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    // Trousers or skirt colour below the belt, on the visible surface.
    const bool twoTone = l.top != Top::Dress && l.top != Top::Gown && l.top != Top::Coat;
    if (twoTone) {
        Section belt = s[0];
        belt.c = lerp(s[0].c, s[1].c, 0.55);
        belt.a = mix(s[0].a, s[1].a, 0.55);
        belt.b = mix(s[0].b, s[1].b, 0.55);
        std::vector<V2> arc = secArc(c, belt, true, 14);
        cairo_new_path(cr);
        cairo_move_to(cr, arc.front().x - 30, arc.front().y);
        for (const V2& p : arc)
            cairo_line_to(cr, p.x, p.y);
        cairo_line_to(cr, arc.back().x + 30, arc.back().y);
        cairo_line_to(cr, arc.back().x + 30, arc.back().y + 80);
        cairo_line_to(cr, arc.front().x - 30, arc.front().y + 80);
        cairo_close_path(cr);
        Rgb lowCol = hasSkirt(l) ? l.bottomColor : legColorUpper(l);
        if (l.top == Top::Dress || l.top == Top::Gown) lowCol = l.topColor;
        paint(cr, lowCol, 0, 0);
        cairo_new_path(cr);
        for (size_t i = 0; i < arc.size(); ++i)
            i == 0 ? cairo_move_to(cr, arc[i].x, arc[i].y) : cairo_line_to(cr, arc[i].x, arc[i].y);
        inkLine(cr, 1.6);
    }
    frontDetails(c, s, frontVis);
    backDetails(c, s, -frontVis);
    cairo_restore(cr);
    // One shadow over the whole torso, whatever colours and details it carries.
    cairo_append_path(cr, outline);
    celShade(cr);
    inkLine(cr, kInkWidth);
    cairo_path_destroy(outline);
}

void drawSkirt(const Ctx& c) {
    const Look& l = c.look;
    const Skeleton& k = c.sk;
    const Measures& m = k.m;
    cairo_t* cr = c.cr;
    const bool coat = l.top == Top::Coat;
    const double hemY = skirtHem(l, m);
    const double wide = coat                            ? 1.12
                        : l.bottom == Bottom::LongSkirt ? 1.45
                        : l.bottom == Bottom::Gown      ? 1.75
                                                        : 1.3;
    const Rgb col = skirtColor(l);

    const Frame& T = k.torso;
    const Frame& B = k.body;
    Section top{T.toWorld({0, m.waistY - m.hipY - 0.01 * m.T, 0}), T.right, T.fwd, m.waistA * 1.06,
                m.waistB * 1.08};
    // The hem hangs under the hips and swings towards the leading knee.
    V3 kneeMid = (k.knee[0] + k.knee[1]) * 0.5;
    V3 hemC = k.pelvis + (kneeMid - k.pelvis) * (drapedSeated(c) ? 0.85 : 0.35);
    hemC.y = hemY + c.pose.hop;
    // Follow-through: the hem trails the stride's speed and swings against the hips' sway.
    hemC = hemC + B.fwd * c.pose.hemSwing - B.right * (0.5 * c.pose.rootX);
    const double spread = len(V3{k.knee[0].x - k.knee[1].x, 0, k.knee[0].z - k.knee[1].z});
    Section hem{hemC, B.right, B.fwd, std::max(m.hipA * wide, spread * 0.5 + m.legR1 * 1.6),
                std::max(m.hipB * wide, spread * 0.4 + m.legR1)};
    if (hemY > k.knee[0].y && hemY > k.knee[1].y) hem.a = std::max(hem.a, m.hipA * 1.15);
    // A hem below the knees goes round the shins where they cross its height, so a long
    // stride never pokes a leg out through the cloth.
    for (int i = 0; i < 2 && !drapedSeated(c); ++i) {
        const V3 kn = k.knee[i], an = k.ankle[i];
        if (hemY >= kn.y || kn.y - an.y < 1e-6) continue;
        const V3 at = lerp(kn, an, std::clamp((kn.y - hemY) / (kn.y - an.y), 0.0, 1.0));
        const V3 d = at - hem.c;
        const double r = mix(m.legR1, m.legR2, 0.5) * 1.4;
        hem.a = std::max(hem.a, std::abs(dot(d, B.right)) + r);
        hem.b = std::max(hem.b, std::abs(dot(d, B.fwd)) + r);
    }
    // Body frames keep 8 rows free under the feet: a hem swinging towards the camera stops
    // short of them, as low as a near sole goes.
    for (int round = 0; round < 8; ++round) {
        double lowest = -1e9;
        for (const V2& p : secArc(c, hem, true, 8))
            lowest = std::max(lowest, p.y - c.origin.y);
        if (lowest <= 7.5) break;
        // Narrow the hem along whichever of its axes points at the camera.
        hem.a *= 1 - 0.1 * std::abs(hem.right.z);
        hem.b *= 1 - 0.1 * std::abs(hem.fwd.z);
    }
    // Body frames are 78 pixels wide: a hem never reaches their edges.
    hem.a = std::min(hem.a, 0.19 * m.T);

    std::vector<V2> topArc = secArc(c, top, true, 12);
    std::vector<V2> hemArc = secArc(c, hem, true, 16);
    std::vector<V2> pts = topArc;
    const V2 rMid = lerp(topArc.back(), hemArc.back(), 0.5) + V2{1.5, 0};
    pts.push_back(rMid);
    for (auto it = hemArc.rbegin(); it != hemArc.rend(); ++it)
        pts.push_back(*it);
    const V2 lMid = lerp(topArc.front(), hemArc.front(), 0.5) + V2{-1.5, 0};
    pts.push_back(lMid);
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); ++i)
        i == 0 ? cairo_move_to(cr, pts[i].x, pts[i].y) : cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    paint(cr, col, 0, 0);

    cairo_save(cr);
    cairo_append_path(cr, outline);
    cairo_clip(cr);
    const double frontVis = dot(B.fwd, toCamera());
    // Folds: short lines up from the hem on the near side.
    for (double f : {0.25, 0.5, 0.75}) {
        const V2 a = hemArc[static_cast<size_t>(f * (hemArc.size() - 1))];
        const V2 b = lerp(a, topArc[static_cast<size_t>(f * (topArc.size() - 1))], 0.45);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        inkLine(cr, 1.1, 0.55);
    }
    if (coat && frontVis > 0.1) { // the coat opens at the front
        const V2 a = c.P(top.c + top.fwd * top.b), b = c.P(hem.c + hem.fwd * hem.b);
        cairo_move_to(cr, a.x, a.y), cairo_line_to(cr, b.x, b.y);
        inkLine(cr, 1.6);
    }
    if (l.apron && frontVis > 0.05) {
        std::vector<V2> ap;
        const double az = 0.6;
        for (int i = 0; i <= 6; ++i) {
            const double t = -az + 2 * az * i / 6.0;
            ap.push_back(
                c.P(top.c + top.right * (top.a * std::sin(t)) + top.fwd * (top.b * std::cos(t))));
        }
        const double hy = mix(top.c.y, hem.c.y, 0.82);
        V3 hc = lerp(top.c, hem.c, 0.82);
        hc.y = hy;
        for (int i = 6; i >= 0; --i) {
            const double t = -az + 2 * az * i / 6.0;
            ap.push_back(c.P(hc + hem.right * (hem.a * 0.9 * std::sin(t)) +
                             hem.fwd * (hem.b * 0.9 * std::cos(t))));
        }
        cairo_new_path(cr);
        for (size_t i = 0; i < ap.size(); ++i)
            i == 0 ? cairo_move_to(cr, ap[i].x, ap[i].y) : cairo_line_to(cr, ap[i].x, ap[i].y);
        cairo_close_path(cr);
        paint(cr, l.apronColor, 1.5, 0.5);
    }
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    celShade(cr);
    inkLine(cr, kInkWidth);
    cairo_path_destroy(outline);
}

void surfaceFrame(cairo_t* cr, V2 o, V2 tx, V2 ty) {
    cairo_matrix_t mtx;
    cairo_matrix_init(&mtx, tx.x, tx.y, ty.x, ty.y, o.x, o.y);
    cairo_set_matrix(cr, &mtx);
}

} // namespace content::chars
