#pragma once
// Writing converted channels into destination pixels of 1 to 4 bytes.
#include <cstddef>
#include <cstdint>

struct sChannelLayout {
    int bits[4] = {0, 0, 0, 0}; // red, green, blue, alpha; 0 = not written
    int shift[4] = {0, 0, 0, 0};
};

// The 5-6-5 colour of a sprite's pixels.
inline constexpr sChannelLayout kLayout565{{5, 6, 5, 0}, {11, 5, 0, 0}};

// Where converted pixels go: width x height pixels of bytesPerPixel bytes, rows pitch
// bytes apart.
struct sPixelTarget {
    uint8_t* dst = nullptr;
    int bytesPerPixel = 2;
    int pitch = 0;
    int width = 0;
    int height = 0;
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

// The pixel loop every image reader shares: w x h source pixels into the target. rowAt(y)
// gives the first byte of source row y, step the bytes from one source pixel to the next,
// and channels(px, v) a pixel's red, green, blue and alpha (or grey) values.
template <class RowAt, class Channels>
void gfxConvertPixels(const sPixelTarget& to, const sChannelLayout& layout, int w, int h, int step,
                      RowAt rowAt, Channels channels) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = rowAt(y);
        uint8_t* d = to.dst + static_cast<std::ptrdiff_t>(y) * to.pitch;
        for (int x = 0; x < w; ++x, s += step, d += to.bytesPerPixel) {
            uint8_t v[4];
            channels(s, v);
            gfxStoreChannels(d, to.bytesPerPixel, layout, v);
        }
    }
}
