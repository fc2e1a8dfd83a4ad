#pragma once
// Frame timer on the high-resolution counter.
#include <cstdint>

// Reads the counter frequency and the current counter value.
void tmInit();
// Milliseconds since the previous call (or since tmInit); stores the new value.
float tmDelta();

// Counter source: the platform's by default. Tests install a fake clock.
struct TmCounter {
    uint64_t (*now)();
    uint64_t frequency; // ticks per second
};
void tmSetCounter(TmCounter counter);
void tmUsePlatformCounter();
