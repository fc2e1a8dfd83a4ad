#pragma once
// The furniture every building draws, in each building's own colours: the reception
// desk and its side pieces, the coffee machine, the news rack, the telephone, armchairs,
// umbrellas, lamps, flowering trees, doors. Each function returns the picture of one
// sprite; the caller places it (the canvases' sizes are the sprites' sizes).
#include <vector>

#include "content/core/canvas.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel {

struct Palette {
    Rgb wood;    // counters, frames
    Rgb accent;  // upholstery, trims
    Rgb accent2; // second trim colour
    Rgb metal;   // machines
    Rgb top;     // counter tops
};

// Desk: w wide, kDeskH tall; the top face lies 18..41 pixels below the picture's top edge
// (where the engine puts the money pile, at x + 87, y + 22); the front face stands on
// the picture's bottom edge (4 pixels up).
inline constexpr int kDeskH = 116;
Canvas receptionDesk(const Palette& p, int w, bool upgraded);
// A short end piece of the desk that carries the news rack or the telephone.
Canvas receptionSide(const Palette& p, int w, bool upgraded);
// The key-cursor highlight square of the desk (drawn while the heroine holds a key).
Canvas deskSquare(int w, int h);

// Coffee machine in three layers: the counter behind, the machine, one cup.
Canvas coffeeCounter(const Palette& p, bool upgraded);
Canvas coffeeMachine(const Palette& p, bool upgraded);
Canvas coffeeCup(bool cocktail);

Canvas newsRack(const Palette& p, bool upgraded);
Canvas telephone(const Palette& p, bool upgraded);

// An armchair facing down and to the right; the sitter's hips sit at (kSeatBackX,
// kSeatBackY) of the picture.
inline constexpr int kArmchairW = 130, kArmchairH = 120;
inline constexpr int kSeatBackX = 62, kSeatBackY = 70;
Canvas armchair(const Palette& p, bool upgraded);

// A parasol: folded and open, the same canvas size (the open one's canopy spreads).
inline constexpr int kUmbrellaW = 200, kUmbrellaH = 230;
Canvas umbrellaClosed(Rgb canopy);
Canvas umbrellaOpen(Rgb canopy);

// A lamp post (or tiki lantern) dark and lit.
Canvas lampPost(const Palette& p, bool lit, bool tiki);

// A flowering bush in a pot: fresh, the withered overlay, one leaf, the leaf's shadow.
inline constexpr int kTreeW = 90, kTreeH = 150;
Canvas floweringTree(const Palette& p, Rgb bloom);
Canvas witheredOverlay(Rgb bloom);
Canvas leaf(bool orange, int frames);
Canvas leafShadow();

// A door's frames from open (frame 0) to closed (last), stacked; w x h each.
Canvas doorFrames(Rgb door, Rgb frame, int w, int h, int frames, bool upgraded);
// The do-not-disturb sign on the door knob.
Canvas dndSign();

// A seated dining table (table only; its chair is its own picture on the right).
Canvas diningTable(const Palette& p, bool upgraded);
Canvas diningChair(const Palette& p, bool upgraded);

} // namespace content::hotel
