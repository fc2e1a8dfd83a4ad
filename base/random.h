#pragma once
// The game's one random generator: a linear congruential generator with the
// classic runtime-library range 0..32767, so a fixed seed replays a run exactly.
#include <cstdint>

inline constexpr int kAppRandMax = 32767;

void appSrand(uint32_t seed);
// Next number in 0..32767.
int appRand();

// A stream of its own beside the game's generator (splitmix64: small, fast and the
// same on every machine), for whatever must draw without moving the game's numbers
// (the bot's choices, the content generator). Advances state and returns the draw.
inline uint64_t appSplitMix(uint64_t* state) {
    uint64_t z = (*state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
