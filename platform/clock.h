#pragma once
// High-resolution counter, tick count and sleep.
#include <cstdint>

uint64_t platCounter();
uint64_t platCounterFrequency();
// Milliseconds since an arbitrary start (the seed of the random generator).
uint32_t platTicks();
void platSleep(uint32_t milliseconds);
