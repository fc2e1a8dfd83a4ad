// Star sparks: one to three particles spawned around a character, rising and
// dying over about half a second; drawn by the character near which they fly.
#include <cmath>

#include "base/random.h"
#include "game/kit/effects_state.h"
#include "gfx/sprite.h"

namespace {
constexpr int kSparkLife = 255;
constexpr int kLifeLossPerMs = 2;
constexpr int kRisePerSecond = 25;
constexpr int kNearPixels = 50;

// From 0 to just under 6.28 radians in 1000 steps of appRand.
float randomAngle() {
    return static_cast<float>(appRand() % 1000) * 6.28f / 1000.0f;
}
} // namespace

void LoadStarSparks() {
    EffectsState& fx = Effects();
    // The previous sprite is kept aside and released only after LoadIniSprite has replaced it.
    sSprite* old = fx.starFx.sprite;
    LoadIniSprite(fx.starFx, "star_fx", kSpritesIni);
    grRelease(old);
}

void SpawnStarSparks(int px, int py) {
    // One to three sparks take the first inactive records, so a nearly full pool spawns fewer and
    // a full one none. Each starts within 10 pixels left or right and 5 up or down of the point.
    int left = appRand() % 3 + 1;
    for (cStarSpark& s : Effects().sparks) {
        if (left == 0) break;
        if (s.active) continue;
        s.active = 1;
        s.life = kSparkLife;
        const float a = randomAngle();
        const float b = randomAngle();
        s.x = static_cast<float>(px) + 10.0f * std::sin(a);
        s.y = static_cast<float>(py) + 5.0f * std::sin(b);
        --left;
    }
}

void UpdateStarSparks(int ms) {
    for (cStarSpark& s : Effects().sparks) {
        if (!s.active) continue;
        s.age += ms;
        // With 25 ms steps life goes 205, 155, 105, 55, 5, then -45 on the sixth step, which frees
        // the record; the spark rises 0.625 pixels per step.
        s.life -= kLifeLossPerMs * ms;
        s.y -= static_cast<float>(kRisePerSecond * ms) / 1000.0f;
        if (s.life <= 0) s.active = 0;
    }
}

void DrawStarSparksNear(int px, int py) {
    const EffectsState& fx = Effects();
    // Only sparks within 50 pixels of the character's point on both axes are drawn, so each
    // character draws the ones near it; age serves as the sprite's clock.
    if (fx.starFx.empty() || !fx.starFx.sprite) return;
    for (const cStarSpark& s : fx.sparks) {
        if (!s.active || s.life <= 0) continue;
        if (std::fabs(s.x - static_cast<float>(px)) > kNearPixels ||
            std::fabs(s.y - static_cast<float>(py)) > kNearPixels)
            continue;
        grDraw(MAT_ADD_FADE, static_cast<int>(s.x), static_cast<int>(s.y), fx.starFx.sprite,
               static_cast<uint32_t>(s.age));
    }
}
