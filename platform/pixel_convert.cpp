/*
 * Converts RGB565 pixels to 32-bit opaque RGB888 and checks that the result matches
 * SDL_ConvertPixels. Init converts all 65536 colours through SDL once and builds two 256-entry
 * tables indexed by the low and the high byte. It also tries to express each channel's widening as
 * a shift and a 16-bit multiply for the SSE2 path. Row uses RowWide on blocks of eight pixels when
 * that fit held and the tables for the remaining pixels, and it can copy the source into keep. Row
 * relies on the tables and fit that Init fills.
 */
#include "platform/pixel_convert.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl_state.h"

bool FitChannelWiden(const uint32_t* values, uint32_t count, ChannelWiden* out) {
    // values[0] must be 0 because an input of zero multiplies to 0 whatever mul is.
    if (count < 2 || values[0] != 0) return false;
    // floor(x * mul / 65536) == value  <=>  value * 65536 <= x * mul < (value + 1) * 65536
    for (int shift = 0; ((count - 1) << shift) < 65536; ++shift) {
        uint64_t low = 0, high = 65535;
        for (uint32_t v = 1; v < count; ++v) {
            const uint64_t x = uint64_t{v} << shift;
            // low is the ceiling of value * 65536 / x and high the floor of ((value + 1) * 65536 -
            // 1) / x, narrowed over all inputs. For instance, a target of 255 at v = 31 needs mul
            // of at least 539087 at shift 0, above the 65535 cap, so a larger shift is tried.
            low = std::max(low, (uint64_t{values[v]} * 65536 + x - 1) / x);
            high = std::min(high, ((uint64_t{values[v]} + 1) * 65536 - 1) / x);
        }
        // The smallest mul that fits, at the first workable shift, is taken.
        if (low <= high) {
            *out = {shift, static_cast<uint32_t>(low)};
            return true;
        }
    }
    return false;
}

bool Rgb565To888::Init() {
    std::vector<uint16_t> all(65536);
    std::vector<uint32_t> sdl(65536);
    for (int i = 0; i < 65536; ++i)
        all[std::size_t(i)] = uint16_t(i);
    if (SDL_ConvertPixels(65536, 1, SDL_PIXELFORMAT_RGB565, all.data(), 65536 * 2,
                          SDL_PIXELFORMAT_RGB888, sdl.data(), 65536 * 4) != 0)
        return false;
    for (int b = 0; b < 256; ++b) {
        // Alpha is set only in low_, so adding high_ leaves it at 0xFF.
        low_[b] = 0xFF000000u | (sdl[std::size_t(b)] & 0xFFFFFFu);
        // high_ holds what the high byte adds. The sum equals SDL's result only when the two
        // bytes' contributions add without interacting, which matches() checks for every colour.
        high_[b] = (sdl[std::size_t(b) << 8] & 0xFFFFFFu) - (sdl[0] & 0xFFFFFFu);
    }
    uint32_t red[32], green[64], blue[32];
    for (uint32_t v = 0; v < 64; ++v) {
        green[v] = (sdl[v << 5] >> 8) & 0xFF;
        if (v < 32) red[v] = (sdl[v << 11] >> 16) & 0xFF, blue[v] = sdl[v] & 0xFF;
    }
    // The SIMD path is enabled only if all three channels fit.
    wide_ = FitChannelWiden(red, 32, &red_) && FitChannelWiden(green, 64, &green_) &&
            FitChannelWiden(blue, 32, &blue_);
    // Every colour must come out as SDL gives it, whichever way is taken.
    std::vector<uint32_t> ours(65536);
    auto matches = [&] {
        Row(all.data(), ours.data(), nullptr, 65536);
        for (int i = 0; i < 65536; ++i)
            if ((ours[std::size_t(i)] ^ sdl[std::size_t(i)]) & 0xFFFFFFu) return false;
        return true;
    };
    // If the wide path differs anywhere it is turned off and the tables alone must match;
    // otherwise Init returns false.
    if (wide_ && matches()) return true;
    wide_ = false;
    return matches();
}

// Eight pixels a round; returns how many were done (the rest is left to the tables).
int Rgb565To888::RowWide(const uint16_t* in, uint32_t* out, uint16_t* keep, int n) const {
    int i = 0;
#if defined(__SSE2__)
    const __m128i six = _mm_set1_epi16(63), five = _mm_set1_epi16(31);
    const __m128i opaque = _mm_set1_epi16(static_cast<int16_t>(0xFF00));
    const __m128i redShift = _mm_cvtsi32_si128(red_.shift);
    const __m128i greenShift = _mm_cvtsi32_si128(green_.shift);
    const __m128i blueShift = _mm_cvtsi32_si128(blue_.shift);
    const __m128i redMul = _mm_set1_epi16(static_cast<int16_t>(red_.mul));
    const __m128i greenMul = _mm_set1_epi16(static_cast<int16_t>(green_.mul));
    const __m128i blueMul = _mm_set1_epi16(static_cast<int16_t>(blue_.mul));
    // Without SSE2 this loop is absent and 0 is returned, which leaves every pixel to Row's
    // tables.
    for (; i + 8 <= n; i += 8) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (keep) _mm_storeu_si128(reinterpret_cast<__m128i*>(keep + i), p);
        // _mm_mulhi_epu16 keeps the top 16 bits of each product, floor(x * mul / 65536), which is
        // the form FitChannelWiden solved for.
        const __m128i r = _mm_mulhi_epu16(_mm_sll_epi16(_mm_srli_epi16(p, 11), redShift), redMul);
        const __m128i g = _mm_mulhi_epu16(
            _mm_sll_epi16(_mm_and_si128(_mm_srli_epi16(p, 5), six), greenShift), greenMul);
        const __m128i b =
            _mm_mulhi_epu16(_mm_sll_epi16(_mm_and_si128(p, five), blueShift), blueMul);
        // 16-bit halves of each output pixel: green and blue below, 0xFF and red above.
        const __m128i gb = _mm_or_si128(_mm_slli_epi16(g, 8), b);
        const __m128i ar = _mm_or_si128(r, opaque);
        // Interleaving gb with ar lays out each 32-bit pixel as 0xFF, red, green, blue from the
        // high byte to the low byte.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(gb, ar));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(gb, ar));
    }
#else
    (void)in, (void)out, (void)keep, (void)n;
#endif
    return i;
}

void Rgb565To888::Row(const uint16_t* in, uint32_t* out, uint16_t* keep, int n) const {
    const int done = wide_ ? RowWide(in, out, keep, n) : 0;
    for (int i = done; i < n; ++i)
        out[i] = low_[in[i] & 0xFF] + high_[in[i] >> 8];
    // RowWide has already copied its pixels into keep, so only the remainder is copied here.
    if (keep) std::memcpy(keep + done, in + done, std::size_t(n - done) * 2);
}
