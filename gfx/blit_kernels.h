#pragma once
// The fast blitter's innermost row loops, one set per instruction set. The set is
// chosen once, at the first draw, from what the processor offers (AVX2 on x86-64,
// else SSE2, which a WebAssembly build maps onto its own SIMD, else plain loops);
// every set gives exactly the pixels of the reference loops.
#include <cstdint>
#include <vector>

struct sStreamRows;

struct sBlitKernels {
    const char* name;
    // d := blend(d, s, k) over n pixels, k := a * fade >> 8 (fade 256: k = a); k <= 15
    // keeps d, k >= 240 takes s. The wide steps may load and store back up to `room`
    // pixels from d (room >= n), leaving those past n as they were.
    void (*blend)(uint16_t* d, const uint16_t* s, const uint8_t* a, int n, int room, int fade);
    void (*copy)(uint16_t* d, const uint16_t* s, int n);
    // Copy where value-0 source pixels (colour-key holes) keep the target.
    void (*keyCopy)(uint16_t* d, const uint16_t* s, int n);
    void (*fill)(uint16_t* d, int n, uint16_t c);
    // Per channel floor((d * (255 - a) + c * a) / 256), c in 5-6-5 units.
    void (*fillBlend)(uint16_t* d, int n, uint16_t c, int a);
    // Whole unscaled rows from a run table's stream (gfx/blit_stream_rows.h): colour-key
    // holes skipped, and for alpha tables opaque runs copied and the rest blended.
    void (*keyRows)(const sStreamRows& rows);
    void (*alphaRows)(const sStreamRows& rows);
};

// The row loops in use.
const sBlitKernels& gfxBlitKernels();
// The names of the sets this processor can run, best first.
std::vector<const char*> gfxBlitKernelNames();
// Switches to the named set (tests compare every set with the reference loops);
// false, and no change, when the processor cannot run it.
bool gfxUseBlitKernels(const char* name);

// Sets by instruction set (blit_kernels.cpp, blit_kernels_avx2.cpp).
const sBlitKernels& gfxKernelsBase();
#if defined(__x86_64__)
const sBlitKernels& gfxKernelsAvx2();
#endif
