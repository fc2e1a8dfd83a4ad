#pragma once
// The castle inn's own pictures: the hall with its arched windows and the two
// galleries in the upper corners, the flagstone floor (plain and carpeted), the
// tapestries and the panelled walls.
#include "content/core/canvas.h"

namespace content::hotel::ep2 {

inline constexpr int kFloorY = 340;       // the floor picture's top
inline constexpr int kGalleryW = 200;     // each upper gallery's width
inline constexpr int kGalleryFloor = 270; // where the galleries' floors begin (world y)
inline constexpr int kBackWallFoot = 350; // the middle back wall meets the floor

Canvas background();
Canvas flagstones(bool carpeted);
Canvas tapestries();
Canvas panelling();

} // namespace content::hotel::ep2
