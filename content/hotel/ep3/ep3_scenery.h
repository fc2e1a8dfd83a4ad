#pragma once
// The city hotel's own pictures: the lobby and restaurant wall with windows on the
// street, the chequered floor (or parquet with a rug), the new wallpaper.
#include "content/core/canvas.h"

namespace content::hotel::ep3 {

inline constexpr int kWallFoot = 400; // the back wall meets the floor
inline constexpr int kFloorY = 380;   // the floor picture's top

Canvas background();
Canvas floorTiles(bool parquet);
Canvas wallpaper();

} // namespace content::hotel::ep3
