#pragma once
// How a sprite draw applies transparency and colour: four bytes, lowest first in the
// 32-bit word (alpha, color, arg, blend).
//   alpha 1 colour key, 2 the sprite's alpha plane, 3 the colour's alpha as a constant,
//         4 alpha plane times the colour's alpha
//   color 2 source colour, 4 source times the colour, 7 colour added to the source
//   arg   always 1
//   blend 30 replace/blend onto the target, 31 add onto the target
// Colours are 32-bit 0xAARRGGBB; 0xFFFFFFFF means no tint and opaque.
#include <cstdint>

// The codes of the four bytes.
inline constexpr uint8_t kAlphaKey = 1;        // colour 0 is transparent
inline constexpr uint8_t kAlphaPlane = 2;      // the sprite's alpha plane
inline constexpr uint8_t kAlphaConst = 3;      // the colour's alpha, one for every pixel
inline constexpr uint8_t kAlphaPlaneConst = 4; // the alpha plane times the colour's alpha
inline constexpr uint8_t kColorSource = 2;     // the sprite's colour as it is
inline constexpr uint8_t kColorMultiply = 4;   // the sprite's colour times the colour
inline constexpr uint8_t kColorAdd = 7;        // the colour added to the sprite's colour
inline constexpr uint8_t kArgPlain = 1;        // the only argument there is
inline constexpr uint8_t kBlendOver = 30;      // replace or blend onto the target
inline constexpr uint8_t kBlendAdd = 31;       // add onto the target

struct sMaterial {
    uint8_t alpha = kAlphaPlane;
    uint8_t color = kColorSource;
    uint8_t arg = kArgPlain;
    uint8_t blend = kBlendOver;

    constexpr uint32_t word() const {
        return uint32_t(alpha) | uint32_t(color) << 8 | uint32_t(arg) << 16 | uint32_t(blend) << 24;
    }
    static constexpr sMaterial fromWord(uint32_t w) {
        return sMaterial{uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
    }
    friend constexpr bool operator==(sMaterial, sMaterial) = default;
};

inline constexpr sMaterial MAT_COPY{kAlphaKey, kColorSource, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_ALPHA{kAlphaPlane, kColorSource, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_CONST{kAlphaConst, kColorSource, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_FADE{kAlphaPlaneConst, kColorSource, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_TINT{kAlphaPlane, kColorMultiply, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_FADE_TINT{kAlphaPlaneConst, kColorMultiply, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_BRIGHT{kAlphaPlane, kColorAdd, kArgPlain, kBlendOver};
inline constexpr sMaterial MAT_ADD{kAlphaKey, kColorSource, kArgPlain, kBlendAdd};
inline constexpr sMaterial MAT_ADD_FADE{kAlphaPlaneConst, kColorSource, kArgPlain, kBlendAdd};

inline constexpr uint32_t kColorWhite = 0xFFFFFFFFu;
