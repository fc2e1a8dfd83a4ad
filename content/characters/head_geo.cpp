// The head's geometry: caps of the sphere seen by the camera and the paths built on them.
#include "content/characters/head_geo.h"

#include <algorithm>
#include <cstddef>

namespace content::chars::head {
namespace {

// The face turns a little less than the skull, as cartoon faces do: a head in profile
// still shows both the eye and the cheek.
// The face turns a little less than the skull, as cartoon faces do: a three-quarter view
// shows more of the face. Near a profile it follows the skull again, so that the nose and
// the chin make the outline on the side it faces. Faces turned away do not turn.
struct FaceTurn {
    Frame frame;
    double side;
};

FaceTurn turnedFace(const Frame& head) {
    const double ang = std::atan2(-head.fwd.x, head.fwd.z);
    const double a = std::abs(ang);
    const double keep = a < deg(100) ? 1.0 : a > deg(135) ? 0.0 : (deg(135) - a) / deg(35);
    const double k = mix(0.3, 0.13, clamp01((a - deg(45)) / deg(45)));
    const double turn = k * ang * keep;
    const V3 up{0, 1, 0};
    Frame f = head;
    f.fwd = rotate(head.fwd, up, turn);
    f.right = rotate(head.right, up, turn);
    f.up = rotate(head.up, up, turn);
    return {f, std::sin(std::min(a, kPi / 2)) * keep};
}

// Polar coordinates round the head's centre on the canvas.
struct Polar {
    double angle, radius;
};

Polar polarOf(V2 p, V2 c) {
    return {std::atan2(p.y - c.y, p.x - c.x), len(p - c)};
}

V2 fromPolar(V2 c, double angle, double radius) {
    return c + V2{std::cos(angle), std::sin(angle)} * radius;
}

// The profile's points round the centre, their angles unwrapped so that they run on
// without a jump; a profile seen too nearly face on (passing near the centre) has none.
std::vector<Polar> profilePolar(const HeadGeo& face) {
    std::vector<Polar> out;
    if (face.side < 0.3) return out;
    const V2 c = face.centre();
    for (const ProfilePoint& p : kProfile) {
        Polar q = polarOf(face.P(p.lat, 0, 1 + (p.r - 1) * face.side), c);
        if (!out.empty()) {
            while (q.angle - out.back().angle > kPi)
                q.angle -= 2 * kPi;
            while (q.angle - out.back().angle < -kPi)
                q.angle += 2 * kPi;
        }
        if (q.radius < face.R * 0.3) return {};
        out.push_back(q);
    }
    return out;
}

} // namespace

void headOutlinePath(const HeadGeo& face) {
    cairo_t* cr = face.c.cr;
    const std::vector<Polar> prof = profilePolar(face);
    if (prof.size() < 2) {
        headDisc(face);
        return;
    }
    const V2 c = face.centre();
    const double R = face.R;
    const double step = deg(4);
    std::vector<V2> pts;
    // Down the profile, never inside the disc: between two points the outline follows the
    // circle or the profile's segment, whichever is further out.
    for (size_t i = 0; i + 1 < prof.size(); ++i) {
        const Polar a = prof[i], b = prof[i + 1];
        const int n = std::max(1, static_cast<int>(std::abs(b.angle - a.angle) / step));
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(k) / n;
            pts.push_back(
                fromPolar(c, mix(a.angle, b.angle, t), std::max(R, mix(a.radius, b.radius, t))));
        }
    }
    // Then round the back of the head to the top of the profile.
    const double a0 = prof.back().angle, span = prof.back().angle - prof.front().angle;
    const double back = (span >= 0 ? 1 : -1) * (2 * kPi - std::abs(span));
    const int n = std::max(2, static_cast<int>(std::abs(back) / step));
    for (int k = 0; k < n; ++k)
        pts.push_back(
            fromPolar(c, a0 + back * k / n, std::max(R, k == 0 ? prof.back().radius : R)));
    polyPath(cr, pts);
}

bool bigHair(const Look& l) {
    return l.hairStyle == Hair::Long || l.hairStyle == Hair::Bob || l.hairStyle == Hair::Afro ||
           l.hairStyle == Hair::Curly;
}

std::vector<V2> capShape(const HeadGeo& g, V3 h, double gamma, double r) {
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
    std::vector<V2> out;
    const double hv = dot(h, toCamera());
    if (hv >= std::sin(gamma) - 1e-3) { // the whole cap faces the camera: its rim
        for (int i = 0; i < n; ++i) {
            const double t = 2 * kPi * i / n;
            out.push_back(c2 + U * std::cos(t) + W * std::sin(t));
        }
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
    // The half of the rim on the side the cap turns to, pushed out past the outline, then
    // the other half as it is. A cap turned away shows only the band between its near
    // half and the outline, built from the same points coming back: a hole cut out of
    // the hull along the rim would leave an anti-aliased seam where their edges meet.
    const double tFront = t1 + (firstFront ? 0 : kPi);
    const auto rimAt = [&](int i, double shift) {
        const double t = tFront + kPi * i / (n / 2);
        return c2 + U * std::cos(t) + W * std::sin(t) + dir2 * shift;
    };
    for (int i = 0; i <= n / 2; ++i)
        out.push_back(rimAt(i, push));
    for (int i = 0; i <= n / 2; ++i)
        out.push_back(hv >= 0 ? rimAt(n / 2 + i, 0) : rimAt(n / 2 - i, 0));
    return out;
}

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

void polyPath(cairo_t* cr, const std::vector<V2>& p) {
    if (p.empty()) return;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < p.size(); ++i)
        i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
    cairo_close_path(cr);
}

void headDisc(const HeadGeo& g, double r) {
    const V2 c = g.centre();
    cairo_new_sub_path(g.c.cr);
    cairo_arc(g.c.cr, c.x, c.y, g.R * r, 0, 2 * kPi);
}

V3 faceDir(const HeadGeo& g, double down) {
    return rotate(g.F.fwd, g.F.right, deg(-down));
}

void hairBall(const HeadGeo& g, V3 centre, double r, Rgb col) {
    ellipsePath(g.c.cr, g.c.P(centre), r, r);
    paint(g.c.cr, col, kInkWidth, 1.0);
}

void linePath(cairo_t* cr, const std::vector<V2>& p) {
    cairo_new_path(cr);
    for (size_t i = 0; i < p.size(); ++i)
        i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
}

void noLayer(const HeadGeo&, bool) {}

HeadGeo headGeo(const Ctx& c) {
    const FaceTurn t = turnedFace(c.sk.head);
    return {c, c.sk.headC, c.sk.head, c.sk.m.headR, t.frame, t.side};
}

} // namespace content::chars::head
