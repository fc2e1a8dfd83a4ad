#pragma once
// Whole unscaled rows of a sprite drawn from its run table's pixel stream, the commonest
// draw of the game (a sprite or a key-holed picture wholly inside the target). One call
// walks every row and every run (for a colour key, every span between holes), so each
// instruction set's copy and blend are inlined into the walk (blit_kernels.cpp,
// blit_kernels_avx2.cpp) instead of being called run by run through the table of row
// loops.
#include "gfx/alpha_runs.h"

#include <cstddef>
#include <cstdint>

struct sStreamRows {
    const uint16_t* runs = nullptr;        // the table's runs
    const uint32_t* rowStart = nullptr;    // first run of each drawn row; one extra entry
    const uint32_t* streamStart = nullptr; // stream offset of each drawn row
    const uint16_t* pixels = nullptr;      // the stream of visible pixels
    const uint8_t* alpha = nullptr;        // their alpha values (alpha tables only)
    uint16_t* dst = nullptr;               // target of the first drawn row's first column
    std::ptrdiff_t dstPitch = 0;           // from one drawn row to the next, in pixels
    int rows = 0;
    int width = 0;  // columns of a row
    int fade = 256; // alpha factor of faded draws (every visible run blended); 256: none
    // Colour-key tables: the spans of the drawn rows, and the table row drawn first.
    const sAlphaRuns::Span* spans = nullptr;
    const sAlphaRuns::Span* spansEnd = nullptr;
    uint32_t firstRow = 0;
};

// Asks for the target row two rows below (or above) ahead of time, since the blends read
// it and rows lie a whole pitch apart, which the hardware's own prefetching does not
// follow well. The copies of colour-key rows gain nothing from it.
inline void prefetchStreamTarget(const sStreamRows& r, const uint16_t* d, int j) {
    constexpr int kAhead = 2;
    if (j + kAhead >= r.rows) return;
    const char* next = reinterpret_cast<const char*>(d + kAhead * r.dstPitch);
    for (int b = 0; b < r.width * 2; b += 64)
        __builtin_prefetch(next + b, 1);
}

// Copy(d, s, n) and Blend(d, s, a, n, room, fade) are the row loops of one instruction
// set (see sBlitKernels); the callers are flattened so that both are inlined here.
// The spans are the stream's pixels in order, so the source only moves on; one loop with
// one copy a span, no per-row look-ups and no branches on run types, is what keeps this
// walk ahead of a walk over every run of every row when the sprites are not in the cache.
template <auto Copy> inline __attribute__((always_inline)) void walkKeyRows(const sStreamRows& r) {
    const uint16_t* s = r.pixels + r.streamStart[0];
    for (const sAlphaRuns::Span* g = r.spans; g < r.spansEnd; ++g) {
        Copy(r.dst + std::ptrdiff_t(g->row - r.firstRow) * r.dstPitch + g->column, s, g->length);
        s += g->length;
    }
}

template <auto Copy, auto Blend>
inline __attribute__((always_inline)) void walkAlphaRows(const sStreamRows& r) {
    for (int j = 0; j < r.rows; ++j) {
        uint16_t* d = r.dst + std::ptrdiff_t(j) * r.dstPitch;
        uint16_t* const rowEnd = d + r.width;
        prefetchStreamTarget(r, d, j);
        const uint16_t* s = r.pixels + r.streamStart[j];
        const uint8_t* a = r.alpha + r.streamStart[j];
        const uint16_t* run = r.runs + r.rowStart[j];
        const uint16_t* const end = r.runs + r.rowStart[j + 1];
        for (; run < end; ++run) {
            const int len = sAlphaRuns::length(*run);
            const AlphaRunType type = sAlphaRuns::type(*run);
            if (type != AlphaRunType::Transparent) {
                if (type == AlphaRunType::Opaque && r.fade == 256)
                    Copy(d, s, len);
                else
                    Blend(d, s, a, len, int(rowEnd - d), r.fade);
                s += len;
                a += len;
            }
            d += len;
        }
    }
}
