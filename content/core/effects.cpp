/*
 * Implements pixel effects and path helpers on top of cairo. blur copies each byte channel of the
 * surface into floats, runs three horizontal-then-vertical box passes, writes the bytes back and
 * clamps colour to alpha; it flushes before reading and marks the surface dirty after writing so
 * cairo sees the change. The colour and gradient helpers unpack 0xRRGGBB into cairo's 0..1
 * components, and crop and mirrored paint a source into a new Canvas.
 */
#include "content/core/effects.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/core/canvas.h"

namespace content {
namespace {

// One box pass of a channel array along rows (stride 1) or columns (stride w).
void boxPass(std::vector<float>& v, std::vector<float>& tmp, int len, int count, int step,
             int lineStep, int r) {
    // A running sum over a window of 2r + 1 samples; samples past either end of the line count as
    // zero, so edges fade towards transparent.
    const float norm = 1.0f / float(2 * r + 1);
    for (int line = 0; line < count; ++line) {
        float* base = v.data() + std::size_t(line) * lineStep;
        float acc = 0;
        auto at = [&](int i) { return (i < 0 || i >= len) ? 0.0f : base[std::size_t(i) * step]; };
        // Primes the sum with the window centred on sample 0.
        for (int i = -r; i <= r; ++i)
            acc += at(i);
        for (int i = 0; i < len; ++i) {
            tmp[i] = acc * norm;
            // Slides the window by adding the entering sample and dropping the leaving one;
            // results go to tmp because writing in place would change samples the window still
            // needs.
            acc += at(i + r + 1) - at(i - r);
        }
        for (int i = 0; i < len; ++i)
            base[std::size_t(i) * step] = tmp[i];
    }
}

} // namespace

void blur(Canvas& canvas, int radius) {
    if (radius <= 0) return;
    cairo_surface_t* s = canvas.surface();
    cairo_surface_flush(s);
    const int w = canvas.width(), h = canvas.height();
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The radius is halved: radius 6 gives r = 3, a 7-sample window, and radius 1 still gives r =
    // 1.
    const int r = std::max(1, radius / 2);
    // tmp holds one row or one column at a time, so it is sized to the longer side.
    std::vector<float> ch(std::size_t(w) * h), tmp(std::max(w, h));
    for (int c = 0; c < 4; ++c) {
        // Byte c of every 4-byte pixel, alpha included, is blurred the same way.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ch[std::size_t(y) * w + x] = data[y * stride + x * 4 + c];
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(ch, tmp, w, h, 1, w, r);
            boxPass(ch, tmp, h, w, w, 1, r);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                data[y * stride + x * 4 + c] = static_cast<unsigned char>(
                    std::clamp(std::lround(ch[std::size_t(y) * w + x]), 0L, 255L));
    }
    // Keep premultiplied colour within alpha.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = data + y * stride + x * 4;
            for (int c = 0; c < 3; ++c)
                p[c] = std::min(p[c], p[3]);
        }
    cairo_surface_mark_dirty(s);
}

void setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, uint32_t from,
                                uint32_t to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    // Two opaque stops, at 0 and at 1.
    for (const auto& [at, rgb] : {std::pair{0.0, from}, {1.0, to}})
        cairo_pattern_add_color_stop_rgb(p, at, ((rgb >> 16) & 0xFF) / 255.0,
                                         ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    return p;
}

cairo_pattern_t* verticalGradient(double y0, double y1, uint32_t top, uint32_t bottom,
                                  double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, ((top >> 16) & 0xFF) / 255.0,
                                      ((top >> 8) & 0xFF) / 255.0, (top & 0xFF) / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, ((bottom >> 16) & 0xFF) / 255.0,
                                      ((bottom >> 8) & 0xFF) / 255.0, (bottom & 0xFF) / 255.0,
                                      alpha);
    return p;
}

void setVerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom,
                         double alpha) {
    cairo_pattern_t* p = verticalGradient(y0, y1, top, bottom, alpha);
    cairo_set_source(cr, p);
    // cairo_set_source keeps its own reference, so the source stays valid after this destroy.
    cairo_pattern_destroy(p);
}

void fillGradientOutline(cairo_t* cr, cairo_pattern_t* gradient, uint32_t outline, double width) {
    cairo_set_source(cr, gradient);
    // The source holds its own reference, so the caller's pattern is released here.
    cairo_pattern_destroy(gradient);
    cairo_fill_preserve(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

uint32_t mixColor(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    // Shifts 0, 8 and 16 cover blue, green and red; the top byte stays zero. Mixing 0x000000 and
    // 0xFF0000 at 0.5 gives 127.5, rounded to 128, so 0x800000.
    for (int s = 0; s <= 16; s += 8) {
        const double ca = (a >> s) & 0xFF, cb = (b >> s) & 0xFF;
        out |= uint32_t(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L)) << s;
    }
    return out;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the smaller side: w = 10, h = 4, r = 5 gives r = 2, a pill
    // shape.
    r = std::min({r, w / 2, h / 2});
    // A new sub-path keeps the first arc from being joined by a line to the current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate outer and inner radius, pi / points apart, the first pointing
        // straight up plus the rotation; five points give ten vertices 36 degrees apart.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

} // namespace content

namespace content {

Canvas crop(const Canvas& src, int x, int y, int w, int h) {
    Canvas out(w, h);
    // The negative offset puts the source's (x, y) at the origin; any part outside the source
    // stays transparent.
    cairo_set_source_surface(out.cr(), src.surface(), -x, -y);
    cairo_paint(out.cr());
    return out;
}

Canvas mirrored(const Canvas& src) {
    Canvas out(src.width(), src.height());
    cairo_t* cr = out.cr();
    // Translating then flipping x maps source x to width - x.
    cairo_translate(cr, src.width(), 0);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    cairo_paint(cr);
    // The returned canvas's context is left untransformed for later drawing.
    cairo_identity_matrix(cr);
    return out;
}

} // namespace content
