#pragma once
// Canvas: an ARGB32 cairo image surface and a cairo context drawing on it.
// Pixels are premultiplied (cairo's layout); the image writers un-premultiply.
#include <cairo.h>

#include <cstdint>

namespace content {

class Canvas {
public:
    // A transparent canvas of w x h pixels (both at least 1).
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Premultiplied 0xAARRGGBB of one pixel (flushes pending drawing first).
    uint32_t pixel(int x, int y) const;
    // Straight (not premultiplied) channels of one pixel.
    void rgba(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const;
    // Everything back to transparent.
    void clear();
    // Copies another canvas onto this one at (x, y), alpha-blended.
    void paste(const Canvas& src, double x, double y);

private:
    void release();
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace content
