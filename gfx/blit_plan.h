#pragma once
// A sprite draw after material simplification and clipping: which target pixels
// take which source pixels through which pixel operation. Two blitters execute a
// plan: the plain reference loops and the fast ones, which must agree on every pixel.
#include "gfx/sprite.h"

#include <cstdint>

// Material after simplification, as the pixel loops see it.
struct sBlitMaterial {
    uint8_t alpha = 2;  // 1 key, 2 plane, 3 constant, 4 plane x constant
    uint8_t color = 2;  // 2 source, 4 multiplied, 7 brightened
    uint8_t blend = 30; // 30 normal, 31 additive
    bool holes = false; // the sprite has colour-key holes
    uint32_t tint = 0xFFFFFFFFu;
    int tintAlpha = 255;
};

struct sBlitPlan {
    sBlitMaterial mat;
    uint16_t* dst = nullptr;            // target pixel (0, 0)
    int dstPitch = 0;                   // in pixels
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0; // target rectangle, exclusive ends
    bool flipX = false;                 // columns run from x1 - 1 down to x0
    bool flipY = false;                 // rows run from y1 - 1 up to y0
    const uint16_t* src = nullptr;      // frame's pixel (0, 0)
    int srcPitch = 0;                   // in pixels
    const uint8_t* alpha = nullptr;     // frame's alpha (0, 0); null without a plane
    int alphaPitch = 0;
    const sAlphaRuns* runs = nullptr;    // run table of the whole alpha plane
    const sAlphaRuns* keyRuns = nullptr; // run table of the colour-key holes
    int frameRow = 0;                    // first row of the frame in the alpha plane
    int su = 0, sv = 0;                  // source start
    int stepX = 65536, stepY = 65536;    // 16.16 source steps per target pixel

    int columns() const { return x1 - x0; }
    int rows() const { return y1 - y0; }
    // Source column of the i-th target column counted from the start side.
    int sourceColumn(int i) const { return int((int64_t(su) * 65536 + int64_t(i) * stepX) >> 16); }
    int sourceRow(int j) const { return int((int64_t(sv) * 65536 + int64_t(j) * stepY) >> 16); }
    uint16_t* targetRow(int j) const {
        return dst + std::ptrdiff_t(flipY ? y1 - 1 - j : y0 + j) * dstPitch;
    }
    int targetColumn(int i) const { return flipX ? x1 - 1 - i : x0 + i; }
};

void gfxBlitReference(const sBlitPlan& plan);
void gfxBlitFast(const sBlitPlan& plan);
// Runs every draw through the reference loops (tests compare both).
void gfxUseReferenceBlitter(bool on);
bool gfxReferenceBlitterInUse();

// The pixel operation of a simplified material for one pixel.
uint16_t gfxPixelOp(const sBlitMaterial& m, uint16_t s, int a, uint16_t d);
