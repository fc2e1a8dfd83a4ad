#pragma once
// The seaside grand hotel's own pictures: a lobby wider than the screen (it scrolls),
// tall windows on the sea, marble floor (or a patterned carpet), striped wallpaper.
#include "content/core/canvas.h"
#include "content/hotel/furniture.h"

namespace content::hotel::ep4 {

// The hotel's furniture colours (also its desk and kitchen in the comic).
inline constexpr Palette kPalette{hex(0x6E4A6A), hex(0x4BAE9A), hex(0xE8B83A), hex(0xB8C0CC),
                                  hex(0xF4EEE4)};

inline constexpr int kWidth = 1416;   // the door point is (1410, 400)
inline constexpr int kWallFoot = 330; // the back wall meets the floor
inline constexpr int kFloorY = 310;   // the floor picture's top
inline constexpr int kWindowX[] = {118, 278, 590, 1038, 1188};
inline constexpr int kWindowY = 90, kWindowW = 64, kWindowH = 150;
inline constexpr int kChandelierX = 790; // over the desk

Canvas background();
Canvas floorMarble(bool carpet);
Canvas stripes();
// The lobby's knight in parade armour (kStatueW x kStatueH), gilded when upgraded.
Canvas paradeKnight(bool gold);

} // namespace content::hotel::ep4
