#pragma once
// The graphics module's process-wide state, kept in one place so tests can reset it.
#include "gfx/sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

struct GfxState {
    // Registry: `slots.size()` is the capacity, `count` the used range; empty slots
    // may occur inside it.
    std::vector<std::unique_ptr<sSprite>> slots =
        std::vector<std::unique_ptr<sSprite>>(kRegistryInitialCapacity);
    int count = 0;
    sSprite* target = nullptr;
    bool displayOpen = false;
    int32_t mode = -1;
    int bits = 0;
    int sync = 0;
    bool logSwitch = false;
    bool holdFramePixels = false; // see grHoldFramePixels
};

GfxState& gfxState();

// True when a draw into target is to change no pixel (grHoldFramePixels).
inline bool gfxFramePixelsHeld(const sSprite* target) {
    return target && target->redrawnEachFrame && gfxState().holdFramePixels;
}
