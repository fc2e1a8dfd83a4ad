#pragma once
// What every textured draw asks first: which frame of an animated sprite shows at a
// time, and the part of the target it may write.
#include <cstddef>
#include <cstdint>

#include "gfx/sprite.h"

// The frame shown at `time`: the frames share the sprite's period evenly.
inline int gfxFrameAt(const sSprite* sprite, uint32_t time) {
    const uint32_t period = sprite->period ? sprite->period : 1;
    return static_cast<int>((uint64_t(time % period) * sprite->frames) / period);
}

// The pixels and alpha plane of one frame (frames are stacked top to bottom).
struct sFrameView {
    int firstRow = 0;                 // the frame's first row in the sprite's pixels
    const uint16_t* pixels = nullptr; // the frame's first pixel
    const uint8_t* alpha = nullptr;   // null when the sprite has no alpha plane
};
inline sFrameView gfxFrameView(const sSprite* sprite, uint32_t time) {
    sFrameView v;
    v.firstRow = gfxFrameAt(sprite, time) * sprite->height;
    v.pixels = sprite->pixels + std::ptrdiff_t(v.firstRow) * (sprite->pitch / 2);
    if (sprite->alpha) v.alpha = sprite->alpha + std::ptrdiff_t(v.firstRow) * sprite->width;
    return v;
}

// The target's clip rectangle kept inside its pixels (right and bottom exclusive).
struct sClipRect {
    int left, top, right, bottom;
};
inline sClipRect gfxTargetClip(const sSprite* target) {
    return {
        target->rect.left < 0 ? 0 : target->rect.left, target->rect.top < 0 ? 0 : target->rect.top,
        target->rect.right < target->width ? target->rect.right : target->width,
        target->rect.bottom < target->fullHeight() ? target->rect.bottom : target->fullHeight()};
}
