#pragma once
// Writing converted channels into destination pixels of 1 to 4 bytes.
#include <cstdint>

struct sChannelLayout {
    int bits[4] = {0, 0, 0, 0}; // red, green, blue, alpha; 0 = not written
    int shift[4] = {0, 0, 0, 0};
};

// Merges the 8-bit channel values (v >> (8 - bits)) << shift into the pixel at dst,
// leaving bits outside the written channels as they were.
inline void gfxStoreChannels(uint8_t* dst, int bytesPerPixel, const sChannelLayout& layout,
                             const uint8_t value[4]) {
    uint32_t pixel = 0;
    for (int i = 0; i < bytesPerPixel; ++i)
        pixel |= uint32_t(dst[i]) << (8 * i);
    for (int c = 0; c < 4; ++c) {
        const int b = layout.bits[c];
        if (b <= 0 || b > 8) continue;
        const uint32_t mask = ((1u << b) - 1) << layout.shift[c];
        pixel = (pixel & ~mask) | ((uint32_t(value[c] >> (8 - b)) << layout.shift[c]) & mask);
    }
    for (int i = 0; i < bytesPerPixel; ++i)
        dst[i] = uint8_t(pixel >> (8 * i));
}
