// The head's geometry: caps of the sphere seen by the camera and the paths built on them.
#include "content/characters/head_geo.h"

#include <cstddef>

namespace content::chars::head {
namespace {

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

} // namespace

bool bigHair(const Look& l) {
    return l.hairStyle == Hair::Long || l.hairStyle == Hair::Bob || l.hairStyle == Hair::Afro ||
           l.hairStyle == Hair::Curly;
}

CapShape capShape(const HeadGeo& g, V3 h, double gamma, double r) {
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

std::vector<V2> capOutline(const HeadGeo& g, V3 h, double gamma, double r) {
    return capShape(g, h, gamma, r).hull;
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
    return {c, c.sk.headC, c.sk.head, c.sk.m.headR, turnedFace(c.sk.head)};
}

} // namespace content::chars::head
