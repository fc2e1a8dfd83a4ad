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

struct sMaterial {
    uint8_t alpha = 2;
    uint8_t color = 2;
    uint8_t arg = 1;
    uint8_t blend = 30;

    constexpr uint32_t word() const {
        return uint32_t(alpha) | uint32_t(color) << 8 | uint32_t(arg) << 16 | uint32_t(blend) << 24;
    }
    static constexpr sMaterial fromWord(uint32_t w) {
        return sMaterial{uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
    }
    friend constexpr bool operator==(sMaterial, sMaterial) = default;
};

inline constexpr sMaterial MAT_COPY{1, 2, 1, 30};
inline constexpr sMaterial MAT_ALPHA{2, 2, 1, 30};
inline constexpr sMaterial MAT_CONST{3, 2, 1, 30};
inline constexpr sMaterial MAT_FADE{4, 2, 1, 30};
inline constexpr sMaterial MAT_TINT{2, 4, 1, 30};
inline constexpr sMaterial MAT_FADE_TINT{4, 4, 1, 30};
inline constexpr sMaterial MAT_BRIGHT{2, 7, 1, 30};
inline constexpr sMaterial MAT_ADD{1, 2, 1, 31};
inline constexpr sMaterial MAT_ADD_FADE{4, 2, 1, 31};

inline constexpr uint32_t kColorWhite = 0xFFFFFFFFu;
