#pragma once
// Drawing pieces shared by the world map and the episode pictures: the four hotels'
// landmarks and the island, trees, mountains and small scenery, each drawn at any size
// with the pack's look (flat colours, one soft gradient, dark ink contours).
#include <cairo.h>

#include <cstdint>

namespace content::map {

inline constexpr double kPi = 3.14159265358979323846;

// Fills the current path with a colour and strokes it with ink of width w.
void fillInk(cairo_t* cr, uint32_t rgb, double w);
// A soft elliptic shadow on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

// Landmarks; (x, y) is the middle of the ground line, s the scale (1 = world map size,
// about 60 pixels tall).
// The same four buildings stand in the comic pages (pages/scene_kit) and the levels.
void beachBungalow(cairo_t* cr, double x, double y, double s); // thatch on stilts
void hillCastle(cairo_t* cr, double x, double y, double s);    // towers and battlements
void cityHotel(cairo_t* cr, double x, double y, double s);     // a tower among houses
void seasidePalace(cairo_t* cr, double x, double y, double s); // domes and towers
void islandLighthouse(cairo_t* cr, double x, double y, double s);

// Scenery.
void roundTree(cairo_t* cr, double x, double y, double s, uint32_t leaf);
void pineTree(cairo_t* cr, double x, double y, double s);
void palmTree(cairo_t* cr, double x, double y, double s);
void mountain(cairo_t* cr, double x, double y, double w, double h, bool snow);
void cloud(cairo_t* cr, double x, double y, double s, double alpha);

} // namespace content::map
