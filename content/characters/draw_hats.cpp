// Hats and headphones, one painter per kind; like the hair volumes, each draws its layer
// behind the head (before == true) or over it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "content/characters/head_geo.h"

namespace content::chars::head {
namespace {

// A hat band: the circle of radius r round the head's up axis at `centre`, only where
// it faces the camera (the far half is behind the crown).
void visibleBandPath(const HeadGeo& g, V3 centre, double r) {
    cairo_t* cr = g.c.cr;
    cairo_new_path(cr);
    bool pen = false;
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * kPi * i / 48;
        const V3 out = g.H.right * std::cos(a) + g.H.fwd * std::sin(a);
        if (dot(out, toCamera()) <= 0.05) {
            pen = false;
            continue;
        }
        const V2 q = g.c.P(centre + out * r);
        pen ? cairo_line_to(cr, q.x, q.y) : cairo_move_to(cr, q.x, q.y);
        pen = true;
    }
}

void doormanCap(const HeadGeo& g, bool before) {
    if (before) return;
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Frame& H = g.H;
    const V3 baseC = g.C + H.up * (R * 0.5);
    const V3 topC = g.C + H.up * (R * 1.02) - H.fwd * (R * 0.04);
    auto ring = [&](V3 c, double r, int n, double a0, double a1) {
        std::vector<V2> v;
        for (int i = 0; i <= n; ++i) {
            const double a = a0 + (a1 - a0) * i / n;
            v.push_back(g.c.P(c + H.right * (std::cos(a) * r) + H.fwd * (std::sin(a) * r)));
        }
        return v;
    };
    // Band and crown as one solid, then the top.
    std::vector<V2> solid = ring(baseC, R * 0.93, 24, 0, 2 * kPi);
    std::vector<V2> top = ring(topC, R * 1.08, 24, 0, 2 * kPi);
    cairo_save(cr);
    for (int i = 0; i < 24; ++i) {
        cairo_move_to(cr, solid[i].x, solid[i].y);
        cairo_line_to(cr, solid[i + 1].x, solid[i + 1].y);
        cairo_line_to(cr, top[i + 1].x, top[i + 1].y);
        cairo_line_to(cr, top[i].x, top[i].y);
        cairo_close_path(cr);
    }
    setRgb(cr, l.hatColor);
    cairo_fill(cr);
    cairo_restore(cr);
    // Outline of the side silhouette.
    polyPath(cr, top);
    paint(cr, shade(l.hatColor, 0.12), 1.8, 0.8);
    // The gold band and the visor at the front.
    // The gold band round the crown, on the side facing the camera.
    visibleBandPath(g, baseC + H.up * (R * 0.12), R * 0.97);
    setRgb(cr, l.hatColor2);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    if (dot(H.fwd, toCamera()) > -0.3) {
        // A short glossy peak in a dark shade of the cap: from above it shades the brow
        // without reading as hair, and in profile it stays a small peak.
        std::vector<V2> visor = ring(baseC, R * 0.93, 10, 0.18 * kPi, 0.82 * kPi);
        std::vector<V2> outer =
            ring(baseC - H.up * (R * 0.04), R * 1.16, 10, 0.22 * kPi, 0.78 * kPi);
        std::reverse(outer.begin(), outer.end());
        visor.insert(visor.end(), outer.begin(), outer.end());
        const Rgb peak = mixRgb(l.hatColor, kInk, 0.55);
        polyPath(cr, visor);
        paint(cr, peak, 1.5, 0.8);
        linePath(cr, ring(baseC - H.up * (R * 0.02), R * 1.06, 8, 0.35 * kPi, 0.55 * kPi));
        setRgb(cr, shade(peak, 0.55), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    const V3 badge = baseC + H.fwd * (R * 0.95) + H.up * (R * 0.3);
    if (dot(H.fwd, toCamera()) > 0.2) {
        ellipsePath(cr, g.c.P(badge), R * 0.12, R * 0.12);
        paint(cr, l.hatColor2, 1.1, 0.5);
    }
}

void bandana(const HeadGeo& g, bool before) {
    if (!before) return; // the cloth on the head is the hair cap's pattern
    const V3 knot = g.at(0.05, kPi, 1.05);
    if (depthOf(knot) >= depthOf(g.C)) return;
    const double R = g.R;
    const V2 k = g.c.P(knot);
    ellipsePath(g.c.cr, k + V2{-R * 0.25, R * 0.35}, R * 0.14, R * 0.3, 0.4);
    ellipsePath(g.c.cr, k + V2{R * 0.2, R * 0.4}, R * 0.13, R * 0.32, -0.3);
    paint(g.c.cr, g.c.look.hatColor, 1.6, 0.5);
}

void bowler(const HeadGeo& g, bool before) {
    if (before) return;
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Frame& H = g.H;
    // The hat sits high enough, and its brim curls up at the front, for the eyes to show
    // under it through the camera's downward look.
    const V3 baseC = g.C + H.up * (R * 0.55);
    std::vector<V2> brim;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * kPi * i / 32;
        const double front = std::max(0.0, std::sin(a));
        brim.push_back(g.c.P(baseC + H.right * (std::cos(a) * R * 1.3) +
                             H.fwd * (std::sin(a) * R * 1.12) + H.up * (front * R * 0.14)));
    }
    polyPath(cr, brim);
    paint(cr, shade(l.hatColor, -0.1), 1.8, 0.6);
    HeadGeo dome = g;
    dome.C = baseC - H.up * (R * 0.42); // a low crown keeps the hat inside the frames
    dome.R = R * 1.0;
    cairo_save(cr);
    headDisc(dome);
    cairo_clip(cr);
    polyPath(cr, capShape(dome, H.up, deg(68)));
    paint(cr, l.hatColor, 0, 1.0);
    cairo_restore(cr);
    cairo_save(cr);
    polyPath(cr, capShape(dome, H.up, deg(68)));
    cairo_clip(cr);
    headDisc(dome);
    inkLine(cr, kInkWidth);
    cairo_restore(cr);
    visibleBandPath(g, baseC + H.up * (R * 0.1), R * 0.96);
    setRgb(cr, l.hatColor2);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void beret(const HeadGeo& g, bool before) {
    if (before) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const V2 c = g.c.P(g.C + g.H.up * (R * 0.82) + g.H.right * (R * 0.18));
    ellipsePath(cr, c, R * 1.12, R * 0.55, -0.15);
    paint(cr, g.c.look.hatColor, kInkWidth, 1.0);
    ellipsePath(cr, c + V2{0, -R * 0.55}, R * 0.1, R * 0.12);
    paint(cr, g.c.look.hatColor, 1.4, 0.4);
}

// The maid's frilled headband: a white band over the crown from ear to ear, a little
// behind the hairline, with a frill along its front edge. Only the half of the sphere
// facing the camera is drawn, so it reads as a band over the hair in every view: an arc
// over the head from the front and behind, a band from the crown to the ear in profile.
void maidFrill(const HeadGeo& g, bool before) {
    if (before) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Frame& H = g.H;
    // The band's top tilts back. Seen from behind it sits further back, across the hair
    // inside the head's outline: along the outline it read as a halo.
    const double tilt = dot(H.fwd, toCamera()) < -0.3 ? 58 : 28;
    const V3 over = rotate(H.up, H.right, deg(tilt));
    const V3 front = rotate(H.fwd, H.right, deg(tilt)); // towards its front edge
    std::vector<V2> band, frill;
    for (int i = 0; i <= 32; ++i) {
        const double a = -kPi * 0.5 + kPi * i / 32;
        const V3 d = H.right * std::sin(a) + over * std::cos(a);
        const V3 f = norm(d * std::cos(0.24) + front * std::sin(0.24));
        if (dot(d, toCamera()) > 0.0)
            band.push_back(g.c.P(g.C + d * (R * (tilt > 30 ? 1.0 : 1.04))));
        if (i % 2 == 0 && dot(f, toCamera()) > 0.05) frill.push_back(g.c.P(g.C + f * (R * 1.05)));
    }
    if (band.size() < 2) return;
    const Rgb white = hex(0xFBFAF6);
    for (V2 p : frill) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, R * 0.1, 0, 2 * kPi);
    }
    paint(cr, white, 1.3, 0.3);
    linePath(cr, band);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, R * 0.2 + 2.6);
    cairo_stroke_preserve(cr);
    setRgb(cr, white);
    cairo_set_line_width(cr, R * 0.2);
    cairo_stroke(cr);
}

void backCap(const HeadGeo& g, bool before) {
    if (before) return;
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Frame& H = g.H;
    HeadGeo dome = g;
    dome.R = R * 1.04;
    const std::vector<V2> capPts = capShape(dome, rotate(H.up, H.right, deg(10)), deg(62));
    cairo_save(cr);
    headDisc(dome);
    cairo_clip(cr);
    polyPath(cr, capPts);
    paint(cr, l.hatColor, 0, 1.0);
    polyPath(cr, capPts);
    inkLine(cr, 1.8);
    cairo_restore(cr);
    const V3 back = g.C - H.fwd * (R * 0.85) + H.up * (R * 0.35);
    if (depthOf(back) <= depthOf(g.C) - R * 0.5) return;
    // The visor turned backwards: its outer edge, then its inner edge back again.
    std::vector<V2> visor;
    const auto edge = [&](int i, double r1, double r2) {
        const double a = kPi * 1.15 + kPi * 0.7 * i / 10;
        visor.push_back(g.c.P(g.C + H.up * (R * 0.35) + H.right * (std::cos(a) * R * r1) +
                              H.fwd * (std::sin(a) * R * r2)));
    };
    for (int i = 0; i <= 10; ++i)
        edge(i, 1.3, 1.35);
    for (int i = 10; i >= 0; --i)
        edge(i, 0.9, 0.9);
    polyPath(cr, visor);
    paint(cr, l.hatColor2, 1.5, 0.6);
}

constexpr LayerPainter kHats[] = {
    noLayer,    // None
    doormanCap, // DoormanCap
    bandana,    // Bandana
    bowler,     // Bowler
    beret,      // Beret
    maidFrill,  // MaidFrill
    backCap,    // BackCap
};
static_assert(std::size(kHats) == static_cast<std::size_t>(Hat::BackCap) + 1);
} // namespace

void drawHat(const HeadGeo& g, bool before) {
    kHats[static_cast<std::size_t>(g.c.look.hat)](g, before);
}

void drawHeadphones(const HeadGeo& g, bool before) {
    const Look& l = g.c.look;
    if (!l.headphones) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    for (int side = 0; side < 2; ++side) {
        const double lon = side == 0 ? -kPi / 2 : kPi / 2;
        const bool back = g.vis(0, lon) < 0.0;
        if (back != before) continue;
        g.frame(-0.05, lon, 1.12);
        ellipsePath(cr, {0, 0}, R * 0.33, R * 0.4);
        cairo_identity_matrix(cr);
        paint(cr, l.headphonesColor, kInkWidth, 1.0);
        g.frame(-0.05, lon, 1.2);
        ellipsePath(cr, {0, 0}, R * 0.18, R * 0.24);
        cairo_identity_matrix(cr);
        paint(cr, shade(l.headphonesColor, -0.3), 1.2, 0.3);
    }
    if (!before) { // the band over the top
        std::vector<V2> band;
        for (int i = 0; i <= 20; ++i) {
            const double a = -kPi / 2 + kPi * i / 20;
            const V3 d = g.H.right * std::sin(a) + g.H.up * std::cos(a);
            band.push_back(g.c.P(g.C + d * (R * 1.13)));
        }
        linePath(cr, band);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 5.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setRgb(cr, shade(l.headphonesColor, -0.2));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

} // namespace content::chars::head
