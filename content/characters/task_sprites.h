#pragma once
// The thought clouds every character shares (also drawn by the review sheets).
#include "content/core/canvas.h"

namespace content::chars {

// Geometry of the task cloud: the engine draws the cloud at (x, y), the patience ring at
// (x + 4, y + 5) and puts the cloud's check marks round (x + 35, y + 35).
inline constexpr int kCloudW = 80, kCloudH = 84;
inline constexpr int kRingW = 64, kRingH = 60;
inline constexpr int kRingFrames = 20;
inline constexpr int kAvatarCloudW = 80, kAvatarCloudH = 74;

Canvas taskCloudPicture();
Canvas avatarCloudPicture();
// The 20 frames of the patience ring, stacked.
Canvas ringPicture();
// The wrench over a broken object's cloud (kRingW x kRingH, drawn at the ring's place).
Canvas repairIconPicture();

} // namespace content::chars
