#pragma once
// Run-length classification of an alpha plane, made once when the plane is loaded:
// each row is a sequence of transparent (alpha <= 15), opaque (>= 240) and partial
// runs, so the blitter skips and copies whole runs and blends only the partial ones.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

enum class AlphaRunType : uint8_t { Transparent = 0, Opaque = 1, Partial = 2 };

struct sAlphaRuns {
    static constexpr int kMaxLength = 0x3FFF;
    // Run i: type in bits 15-14, length (1..kMaxLength) in bits 13-0.
    std::vector<uint16_t> runs;
    std::vector<uint32_t> rowStart; // first run of each row; one extra entry at the end
    int width = 0;                  // columns of every row
    // The pixels of the runs that are not transparent, one after the other (with their
    // alpha values for alpha tables), and where each row's part starts, so unscaled draws
    // read one sequential stream. Sixteen spare entries at the end allow sixteen-pixel reads.
    // Empty when the sprite's pixels may have changed (it became a draw target).
    std::vector<uint16_t> opaque;
    std::vector<uint8_t> opaqueAlpha;
    std::vector<uint32_t> opaqueStart;
    // Colour-key tables only: the runs that are not holes, in stream order, each with
    // its row and first column. A draw of whole unscaled rows walks these alone, one copy
    // each, instead of every run of every row with the row's run and stream offsets.
    struct Span {
        uint32_t row; // of the whole table (every frame)
        uint16_t column;
        uint16_t length;
    };
    std::vector<Span> spans;
    // The first span of the row or of a later one.
    const Span* firstSpan(uint32_t row) const {
        return std::lower_bound(spans.data(), spans.data() + spans.size(), row,
                                [](const Span& s, uint32_t r) { return s.row < r; });
    }

    // Where each row stands every kSeekColumns columns: the run that holds that column,
    // the run's first column and its offset in the row's part of the stream. A draw of a
    // region far into a wide sheet (a glyph of a font) starts there instead of walking
    // every run before it, row after row. Rows narrower than kSeekColumns have none.
    static constexpr int kSeekColumns = 64;
    struct Seek {
        uint16_t run = 0;    // counted from the row's first run
        uint16_t column = 0; // the run's first column
        uint16_t stream = 0; // visible pixels of the row before the run
    };
    std::vector<Seek> seeks;
    int seeksPerRow = 0;

    // The first run of the row that may hold column c: its index, first column and the
    // stream offset of its pixels (from the start of the whole stream).
    struct Start {
        uint32_t run;
        int column;
        uint32_t stream;
    };
    Start seek(int row, int c) const {
        const int k = c / kSeekColumns;
        const uint32_t first = rowStart[std::size_t(row)];
        const uint32_t stream = hasStream() ? opaqueStart[std::size_t(row)] : 0;
        if (k == 0 || seeksPerRow == 0) return Start{first, 0, stream};
        const Seek& s = seeks[std::size_t(row) * std::size_t(seeksPerRow) +
                              std::size_t(std::min(k, seeksPerRow)) - 1];
        return Start{first + s.run, s.column, stream + s.stream};
    }

    bool hasStream() const { return !opaqueStart.empty(); }
    void dropStream() {
        opaque = {};
        opaqueAlpha = {};
        opaqueStart = {};
        spans = {};
    }

    static AlphaRunType type(uint16_t run) { return AlphaRunType(run >> 14); }
    static int length(uint16_t run) { return run & kMaxLength; }
};

AlphaRunType gfxClassifyAlpha(int a);
// pixels (pitch in pixels) may be null: then the table has no stream.
std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows,
                                              const uint16_t* pixels, int pitch);
// Holes (value 0) as transparent runs, every other pixel as opaque.
std::unique_ptr<sAlphaRuns> gfxBuildKeyRuns(const uint16_t* pixels, int pitch, int width, int rows);
