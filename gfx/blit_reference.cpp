// The reference blitter: one pixel operation per target pixel, no shortcuts.
#include "gfx/blit_plan.h"
#include "gfx/material.h"
#include "gfx/pixel_ops.h"

namespace {
// Only gfxUseReferenceBlitter writes this switch and only gfxReferenceBlitterInUse reads it;
// nothing else in this file branches on it.
bool useReference = false;

// This is the colour stage, run before any alpha stage. Multiply and add apply the material's
// tint, and any other colour mode passes the source pixel through unchanged.
uint16_t sourceColor(const sBlitMaterial& m, uint16_t s) {
    switch (m.color) {
    case kColorMultiply:
        return px::multiply(s, m.tint);
    case kColorAdd:
        return px::brighten(s, m.tint);
    default:
        return s;
    }
}
} // namespace

void gfxUseReferenceBlitter(bool on) {
    useReference = on;
}
bool gfxReferenceBlitterInUse() {
    return useReference;
}

uint16_t gfxPixelOp(const sBlitMaterial& m, uint16_t s, int a, uint16_t d) {
    // Additive blending ignores both the alpha plane and the alpha mode. A source pixel of 0 adds
    // nothing, so the target is returned untouched.
    if (m.blend == kBlendAdd) {
        if (s == 0) return d;
        switch (m.color) {
        case kColorMultiply:
            return px::addMultiplied(s, d, m.tint);
        case kColorAdd:
            return px::addBrightened(s, d, m.tint);
        default:
            return px::addSaturate(s, d);
        }
    }
    const uint16_t c = sourceColor(m, s);
    switch (m.alpha) {
    case kAlphaKey:
        // With a colour key, pixel value 0 is transparent only when the colour is altered or the
        // material asks for holes. A plain source copy with holes off writes the 0 pixel.
        if (s == 0 && (m.color != kColorSource || m.holes)) return d;
        return c;
    case kAlphaPlane:
        if (a <= px::kSkipAlpha) return d;
        if (a >= px::kCopyAlpha) return c;
        return px::blend(d, c, a);
    case kAlphaConst:
        if (s == 0) return d;
        return px::blend(d, c, m.tintAlpha);
    // The pixel alpha is scaled by the constant tint alpha, and the result then meets the same
    // skip, copy and blend thresholds as the alpha plane. For example, a=255 with tintAlpha=128
    // gives k=(255*128)>>8=127.
    default: {
        const int k = (a * m.tintAlpha) >> 8;
        if (k <= px::kSkipAlpha) return d;
        if (k >= px::kCopyAlpha) return c;
        return px::blend(d, c, k);
    }
    }
}

void gfxBlitReference(const sBlitPlan& p) {
    for (int j = 0; j < p.rows(); ++j) {
        const int sy = p.sourceRow(j);
        const uint16_t* srow = p.src + std::ptrdiff_t(sy) * p.srcPitch;
        // Without an alpha plane, every pixel is handed to gfxPixelOp with alpha 255.
        const uint8_t* arow = p.alpha ? p.alpha + std::ptrdiff_t(sy) * p.alphaPitch : nullptr;
        uint16_t* drow = p.targetRow(j);
        for (int i = 0; i < p.columns(); ++i) {
            const int sx = p.sourceColumn(i);
            uint16_t& d = drow[p.targetColumn(i)];
            // The plan maps each target row and column to its source row and column. Each target
            // pixel is read once and written once, whatever mapping the plan holds.
            d = gfxPixelOp(p.mat, srow[sx], arow ? arow[sx] : 255, d);
        }
    }
}
