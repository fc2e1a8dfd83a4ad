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
    for (int b = 0; b < 256; ++b) {
        low_[b] = 0xFF000000u | (sdl[std::size_t(b)] & 0xFFFFFFu);
        high_[b] = (sdl[std::size_t(b) << 8] & 0xFFFFFFu) - (sdl[0] & 0xFFFFFFu);
    }
    // Every colour must come out as SDL gives it.
    std::vector<uint32_t> ours(65536);
    Row(all.data(), ours.data(), 65536);
    for (int i = 0; i < 65536; ++i)
        if ((ours[std::size_t(i)] ^ sdl[std::size_t(i)]) & 0xFFFFFFu) return false;
    return true;
}

void Rgb565To888::Row(const uint16_t* in, uint32_t* out, int n) const {
    for (int i = 0; i < n; ++i)
        out[i] = low_[in[i] & 0xFF] + high_[in[i] >> 8];
}
