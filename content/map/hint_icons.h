// The small drawings of the loading screen's hint cards.
#pragma once

#include <cairo.h>

namespace content::map {

// Small drawings, each centred on (x, y) at about 2 r across.
enum class Icon {
    Stars,
    Clock,
    Broom,
    Footsteps,
    Wrench,
    Bag,
    Cap,
    Heart,
    Medal,
    Camera,
    Gift,
    Maid,
    Suitcase,
    Coins,
    Key,
    Checks,
    Can,
    Tree,
    Lamp,
    Moon,
    Umbrella,
    Sun,
    Armchair,
    Calendar,
    Plane,
    Bar,
    Cup,
    Plate,
    Phone,
    Bell
};

// Draws `icon` centred on (x, y) at about 2 r across.
void drawIcon(cairo_t* cr, Icon icon, double x, double y, double r);

} // namespace content::map
