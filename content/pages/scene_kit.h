#pragma once
// Painters for the comic panels: skies, sea and sand, palms and bungalows, a castle,
// a city, a palace, rooms and the small things of the story. Each draws onto a
// cairo context in panel pixels, in the cartoon style of the pack (flat colours with
// one soft gradient, dark ink outlines, light from the upper left).
#include <cairo.h>

#include <cstdint>

namespace content::pages {

// Fill the current path with a vertical gradient and ink it.
void fillInk(cairo_t* cr, double y0, double y1, uint32_t top, uint32_t bottom, double ink = 2.0);

void sky(cairo_t* cr, double w, double h, uint32_t top, uint32_t bottom);
void sun(cairo_t* cr, double x, double y, double r, uint32_t colour);
void cloud(cairo_t* cr, double x, double y, double w, double alpha = 1.0);
void stars(cairo_t* cr, double w, double h, int count, const char* seed);
void sea(cairo_t* cr, double w, double top, double h);
void sand(cairo_t* cr, double w, double top, double h);
void palm(cairo_t* cr, double x, double ground, double height, double bend);
void bungalow(cairo_t* cr, double x, double ground, double w, bool lit);
void torch(cairo_t* cr, double x, double ground, double height);
void castle(cairo_t* cr, double x, double ground, double w);
void fountain(cairo_t* cr, double x, double ground, double w);
void knight(cairo_t* cr, double x, double ground, double height);
void skyline(cairo_t* cr, double w, double ground, const char* seed);
void taxi(cairo_t* cr, double x, double ground, double w);
// The fourth hotel, as on the map: a white hall of arched windows, two towers with blue
// domes and a great golden dome in the middle; x is the left end, w the hall's width.
void palace(cairo_t* cr, double x, double ground, double w);
void wall(cairo_t* cr, double w, double h, uint32_t top, uint32_t bottom);
// A room's wall down to floorY: soft stripes if asked, a dado rail over panelling and a
// skirting board.
void roomWall(cairo_t* cr, double w, double floorY, uint32_t colour, bool stripes);
void wallClock(cairo_t* cr, double x, double y, double r);
// A gilt frame with a painted beach in it.
void framedPicture(cairo_t* cr, double x, double y, double w, double h);
void pottedPlant(cairo_t* cr, double x, double ground, double h, bool wilted);
void floorBoards(cairo_t* cr, double w, double top, double h, uint32_t colour);
void window(cairo_t* cr, double x, double y, double w, double h, bool rain);
void desk(cairo_t* cr, double x, double top, double w, double h, bool papers);
void bell(cairo_t* cr, double x, double y, double r);
void letter(cairo_t* cr, double x, double y, double w, double angle);
void suitcase(cairo_t* cr, double x, double ground, double w, double h, uint32_t colour);
void stove(cairo_t* cr, double x, double ground, double w);
void shopWindow(cairo_t* cr, double x, double y, double w, double h);
void bunting(cairo_t* cr, double x0, double x1, double y, const char* seed);
void confetti(cairo_t* cr, double w, double h, int count, const char* seed);
void trophyBell(cairo_t* cr, double x, double y, double size);
void hammock(cairo_t* cr, double x0, double x1, double y);
void speechCloud(cairo_t* cr, double x, double y, double w, double h, double tailX, double tailY);

} // namespace content::pages
