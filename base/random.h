#pragma once
// The game's one random generator: a linear congruential generator with the
// classic runtime-library range 0..32767, so a fixed seed replays a run exactly.
#include <cstdint>

inline constexpr int kAppRandMax = 32767;

void appSrand(uint32_t seed);
// Next number in 0..32767.
int appRand();
