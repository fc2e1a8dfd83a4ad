// Builds the transparent/opaque/partial run table of an alpha plane.
#include "gfx/alpha_runs.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "gfx/pixel_ops.h"

// An alpha of kSkipAlpha or less counts as transparent, kCopyAlpha or more as opaque, and anything
// between as partial.
AlphaRunType gfxClassifyAlpha(int a) {
    if (a <= px::kSkipAlpha) return AlphaRunType::Transparent;
    if (a >= px::kCopyAlpha) return AlphaRunType::Opaque;
    return AlphaRunType::Partial;
}

namespace {
// Eight alpha values at once: all transparent (<= 15) when no high nibble is set, all
// opaque (>= 240) when every high nibble is full.
constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ull;
// The nibble test relies on these thresholds: a byte of 15 or less has a zero high nibble, and a
// byte of 240 or more has a full one.
static_assert(px::kSkipAlpha == 15 && px::kCopyAlpha == 240);

// The end of the run of the type of row[x] that starts at x, at most kMaxLength long.
int runEnd(const uint8_t* row, int x, int width, AlphaRunType type) {
    // The limit keeps a run within kMaxLength columns, so its length fits in 14 bits; a longer
    // stretch of one type becomes several runs.
    const int limit = std::min(width, x + sAlphaRuns::kMaxLength);
    int end = x + 1;
    // Partial bytes cannot be told apart by a nibble mask, so they are checked only by the byte
    // loop.
    if (type != AlphaRunType::Partial) {
        const uint64_t want = type == AlphaRunType::Opaque ? kHighNibbles : 0;
        // Eight bytes are read through memcpy, so no alignment is needed. For an opaque row of
        // 255s each word masks to kHighNibbles and the run grows by 8; a word holding a 200 fails
        // the test and the byte loop takes over there.
        for (uint64_t v; end + 8 <= limit; end += 8) {
            std::memcpy(&v, row + end, 8);
            if ((v & kHighNibbles) != want) break;
        }
    }
    // This finishes the tail shorter than eight bytes and the word where the mask test failed.
    while (end < limit && gfxClassifyAlpha(row[end]) == type)
        ++end;
    return end;
}

// T is uint8_t for alpha planes, which use runEnd's word test, or uint16_t pixels for colour-key
// tables.
template <class T, class Classify>
std::unique_ptr<sAlphaRuns> buildRuns(const T* plane, int pitch, int width, int rows,
                                      Classify classify) {
    auto table = std::make_unique<sAlphaRuns>();
    table->width = width;
    table->rowStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        // Every row gets at least one run, since width is positive.
        table->rowStart.push_back(uint32_t(table->runs.size()));
        const T* row = plane + std::size_t(y) * std::size_t(pitch);
        int x = 0;
        while (x < width) {
            const AlphaRunType type = classify(row[x]);
            int end = x + 1;
            if constexpr (std::is_same_v<T, uint8_t>) {
                end = runEnd(row, x, width, type);
            } else {
                while (end < width && end - x < sAlphaRuns::kMaxLength &&
                       classify(row[end]) == type)
                    ++end;
            }
            // For example, an opaque run of 100 columns packs as 1<<14 | 100 = 16484.
            table->runs.push_back(uint16_t(int(type) << 14 | (end - x)));
            x = end;
        }
    }
    // This closing entry lets the last row's runs end at rowStart[rows] just as the other rows'
    // runs do.
    table->rowStart.push_back(uint32_t(table->runs.size()));
    table->runs.shrink_to_fit(); // kept as long as the image: no spare growth
    return table;
}

// The seek points of every row at columns kSeekColumns, 2 kSeekColumns, ...
void buildSeeks(sAlphaRuns& table, int width, int rows) {
    // A width of 64 gives no seeks, 65 gives one, and 200 gives three, at columns 64, 128 and 192.
    table.seeksPerRow = (width - 1) / sAlphaRuns::kSeekColumns;
    if (table.seeksPerRow <= 0) {
        table.seeksPerRow = 0;
        return;
    }
    table.seeks.resize(std::size_t(rows) * std::size_t(table.seeksPerRow));
    for (int y = 0; y < rows; ++y) {
        sAlphaRuns::Seek* out = table.seeks.data() + std::size_t(y) * table.seeksPerRow;
        const uint32_t first = table.rowStart[std::size_t(y)];
        int column = 0, stream = 0, k = 0;
        for (uint32_t r = first; r < table.rowStart[std::size_t(y) + 1]; ++r) {
            const uint16_t run = table.runs[r];
            // The run covers columns [column, end); seek k marks column (k+1)·kSeekColumns, the
            // first seek column this run may hold.
            const int end = column + sAlphaRuns::length(run);
            // Every seek column this run holds starts here.
            for (; k < table.seeksPerRow && (k + 1) * sAlphaRuns::kSeekColumns < end; ++k)
                out[k] = sAlphaRuns::Seek{uint16_t(r - first), uint16_t(column), uint16_t(stream)};
            // Only visible columns advance stream, matching buildStream, which skips transparent
            // runs.
            if (sAlphaRuns::type(run) != AlphaRunType::Transparent) stream += end - column;
            column = end;
        }
    }
}
} // namespace

namespace {
// The stream of the pixels (and alpha values) of the runs that are not transparent,
// copied run by run into storage of exactly their size.
void buildStream(sAlphaRuns& table, const uint16_t* pixels, int pitch, const uint8_t* alpha,
                 int width, int rows) {
    std::size_t visible = 0;
    for (uint16_t run : table.runs)
        if (sAlphaRuns::type(run) != AlphaRunType::Transparent) visible += sAlphaRuns::length(run);
    // The sixteen spare entries are reserved now and filled with zeros at the end, so the vectors
    // grow only once.
    table.opaque.reserve(visible + 16);
    if (alpha) table.opaqueAlpha.reserve(visible + 16);
    table.opaqueStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        table.opaqueStart.push_back(uint32_t(table.opaque.size()));
        const uint16_t* row = pixels + std::size_t(y) * std::size_t(pitch);
        // Alpha rows lie width apart, while pixel rows lie pitch apart.
        const uint8_t* rowAlpha = alpha ? alpha + std::size_t(y) * std::size_t(width) : nullptr;
        int x = 0;
        for (uint32_t r = table.rowStart[std::size_t(y)]; r < table.rowStart[std::size_t(y) + 1];
             ++r) {
            const uint16_t run = table.runs[r];
            const int n = sAlphaRuns::length(run);
            if (sAlphaRuns::type(run) != AlphaRunType::Transparent) {
                table.opaque.insert(table.opaque.end(), row + x, row + x + n);
                if (rowAlpha)
                    table.opaqueAlpha.insert(table.opaqueAlpha.end(), rowAlpha + x,
                                             rowAlpha + x + n);
            }
            x += n;
        }
    }
    table.opaqueStart.push_back(uint32_t(table.opaque.size()));
    // The zero padding lets sixteen-pixel reads that start in the last run stay inside the vector.
    table.opaque.resize(table.opaque.size() + 16, 0);
    if (alpha) table.opaqueAlpha.resize(table.opaqueAlpha.size() + 16, 0);
}
} // namespace

std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows,
                                              const uint16_t* pixels, int pitch) {
    // Null or empty input gives no table.
    if (!alpha || width <= 0 || rows <= 0) return nullptr;
    auto table =
        buildRuns(alpha, width, width, rows, [](uint8_t a) { return gfxClassifyAlpha(a); });
    buildSeeks(*table, width, rows);
    // Without pixels, opaqueStart stays empty, so hasStream reports false.
    if (pixels) buildStream(*table, pixels, pitch, alpha, width, rows);
    return table;
}

std::unique_ptr<sAlphaRuns> gfxBuildKeyRuns(const uint16_t* pixels, int pitch, int width,
                                            int rows) {
    if (!pixels || width <= 0 || rows <= 0) return nullptr;
    auto table = buildRuns(pixels, pitch, width, rows, [](uint16_t p) {
        return p ? AlphaRunType::Opaque : AlphaRunType::Transparent;
    });
    buildSeeks(*table, width, rows);
    // Key tables pass no alpha, so opaqueAlpha stays empty.
    buildStream(*table, pixels, pitch, nullptr, width, rows);
    // Spans are added row by row in ascending order, which firstSpan's binary search by row needs.
    for (int y = 0; y < rows; ++y) {
        int x = 0;
        for (uint32_t r = table->rowStart[std::size_t(y)]; r < table->rowStart[std::size_t(y) + 1];
             ++r) {
            const uint16_t run = table->runs[r];
            if (sAlphaRuns::type(run) != AlphaRunType::Transparent)
                table->spans.push_back(
                    sAlphaRuns::Span{uint32_t(y), uint16_t(x), uint16_t(sAlphaRuns::length(run))});
            x += sAlphaRuns::length(run);
        }
    }
    table->spans.shrink_to_fit();
    return table;
}
