#include "platform/pixel_convert.h"

#include <vector>

#include "platform/sdl_state.h"

bool Rgb565To888::Init() {
    std::vector<uint16_t> all(65536);
    std::vector<uint32_t> sdl(65536);
    for (int i = 0; i < 65536; ++i)
        all[std::size_t(i)] = uint16_t(i);
    if (SDL_ConvertPixels(65536, 1, SDL_PIXELFORMAT_RGB565, all.data(), 65536 * 2,
                          SDL_PIXELFORMAT_RGB888, sdl.data(), 65536 * 4) != 0)
        return false;
    for (int v = 0; v < 64; ++v) {
        if (v < 32) red_[v] = sdl[std::size_t(v) << 11] & 0xFF0000u;
        green_[v] = sdl[std::size_t(v) << 5] & 0x00FF00u;
        if (v < 32) blue_[v] = sdl[std::size_t(v)] & 0x0000FFu;
    }
    // Every colour must come out as the three channels' values put together.
    std::vector<uint32_t> ours(65536);
    Row(all.data(), ours.data(), 65536);
    for (int i = 0; i < 65536; ++i)
        if ((ours[std::size_t(i)] & 0xFFFFFFu) != (sdl[std::size_t(i)] & 0xFFFFFFu)) return false;
    return true;
}

void Rgb565To888::Row(const uint16_t* in, uint32_t* out, int n) const {
    for (int i = 0; i < n; ++i) {
        const unsigned p = in[i];
        out[i] = 0xFF000000u | red_[p >> 11] | green_[(p >> 5) & 63] | blue_[p & 31];
    }
}
