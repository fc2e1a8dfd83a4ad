#include "content/characters/draw_style.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::chars {

namespace {
thread_local double tInkScale = 1.0;
} // namespace

InkScale::InkScale(double factor) : saved_(tInkScale) {
    tInkScale = saved_ * factor;
}

InkScale::~InkScale() {
    tInkScale = saved_;
}

double inkScaleFor(double scale) {
    return scale > 1.3 ? 1.3 / scale : 1.0;
}

Rgb shade(Rgb c, double k) {
    if (k >= 0) return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k};
    return {c.r * (1 + k), c.g * (1 + k), c.b * (1 + k)};
}

Rgb mixRgb(Rgb a, Rgb b, double t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)};
}

void setRgb(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void celShade(cairo_t* cr, double strength) {
    if (strength <= 0) return;
    cairo_save(cr);
    cairo_identity_matrix(cr); // the path and the shifts below are in pixels
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double size = std::min(x1 - x0, y1 - y0);
    if (size < 2.5) {
        cairo_restore(cr);
        return;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_clip(cr);
    // Light from the upper left: the shadow is the part of the shape that the shape moved
    // towards the light does not cover; the rim light is what the shape moved away from
    // the light leaves uncovered.
    const V2 dir{0.55, 0.83};
    const double d = std::clamp(size * 0.28, 1.0, 5.5) * std::min(1.0, 0.4 + strength * 0.6);
    auto remainder = [&](V2 shift, Rgb tint, double alpha) {
        cairo_push_group(cr);
        setRgb(cr, tint);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_translate(cr, shift.x, shift.y);
        cairo_append_path(cr, path);
        cairo_fill(cr);
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    };
    remainder(dir * -d, kShadowTint, 0.4);
    if (size > 5) remainder(dir * 1.1, hex(0xFFFFFF), 0.3);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_restore(cr); // the path stays: it is not part of the saved state
    cairo_path_destroy(path);
}

void paint(cairo_t* cr, Rgb base, double ink, double shading) {
    setRgb(cr, base);
    cairo_fill_preserve(cr);
    celShade(cr, shading);
    if (ink > 0) {
        setRgb(cr, kInk);
        cairo_set_line_width(cr, ink * tInkScale);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void paintFlat(cairo_t* cr, Rgb c, double alpha) {
    setRgb(cr, c, alpha);
    cairo_fill(cr);
}

void inkLine(cairo_t* cr, double width, double alpha) {
    setRgb(cr, kInk, alpha);
    cairo_set_line_width(cr, width * tInkScale);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void ellipsePath(cairo_t* cr, V2 c, double rx, double ry, double angle) {
    if (rx < 0.05 || ry < 0.05) return;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void capsulePath(cairo_t* cr, V2 a, double ra, V2 b, double rb) {
    const V2 d = b - a;
    const double l = len(d);
    if (l < std::abs(ra - rb) + 0.01) { // one circle holds the other
        ellipsePath(cr, ra > rb ? a : b, std::max(ra, rb), std::max(ra, rb));
        return;
    }
    const double base = std::atan2(d.y, d.x);
    const double phi = std::acos(std::clamp((ra - rb) / l, -1.0, 1.0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, a.x, a.y, ra, base + phi, base + 2 * kPi - phi);
    cairo_arc(cr, b.x, b.y, rb, base - phi, base + phi);
    cairo_close_path(cr);
}

void shapedLimbPath(cairo_t* cr, V2 a, double ra, V2 b, double rb, double tm, double rm) {
    const double l = len(b - a);
    if (l < 1.0) {
        capsulePath(cr, a, ra, b, rb);
        return;
    }
    const V2 d = (b - a) * (1.0 / l), n = perp(d);
    std::vector<V2> pts;
    // Round end at a, down one side, round end at b, up the other side.
    for (int i = 0; i <= 6; ++i) {
        const double ang = kPi / 2 + kPi * i / 6;
        pts.push_back(a + d * (std::cos(ang) * ra) + n * (std::sin(ang) * ra));
    }
    const double ts[] = {tm * 0.5, tm, (1 + tm) * 0.5};
    auto radius = [&](double t) {
        return t < tm ? mix(ra, rm, std::sin(t / tm * kPi / 2))
                      : mix(rm, rb, 1 - std::cos((t - tm) / (1 - tm) * kPi / 2));
    };
    for (double t : ts)
        pts.push_back(a + d * (t * l) - n * radius(t));
    for (int i = 0; i <= 6; ++i) {
        const double ang = -kPi / 2 + kPi * i / 6;
        pts.push_back(b + d * (std::cos(ang) * rb) + n * (std::sin(ang) * rb));
    }
    for (int i = 2; i >= 0; --i)
        pts.push_back(a + d * (ts[i] * l) + n * radius(ts[i]));
    smoothPath(cr, pts);
}

void jointedLimbPath(cairo_t* cr, V2 a, double ra, V2 b, double rb, V2 c, double rc, double tm,
                     double rm) {
    const double l1 = len(b - a), l2 = len(c - b);
    if (l1 < 1.0 || l2 < 1.0) {
        shapedLimbPath(cr, a, ra, c, rc, 0.5, std::max(ra, rc));
        return;
    }
    const V2 d1 = (b - a) * (1.0 / l1), d2 = (c - b) * (1.0 / l2);
    const V2 n1 = perp(d1), n2 = perp(d2);
    // Radius along the lower segment: from the joint to a muscle at tm, then to the end.
    auto lower = [&](double t) {
        return t < tm ? mix(rb, rm, std::sin(t / tm * kPi / 2))
                      : mix(rm, rc, 1 - std::cos((t - tm) / (1 - tm) * kPi / 2));
    };
    // The bend turns towards +n (cross > 0) or -n: that side is the joint's inside.
    const double turn = d1.x * d2.y - d1.y * d2.x;
    const double bend = std::acos(std::clamp(d1.x * d2.x + d1.y * d2.y, -1.0, 1.0));
    // On the inside the two edges meet in a corner this far from the joint along each bone;
    // edge points nearer the joint than that would fold back over it.
    const double corner = rb * std::tan(std::min(bend, 2.6) / 2);
    std::vector<V2> side[2]; // edges on the -n side and the +n side, from a to c
    for (int e = 0; e < 2; ++e) {
        const double sg = e == 0 ? -1 : 1;
        const bool inside = (turn > 0) == (sg > 0) && bend > 0.05;
        for (double t : {0.0, 0.3, 0.6, 0.85}) {
            if (inside && (1 - t) * l1 < corner) continue;
            side[e].push_back(a + d1 * (t * l1) + n1 * (sg * mix(ra, rb, t)));
        }
        if (inside) {
            const V2 bis = norm(n1 + n2);
            side[e].push_back(b + bis * (sg * std::min(rb / std::cos(bend / 2), rb * 2.5)));
        } else {
            // Round the outside of the joint from one bone's edge to the other's.
            const double a0 = std::atan2(n1.y * sg, n1.x * sg);
            double a1 = std::atan2(n2.y * sg, n2.x * sg);
            while (a1 - a0 > kPi)
                a1 -= 2 * kPi;
            while (a1 - a0 < -kPi)
                a1 += 2 * kPi;
            for (int i = 0; i <= 2; ++i) {
                const double ang = mix(a0, a1, i / 2.0);
                side[e].push_back(b + V2{std::cos(ang), std::sin(ang)} * rb);
            }
        }
        for (double t : {0.15, tm, (1 + tm) * 0.5, 1.0}) {
            if (inside && t * l2 < corner) continue;
            side[e].push_back(b + d2 * (t * l2) + n2 * (sg * lower(t)));
        }
    }
    std::vector<V2> pts;
    // Round end at a (from the +n edge to the -n edge behind a), down the -n edge, round
    // end at c, back up the +n edge.
    for (int i = 1; i < 6; ++i) {
        const double ang = kPi / 2 + kPi * i / 6;
        pts.push_back(a + d1 * (std::cos(ang) * ra) + n1 * (std::sin(ang) * ra));
    }
    pts.insert(pts.end(), side[0].begin(), side[0].end());
    for (int i = 1; i < 6; ++i) {
        const double ang = -kPi / 2 + kPi * i / 6;
        pts.push_back(c + d2 * (std::cos(ang) * rc) + n2 * (std::sin(ang) * rc));
    }
    pts.insert(pts.end(), side[1].rbegin(), side[1].rend());
    smoothPath(cr, pts);
}

void pastHemPath(cairo_t* cr, V2 hem, V2 d) {
    const V2 n = perp(d) * 30.0, far = d * 80.0;
    cairo_move_to(cr, hem.x + n.x, hem.y + n.y);
    cairo_line_to(cr, hem.x - n.x, hem.y - n.y);
    cairo_line_to(cr, hem.x - n.x + far.x, hem.y - n.y + far.y);
    cairo_line_to(cr, hem.x + n.x + far.x, hem.y + n.y + far.y);
    cairo_close_path(cr);
}

void smoothPath(cairo_t* cr, const std::vector<V2>& p, bool closed) {
    const int n = static_cast<int>(p.size());
    if (n < 2) return;
    auto pt = [&](int i) {
        if (closed) return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        const V2 p0 = pt(i - 1), p1 = pt(i), p2 = pt(i + 1), p3 = pt(i + 2);
        const V2 c1 = p1 + (p2 - p0) * (1.0 / 6.0);
        const V2 c2 = p2 - (p3 - p1) * (1.0 / 6.0);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void outerContour(cairo_surface_t* s, double radius) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            alpha[y * w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    const int r = static_cast<int>(std::ceil(radius));
    struct Tap {
        int dx, dy;
        double wgt;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const double wgt = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            if (wgt > 0) taps.push_back({dx, dy, wgt});
        }
    // Only the drawn area (and a rim of `radius` around it) can change.
    int bx0 = w, by0 = h, bx1 = -1, by1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha[y * w + x])
                bx0 = std::min(bx0, x), bx1 = std::max(bx1, x), by0 = std::min(by0, y),
                by1 = std::max(by1, y);
    if (bx1 < 0) return;
    bx0 = std::max(0, bx0 - r), by0 = std::max(0, by0 - r);
    bx1 = std::min(w - 1, bx1 + r), by1 = std::min(h - 1, by1 + r);
    const uint32_t ir = static_cast<uint32_t>(kInk.r * 255),
                   ig = static_cast<uint32_t>(kInk.g * 255),
                   ib = static_cast<uint32_t>(kInk.b * 255);
    for (int y = by0; y <= by1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = bx0; x <= bx1; ++x) {
            const uint32_t a = alpha[y * w + x];
            if (a == 255) continue;
            double best = 0;
            for (const Tap& t : taps) {
                const int xx = x + t.dx, yy = y + t.dy;
                if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                best = std::max(best, alpha[yy * w + xx] * t.wgt);
            }
            if (best <= a) continue;
            // Ink under the existing pixel: result = src + ink * (1 - src alpha).
            const double ia = best / 255.0 * (1.0 - a / 255.0);
            const uint32_t p = row[x];
            const uint32_t na = std::min<uint32_t>(255, a + static_cast<uint32_t>(ia * 255 + 0.5));
            const uint32_t nr =
                std::min<uint32_t>(255, ((p >> 16) & 0xFF) + static_cast<uint32_t>(ir * ia + 0.5));
            const uint32_t ng =
                std::min<uint32_t>(255, ((p >> 8) & 0xFF) + static_cast<uint32_t>(ig * ia + 0.5));
            const uint32_t nb =
                std::min<uint32_t>(255, (p & 0xFF) + static_cast<uint32_t>(ib * ia + 0.5));
            row[x] = (na << 24) | (nr << 16) | (ng << 8) | nb;
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace content::chars
