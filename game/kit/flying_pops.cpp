// Flying pops: a star flies on a quadratic curve from a guest to the mood bar,
// five fading blobs trailing it, and sounds "plus" or "minus" on arrival.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/kit/effects_state.h"
#include "gfx/sprite.h"
#include "sound/sound.h"

namespace {

constexpr float kTrailSpacing = 0.1f;
constexpr int kTrailAlpha = 215;
constexpr int kTrailAlphaStep = 40;

// Clamps to half the int32 range so the float-to-int conversion cannot overflow, truncates toward
// zero, then keeps only the low 16 bits: e.g. 70000.7 becomes 70000, which wraps modulo 65536 to
// 4464.
float truncateTo16(float v) {
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    const auto whole = static_cast<int32_t>(std::clamp(v, -kLimit, kLimit));
    return static_cast<float>(static_cast<int16_t>(whole));
}

// Loads the new sprite before releasing the held one; whatever grLoadSprite returns, null
// included, becomes the held pointer.
void replace(sSprite*& held, const char* file) {
    sSprite* loaded = grLoadSprite(file);
    grRelease(held);
    held = loaded;
}

// The target is in screen pixels; the whole part of the scroll offset is added to x to give a
// world point, and a null target reads as the screen origin.
sPointF target(const cFlyingPop& pop) {
    const sPointF screen = pop.target ? *pop.target : sPointF{};
    return {screen.x + static_cast<float>(static_cast<int>(Effects().scrollX)), screen.y};
}

sPointF curveAt(const cFlyingPop& pop, sPointF end, float t) {
    return BezierPoint({pop.startX, pop.startY}, {pop.controlX, pop.controlY}, end, t);
}

// Centres the sprite on the point by half its width and height; a null sprite draws nothing.
void drawCentred(sSprite* sprite, int x, int y, int alpha, int clock) {
    if (!sprite) return;
    DrawSpriteAlpha(sprite, alpha, 0, x - sprite->width / 2, y - sprite->height / 2, clock);
}

} // namespace

sPointF BezierPoint(sPointF p0, sPointF p1, sPointF p2, float t) {
    const float u = 1.0f - t;
    const float a = u * u, b = 2.0f * t * u, c = t * t;
    return {truncateTo16(a * p0.x + b * p1.x + c * p2.x),
            truncateTo16(a * p0.y + b * p1.y + c * p2.y)};
}

void LoadFlyingPops() {
    EffectsState& fx = Effects();
    replace(fx.trailGain, "data/fx/FlyingPops/addgreen.tga");
    replace(fx.trailLoss, "data/fx/FlyingPops/minusred.tga");
    replace(fx.headGain, "data/fx/FlyingPops/StarGreen.tga");
    replace(fx.headLoss, "data/fx/FlyingPops/StarRed.tga");
    fx.pops.fill(cFlyingPop{});
}

void SpawnFlyingPop(const sPointF* target, int positive, int sx, int sy) {
    // d is the horizontal distance to the target. The control point lies toward the target by
    // 0.8|d| (at least 250) and above the start by 0.6|d| (at least 200); e.g. start (100, 600),
    // target x 600: d 500, control (500, 300). With d 0 the control point is straight above.
    const float d = (target ? target->x : 0.0f) - static_cast<float>(sx);
    float h = 0.8f * std::fabs(d);
    if (h <= 250.0f) h = 250.0f;
    const float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
    auto& pops = Effects().pops;
    auto free =
        std::find_if(pops.begin(), pops.end(), [](const cFlyingPop& p) { return p.active == 0; });
    if (free == pops.end()) return;
    *free = cFlyingPop{};
    free->active = 1;
    free->startX = static_cast<float>(sx);
    free->startY = static_cast<float>(sy);
    free->controlX = static_cast<float>(sx) + sign * h;
    free->controlY = static_cast<float>(sy) - std::max(0.6f * std::fabs(d), 200.0f);
    free->target = target;
    free->positive = positive ? 1 : 0;
}

void UpdateFlyingPop(cFlyingPop& pop, int ms) {
    if (!pop.active) return;
    // The end point is read anew each step, so the curve follows the target as the screen scrolls;
    // positions use t before it advances, so the first step puts the head at the start.
    const sPointF end = target(pop);
    const sPointF head = curveAt(pop, end, pop.t);
    pop.x = static_cast<int32_t>(head.x);
    pop.y = static_cast<int32_t>(head.y);
    // Blob i lies 0.1 i behind the head on the same curve; while t is below 0.1 i its point is
    // extrapolated before the start, and PopShowsTrailBlob hides it.
    for (int i = 1; i <= kPopTrailLength; ++i) {
        const sPointF p = curveAt(pop, end, pop.t - kTrailSpacing * static_cast<float>(i));
        pop.trail[static_cast<std::size_t>(i - 1)] = {static_cast<int32_t>(p.x),
                                                      static_cast<int32_t>(p.y)};
    }
    pop.t += static_cast<float>(ms) / 1000.0f;
    // The sound plays once, at t 0.99, as the head nears the target.
    if (!pop.soundPlayed && pop.t >= kPopSoundT) {
        pop.soundPlayed = 1;
        sndPlay(pop.positive ? "plus" : "minus", SNDTYPE_SOUND);
    }
    // The record stays active until t reaches 1.5, when the last blob (0.5 behind) has reached the
    // end too; then it is free for a new spawn.
    if (pop.t - 0.5f >= 1.0f) {
        pop.active = 0;
        pop.soundPlayed = 0;
    }
}

bool PopShowsHead(const cFlyingPop& pop) {
    return pop.active && pop.t <= 1.0f;
}

bool PopShowsTrailBlob(const cFlyingPop& pop, int i) {
    const float at = pop.t - kTrailSpacing * static_cast<float>(i);
    return pop.active && i >= 1 && i <= kPopTrailLength && at >= 0.0f && at <= 1.0f;
}

void DrawFlyingPop(const cFlyingPop& pop) {
    if (!pop.active) return;
    const EffectsState& fx = Effects();
    sSprite* blob = pop.positive ? fx.trailGain : fx.trailLoss;
    for (int i = 1; i <= kPopTrailLength; ++i) {
        if (!PopShowsTrailBlob(pop, i)) continue;
        const sIntPoint& p = pop.trail[static_cast<std::size_t>(i - 1)];
        // Alpha falls 40 per blob: 215, 175, 135, 95, 55.
        drawCentred(blob, p.x, p.y, kTrailAlpha - kTrailAlphaStep * (i - 1), 1);
    }
    // The head is drawn after its trail, so it lies over the blobs.
    if (PopShowsHead(pop))
        drawCentred(pop.positive ? fx.headGain : fx.headLoss, pop.x, pop.y, 255, 0);
}

void UpdateFlyingPops(int ms) {
    for (cFlyingPop& pop : Effects().pops)
        UpdateFlyingPop(pop, ms);
}

void DrawFlyingPops() {
    for (const cFlyingPop& pop : Effects().pops)
        DrawFlyingPop(pop);
}
