#pragma once
// Floor surfaces seen through the hotel's camera (a square of floor shows 0.47 times as
// tall as it is wide), and the light that makes them read as a ground plane: the
// contact shadow where the floor meets a wall and a soft pool of light in the middle.
#include <cairo.h>

#include <string>

#include "content/hotel/draw_kit.h"

namespace content::hotel {

// A field of irregular flagstones filling (x0, y0)-(x1, y1): courses of stones of
// varied length, each a shade of `stone` with a lit back edge and a darker front edge,
// set in `grout`.
void flagstoneField(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb stone, Rgb grout,
                    const std::string& seed);
// A chequer of square tiles `tile` pixels wide (their depth foreshortened), two close
// tones with a fine grout line, filling (x0, y0)-(x1, y1).
void checkerField(cairo_t* cr, double x0, double y0, double x1, double y1, double tile, Rgb a,
                  Rgb b, Rgb grout);
// Herringbone parquet: boards `board` pixels long in shades of `wood`.
void herringboneField(cairo_t* cr, double x0, double y0, double x1, double y1, double board,
                      Rgb wood, const std::string& seed);
// The soft shadow a wall casts on the floor along its foot at y, from x0 to x1, `depth`
// pixels deep.
void wallFootShadow(cairo_t* cr, double x0, double x1, double y, double depth, double alpha);
// A warm, soft pool of light (additive-looking cream) centred at (cx, cy).
void lightPool(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A glossy floor's sheen: pale diagonal streaks over (x0, y0)-(x1, y1).
void floorSheen(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha);
// A woven runner or rug seen from above: a border, an inner line and a field, with
// fringes on the short sides when `fringe`.
void rug(cairo_t* cr, double x, double y, double w, double h, Rgb field, Rgb border, Rgb trim,
         bool fringe);

} // namespace content::hotel
