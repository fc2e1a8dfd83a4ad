#pragma once
// A character's head and shoulders for a round portrait (the level's staff corners, the
// tip window's medallion): the rig painted at the portrait's own size, placed so the
// face sits in the upper middle of the disc and the shoulders fill its lower part.
#include <cairo.h>

#include "content/characters/figure.h"
#include "content/characters/rig_math.h"

namespace content::chars {

struct Bust {
    double zoom;   // the figure's size over its game size
    V2 headCentre; // where the head's centre lands on the target
    double headR;  // the head's radius on the target
};

// Where a bust of `look` goes in a disc of `radius` centred on `centre`.
Bust placeBust(const Look& look, V2 centre, double radius);

// Paints the bust onto `target` (transparent or not), clipped to the disc unless `clip`
// is off (the tests look at what would fall outside it).
Bust drawBust(cairo_surface_t* target, const Look& look, const Pose& pose, const Extras& extras,
              V2 centre, double radius, bool clip = true);

} // namespace content::chars
