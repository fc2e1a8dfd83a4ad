#pragma once
// The city hotel's own pictures: the lobby and restaurant wall with windows on the
// street, the chequered floor (or parquet with a rug), the new wallpaper.
#include "content/core/canvas.h"
#include "content/hotel/furniture.h"

namespace content::hotel::ep3 {

// The hotel's furniture colours (also its desk and kitchen in the comic).
inline constexpr Palette kPalette{hex(0x8A5A3C), hex(0xC8423A), hex(0x3F6FA8), hex(0xA7AEB8),
                                  hex(0xEDE4D2)};

inline constexpr int kWallFoot = 400; // the back wall meets the floor
inline constexpr int kFloorY = 380;   // the floor picture's top

Canvas background();
Canvas floorTiles(bool parquet);
Canvas wallpaper();

} // namespace content::hotel::ep3
