// The fast blitter. Same pixels as the reference loops, fewer instructions:
//  - the material is resolved once per call into a loop compiled for it;
//  - source columns are looked up in a table made once per call (scaled or mirrored);
//  - with an alpha plane, the run table made at load skips transparent runs, copies
//    opaque runs and blends only the partial ones, sixteen pixels at a time with AVX2
//    where the processor has it, else eight with SSE2 (gfx/blit_kernels.h);
//  - colour-key holes of loaded sprites are runs too, skipped whole; whole unscaled
//    rows copy the spans between the holes, listed with their rows and columns;
//  - unscaled draws of loaded sprites read their visible pixels from one sequential
//    stream kept with the run table (dropped once the sprite is drawn into); whole
//    frames go to the row loops in one call that walks every row and run
//    (gfx/blit_stream_rows.h), so the copies and blends are inlined, not called per run;
//  - a region far into a wide sheet (a glyph) starts at the run table's seek point
//    nearest before it instead of walking the row's runs from its first column;
//  - rows two ahead are prefetched, since rows lie a whole pitch apart.
#include "gfx/alpha_runs.h"
#include "gfx/blit_kernels.h"
#include "gfx/blit_plan.h"
#include "gfx/blit_stream_rows.h"
#include "gfx/material.h"
#include "gfx/pixel_op_template.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Per-call scratch (main thread only): source column of each target column, and for
// each source column the first target column showing it or a later one.
struct ColumnMap {
    std::vector<int> cols;
    std::vector<int> first;  // indexed by source column - cols[0], one extra at the end
    bool contiguous = false; // cols[i] == su + i and target columns ascend

    void build(const sBlitPlan& p, bool withFirst) {
        const int n = p.columns();
        contiguous = p.stepX == 65536 && !p.flipX;
        cols.resize(std::size_t(n));
        int64_t u = int64_t(p.su) * 65536;
        for (int i = 0; i < n; ++i, u += p.stepX)
            cols[std::size_t(i)] = int(u >> 16);
        if (!withFirst || contiguous) return;
        const int c0 = cols.front(), c1 = cols.back() + 1;
        first.assign(std::size_t(c1 - c0 + 1), n);
        for (int i = n - 1; i >= 0; --i)
            first[std::size_t(cols[std::size_t(i)] - c0)] = i;
        for (int c = c1 - c0 - 1; c >= 0; --c)
            if (first[std::size_t(c)] > first[std::size_t(c) + 1])
                first[std::size_t(c)] = first[std::size_t(c) + 1];
    }
};

ColumnMap& scratch() {
    static ColumnMap map;
    return map;
}

// Blends target columns [i, end) of a contiguous row (source colour = source pixel,
// factor from the alpha plane, optionally faded), where the row holds n columns.
template <bool Fade>
inline void blendContiguous(uint16_t* d, const uint16_t* s, const uint8_t* a, int i, int end, int n,
                            int tintAlpha) {
    if (i < end)
        gfxBlitKernels().blend(d + i, s + i, a + i, end - i, n - i, Fade ? tintAlpha : 256);
}

inline void copyPixels(uint16_t* d, const uint16_t* s, int n) {
    gfxBlitKernels().copy(d, s, n);
}

// Calls f(type, ia, ib) for each run of a source row that meets the call's source
// columns, with [ia, ib) the target column indices that show the run.
template <class F>
inline __attribute__((always_inline)) void forEachRun(const sAlphaRuns& table, int row,
                                                      const ColumnMap& map, F&& f) {
    const int c0 = map.cols.front(), c1 = map.cols.back() + 1;
    const uint16_t* runs = table.runs.data();
    const uint32_t end = table.rowStart[std::size_t(row) + 1];
    const sAlphaRuns::Start start = table.seek(row, c0);
    int pos = start.column;
    for (uint32_t run = start.run; run < end && pos < c1; ++run) {
        const int len = sAlphaRuns::length(runs[run]);
        const int a = pos > c0 ? pos : c0, b = pos + len < c1 ? pos + len : c1;
        pos += len;
        if (a >= b) continue;
        if (map.contiguous) {
            f(sAlphaRuns::type(runs[run]), a - c0, b - c0);
            continue;
        }
        const int ia = map.first[std::size_t(a - c0)], ib = map.first[std::size_t(b - c0)];
        if (ia < ib) f(sAlphaRuns::type(runs[run]), ia, ib);
    }
}

struct RowPointers {
    const uint16_t* src;
    const uint8_t* alpha;
    uint16_t* dst; // target column of index 0
    int dir;       // +1, or -1 when mirrored
};

inline RowPointers rowPointers(const sBlitPlan& p, int j, int sy) {
    return RowPointers{p.src + std::ptrdiff_t(sy) * p.srcPitch,
                       p.alpha ? p.alpha + std::ptrdiff_t(sy) * p.alphaPitch : nullptr,
                       p.targetRow(j) + p.targetColumn(0), p.flipX ? -1 : 1};
}

// Blends target columns [ia, ib) of a scaled or mirrored row: the source pixels and
// alpha values are gathered in target memory order, then blended as a contiguous row.
template <bool Fade>
void blendGathered(const sBlitPlan& p, const RowPointers& r, const int* cols, int ia, int ib) {
    static std::vector<uint16_t> pixels;
    static std::vector<uint8_t> alphas;
    const int len = ib - ia;
    if (pixels.size() < std::size_t(len) + 16) { // the wide steps read up to 16 past len
        pixels.resize(std::size_t(len) + 16);
        alphas.resize(std::size_t(len) + 16);
    }
    uint16_t* d;
    int room; // target columns from d to the row's end, which the wide steps may touch
    if (!p.flipX) {
        for (int k = 0; k < len; ++k) {
            pixels[std::size_t(k)] = r.src[cols[ia + k]];
            alphas[std::size_t(k)] = r.alpha[cols[ia + k]];
        }
        d = r.dst + ia;
        room = p.columns() - ia;
    } else {
        for (int k = 0; k < len; ++k) {
            pixels[std::size_t(k)] = r.src[cols[ib - 1 - k]];
            alphas[std::size_t(k)] = r.alpha[cols[ib - 1 - k]];
        }
        d = r.dst - (ib - 1);
        room = ib;
    }
    blendContiguous<Fade>(d, pixels.data(), alphas.data(), 0, len, room, p.mat.tintAlpha);
}

// Any material, pixel by pixel through the column table.
template <int Alpha, int Color, int Blend> void blitGeneric(const sBlitPlan& p) {
    ColumnMap& map = scratch();
    map.build(p, false);
    const int n = p.columns();
    const int* cols = map.cols.data();
    for (int j = 0; j < p.rows(); ++j) {
        const RowPointers r = rowPointers(p, j, p.sourceRow(j));
        for (int i = 0; i < n; ++i) {
            const int c = cols[i];
            uint16_t& d = r.dst[std::ptrdiff_t(i) * r.dir];
            d = pixelOpT<Alpha, Color, Blend>(p.mat, r.src[c], r.alpha ? r.alpha[c] : 255, d);
        }
    }
}

// Asks for a later row's target, source and alpha bytes ahead of time: rows lie a
// whole pitch apart, which the hardware's own prefetching does not follow well.
inline void prefetchRow(const sBlitPlan& p, int j, int n) {
#if defined(__SSE2__)
    const int sy = p.sourceRow(j);
    const char* d = reinterpret_cast<const char*>(p.targetRow(j) + p.x0);
    const char* s = reinterpret_cast<const char*>(p.src + std::ptrdiff_t(sy) * p.srcPitch + p.su);
    for (int b = 0; b < n * 2; b += 64) {
        _mm_prefetch(d + b, _MM_HINT_T0);
        _mm_prefetch(s + b, _MM_HINT_T0);
    }
    if (!p.alpha) return;
    const char* a =
        reinterpret_cast<const char*>(p.alpha + std::ptrdiff_t(sy) * p.alphaPitch + p.su);
    for (int b = 0; b < n; b += 64)
        _mm_prefetch(a + b, _MM_HINT_T0);
#else
    (void)p, (void)j, (void)n;
#endif
}

// The same for the target row alone, where the source is the run table's stream, which
// is read in order and prefetched by the hardware.
inline void prefetchTargetRow(const sBlitPlan& p, int j, int n) {
    const char* d = reinterpret_cast<const char*>(p.targetRow(j) + p.x0);
    for (int b = 0; b < n * 2; b += 64)
        __builtin_prefetch(d + b, 1);
}

// Copies the opaque runs of one row between source columns c0 and c1 to dst (the
// target pixel of column c0) from the table's sequential stream of opaque pixels.
void copyOpaqueRuns(const sAlphaRuns& table, int row, int c0, int c1, uint16_t* dst) {
    const uint16_t* runs = table.runs.data();
    const sAlphaRuns::Start start = table.seek(row, c0);
    const uint16_t* stream = table.opaque.data() + start.stream;
    const uint32_t end = table.rowStart[std::size_t(row) + 1];
    int pos = start.column;
    for (uint32_t run = start.run; run < end && pos < c1; ++run) {
        const int len = sAlphaRuns::length(runs[run]);
        if (sAlphaRuns::type(runs[run]) == AlphaRunType::Opaque) {
            const int a = pos > c0 ? pos : c0, b = pos + len < c1 ? pos + len : c1;
            if (a < b) copyPixels(dst + (a - c0), stream + (a - pos), b - a);
            stream += len;
        }
        pos += len;
    }
}

// One unscaled row of an alpha-plane draw from the table's stream: opaque runs are
// copied, partial ones blended (every run blended when faded).
template <bool Fade>
void alphaRowFromStream(const sAlphaRuns& table, int row, int c0, int c1, uint16_t* dst,
                        int tintAlpha) {
    const uint16_t* runs = table.runs.data();
    const sAlphaRuns::Start start = table.seek(row, c0);
    const uint16_t* s = table.opaque.data() + start.stream;
    const uint8_t* a = table.opaqueAlpha.data() + start.stream;
    const uint32_t end = table.rowStart[std::size_t(row) + 1];
    int pos = start.column;
    for (uint32_t run = start.run; run < end && pos < c1; ++run) {
        const int len = sAlphaRuns::length(runs[run]);
        const AlphaRunType type = sAlphaRuns::type(runs[run]);
        if (type != AlphaRunType::Transparent) {
            const int lo = pos > c0 ? pos : c0, hi = pos + len < c1 ? pos + len : c1;
            if (lo < hi) {
                const int skip = lo - pos;
                if (type == AlphaRunType::Opaque && !Fade)
                    copyPixels(dst + (lo - c0), s + skip, hi - lo);
                else
                    blendContiguous<Fade>(dst + (lo - c0), s + skip, a + skip, 0, hi - lo, c1 - lo,
                                          tintAlpha);
            }
            s += len;
            a += len;
        }
        pos += len;
    }
}

// Draws whole unscaled rows (every column of the frame, in order, top to bottom or
// bottom to top) of a table with a stream through the row loops' stream walk, in one
// call; false, and nothing drawn, for any other draw.
bool drawStreamRows(const sBlitPlan& p, const sAlphaRuns& table, bool alpha, int fade) {
    if (p.stepX != 65536 || p.stepY != 65536 || p.flipX || p.su != 0 ||
        p.columns() != table.width || !table.hasStream())
        return false;
    const std::size_t row = std::size_t(p.frameRow) + std::size_t(p.sv);
    sStreamRows r;
    r.runs = table.runs.data();
    r.rowStart = table.rowStart.data() + row;
    r.streamStart = table.opaqueStart.data() + row;
    r.pixels = table.opaque.data();
    r.alpha = alpha ? table.opaqueAlpha.data() : nullptr;
    r.dst = p.targetRow(0) + p.x0;
    r.dstPitch = p.flipY ? -p.dstPitch : p.dstPitch;
    r.rows = p.rows();
    r.width = table.width;
    r.fade = fade;
    if (alpha) {
        gfxBlitKernels().alphaRows(r);
        return true;
    }
    r.spans = table.firstSpan(uint32_t(row));
    r.spansEnd = table.firstSpan(uint32_t(row) + uint32_t(r.rows));
    r.firstRow = uint32_t(row);
    gfxBlitKernels().keyRows(r);
    return true;
}

// Colour-key copy (alpha 1, source colour): memcpy rows without holes; with holes,
// copy the runs between them (run table of a loaded sprite) or select per pixel.
void blitCopy(const sBlitPlan& p) {
    ColumnMap& map = scratch();
    const bool holeRuns = p.mat.holes && p.keyRuns;
    if (holeRuns && drawStreamRows(p, *p.keyRuns, false, 256)) return;
    map.build(p, holeRuns);
    const int n = p.columns();
    const int* cols = map.cols.data();
    for (int j = 0; j < p.rows(); ++j) {
        const int sy = p.sourceRow(j);
        const RowPointers r = rowPointers(p, j, sy);
        if (holeRuns && map.contiguous && p.keyRuns->hasStream()) {
            if (j + 2 < p.rows()) prefetchTargetRow(p, j + 2, n);
            copyOpaqueRuns(*p.keyRuns, p.frameRow + sy, cols[0], cols[0] + n, r.dst);
        } else if (holeRuns) {
            if (j + 2 < p.rows()) prefetchRow(p, j + 2, n);
            forEachRun(
                *p.keyRuns, p.frameRow + sy,
                map, [&](AlphaRunType type, int ia, int ib) __attribute__((always_inline)) {
                    if (type == AlphaRunType::Transparent) return;
                    if (map.contiguous)
                        copyPixels(r.dst + ia, r.src + cols[0] + ia, ib - ia);
                    else
                        for (int i = ia; i < ib; ++i)
                            r.dst[std::ptrdiff_t(i) * r.dir] = r.src[cols[i]];
                });
        } else if (map.contiguous) {
            const uint16_t* s = r.src + cols[0];
            if (p.mat.holes)
                gfxBlitKernels().keyCopy(r.dst, s, n);
            else
                copyPixels(r.dst, s, n);
        } else if (p.mat.holes) {
            for (int i = 0; i < n; ++i) {
                const uint16_t s = r.src[cols[i]];
                if (s) r.dst[std::ptrdiff_t(i) * r.dir] = s;
            }
        } else {
            for (int i = 0; i < n; ++i)
                r.dst[std::ptrdiff_t(i) * r.dir] = r.src[cols[i]];
        }
    }
}

// Alpha-plane materials (alpha 2, or 4 = faded) through the run table: transparent
// runs are skipped, opaque runs copied, the rest blended.
template <int Alpha, int Color> void blitRuns(const sBlitPlan& p) {
    constexpr bool kSimd = Color == kColorSource;
    if (kSimd &&
        drawStreamRows(p, *p.runs, true, Alpha == kAlphaPlaneConst ? p.mat.tintAlpha : 256))
        return;
    ColumnMap& map = scratch();
    map.build(p, true);
    const int n = p.columns();
    const int* cols = map.cols.data();
    for (int j = 0; j < p.rows(); ++j) {
        const int sy = p.sourceRow(j);
        const RowPointers r = rowPointers(p, j, sy);
        if (kSimd && map.contiguous && p.runs->hasStream()) {
            if (j + 2 < p.rows()) prefetchTargetRow(p, j + 2, n);
            alphaRowFromStream<Alpha == kAlphaPlaneConst>(*p.runs, p.frameRow + sy, cols[0],
                                                          cols[0] + n, r.dst, p.mat.tintAlpha);
            continue;
        }
        if (j + 2 < p.rows()) prefetchRow(p, j + 2, n);
        forEachRun(
            *p.runs, p.frameRow + sy,
            map, [&](AlphaRunType type, int ia, int ib) __attribute__((always_inline)) {
                if (type == AlphaRunType::Transparent) return;
                const bool copy = type == AlphaRunType::Opaque && Alpha == kAlphaPlane;
                if (copy && map.contiguous && kSimd) {
                    copyPixels(r.dst + ia, r.src + cols[0] + ia, ib - ia);
                } else if (copy) {
                    for (int i = ia; i < ib; ++i)
                        r.dst[std::ptrdiff_t(i) * r.dir] =
                            materialColor<Color>(p.mat, r.src[cols[i]]);
                } else if (kSimd && map.contiguous) {
                    blendContiguous<Alpha == kAlphaPlaneConst>(
                        r.dst, r.src + cols[0], r.alpha + cols[0], ia, ib, n, p.mat.tintAlpha);
                } else if (kSimd) {
                    blendGathered<Alpha == kAlphaPlaneConst>(p, r, cols, ia, ib);
                } else {
                    for (int i = ia; i < ib; ++i) {
                        const int c = cols[i];
                        uint16_t& d = r.dst[std::ptrdiff_t(i) * r.dir];
                        d = pixelOpT<Alpha, Color, kBlendOver>(p.mat, r.src[c], r.alpha[c], d);
                    }
                }
            });
    }
}

using BlitFn = void (*)(const sBlitPlan&);

template <int Color> BlitFn pickNormal(const sBlitMaterial& m, bool runs) {
    switch (m.alpha) {
    case kAlphaKey:
        return Color == kColorSource ? blitCopy : blitGeneric<kAlphaKey, Color, kBlendOver>;
    case kAlphaPlane:
        return runs ? blitRuns<kAlphaPlane, Color> : blitGeneric<kAlphaPlane, Color, kBlendOver>;
    case kAlphaConst:
        return blitGeneric<kAlphaConst, Color, kBlendOver>;
    default:
        return runs ? blitRuns<kAlphaPlaneConst, Color>
                    : blitGeneric<kAlphaPlaneConst, Color, kBlendOver>;
    }
}

BlitFn pick(const sBlitMaterial& m, bool runs) {
    if (m.blend == kBlendAdd) {
        switch (m.color) {
        case kColorMultiply:
            return blitGeneric<kAlphaKey, kColorMultiply, kBlendAdd>;
        case kColorAdd:
            return blitGeneric<kAlphaKey, kColorAdd, kBlendAdd>;
        default:
            return blitGeneric<kAlphaKey, kColorSource, kBlendAdd>;
        }
    }
    switch (m.color) {
    case kColorMultiply:
        return pickNormal<kColorMultiply>(m, runs);
    case kColorAdd:
        return pickNormal<kColorAdd>(m, runs);
    default:
        return pickNormal<kColorSource>(m, runs);
    }
}

} // namespace

void gfxBlitFast(const sBlitPlan& plan) {
    if (plan.columns() <= 0 || plan.rows() <= 0) return;
    pick(plan.mat, plan.runs != nullptr && plan.alpha != nullptr)(plan);
}
