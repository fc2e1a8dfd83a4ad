// The head: a sphere with face, hair, beard and hat regions on its surface. Features
// sit at latitudes and longitudes of the sphere, so eyes narrow and slide as it turns.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

struct HeadGeo {
    const Ctx& c;
    V3 C;
    Frame H;
    double R;
    Frame F; // the face's frame: turned a little less than the skull (see turnedFace)
    V3 dir(double lat, double lon) const {
        return H.right * (std::cos(lat) * std::sin(lon)) + H.up * std::sin(lat) +
               H.fwd * (std::cos(lat) * std::cos(lon));
    }
    V3 at(double lat, double lon, double r = 1.0) const { return C + dir(lat, lon) * (R * r); }
    V2 P(double lat, double lon, double r = 1.0) const { return c.P(at(lat, lon, r)); }
    double vis(double lat, double lon) const { return dot(dir(lat, lon), toCamera()); }
    // Cairo matrix on the tangent plane at (lat, lon): x along the longitude, y down.
    void frame(double lat, double lon, double r = 1.0) const {
        const V3 tx = H.right * std::cos(lon) - H.fwd * std::sin(lon);
        const V3 n = dir(lat, lon);
        const V3 ty = norm(n * std::sin(lat) - H.up);
        const V3 tyo = norm(ty - n * dot(ty, n));
        surfaceFrame(c.cr, P(lat, lon, r), project(tx), project(tyo));
    }
    V2 centre() const { return c.P(C); }
};

// Latitudes of the face's features on the head sphere. The camera looks down on the head,
// which crowds everything under the equator towards the chin: the features sit high so
// that on screen the eyes come a little under the middle of the head and the mouth in the
// middle of the lower face.
constexpr double kEyeLat = 0.24, kBrowLat = 0.5, kNoseLat = 0.04, kMouthLat = -0.17;
constexpr double kCheekLat = -0.02, kEarLat = 0.06;
// The face: a cap of skin on the sphere turned down by kFaceDown degrees from the front,
// kFaceGamma wide; hair covers the rest of the skull.
constexpr double kFaceDown = 6;
inline const double kFaceGamma = deg(67);

bool bigHair(const Look& l) {
    return l.hairStyle == Hair::Long || l.hairStyle == Hair::Bob || l.hairStyle == Hair::Afro ||
           l.hairStyle == Hair::Curly;
}

// The visible part of a spherical cap around unit direction h with angular radius g,
// as seen by the camera: the projected rim ellipse, widened up to the sphere's outline
// where the cap runs over it. A cap turned away shows only the band between its rim and
// the outline (`hole` is then the rim, cut out with the even-odd rule).
struct CapShape {
    std::vector<V2> hull, hole;
};

CapShape capShape(const HeadGeo& g, V3 h, double gamma, double r = 1.0) {
    const double R = g.R * r;
    const V3 base = g.C + h * (R * std::cos(gamma));
    const double rho = R * std::sin(gamma);
    V3 u = cross(h, V3{0, 1, 0});
    if (len(u) < 1e-3) u = cross(h, V3{0, 0, 1});
    u = norm(u);
    const V3 w = cross(h, u);
    const V2 c2 = g.c.P(base);
    const V2 U = project(u * rho), W = project(w * rho);
    const int n = 36;
    CapShape out;
    const double hv = dot(h, toCamera());
    std::vector<V2> rim;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        rim.push_back(c2 + U * std::cos(t) + W * std::sin(t));
    }
    if (hv >= std::sin(gamma) - 1e-3) { // the whole cap faces the camera
        out.hull = rim;
        return out;
    }
    if (hv <= -std::sin(gamma)) return out; // wholly behind the sphere
    V2 dir2 = norm(project(h));
    if (len(dir2) < 1e-6) dir2 = {0, -1};
    const double cu = U.x * dir2.y - U.y * dir2.x, cw = W.x * dir2.y - W.y * dir2.x;
    double t1 = std::atan2(cw, cu);
    const V2 mid = U * std::cos(t1 + kPi / 2) + W * std::sin(t1 + kPi / 2);
    const bool firstFront = (mid.x * dir2.x + mid.y * dir2.y) > 0;
    const double push = 2.5 * R;
    for (int half = 0; half < 2; ++half) {
        const bool front = (half == 0) == firstFront;
        for (int i = 0; i <= n / 2; ++i) {
            const double t = t1 + kPi * half + kPi * i / (n / 2);
            V2 p = c2 + U * std::cos(t) + W * std::sin(t);
            if (front) p = p + dir2 * push;
            out.hull.push_back(p);
        }
    }
    if (hv < 0) out.hole = rim;
    return out;
}

// The rim of a cap where it lies on the camera's side of the sphere: the edge an ink
// line follows. The rest of the rim is behind the head and must not show through it.
void capEdgePath(const HeadGeo& g, V3 h, double gamma) {
    const V3 base = g.C + h * (g.R * std::cos(gamma));
    const double rho = g.R * std::sin(gamma);
    V3 u = cross(h, V3{0, 1, 0});
    if (len(u) < 1e-3) u = cross(h, V3{0, 0, 1});
    u = norm(u);
    const V3 w = cross(h, u);
    const int n = 48;
    bool pen = false;
    cairo_new_path(g.c.cr);
    for (int i = 0; i <= n; ++i) {
        const double t = 2 * kPi * i / n;
        const V3 p = base + u * (rho * std::cos(t)) + w * (rho * std::sin(t));
        if (dot(p - g.C, toCamera()) <= 0) {
            pen = false;
            continue;
        }
        const V2 q = g.c.P(p);
        pen ? cairo_line_to(g.c.cr, q.x, q.y) : cairo_move_to(g.c.cr, q.x, q.y);
        pen = true;
    }
}

// Outline for hats: the widened cap (front-facing use).
std::vector<V2> capOutline(const HeadGeo& g, V3 h, double gamma, double r = 1.0) {
    return capShape(g, h, gamma, r).hull;
}

void polyPath(cairo_t* cr, const std::vector<V2>& p) {
    if (p.empty()) return;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < p.size(); ++i)
        i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

void headDisc(const HeadGeo& g, double r = 1.0) {
    const V2 c = g.centre();
    cairo_new_sub_path(g.c.cr);
    cairo_arc(g.c.cr, c.x, c.y, g.R * r, 0, 2 * kPi);
}

// Where the face begins: the cap of skin on the sphere.
V3 faceDir(const HeadGeo& g, double down) {
    return rotate(g.F.fwd, g.F.right, deg(-down));
}

void drawEar(const HeadGeo& g, int side) {
    const double lon = side == 0 ? -kPi / 2 : kPi / 2;
    g.frame(kEarLat, lon + (side == 0 ? 0.12 : -0.12), 1.0);
    ellipsePath(g.c.cr, {0, 0}, g.R * 0.2, g.R * 0.28);
    cairo_identity_matrix(g.c.cr);
    paint(g.c.cr, g.c.look.skin, 1.6, 0.5);
}

// One eye in the tangent frame (units are world units on the sphere).
void drawEye(const HeadGeo& g, int side, Face f) {
    cairo_t* cr = g.c.cr;
    const Look& l = g.c.look;
    const double lon = side == 0 ? -0.4 : 0.4;
    const double lat = kEyeLat;
    if (g.vis(lat, lon) < 0.12) return;
    const double R = g.R;
    const bool closedHappy = f == Face::Joy || (f == Face::Wink && side == 1);
    const bool closedDown = f == Face::Blink || f == Face::Yawn;
    const bool half = f == Face::Sip;
    g.frame(lat, lon);
    if (closedHappy || closedDown) {
        cairo_new_path(cr);
        if (closedHappy) {
            cairo_move_to(cr, -R * 0.13, R * 0.04);
            cairo_curve_to(cr, -R * 0.06, -R * 0.1, R * 0.06, -R * 0.1, R * 0.13, R * 0.04);
        } else {
            cairo_move_to(cr, -R * 0.13, -R * 0.01);
            cairo_curve_to(cr, -R * 0.06, R * 0.08, R * 0.06, R * 0.08, R * 0.13, -R * 0.01);
        }
        cairo_identity_matrix(cr);
        inkLine(cr, 1.9);
        return;
    }
    const double k = (f == Face::Surprise ? 1.15 : 1.0) * (l.male ? 0.92 : 1.0);
    const double rx = R * 0.125 * k, ry = R * 0.16 * k;
    // White of the eye, a coloured iris looking a little down, the pupil and a glint.
    ellipsePath(cr, {0, 0}, rx, ry);
    cairo_identity_matrix(cr);
    paint(cr, hex(0xFFFFFF), 1.3, 0);
    g.frame(lat, lon);
    ellipsePath(cr, {side == 0 ? rx * 0.12 : -rx * 0.12, ry * 0.18}, rx * 0.72, ry * 0.74);
    cairo_identity_matrix(cr);
    paintFlat(cr, l.eyes);
    g.frame(lat, lon);
    ellipsePath(cr, {side == 0 ? rx * 0.12 : -rx * 0.12, ry * 0.22}, rx * 0.38, ry * 0.4);
    cairo_identity_matrix(cr);
    paintFlat(cr, mixRgb(l.eyes, kInk, 0.8));
    g.frame(lat, lon);
    ellipsePath(cr, {-rx * 0.2, -ry * 0.12}, rx * 0.26, ry * 0.22);
    cairo_identity_matrix(cr);
    paintFlat(cr, hex(0xFFFFFF), 0.95);
    // Upper lid line.
    g.frame(lat, lon);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 0);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1.0, kPi * 1.08, kPi * 1.92);
    cairo_restore(cr);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.8);
    if (half || f == Face::Angry || f == Face::Focus) { // heavy lid over the top of the eye
        g.frame(lat, lon);
        const double tilt = f == Face::Angry ? (side == 0 ? 0.55 : -0.55) * R * 0.18 : 0;
        cairo_move_to(cr, -rx * 1.4, -ry * 1.5);
        cairo_line_to(cr, rx * 1.4, -ry * 1.5);
        cairo_line_to(cr, rx * 1.4, -ry * (half ? 0.05 : 0.35) - tilt);
        cairo_line_to(cr, -rx * 1.4, -ry * (half ? 0.05 : 0.35) + tilt);
        cairo_close_path(cr);
        cairo_identity_matrix(cr);
        paintFlat(cr, l.skin);
        g.frame(lat, lon);
        cairo_move_to(cr, -rx * 1.2, -ry * (half ? 0.05 : 0.35) + tilt);
        cairo_line_to(cr, rx * 1.2, -ry * (half ? 0.05 : 0.35) - tilt);
        cairo_identity_matrix(cr);
        inkLine(cr, 1.5);
    }
    if (l.lashes) {
        g.frame(lat, lon);
        const double s = side == 0 ? -1 : 1;
        cairo_move_to(cr, s * rx * 0.8, -ry * 0.7);
        cairo_line_to(cr, s * rx * 1.5, -ry * 1.05);
        cairo_identity_matrix(cr);
        inkLine(cr, 1.3);
    }
}

void drawBrow(const HeadGeo& g, int side, Face f) {
    const double lon = side == 0 ? -0.4 : 0.4;
    const double lat = kBrowLat + (f == Face::Surprise || f == Face::Joy ? 0.06 : 0.0);
    if (g.vis(lat, lon) < 0.15) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const double s = side == 0 ? -1 : 1;
    double inner = -R * 0.025, outer = R * 0.01;
    if (g.c.look.stern) inner = R * 0.05, outer = -R * 0.02; // drawn together and down
    if (f == Face::Angry) inner = R * 0.09, outer = -R * 0.05;
    if (f == Face::Focus) inner = R * 0.04;
    if (f == Face::Yawn || f == Face::Sip) inner = -R * 0.03, outer = R * 0.02;
    g.frame(lat, lon);
    cairo_move_to(cr, -s * R * 0.12, inner);
    cairo_curve_to(cr, -s * R * 0.02, -R * 0.04 + inner * 0.5, s * R * 0.07, -R * 0.04,
                   s * R * 0.14, outer);
    cairo_identity_matrix(cr);
    setRgb(cr, mixRgb(g.c.look.hair, kInk, 0.35));
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The mouth, drawn in the tangent frame of the lower face (x across, y down; R the head's
// radius). Its lines are a warm dark red instead of ink, and open mouths show teeth and a
// tongue, so that even a few pixels read as a mouth and not as a dark spot.
void drawMouth(const HeadGeo& g, Face f, double phase) {
    const double lat = kMouthLat;
    if (g.vis(lat, 0) < 0.1) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Rgb lip = mixRgb(hex(0x8A2A36), kInk, 0.3);
    auto stroke = [&](double w) {
        cairo_identity_matrix(cr);
        setRgb(cr, lip);
        cairo_set_line_width(cr, w);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
    // A Bezier segment with its points given in head radii.
    auto curve = [&](V2 c1, V2 c2, V2 b) {
        cairo_curve_to(cr, c1.x * R, c1.y * R, c2.x * R, c2.y * R, b.x * R, b.y * R);
    };
    // An open mouth: `shape` adds its outline; it is filled dark with a row of teeth
    // along the top (down to `teethY`) and a tongue at `tongueY`, then lined.
    auto open = [&](auto shape, double teethY, double tongueY) {
        g.frame(lat, 0);
        shape();
        cairo_identity_matrix(cr);
        cairo_path_t* path = cairo_copy_path(cr);
        setRgb(cr, hex(0x5E1A26));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_append_path(cr, path);
        cairo_clip(cr);
        if (teethY > -1) {
            g.frame(lat, 0);
            cairo_rectangle(cr, -R, -R, 2 * R, R * (1 + teethY));
            cairo_identity_matrix(cr);
            paintFlat(cr, hex(0xFFFDF8));
        }
        g.frame(lat, 0);
        ellipsePath(cr, {0, R * tongueY}, R * 0.14, R * 0.09);
        cairo_identity_matrix(cr);
        paintFlat(cr, hex(0xE46F7C));
        cairo_restore(cr);
        cairo_append_path(cr, path);
        stroke(1.2);
        cairo_path_destroy(path);
    };
    auto oval = [&](double rx, double ry, double y) {
        return [=, &cr] { ellipsePath(cr, {0, R * y}, R * rx, R * ry); };
    };
    switch (f) {
    case Face::Joy: // a wide open laugh
        open(
            [&] {
                cairo_move_to(cr, -0.25 * R, -0.05 * R);
                curve({-0.1, 0.0}, {0.1, 0.0}, {0.25, -0.05});
                curve({0.18, 0.3}, {-0.18, 0.3}, {-0.25, -0.05});
                cairo_close_path(cr);
            },
            0.02, 0.2);
        break;
    case Face::Smile:
    case Face::Wink: // an open smile
        open(
            [&] {
                cairo_move_to(cr, -0.2 * R, -0.04 * R);
                curve({-0.08, 0.0}, {0.08, 0.0}, {0.2, -0.04});
                curve({0.13, 0.21}, {-0.13, 0.21}, {-0.2, -0.04});
                cairo_close_path(cr);
            },
            0.02, 0.15);
        break;
    case Face::Angry: // a frown with clenched teeth
        open(
            [&] {
                cairo_move_to(cr, -0.2 * R, 0.09 * R);
                curve({-0.12, -0.08}, {0.12, -0.08}, {0.2, 0.09});
                curve({0.08, 0.04}, {-0.08, 0.04}, {-0.2, 0.09});
                cairo_close_path(cr);
            },
            0.03, 0.3);
        break;
    case Face::Yawn:
        open(oval(0.13, 0.2, 0.05), -2, 0.17);
        break;
    case Face::Surprise:
        open(oval(0.08, 0.11, 0.03), -2, 0.1);
        break;
    case Face::Sip: // lips rounded to a cup's rim
        open(oval(0.06, 0.05, 0.0), -2, 0.1);
        break;
    case Face::Chew: {
        const double bulge = 0.03 + 0.05 * (0.5 + 0.5 * std::sin(phase * 2 * kPi * 3));
        g.frame(lat, 0);
        cairo_move_to(cr, -0.15 * R, 0.0);
        curve({-0.05, bulge}, {0.05, -bulge}, {0.15, 0.0});
        stroke(1.5);
        break;
    }
    case Face::Focus: // pressed lips, a little to one side
        g.frame(lat, 0);
        cairo_move_to(cr, -0.12 * R, 0.01 * R);
        curve({-0.04, 0.02}, {0.05, 0.0}, {0.13, -0.02});
        stroke(1.5);
        break;
    case Face::Blink:
    case Face::Neutral: // a closed, content smile; pursed, the corners down, when stern
        g.frame(lat, 0);
        if (g.c.look.stern) {
            cairo_move_to(cr, -0.14 * R, 0.04 * R);
            curve({-0.06, -0.02}, {0.06, -0.02}, {0.14, 0.04});
        } else {
            cairo_move_to(cr, -0.18 * R, -0.02 * R);
            curve({-0.08, 0.08}, {0.08, 0.08}, {0.18, -0.02});
        }
        stroke(1.6);
        break;
    }
    cairo_identity_matrix(cr);
}

void drawNose(const HeadGeo& g) {
    const double lat = kNoseLat;
    if (g.vis(lat, 0) < -0.1) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    // A small button nose: a soft shadow under a light tip, and one ink curve.
    g.frame(lat, 0, 1.05);
    ellipsePath(cr, {0, R * 0.02}, R * 0.085, R * 0.06);
    cairo_identity_matrix(cr);
    paintFlat(cr, shade(g.c.look.skin, -0.14), 0.8);
    g.frame(lat, 0, 1.06);
    cairo_move_to(cr, -R * 0.07, R * 0.03);
    cairo_curve_to(cr, -R * 0.03, R * 0.09, R * 0.03, R * 0.09, R * 0.07, R * 0.03);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.3, 0.8);
    g.frame(lat, 0, 1.07);
    ellipsePath(cr, {-R * 0.025, -R * 0.02}, R * 0.03, R * 0.022);
    cairo_identity_matrix(cr);
    paintFlat(cr, hex(0xFFFFFF), 0.55);
}

void drawBeard(const HeadGeo& g) {
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const Rgb col = l.hair;
    if (l.beard == Beard::Full) {
        // Sideburns down the jaw to a rounded chin: the cheeks and the mouth stay bare, so
        // the beard frames the face instead of masking it.
        auto top = [](double lon) { return -0.32 + 0.36 * std::pow(std::abs(lon) / 1.5, 1.6); };
        std::vector<V2> pts;
        for (int i = 0; i <= 12; ++i) {
            const double lon = -1.5 + 3.0 * i / 12;
            if (g.vis(-0.3, lon) > -0.15) pts.push_back(g.P(top(lon), lon, 1.02));
        }
        for (int i = 12; i >= 0; --i) {
            const double lon = -1.5 + 3.0 * i / 12;
            if (g.vis(-0.3, lon) > -0.15) pts.push_back(g.P(-1.0, lon * 0.75, 1.12));
        }
        if (pts.size() > 3) {
            smoothPath(cr, pts);
            paint(cr, col, 1.6, 0.8);
            // A few strands of lighter hair give it texture.
            for (double lon : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
                if (g.vis(-0.5, lon) < 0.15) continue;
                const V2 a = g.P(top(lon) - 0.12, lon, 1.03),
                         b = g.P(top(lon) - 0.36, lon * 0.9, 1.06);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
            setRgb(cr, shade(col, 0.3), 0.8);
            cairo_set_line_width(cr, 1.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    if (l.beard == Beard::Goatee && g.vis(-0.5, 0) > 0.05) {
        g.frame(kMouthLat - 0.32, 0, 1.03);
        ellipsePath(cr, {0, 0}, R * 0.14, R * 0.17);
        cairo_identity_matrix(cr);
        paint(cr, col, 1.5, 0.5);
    }
    if ((l.beard != Beard::None) && g.vis(kMouthLat, 0) > 0.0) { // the moustache
        g.frame(kMouthLat + 0.1, 0, 1.05);
        cairo_move_to(cr, 0, -R * 0.05);
        cairo_curve_to(cr, -R * 0.12, -R * 0.12, -R * 0.3, -R * 0.05, -R * 0.34, R * 0.08);
        cairo_curve_to(cr, -R * 0.2, R * 0.04, -R * 0.1, R * 0.06, 0, R * 0.03);
        cairo_curve_to(cr, R * 0.1, R * 0.06, R * 0.2, R * 0.04, R * 0.34, R * 0.08);
        cairo_curve_to(cr, R * 0.3, -R * 0.05, R * 0.12, -R * 0.12, 0, -R * 0.05);
        cairo_close_path(cr);
        cairo_identity_matrix(cr);
        paint(cr, col, 1.4, 0.4);
    }
}

void drawGlasses(const HeadGeo& g) {
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    std::vector<V2> centres;
    for (int side = 0; side < 2; ++side) {
        const double lon = side == 0 ? -0.4 : 0.4;
        if (g.vis(kEyeLat + 0.04, lon) < 0.08) continue;
        g.frame(kEyeLat + 0.04, lon, 1.04);
        if (l.sunglasses) {
            cairo_move_to(cr, -R * 0.2, -R * 0.12);
            cairo_line_to(cr, R * 0.2, -R * 0.12);
            cairo_curve_to(cr, R * 0.2, R * 0.1, R * 0.1, R * 0.16, 0, R * 0.14);
            cairo_curve_to(cr, -R * 0.15, R * 0.14, -R * 0.2, R * 0.08, -R * 0.2, -R * 0.12);
            cairo_close_path(cr);
        } else {
            ellipsePath(cr, {0, 0}, R * 0.19, R * 0.17);
        }
        cairo_identity_matrix(cr);
        if (l.sunglasses) {
            paint(cr, hex(0x1E2430), 1.5, 1.2);
        } else {
            setRgb(cr, hex(0xFFFFFF), 0.25);
            cairo_fill_preserve(cr);
            setRgb(cr, l.glassesColor);
            cairo_set_line_width(cr, 1.7);
            cairo_stroke(cr);
        }
        centres.push_back(g.P(kEyeLat - 0.04, lon * 0.45, 1.05));
    }
    if (g.vis(kEyeLat - 0.04, 0) > 0.1) {
        const V2 a = g.P(kEyeLat, -0.2, 1.06), b = g.P(kEyeLat, 0.2, 1.06);
        cairo_move_to(cr, a.x, a.y), cairo_line_to(cr, b.x, b.y);
        setRgb(cr, l.sunglasses ? hex(0x1E2430) : l.glassesColor);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

// Hair over the skull: the sphere minus the face cap.
void drawHairCap(const HeadGeo& g, Rgb col, bool pattern) {
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    if (l.hairStyle == Hair::Bald && !pattern) {
        // A horseshoe of hair low on the back of the head.
        cairo_save(cr);
        headDisc(g);
        cairo_clip(cr);
        const CapShape back = capShape(g, rotate(-g.H.fwd, g.H.right, deg(-25)), deg(62));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        polyPath(cr, back.hull);
        polyPath(cr, back.hole);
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
    const CapShape face = capShape(g, faceDir(g, down), gamma);
    // Hair cut short or pulled up leaves the nape and the jaw below the ears bare: seen
    // from behind or in profile, the hair ends above the neck instead of covering the
    // whole disc down to the chin.
    const bool nape = !pattern && (l.hairStyle == Hair::Short || l.hairStyle == Hair::Slick ||
                                   l.hairStyle == Hair::Pompadour || l.hairStyle == Hair::Bun ||
                                   l.hairStyle == Hair::Updo || l.hairStyle == Hair::Ponytail);
    const V3 napeDir = rotate(-g.H.up, g.H.right, deg(-25));
    const double kNapeGamma = deg(54);
    const CapShape napeCap = nape ? capShape(g, napeDir, kNapeGamma) : CapShape{};
    auto facePath = [&] {
        polyPath(cr, face.hull);
        polyPath(cr, face.hole);
    };
    auto napePath = [&] {
        polyPath(cr, napeCap.hull);
        polyPath(cr, napeCap.hole);
    };
    cairo_save(cr);
    headDisc(g);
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
    } else { // shine: a light arc on the upper left
        const V2 c = g.centre();
        cairo_new_path(cr);
        cairo_arc(cr, c.x, c.y, g.R * 0.72, deg(200), deg(250));
        setRgb(cr, shade(col, 0.45), 0.7);
        cairo_set_line_width(cr, g.R * 0.13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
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

void hairBall(const HeadGeo& g, V3 centre, double r, Rgb col) {
    ellipsePath(g.c.cr, g.c.P(centre), r, r);
    paint(g.c.cr, col, kInkWidth, 1.0);
}

// An open line through the points (band of a cap or a hat, the headphones' band).
void linePath(cairo_t* cr, const std::vector<V2>& p) {
    cairo_new_path(cr);
    for (size_t i = 0; i < p.size(); ++i)
        i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
}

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
    const CapShape face = capShape(g, faceDir(g, kFaceDown), kFaceGamma);
    auto massPath = [&] { ellipsePath(cr, c, R * 1.1, R * 1.07); };
    auto facePath = [&] {
        polyPath(cr, face.hull);
        polyPath(cr, face.hole);
    };
    cairo_save(cr);
    const V2 hc = g.centre();
    // Down to the ears: the part of a sphere a little larger than the head above a plane
    // under the ears, so the mass ends along the head's own tilt in every view.
    HeadGeo big = g;
    big.R = R * 1.2;
    polyPath(cr, capShape(big, g.H.up, deg(94)).hull);
    cairo_clip(cr);
    cairo_push_group(cr);
    massPath();
    paint(cr, col, 0, 1.0);
    const V2 shineC = hc + V2{-R * 0.1, -R * 0.05};
    cairo_new_path(cr);
    cairo_arc(cr, shineC.x, shineC.y, R * 0.78, deg(205), deg(250));
    setRgb(cr, shade(col, 0.4), 0.7);
    cairo_set_line_width(cr, R * 0.14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    facePath();
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Ink: the mass's outline outside the face, the hairline inside the mass.
    cairo_save(cr);
    facePath();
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
// forehead and a wavy tail that swings behind the head as she walks, a little after her
// steps (fxPhase is the walk's phase).
void ponytailVolume(const HeadGeo& g, bool before) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    if (!before) hairMass(g);
    const V3 root = g.at(0.55, kPi, 1.02);
    if ((depthOf(root) < depthOf(g.C)) == before) {
        const double ph = g.c.pose.fxPhase - 0.12;
        const double swing = std::sin(ph * 2 * kPi) * 0.32 * R;
        const double bounce = std::cos(ph * 4 * kPi) * 0.08 * R;
        const V3 tip =
            root - g.H.fwd * (R * 0.38) - V3{0, R * 1.45 + bounce, 0} + g.H.right * swing;
        const V3 mid = lerp(root, tip, 0.45) - g.H.fwd * (R * 0.2) + g.H.right * (swing * 0.3);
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
    if (!before && g.vis(0.8, 0) > -0.2) fringeLocks(g, kSideFringe);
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
    {
        const V2 a = g.c.P(g.at(0.92, 0.25, 1.29) + g.H.fwd * (R * 0.08));
        const V2 m = g.P(0.7, 0.38, 1.12), e = g.P(0.5, 0.3, 1.04);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, m.x, m.y, m.x, m.y, e.x, e.y);
        setRgb(cr, kInk);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke_preserve(cr);
        setRgb(cr, col);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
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

// A style or hat with nothing standing out of the head (bald, slicked hair, no hat).
void noLayer(const HeadGeo&, bool) {}

using LayerPainter = void (*)(const HeadGeo& g, bool before);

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

void drawHairVolumes(const HeadGeo& g, bool before) {
    kHairVolumes[static_cast<std::size_t>(g.c.look.hairStyle)](g, before);
}

// Hats, one painter per kind; like the hair volumes, each draws its layer behind the head
// (before == true) or over it.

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
    const V3 baseC = g.C + H.up * (R * 0.45);
    std::vector<V2> brim;
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * kPi * i / 32;
        brim.push_back(
            g.c.P(baseC + H.right * (std::cos(a) * R * 1.32) + H.fwd * (std::sin(a) * R * 1.25)));
    }
    polyPath(cr, brim);
    paint(cr, shade(l.hatColor, -0.1), 1.8, 0.6);
    HeadGeo dome = g;
    dome.C = baseC - H.up * (R * 0.35);
    dome.R = R * 1.0;
    cairo_save(cr);
    headDisc(dome);
    cairo_clip(cr);
    polyPath(cr, capOutline(dome, H.up, deg(68)));
    paint(cr, l.hatColor, 0, 1.0);
    cairo_restore(cr);
    cairo_save(cr);
    polyPath(cr, capOutline(dome, H.up, deg(68)));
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
    const V3 over = rotate(H.up, H.right, deg(28));   // the band's top, tilted back
    const V3 front = rotate(H.fwd, H.right, deg(28)); // towards its front edge
    std::vector<V2> band, frill;
    for (int i = 0; i <= 32; ++i) {
        const double a = -kPi * 0.5 + kPi * i / 32;
        const V3 d = H.right * std::sin(a) + over * std::cos(a);
        const V3 f = norm(d * std::cos(0.24) + front * std::sin(0.24));
        if (dot(d, toCamera()) > 0.0) band.push_back(g.c.P(g.C + d * (R * 1.04)));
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
    const std::vector<V2> capPts = capOutline(dome, rotate(H.up, H.right, deg(10)), deg(62));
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

// The face turns a little less than the skull, as cartoon faces do: a head in profile
// still shows both the eye and the cheek.
Frame turnedFace(const Frame& head) {
    const double ang = std::atan2(-head.fwd.x, head.fwd.z);
    const double a = std::abs(ang);
    const double keep = a < deg(100) ? 1.0 : a > deg(135) ? 0.0 : (deg(135) - a) / deg(35);
    const double turn = 0.3 * ang * keep;
    const V3 up{0, 1, 0};
    Frame f = head;
    f.fwd = rotate(head.fwd, up, turn);
    f.right = rotate(head.right, up, turn);
    f.up = rotate(head.up, up, turn);
    return f;
}

HeadGeo headGeo(const Ctx& c) {
    return {c, c.sk.headC, c.sk.head, c.sk.m.headR, turnedFace(c.sk.head)};
}

} // namespace

bool hairBehindBody(const Ctx& c) {
    const Look& l = c.look;
    if (l.hairStyle != Hair::Long) return false;
    return dot(c.sk.head.fwd, toCamera()) > -0.2;
}

void drawHairBehind(const Ctx& c) {
    drawHairVolumes(headGeo(c), true);
}

void drawHead(const Ctx& c) {
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const HeadGeo g = headGeo(c);
    HeadGeo face = g;
    face.H = g.F;
    const Face f = c.ex.face;

    // Neck under the head.
    capsulePath(cr, c.P(k.shoulderBase), k.m.headR * 0.3, c.P(k.neck), k.m.headR * 0.3);
    paint(cr, shade(l.skin, -0.08), 1.6, 0.3);

    if (!(l.hairStyle == Hair::Long && hairBehindBody(c))) drawHairVolumes(g, true);
    drawHat(g, true);
    drawHeadphones(g, true);
    const bool ears = !bigHair(l) && !l.headphones;
    for (int side = 0; side < 2; ++side)
        if (ears && face.vis(0, side == 0 ? -kPi / 2 : kPi / 2) < 0.3) drawEar(face, side);

    headDisc(g);
    paint(cr, l.skin, 0, 1.0);
    if (f == Face::Angry) { // flushed with anger
        headDisc(g);
        cairo_pattern_t* p = cairo_pattern_create_radial(
            g.centre().x, g.centre().y + g.R * 0.3, 0, g.centre().x, g.centre().y + g.R * 0.3, g.R);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.2, 0.15, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.2, 0.15, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    if (l.blush || f == Face::Joy) {
        for (int side = 0; side < 2; ++side) {
            const double lon = side == 0 ? -0.62 : 0.62;
            if (g.vis(kCheekLat, lon) < 0.15) continue;
            g.frame(kCheekLat, lon);
            ellipsePath(cr, {0, 0}, g.R * 0.16, g.R * 0.09);
            cairo_identity_matrix(cr);
            paintFlat(cr, hex(0xF08A8A), 0.45);
        }
    }
    drawBeard(face);
    drawHairCap(face, l.hat == Hat::Bandana ? l.hatColor : l.hair, l.hat == Hat::Bandana);
    for (int side = 0; side < 2; ++side)
        if (ears && face.vis(0, side == 0 ? -kPi / 2 : kPi / 2) >= 0.3) drawEar(face, side);
    for (int side = 0; side < 2; ++side) {
        drawEye(face, side, f);
        drawBrow(face, side, f);
    }
    drawNose(face);
    drawMouth(face, f, c.pose.fxPhase);
    if (l.beard == Beard::Full || l.beard == Beard::Moustache) {
        // the moustache sits over the mouth's upper edge: drawn by drawBeard already
    }
    if (l.glasses || l.sunglasses) drawGlasses(face);
    if (l.hairStyle == Hair::Afro) { // the afro is the outline above the face
        cairo_save(cr);
        const V2 c0 = g.centre();
        cairo_rectangle(cr, c0.x - 2 * g.R, c0.y + 0.1 * g.R, 4 * g.R, 2 * g.R);
        cairo_clip(cr);
        headDisc(g);
        inkLine(cr, kInkWidth);
        cairo_restore(cr);
    } else {
        headDisc(g);
        inkLine(cr, kInkWidth);
    }
    if (l.earrings) {
        for (int side = 0; side < 2; ++side) {
            const double lon = side == 0 ? -kPi / 2 : kPi / 2;
            if (g.vis(kEarLat - 0.3, lon) < -0.2) continue;
            ellipsePath(cr, g.P(kEarLat - 0.36, lon * 0.93, 1.0) + V2{0, g.R * 0.12}, g.R * 0.1,
                        g.R * 0.1);
            paint(cr, l.accentColor, 1.2, 0.6);
        }
    }
    drawHairVolumes(g, false);
    drawHat(g, false);
    drawHeadphones(g, false);
}

} // namespace content::chars
