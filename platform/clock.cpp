#include "platform/clock.h"

#include <SDL.h>

uint64_t platCounter() {
    return SDL_GetPerformanceCounter();
}
uint64_t platCounterFrequency() {
    return SDL_GetPerformanceFrequency();
}
uint32_t platTicks() {
    return SDL_GetTicks();
}
void platSleep(uint32_t milliseconds) {
#ifdef __EMSCRIPTEN__
    // In a page the browser paces the loop (platform/run_loop.h); a sleep there would
    // only spin and freeze the page.
    (void)milliseconds;
#else
    SDL_Delay(milliseconds);
#endif
}
