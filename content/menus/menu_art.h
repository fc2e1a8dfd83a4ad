#pragma once
// Painting pieces the menu pages share: the heroine drawn large with the character
// rig, lettering in the pack's rounded face, and the courtyard scenery (sky, hills,
// trees, the hotel's front) the title, main and farewell pages are set in.
#include <array>
#include <string_view>

#include "content/characters/figure.h"
#include "content/core/core.h"

namespace content::menus {

// The heroine's figure layer at `scale` times her in-game size, feet at `foot` of a
// transparent w x h canvas, with the thicker outer contour.
Canvas heroineLarge(const chars::Pose& pose, const chars::Extras& extras, chars::Layer layer,
                    double scale, int w, int h, chars::V2 foot);
// Her standing pose turned by `yaw` degrees (0 faces the viewer).
chars::Pose heroineStanding(double yaw);
// Standing with the right hand raised, waving: phase 0..1 swings the hand once.
chars::Pose heroineWaving(double yaw, double phase);
// Both arms up in joy.
chars::Pose heroineCheering(double yaw);
// Hands at her eyes, crying.
chars::Pose heroineCrying(double yaw);

// Where her eyes are on a canvas she is drawn on with heroineLarge (left, right).
std::array<chars::V2, 2> heroineEyes(const chars::Pose& pose, double scale, chars::V2 foot);

// Lettering: text centred on (cx, baseline) in the rounded face at `size` pixels, a
// vertical gradient from `top` to `bottom`, an `ink` outline `outline` pixels wide and
// a soft shadow under it.
void letter(Canvas& c, std::string_view text, double size, double cx, double baseline, uint32_t top,
            uint32_t bottom, uint32_t ink, double outline);
// The size, at most `size`, at which letter() draws the text within `width` pixels,
// outline included: a language whose words are longer gets smaller letters.
double letterSize(std::string_view text, double size, double outline, double width);

// The time of day the scenery is painted in.
struct Palette {
    uint32_t skyTop, skyHorizon;
    uint32_t hillFar, hillNear;
    uint32_t lawn, lawnDark;
    uint32_t terrace, terraceLine;
    uint32_t leaves, leavesDark, trunk;
    uint32_t wall, roof, window, light;
    double dark; // 0 day .. 1 night: dims the painted things
};
const Palette& dayPalette();
const Palette& nightPalette();
const Palette& eveningPalette();

// The background behind the hotel: sky, sun or moon, hills, lawn and terrace, and the
// big trees at both sides.
void paintCourtyard(Canvas& c, const Palette& p);
// The hotel's front, about 430 x 300, with its roof's ridge at (cx, top).
void paintHotel(Canvas& c, const Palette& p, double cx, double top);
// A round cartoon tree (or bush, when short) standing at (x, y).
void paintTree(cairo_t* cr, const Palette& p, double x, double y, double radius, double trunk);
// A cartoon cloud centred at (x, y), `w` wide.
void paintCloud(cairo_t* cr, double x, double y, double w, double alpha);
// A cream panel with a golden rounded border, as the dialogs use.
void paintPanel(cairo_t* cr, double x, double y, double w, double h, double radius);
// A five-pointed star with ink, gradient and shine, centred at (x, y).
void paintStar(cairo_t* cr, double x, double y, double r, uint32_t light, uint32_t dark);

} // namespace content::menus
