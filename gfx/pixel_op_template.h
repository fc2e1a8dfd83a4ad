/*
 * Compile-time forms of the blitter's per-pixel operation. materialColor applies the tint picked
 * by the color code, and pixelOpT combines it with the alpha and blend codes. Together they turn
 * source s, alpha a and old destination d into the new destination pixel.
 */
#pragma once
// The pixel operation with the material fixed at compile time, for the fast loops:
// each (alpha, color, blend) combination becomes its own branch-free-of-material loop.
#include "gfx/blit_plan.h"
#include "gfx/material.h"
#include "gfx/pixel_ops.h"

template <int Color> inline uint16_t materialColor(const sBlitMaterial& m, uint16_t s) {
    if constexpr (Color == kColorMultiply)
        return px::multiply(s, m.tint);
    else if constexpr (Color == kColorAdd)
        return px::brighten(s, m.tint);
    else
        return s;
}

template <int Alpha, int Color, int Blend>
inline uint16_t pixelOpT(const sBlitMaterial& m, uint16_t s, int a, uint16_t d) {
    if constexpr (Blend == kBlendAdd) {
        // Additive blending ignores the alpha code, and a zero source always keeps d.
        if (s == 0) return d;
        if constexpr (Color == kColorMultiply)
            return px::addMultiplied(s, d, m.tint);
        else if constexpr (Color == kColorAdd)
            return px::addBrightened(s, d, m.tint);
        else
            return px::addSaturate(s, d);
    } else if constexpr (Alpha == kAlphaKey) {
        // With plain source colour, zero is transparent only when m.holes is set; with any tint,
        // zero is always transparent.
        if (s == 0 && (Color != kColorSource || m.holes)) return d;
        return materialColor<Color>(m, s);
    } else if constexpr (Alpha == kAlphaConst) {
        if (s == 0) return d;
        return px::blend(d, materialColor<Color>(m, s), m.tintAlpha);
    } else {
        // Example: plane alpha 200 times colour alpha 128 gives k = 25600 >> 8 = 100, which is a
        // partial blend.
        const int k = Alpha == kAlphaPlaneConst ? (a * m.tintAlpha) >> 8 : a;
        if (k <= px::kSkipAlpha) return d;
        if (k >= px::kCopyAlpha) return materialColor<Color>(m, s);
        return px::blend(d, materialColor<Color>(m, s), k);
    }
}
