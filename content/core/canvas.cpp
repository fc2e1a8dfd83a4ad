/*
 * Owns one ARGB32 cairo image surface and the context that draws on it, and frees both on
 * destruction or move-assignment. Pixel reads flush pending drawing before touching memory, and
 * rgba turns cairo's premultiplied words back into straight channels.
 */
#include "content/core/canvas.h"

#include <algorithm>
#include <utility>

namespace content {

// Sizes below 1 are raised to 1, so a 0 x 5 request gives a 1 x 5 surface.
Canvas::Canvas(int w, int h) : width_(std::max(w, 1)), height_(std::max(h, 1)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
}

Canvas::~Canvas() {
    release();
}

// The source is left with null handles, so its own release does nothing.
Canvas::Canvas(Canvas&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_), height_(other.height_) {}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

void Canvas::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

// Coordinates outside the canvas give 0, a fully transparent pixel.
uint32_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
}

void Canvas::rgba(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
    const uint32_t p = pixel(x, y);
    a = static_cast<uint8_t>(p >> 24);
    // Rounded division undoes premultiplication: a red of 64 at alpha 128 gives (64*255 + 64) /
    // 128 = 128; zero alpha gives all-zero channels.
    auto un = [&](uint32_t c) -> uint8_t {
        if (a == 0) return 0;
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
    };
    r = un((p >> 16) & 0xFF);
    g = un((p >> 8) & 0xFF);
    b = un(p & 0xFF);
}

void Canvas::clear() {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::paste(const Canvas& src, double x, double y) {
    cairo_save(cr_);
    cairo_set_source_surface(cr_, src.surface(), x, y);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

} // namespace content
