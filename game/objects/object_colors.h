#pragma once
// The tints of highlight outlines and clouds: green where a click would serve
// at once, yellow where something waits, white for a plain cloud. The almost
// transparent white marks a cloud whose service is already planned.
#include <cstdint>

inline constexpr uint32_t kOutlineGreen = 0xFF00FF00u;
inline constexpr uint32_t kOutlineYellow = 0xFFFFFF00u;
inline constexpr uint32_t kCloudWhite = 0xFFFFFFFFu;
inline constexpr uint32_t kCloudPlanned = 0x01FFFFFFu;
inline constexpr uint32_t kCloudNone = 0;
