#pragma once
// The logo's drawn pieces, shared by the logo and the desktop icons: a bellflower on its
// arching stem, a leaf and the golden service bell, each placed at (x, y) with its size.
#include <cairo.h>

namespace content {

void flower(cairo_t* cr, double x, double y, double size, double angle);
void leaf(cairo_t* cr, double x, double y, double len, double angle);
void serviceBell(cairo_t* cr, double x, double y, double r);

} // namespace content
