// The game's own 5-6-5 to 32-bit conversion: the channel products it fits to SDL's
// values, and rows of every length against SDL's conversion of the same pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/pixel_convert.h"
#include "platform/sdl_state.h"

namespace {

// How conversions widen a channel of `bits` bits; whether a product can give it.
TEST(ChannelWidenFit, FitsTheConversionsSdlHasUsedAndNoRoundingOne) {
    struct Case {
        const char* what;
        int bits;
        uint32_t (*value)(uint32_t v, uint32_t top);
        bool fits;
    };
    const Case cases[] = {
        {"top bits repeated, 5", 5, [](uint32_t v, uint32_t) { return v << 3 | v >> 2; }, true},
        {"top bits repeated, 6", 6, [](uint32_t v, uint32_t) { return v << 2 | v >> 4; }, true},
        {"scaled down, 5", 5, [](uint32_t v, uint32_t top) { return v * 255 / top; }, true},
        {"scaled down, 6 (green of a byte table)", 6,
         [](uint32_t v, uint32_t) { return 4 * v + v / 24; }, true},
        {"scaled and rounded, 5", 5,
         [](uint32_t v, uint32_t top) { return uint32_t(std::lround(v * 255.0 / top)); }, false},
        {"not zero at zero", 5, [](uint32_t v, uint32_t) { return v << 3 | 4; }, false},
    };
    for (const Case& c : cases) {
        const uint32_t count = 1u << c.bits;
        std::vector<uint32_t> values(count);
        for (uint32_t v = 0; v < count; ++v)
            values[v] = c.value(v, count - 1);
        ChannelWiden fit;
        ASSERT_EQ(FitChannelWiden(values.data(), count, &fit), c.fits) << c.what;
        if (!c.fits) continue;
        for (uint32_t v = 0; v < count; ++v)
            ASSERT_EQ(((v << fit.shift) * fit.mul) >> 16, values[v]) << c.what << ", " << v;
    }
}

// Every colour, in rows whose lengths leave every remainder of the eight-pixel rounds,
// comes out as SDL converts it; the kept copy is the input.
TEST(Rgb565To888, RowsOfAnyLengthMatchSdlAndKeepTheInput) {
    ASSERT_EQ(SDL_Init(0), 0);
    Rgb565To888 convert;
    ASSERT_TRUE(convert.Init());
    std::vector<uint16_t> all(65536);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = uint16_t(i * 40503u); // odd factor: every colour once, in mixed order
    std::vector<uint32_t> sdl(all.size()), ours(all.size(), 0);
    ASSERT_EQ(SDL_ConvertPixels(65536, 1, SDL_PIXELFORMAT_RGB565, all.data(), 65536 * 2,
                                SDL_PIXELFORMAT_RGB888, sdl.data(), 65536 * 4),
              0);
    std::vector<uint16_t> kept(all.size(), 0);
    const int lengths[] = {1, 7, 8, 9, 15, 1024, 1021};
    std::size_t at = 0;
    for (int i = 0; at < all.size(); ++i) {
        const int n = std::min(lengths[i % 7], int(all.size() - at));
        convert.Row(all.data() + at, ours.data() + at, kept.data() + at, n);
        at += std::size_t(n);
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(ours[i], 0xFF000000u | (sdl[i] & 0xFFFFFFu)) << "colour " << all[i];
        ASSERT_EQ(kept[i], all[i]);
    }
    SDL_Quit();
}

} // namespace
