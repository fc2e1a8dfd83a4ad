#pragma once
// The per-pixel operations of the blitter, written plainly. They are the reference
// every faster loop must match bit for bit.
#include <cstdint>

namespace px {

inline int red(uint16_t p) {
    return p >> 11;
}
inline int green(uint16_t p) {
    return (p >> 5) & 63;
}
inline int blue(uint16_t p) {
    return p & 31;
}
inline uint16_t pack(int r, int g, int b) {
    return uint16_t(r << 11 | g << 5 | b);
}

// Channel values of a 0xAARRGGBB colour in 5-6-5 units.
inline uint16_t colorTo565(uint32_t color) {
    return pack((color >> 19) & 31, (color >> 10) & 63, (color >> 3) & 31);
}
inline int colorAlpha(uint32_t color) {
    return int(color >> 24);
}

// d + floor((c - d) * k / 256) per channel.
inline int blendChannel(int d, int c, int k) {
    return d + (((c - d) * k) >> 8);
}
inline uint16_t blend(uint16_t d, uint16_t c, int k) {
    return pack(blendChannel(red(d), red(c), k), blendChannel(green(d), green(c), k),
                blendChannel(blue(d), blue(c), k));
}

// Source channels multiplied by the colour's channels (color 4).
inline uint16_t multiply(uint16_t s, uint32_t color) {
    return pack((red(s) * int((color >> 16) & 255)) >> 8, (green(s) * int((color >> 8) & 255)) >> 8,
                (blue(s) * int(color & 255)) >> 8);
}

inline int minInt(int a, int b) {
    return a < b ? a : b;
}

// The colour in 5-6-5 units added to the source, each channel limited (color 7).
inline uint16_t brighten(uint16_t s, uint32_t color) {
    const uint16_t t = colorTo565(color);
    return pack(minInt(red(s) + red(t), 31), minInt(green(s) + green(t), 63),
                minInt(blue(s) + blue(t), 31));
}

// Saturating add of two 5-6-5 pixels. The lowest bit of red and green is dropped
// on input; an overflowing channel becomes all ones and its carry stays in the
// lowest bit of the channel above.
inline uint16_t addSaturate(uint16_t s, uint16_t d) {
    const uint32_t q = (s & 0xF7DFu) + (d & 0xF7DFu);
    const uint32_t carry = q & 0x10820u;
    return uint16_t((q | (carry - (carry >> 5))) & 0xFFFFu);
}

// d + (s * t >> 8) per channel, limited (additive with a multiplied colour).
inline uint16_t addMultiplied(uint16_t s, uint16_t d, uint32_t color) {
    const uint16_t m = multiply(s, color);
    return pack(minInt(red(d) + red(m), 31), minInt(green(d) + green(m), 63),
                minInt(blue(d) + blue(m), 31));
}

// Additive with a brightened source: each channel of d plus the brightened source, limited.
inline uint16_t addBrightened(uint16_t s, uint16_t d, uint32_t color) {
    const uint16_t c = brighten(s, color);
    return pack(minInt(red(d) + red(c), 31), minInt(green(d) + green(c), 63),
                minInt(blue(d) + blue(c), 31));
}

// Alpha thresholds: at or below kSkipAlpha nothing is written, at or above
// kCopyAlpha the colour is written outright.
inline constexpr int kSkipAlpha = 15;
inline constexpr int kCopyAlpha = 240;

} // namespace px
