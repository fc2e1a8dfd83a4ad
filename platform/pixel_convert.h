#pragma once
// 5-6-5 pixels to the 32-bit X8R8G8B8 layout of the window, with exactly the channel
// values SDL's own conversion gives (the picture must not shift by a shade when the
// game converts instead of the renderer).
#include <cstdint>

// How a channel of a few bits is widened to eight: ((v << shift) * mul) >> 16, a
// product the processor takes for eight pixels at once.
struct ChannelWiden {
    int shift = 0;
    uint32_t mul = 0;
};

// The widening that gives values[v] for every v below count (count a power of two up
// to 64), or false when no product gives them all (a conversion that rounds up, say).
bool FitChannelWiden(const uint32_t* values, uint32_t count, ChannelWiden* out);

class Rgb565To888 {
public:
    // Takes SDL's value of every 5-6-5 colour once and checks this conversion against
    // all of them. False when neither way of converting here gives SDL's values (then
    // the caller leaves converting to SDL).
    bool Init();
    // n pixels of one row; the unused top byte of each output pixel is 0xFF. `keep`, if
    // not null, receives a copy of the input in the same pass.
    void Row(const uint16_t* in, uint32_t* out, uint16_t* keep, int n) const;

private:
    int RowWide(const uint16_t* in, uint32_t* out, uint16_t* keep, int n) const;

    // Each channel computed, eight pixels at a time, where SDL's values allow it and
    // the processor has the instructions.
    bool wide_ = false;
    ChannelWiden red_, green_, blue_;
    // Otherwise two lookups a pixel: green straddles the bytes, so each table holds
    // its share.
    uint32_t low_[256] = {}, high_[256] = {};
};
