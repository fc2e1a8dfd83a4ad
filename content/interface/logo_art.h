#pragma once
// The logo's drawn pieces, shared by the logo and the desktop icons: a bellflower on its
// arching stem, a leaf and the golden service bell, each placed at (x, y) with its size;
// and the whole logo, the one the title page, the menus and the map show.
#include <cairo.h>

#include "content/core/canvas.h"

namespace content {

void flower(cairo_t* cr, double x, double y, double size, double angle);
void leaf(cairo_t* cr, double x, double y, double len, double angle);
void serviceBell(cairo_t* cr, double x, double y, double r);

// The logo (560 x 280): the name in golden letters over a red ribbon with "Inn",
// bellflowers at its ends and the service bell.
Canvas logoArt();

} // namespace content
