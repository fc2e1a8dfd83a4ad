#pragma once
// 5-6-5 pixels to the 32-bit X8R8G8B8 layout of the window, with exactly the channel
// values SDL's own conversion gives (the picture must not shift by a shade when the
// game converts instead of the renderer).
#include <cstdint>

class Rgb565To888 {
public:
    // Takes SDL's value of every 5-6-5 colour once. False when SDL's values are not the
    // sum of a value for the pixel's low byte and one for its high byte (then the caller
    // leaves converting to SDL).
    bool Init();
    // n pixels of one row; the unused top byte of each output pixel is 0xFF.
    void Row(const uint16_t* in, uint32_t* out, int n) const;

private:
    // Two lookups a pixel: green straddles the bytes, so each table holds its share.
    uint32_t low_[256] = {}, high_[256] = {};
};
