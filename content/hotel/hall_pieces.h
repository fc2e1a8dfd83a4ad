#pragma once
// Pieces of the indoor buildings: the fountain in layers, the knight statue, the shop
// window, the kitchen counter, the suitcase, and the fittings on walls and floors
// (ladders and balconies, door frames, arches, curtains, sconces, shields, armour,
// planters). Each returns one sprite's picture.
#include "content/core/canvas.h"
#include "content/hotel/furniture.h"

namespace content::hotel {

// The fountain: the whole fountain standing still (the object's picture, also the
// shop's), and the layers the engine draws over it, all kFountainW x kFountainH at the
// same corner: the water in the basin, ripples (frames), the upper bowl, falling water
// (frames; drawn four times out of phase). The palace look (the grand hotel's) has a
// carved basin, a baluster, a fluted bowl and a pine cone finial.
inline constexpr int kFountainW = 200, kFountainH = 210;
inline constexpr int kRippleFrames = 6, kWaterFrames = 8;
Canvas fountainWhole(Rgb stone, bool upgraded, bool palace = false);
Canvas fountainBasin(bool upgraded);
Canvas fountainRipples();
Canvas fountainTop(Rgb stone, bool upgraded, bool palace = false);
Canvas fountainWater();

// A statue on a pedestal the guests pose with: a knight in armour (gold when upgraded)
// or a marble figure.
inline constexpr int kStatueW = 90, kStatueH = 220;
Canvas knightStatue(bool gold);
Canvas marbleStatue(bool upgraded);

// A gift shop window with shelves of souvenirs.
inline constexpr int kShopW = 190, kShopH = 190;
Canvas shopWindow();

// The kitchen's serving counter with a stove and a plate ready.
inline constexpr int kKitchenW = 150, kKitchenH = 130;
Canvas kitchenCounter(const Palette& p, bool upgraded);

inline constexpr int kSuitcaseW = 56, kSuitcaseH = 34;
Canvas suitcasePicture();

Canvas ladder(int height);
// A raised balcony: its floor's front edge and railing, w wide.
Canvas balcony(int w, Rgb wood);
Canvas doorFrame(int w, int h, Rgb stone);
Canvas wallArch(int w, int h, Rgb stone, bool flowers);
Canvas curtains(int w, int h, Rgb cloth);
Canvas sconce(bool upgraded);
Canvas shield(Rgb field, Rgb charge);
Canvas armourStand();
Canvas planter(int variant, Rgb pot);
Canvas floorLamp(bool upgraded);

} // namespace content::hotel
