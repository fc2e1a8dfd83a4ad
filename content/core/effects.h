#pragma once
// Pixel effects cairo lacks: blur (soft shadows and glows) and colour helpers.
#include <cairo.h>

#include <cstdint>

#include "content/core/canvas.h"

namespace content {

class Canvas;

// Gaussian-like blur (three box passes) of every channel of the canvas, radius in pixels.
void blur(Canvas& canvas, int radius);

// A colour as 0xRRGGBB with an alpha, set as the cairo source.
void setColor(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
// A vertical linear gradient from top colour to bottom colour between y0 and y1.
void setVerticalGradient(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom,
                         double alpha = 1.0);
// The same gradient as a pattern the caller owns.
cairo_pattern_t* verticalGradient(double y0, double y1, uint32_t top, uint32_t bottom,
                                  double alpha = 1.0);
// A linear gradient from colour `from` at (x0, y0) to colour `to` at (x1, y1).
cairo_pattern_t* linearGradient(double x0, double y0, double x1, double y1, uint32_t from,
                                uint32_t to);
// Fills the current path with a gradient (the call takes the pattern and frees it), then
// strokes the same path in a flat outline colour of the given width.
void fillGradientOutline(cairo_t* cr, cairo_pattern_t* gradient, uint32_t outline, double width);
// Mix of two colours, t = 0 gives a, t = 1 gives b.
uint32_t mixColor(uint32_t a, uint32_t b, double t);

// A rounded rectangle path.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A star path with n points centred at (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0.0);

} // namespace content

namespace content {
// A copy of the rectangle (x, y, w, h) of a canvas.
Canvas crop(const Canvas& src, int x, int y, int w, int h);
// A copy mirrored left-right.
Canvas mirrored(const Canvas& src);
} // namespace content
