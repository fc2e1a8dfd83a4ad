// The base row loops (SSE2 where the compiler targets it, which includes WebAssembly's
// SIMD through the same intrinsics; plain loops otherwise) and the choice of the set.
#include "gfx/blit_kernels.h"

#include "files/log.h"
#include "gfx/blit_stream_rows.h"
#include "gfx/pixel_ops.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// blend(d, c, k) for eight pixels, with k <= 15 keeping d, k >= 240 taking c, and
// lanes at or past `lanes` keeping d.
inline __m128i blend8(__m128i d, __m128i c, __m128i k, int lanes) {
    // Field masks for 5-6-5 pixels: red and blue are 5 bits wide, green is 6.
    const __m128i m5 = _mm_set1_epi16(31), m6 = _mm_set1_epi16(63);
    // A logical shift by 11 leaves only the 5 red bits, so red needs no mask.
    const __m128i dr = _mm_srli_epi16(d, 11), cr = _mm_srli_epi16(c, 11);
    const __m128i dg = _mm_and_si128(_mm_srli_epi16(d, 5), m6);
    const __m128i cg = _mm_and_si128(_mm_srli_epi16(c, 5), m6);
    const __m128i db = _mm_and_si128(d, m5), cb = _mm_and_si128(c, m5);
    // Each channel moves from d towards c by (c - d) * k >> 8. The difference is signed and at
    // most 63 in size, so times k <= 255 it fits a 16-bit lane, and the arithmetic shift floors
    // negatives. Example: d 30, c 10, k 128 gives 30 + (-2560 >> 8) = 20.
    const __m128i r =
        _mm_add_epi16(dr, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(cr, dr), k), 8));
    const __m128i g =
        _mm_add_epi16(dg, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(cg, dg), k), 8));
    const __m128i b =
        _mm_add_epi16(db, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(cb, db), k), 8));
    // Each result lies between its two inputs, so no field spills into its neighbour when the
    // channels are packed again.
    __m128i out = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
    // Lanes with k >= px::kCopyAlpha take c whole. k is 0..255 here, so the signed 16-bit compare
    // is exact.
    const __m128i copy = _mm_cmpgt_epi16(k, _mm_set1_epi16(px::kCopyAlpha - 1));
    out = _mm_or_si128(_mm_and_si128(copy, c), _mm_andnot_si128(copy, out));
    // Lane indices 0..7; _mm_set_epi16 lists the highest lane first.
    const __m128i lane = _mm_set_epi16(7, 6, 5, 4, 3, 2, 1, 0);
    // Keep d where k <= px::kSkipAlpha or the lane index is at least `lanes`. With lanes >= 8, the
    // second test keeps no lane.
    const __m128i keep = _mm_or_si128(_mm_cmplt_epi16(k, _mm_set1_epi16(px::kSkipAlpha + 1)),
                                      _mm_cmpgt_epi16(lane, _mm_set1_epi16(int16_t(lanes - 1))));
    return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, out));
}
#endif

void blendBase(uint16_t* d, const uint16_t* s, const uint8_t* a, int n, int room, int fade) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i f = _mm_set1_epi16(int16_t(fade));
    // Eight pixels a step while pixels remain and all eight lie inside room. Lanes past n are
    // loaded and stored back unchanged by blend8, so room, not n, bounds the memory touched.
    for (; i < n && i + 8 <= room; i += 8) {
        // Eight alpha bytes widened to 16-bit lanes by interleaving them with zero.
        __m128i k = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + i)),
                                      _mm_setzero_si128());
        // a * fade is at most 255 * 256 = 65280, which fits an unsigned 16-bit lane, so the low
        // product and a logical shift give the scalar loop's k. With fade 256 that k equals a, so
        // the multiply is skipped.
        if (fade != 256) k = _mm_srli_epi16(_mm_mullo_epi16(k, f), 8);
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // n - i tells blend8 how many lanes are real pixels. For example, n 5 at i 0 keeps lanes
        // 5..7 as they were.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), blend8(dv, sv, k, n - i));
    }
#endif
    // The tail, or the whole row without SSE2, pixel by pixel with the same thresholds as blend8.
    for (; i < n; ++i) {
        const int k = (a[i] * fade) >> 8;
        if (k <= px::kSkipAlpha) continue;
        d[i] = k >= px::kCopyAlpha ? s[i] : px::blend(d[i], s[i], k);
    }
}

// Short runs (the common case between holes) without a library call.
void copyBase(uint16_t* d, const uint16_t* s, int n) {
#if defined(__SSE2__)
    // Below 16 pixels there is at most one 8-pixel vector move, then single pixels.
    if (n < 16) {
        int i = 0;
        for (; i + 8 <= n; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        for (; i < n; ++i)
            d[i] = s[i];
        return;
    }
#endif
    // Pixels are 2 bytes each, hence n * 2 bytes.
    std::memcpy(d, s, std::size_t(n) * 2);
}

void keyCopyBase(uint16_t* d, const uint16_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // All-ones in lanes whose source is 0, the colour-key hole value.
        const __m128i hole = _mm_cmpeq_epi16(sv, _mm_setzero_si128());
        // Bitwise select: the target where there is a hole, the source elsewhere.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_and_si128(hole, dv), _mm_andnot_si128(hole, sv)));
    }
#endif
    for (; i < n; ++i)
        if (s[i]) d[i] = s[i];
}

void fillBase(uint16_t* d, int n, uint16_t c) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16(int16_t(c));
    for (; i + 8 <= n; i += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), v);
#endif
    for (; i < n; ++i)
        d[i] = c;
}

// Every product fits in 16 bits (63 * 255 * 2 < 65536), so the channels are worked on
// 16-bit lanes.
void fillBlendBase(uint16_t* d, int n, uint16_t c, int a) {
    // The weights keep and a sum to 255, and c's channel products are worked out once per call.
    // Example: target red 31, c red 0, a 128 gives (31 * 127 + 0) >> 8 = 15.
    const uint16_t keep = uint16_t(255 - a);
    const uint16_t addR = uint16_t(px::red(c) * a), addG = uint16_t(px::green(c) * a),
                   addB = uint16_t(px::blue(c) * a);
    int i = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(int16_t(keep)), m5 = _mm_set1_epi16(31),
                  m6 = _mm_set1_epi16(63);
    const __m128i ar = _mm_set1_epi16(int16_t(addR)), ag = _mm_set1_epi16(int16_t(addG)),
                  ab = _mm_set1_epi16(int16_t(addB));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // All operands are non-negative, so logical shifts suffice. This is the same formula as
        // the scalar tail, so both paths give identical pixels.
        const __m128i r =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_srli_epi16(v, 11), k), ar), 8);
        const __m128i g = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(v, 5), m6), k), ag), 8);
        const __m128i b =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_and_si128(v, m5), k), ab), 8);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(d + i),
            _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b));
    }
#endif
    for (; i < n; ++i) {
        const uint16_t v = d[i];
        // Truncated to 16 bits before the shift, as the vector lanes are.
        const uint16_t r = uint16_t((v >> 11) * keep + addR) >> 8;
        const uint16_t g = uint16_t(((v >> 5) & 63) * keep + addG) >> 8;
        const uint16_t b = uint16_t((v & 31) * keep + addB) >> 8;
        d[i] = uint16_t(r << 11 | g << 5 | b);
    }
}

// flatten asks the compiler to inline every call made inside, so the row walker and copyBase
// become one loop body. The template argument picks this set's copy.
__attribute__((flatten)) void keyRowsBase(const sStreamRows& r) {
    walkKeyRows<copyBase>(r);
}

// The same pattern, with blendBase as the walker's blend.
__attribute__((flatten)) void alphaRowsBase(const sStreamRows& r) {
    walkAlphaRows<copyBase, blendBase>(r);
}

#if defined(__SSE2__)
// This name is logged when the set is chosen and matched by gfxUseBlitKernels.
constexpr const char* kBaseName = "sse2";
#else
constexpr const char* kBaseName = "plain";
#endif

// The initialiser order follows the fields of sBlitKernels: name, blend, copy, keyCopy, fill,
// fillBlend, keyRows, alphaRows.
const sBlitKernels kBase{kBaseName, blendBase,     copyBase,    keyCopyBase,
                         fillBase,  fillBlendBase, keyRowsBase, alphaRowsBase};

bool avx2Available() {
#if defined(__x86_64__)
    // Asks the running processor rather than the build flags, so one binary chooses per machine.
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// The best set for this processor, written once to the error log.
const sBlitKernels* bestKernels() {
#if defined(__x86_64__)
    // The AVX2 set where the processor reports it, else this file's set.
    const sBlitKernels* best = avx2Available() ? &gfxKernelsAvx2() : &kBase;
#else
    const sBlitKernels* best = &kBase;
#endif
    // Runs only inside active()'s static initialiser, so it prints once per process.
    errPrint("Blitter: %s row loops\n", best->name);
    return best;
}

// Returns a reference to the chosen pointer, so gfxUseBlitKernels can replace it.
const sBlitKernels*& active() {
    // A function-local static: bestKernels runs on the first call, with C++ thread-safe
    // initialisation, and never again.
    static const sBlitKernels* kernels = bestKernels();
    return kernels;
}

} // namespace

// Always this file's set, whatever is active. The AVX2 loops hand their tails to it.
const sBlitKernels& gfxKernelsBase() {
    return kBase;
}

const sBlitKernels& gfxBlitKernels() {
    return *active();
}

std::vector<const char*> gfxBlitKernelNames() {
    std::vector<const char*> names;
#if defined(__x86_64__)
    // AVX2 comes first, and only when the processor can run it; the base set is always listed
    // last.
    if (avx2Available()) names.push_back(gfxKernelsAvx2().name);
#endif
    names.push_back(kBase.name);
    return names;
}

bool gfxUseBlitKernels(const char* name) {
    // Only sets this processor can run are searched, so an unknown or unrunnable name returns
    // false and leaves the active set as it was.
    for (const char* n : gfxBlitKernelNames()) {
        // Compared by content, since the caller's string is usually a different pointer.
        if (std::strcmp(n, name) != 0) continue;
#if defined(__x86_64__)
        // n was taken from the set's own name field, so pointer equality identifies the AVX2 set.
        if (n == gfxKernelsAvx2().name) {
            active() = &gfxKernelsAvx2();
            return true;
        }
#endif
        // Any other listed name belongs to the base set.
        active() = &kBase;
        return true;
    }
    return false;
}
