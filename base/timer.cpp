/*
 * Turns a swappable tick counter into frame times: tmInit fixes milliseconds per tick and the
 * start value, so call it after tmSetCounter.
 */
#include "base/timer.h"

#include "platform/clock.h"

namespace {

TmCounter g_counter{platCounter, 0};
uint64_t g_last = 0;
float g_msPerTick = 0.0f;

} // namespace

void tmSetCounter(TmCounter counter) {
    g_counter = counter;
}
void tmUsePlatformCounter() {
    g_counter = TmCounter{platCounter, 0};
}

void tmInit() {
    // Zero frequency asks the platform; a zero there makes every delta 0.
    const uint64_t frequency = g_counter.frequency ? g_counter.frequency : platCounterFrequency();
    g_msPerTick = frequency ? 1000.0f / static_cast<float>(frequency) : 0.0f;
    g_last = g_counter.now();
}

float tmDelta() {
    const uint64_t now = g_counter.now();
    // Unsigned difference stays right across counter wrap-around.
    const int64_t ticks = static_cast<int64_t>(now - g_last);
    g_last = now;
    return static_cast<float>(static_cast<double>(ticks) * g_msPerTick);
}
