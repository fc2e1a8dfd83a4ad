#pragma once
// The hotel's people drawn large for the pages, comics and tips: the character rig's
// figures at any scale, posed by moving hands and head from the standing pose.
#include <string>

#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/core/core.h"

namespace content::pages {

// A pose built from the standing one: hands placed in the body frame (fractions of the
// body height T: x to the figure's right, y up from the floor, z forward).
struct Posing {
    const chars::Look& look;
    chars::Measures m;
    chars::Pose pose;
    chars::Extras extras;

    Posing(const std::string& lookName, double yawDeg);
    Posing& hand(int side, double x, double y, double z);
    Posing& head(double yaw, double pitch, double tilt = 0);
    Posing& lean(double forward, double roll = 0);
    Posing& face(chars::Face f);
    Posing& hold(int side, chars::Prop p);
    Posing& elbows(double out);
};

// Draws the figure onto `target` with its feet at (x, y), `scale` times its game size.
// `layer` picks the whole figure or one arm (the engine may draw an arm apart).
void drawPerson(Canvas& target, const Posing& p, double x, double y, double scale,
                chars::Layer layer = chars::Layer::All);

} // namespace content::pages
