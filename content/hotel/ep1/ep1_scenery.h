#pragma once
// The beach resort's own pictures: sea and sand, the evening sky in five stages, drifting
// clouds, the dusk overlay, the boardwalk, bungalows, palms, torches, stones, the
// entrance posts and their flowers.
#include "content/core/canvas.h"
#include "content/hotel/furniture.h"

namespace content::hotel::ep1 {

// The resort's furniture colours (also its desk in the comic).
inline constexpr Palette kPalette{hex(0xB07A48), hex(0xE07A5F), hex(0x3FA7A0), hex(0x8E9AA6),
                                  hex(0xE9D7B0)};

inline constexpr int kHorizonY = 300; // the sky tiles end here
inline constexpr int kSkyTileW = 96;  // drawn 11 times side by side
inline constexpr int kSkyStages = 5;  // afternoon .. dusk
inline constexpr int kBungalowW = 180, kBungalowH = 300;
inline constexpr int kDoorW = 56, kDoorH = 124;  // standing on the walls' foot (kBungalowH - 30)
inline constexpr int kPalmW = 170, kPalmH = 330; // trunk foot at (85, 322)

Canvas background();
Canvas skyTiles();
// Cloud pictures are as wide as the game's repeat period of the drifting clouds.
inline constexpr int kCloudPeriod = 250;
Canvas cloud(int variant);
Canvas darkTiles();
Canvas boardwalk();
Canvas bungalow(int variant, bool upgraded);
Canvas palm(int variant);
Canvas torch();
Canvas stones(int variant);
Canvas entrancePost();
Canvas tikiStatue();
Canvas flowerPot();
Canvas garland();

} // namespace content::hotel::ep1
