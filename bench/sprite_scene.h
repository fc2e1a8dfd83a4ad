#pragma once
// The sprite scene of the frame benchmark: a 1600x768 opaque background, 100 sprites
// of 128x256 whose alpha planes are about 40% transparent, 45% opaque and 15% partial
// (and colour-keyed copies of them), and the 1024x768 back buffer. Other benchmark
// programs build it to measure against the same scene in the same run.
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "gfx/gfx.h"

namespace bench {

constexpr int kWorldW = 1600, kWorldH = 768, kViewW = 1024, kViewH = 768;
constexpr int kSpriteW = 128, kSpriteH = 256, kSprites = 100;
constexpr int kScrollX = 288;
constexpr double kScale = 1.25;

// Alpha of the sprite shape: an ellipse, opaque inside, soft edge, transparent outside.
int shapeAlpha(int x, int y) {
    const double dx = (x + 0.5) / kSpriteW * 2 - 1, dy = (y + 0.5) / kSpriteH * 2 - 1;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double inner = 0.757, outer = 0.874; // 45% opaque, 15% partial, 40% transparent
    if (r <= inner) return 255;
    if (r >= outer) return 0;
    return int(std::lround(255 * (outer - r) / (outer - inner)));
}

uint16_t shapeColor(int x, int y, int seed) {
    const int r = (x * 7 + seed * 13) & 31, g = (y / 3 + seed * 5) & 63, b = ((x ^ y) + seed) & 31;
    const uint16_t c = uint16_t(r << 11 | g << 5 | b);
    return c ? c : 1;
}

// Our drawing of the scene.
struct SpriteScene {
    sSprite* back = nullptr;
    sSprite* world = nullptr;
    sSprite* background = nullptr;
    std::vector<sSprite*> alphaSprites; // 565 pixels + alpha plane
    std::vector<sSprite*> keySprites;   // 565 pixels, value 0 where transparent
    std::vector<std::pair<int, int>> positions;

    SpriteScene() {
        grResetState();
        back = grCreateSprite(kViewW, kViewH, "");
        world = grCreateSprite(kWorldW, kWorldH, "");
        background = grCreateSprite(kWorldW, kWorldH, "");
        grLock(background);
        for (int y = 0; y < kWorldH; ++y)
            for (int x = 0; x < kWorldW; ++x)
                background->pixels[y * (background->pitch / 2) + x] = shapeColor(x, y, 99);
        std::mt19937 rng(7);
        for (int i = 0; i < kSprites; ++i) {
            sSprite* s = grCreateSprite(kSpriteW, kSpriteH, "");
            sSprite* k = grCreateSprite(kSpriteW, kSpriteH, "");
            grLock(s);
            grLock(k);
            s->alphaPlane = std::make_unique<uint8_t[]>(kSpriteW * kSpriteH);
            s->alpha = s->alphaPlane.get();
            for (int y = 0; y < kSpriteH; ++y)
                for (int x = 0; x < kSpriteW; ++x) {
                    const uint16_t c = shapeColor(x, y, i);
                    const int a = shapeAlpha(x, y);
                    s->pixels[y * kSpriteW + x] = c;
                    s->alpha[y * kSpriteW + x] = uint8_t(a);
                    k->pixels[y * kSpriteW + x] = a >= 128 ? c : 0;
                }
            grAlphaChanged(s);
            k->references |= 1; // colour-key holes, as a load finds them
            grPixelsChanged(k);
            alphaSprites.push_back(s);
            keySprites.push_back(k);
            positions.push_back({int(rng() % (kWorldW - 160)), int(rng() % (kWorldH - 320))});
        }
        grLock(world);
        grLock(back);
    }

    void drawBackground() {
        grSetTarget(world);
        grDraw(MAT_COPY, 0, 0, background, 0);
    }
    void drawAlphaSprites() {
        grSetTarget(world);
        for (int i = 0; i < kSprites; ++i)
            grDraw(positions[std::size_t(i)].first, positions[std::size_t(i)].second,
                   alphaSprites[std::size_t(i)], 0);
    }
    void drawKeySprites() {
        grSetTarget(world);
        for (int i = 0; i < kSprites; ++i)
            grDraw(MAT_COPY, positions[std::size_t(i)].first, positions[std::size_t(i)].second,
                   keySprites[std::size_t(i)], 0);
    }
    void drawScaledSprites() {
        grSetTarget(world);
        const int w = int(kSpriteW * kScale), h = int(kSpriteH * kScale);
        for (int i = 0; i < kSprites; ++i)
            grDraw(positions[std::size_t(i)].first, positions[std::size_t(i)].second, w, h,
                   alphaSprites[std::size_t(i)], 0, 0, kSpriteW, kSpriteH, 0);
    }
    void drawMirroredSprites() {
        grSetTarget(world);
        for (int i = 0; i < kSprites; ++i)
            grDraw(positions[std::size_t(i)].first, positions[std::size_t(i)].second, -kSpriteW,
                   kSpriteH, alphaSprites[std::size_t(i)], 0, 0, 0);
    }
    void drawView() {
        grSetTarget(back);
        grDraw(0, 0, kViewW, kViewH, world, kScrollX, 0, 0);
    }
};

} // namespace bench
