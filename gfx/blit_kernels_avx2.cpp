// The row loops with AVX2: sixteen pixels a step. Compiled for x86-64 only, each
// function with the AVX2 target of its own, so the rest of the program keeps its
// build flags and runs on any x86-64 processor; used only where the processor has it.
#include "gfx/blit_kernels.h"

#if defined(__x86_64__)

#include "gfx/blit_stream_rows.h"
#include "gfx/pixel_ops.h"

#include <cstring>
#include <immintrin.h>

// Compiles only the marked function for AVX2, so the instructions appear nowhere else. These
// functions may only run after the processor check in avx2Available has succeeded.
#define HOTEL_AVX2 __attribute__((target("avx2")))

namespace {

// blend(d, c, k) for sixteen pixels, with k <= 15 keeping d, k >= 240 taking c, and
// lanes at or past `lanes` keeping d.
HOTEL_AVX2 inline __m256i blend16(__m256i d, __m256i c, __m256i k, int lanes) {
    const __m256i m5 = _mm256_set1_epi16(31), m6 = _mm256_set1_epi16(63);
    // The same channel split and (c - d) * k >> 8 step as blend8, over sixteen lanes.
    const __m256i dr = _mm256_srli_epi16(d, 11), cr = _mm256_srli_epi16(c, 11);
    const __m256i dg = _mm256_and_si256(_mm256_srli_epi16(d, 5), m6);
    const __m256i cg = _mm256_and_si256(_mm256_srli_epi16(c, 5), m6);
    const __m256i db = _mm256_and_si256(d, m5), cb = _mm256_and_si256(c, m5);
    const __m256i r =
        _mm256_add_epi16(dr, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(cr, dr), k), 8));
    const __m256i g =
        _mm256_add_epi16(dg, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(cg, dg), k), 8));
    const __m256i b =
        _mm256_add_epi16(db, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(cb, db), k), 8));
    __m256i out =
        _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b);
    // Lanes with k >= px::kCopyAlpha; k is 0..255, so the signed compare is exact.
    const __m256i copy = _mm256_cmpgt_epi16(k, _mm256_set1_epi16(px::kCopyAlpha - 1));
    // blendv picks bytes by their top bit. The compare masks are all-ones or all-zero per 16-bit
    // lane, so choosing bytes equals choosing lanes.
    out = _mm256_blendv_epi8(out, c, copy);
    // setr lists lane 0 first, unlike _mm_set_epi16 in blend8.
    const __m256i lane = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // AVX2 has no 16-bit less-than compare, so k <= px::kSkipAlpha is written as kSkipAlpha + 1 >
    // k.
    const __m256i keep =
        _mm256_or_si256(_mm256_cmpgt_epi16(_mm256_set1_epi16(px::kSkipAlpha + 1), k),
                        _mm256_cmpgt_epi16(lane, _mm256_set1_epi16(int16_t(lanes - 1))));
    return _mm256_blendv_epi8(out, d, keep);
}

HOTEL_AVX2 void blendAvx2(uint16_t* d, const uint16_t* s, const uint8_t* a, int n, int room,
                          int fade) {
    int i = 0;
    const __m256i f = _mm256_set1_epi16(int16_t(fade));
    // Sixteen pixels a step, only while all of them fit inside room.
    for (; i < n && i + 16 <= room; i += 16) {
        // Sixteen alpha bytes zero-extended to sixteen 16-bit lanes.
        __m256i k = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)));
        // 255 * 256 still fits an unsigned 16-bit lane, as in blendBase.
        if (fade != 256) k = _mm256_srli_epi16(_mm256_mullo_epi16(k, f), 8);
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), blend16(dv, sv, k, n - i));
    }
    // The rest goes to the base set with room shrunk by the same offset, so it may still take an
    // 8-wide step. Example: n 20, room 24 does one 16-pixel step, then the base gets n 4, room 8
    // and does one step with 4 real lanes. With room 20, the base gets room 4 and goes pixel by
    // pixel.
    if (i < n) gfxKernelsBase().blend(d + i, s + i, a + i, n - i, room - i, fade);
}

// Runs up to a few hundred pixels with 32-byte moves, the last one overlapping the one
// before (source and target never overlap); longer ones through the library.
HOTEL_AVX2 void copyAvx2(uint16_t* d, const uint16_t* s, int n) {
    if (n >= 16 && n <= 512) {
        // The first 32 bytes as they lie, then stores on 32-byte boundaries of the target
        // (none split between two cache lines), the last 32 bytes again as they lie.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)));
        // The number of pixels up to the next 32-byte boundary of d. Example: an address ending in
        // byte 10 gives (32 - 10) / 2 = 11, so d + 11 is aligned. An already aligned d gives 0,
        // which becomes 16 because the first store covered those pixels.
        int i = int((32 - (reinterpret_cast<uintptr_t>(d) & 31)) & 31) / 2;
        if (i == 0) i = 16;
        // The test is strictly less, leaving 1 to 16 pixels for the closing store. Example: n 40
        // with aligned d stores at 0 and 16, then the last store at 24 rewrites 24..31 with the
        // same values.
        for (; i + 16 < n; i += 16)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + n - 16),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + n - 16)));
        return;
    }
    // Two 16-byte moves, one from each end, overlapping below 16 pixels. For example, n 10 covers
    // 0..7 and 2..9.
    if (n >= 8 && n < 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 8),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 8)));
        return;
    }
    if (n > 512) {
        std::memcpy(d, s, std::size_t(n) * 2);
        return;
    }
    // Fewer than 8 pixels go one at a time; n of 0 or less writes nothing.
    for (int i = 0; i < n; ++i)
        d[i] = s[i];
}

HOTEL_AVX2 void keyCopyAvx2(uint16_t* d, const uint16_t* s, int n) {
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i hole = _mm256_cmpeq_epi16(sv, _mm256_setzero_si256());
        // blendv takes dv where the source is a hole and sv elsewhere.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(sv, dv, hole));
    }
    // Fewer than 16 pixels remain; the base loop may still take one 8-wide step before going pixel
    // by pixel.
    if (i < n) gfxKernelsBase().keyCopy(d + i, s + i, n - i);
}

HOTEL_AVX2 void fillAvx2(uint16_t* d, int n, uint16_t c) {
    int i = 0;
    const __m256i v = _mm256_set1_epi16(int16_t(c));
    for (; i + 16 <= n; i += 16)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), v);
    if (i < n) gfxKernelsBase().fill(d + i, n - i, c);
}

HOTEL_AVX2 void fillBlendAvx2(uint16_t* d, int n, uint16_t c, int a) {
    // The same weights and formula as fillBlendBase, so both sets give identical pixels.
    const __m256i k = _mm256_set1_epi16(int16_t(255 - a)), m5 = _mm256_set1_epi16(31),
                  m6 = _mm256_set1_epi16(63);
    const __m256i ar = _mm256_set1_epi16(int16_t(px::red(c) * a)),
                  ag = _mm256_set1_epi16(int16_t(px::green(c) * a)),
                  ab = _mm256_set1_epi16(int16_t(px::blue(c) * a));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i r = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(v, 11), k), ar), 8);
        const __m256i g = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi16(v, 5), m6), k),
                             ag),
            8);
        const __m256i b = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(v, m5), k), ab), 8);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(d + i),
            _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b));
    }
    if (i < n) gfxKernelsBase().fillBlend(d + i, n - i, c, a);
}

// Under flatten, copyAvx2 is inlined into the shared walker template, all compiled for AVX2.
HOTEL_AVX2 __attribute__((flatten)) void keyRowsAvx2(const sStreamRows& r) {
    walkKeyRows<copyAvx2>(r);
}

HOTEL_AVX2 __attribute__((flatten)) void alphaRowsAvx2(const sStreamRows& r) {
    walkAlphaRows<copyAvx2, blendAvx2>(r);
}

// "avx2" is the name that gfxKernelsNames lists and gfxUseBlitKernels matches.
const sBlitKernels kAvx2{"avx2",   blendAvx2,     copyAvx2,    keyCopyAvx2,
                         fillAvx2, fillBlendAvx2, keyRowsAvx2, alphaRowsAvx2};

} // namespace

// Returning the table runs no AVX2 code; only calling its functions needs the processor feature.
const sBlitKernels& gfxKernelsAvx2() {
    return kAvx2;
}

#endif
