/*
 * Each appRand advances the shared state and returns bits 16 to 30.
 */
#include "base/random.h"

namespace {
uint32_t g_state = 1;
}

void appSrand(uint32_t seed) {
    g_state = seed;
}

int appRand() {
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}
