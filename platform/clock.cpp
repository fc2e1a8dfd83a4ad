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
    SDL_Delay(milliseconds);
}
