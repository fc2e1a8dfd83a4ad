// The run table of an alpha plane against a pixel-by-pixel classification, on rows
// whose runs start and end at every offset of the eight-byte scan, and the stream
// of visible pixels it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gfx/alpha_runs.h"

namespace {

TEST(AlphaRuns, RunsAndStreamMatchAPixelByPixelClassification) {
    const int w = 61, rows = 24;
    std::vector<uint8_t> alpha;
    std::vector<uint16_t> pixels;
    uint32_t seed = 99;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Long stretches of one kind with the edges moving row by row; values at
            // the thresholds 15/16 and 239/240.
            const int band = (x + y) / (3 + y % 9) % 4;
            const uint8_t values[4] = {uint8_t(seed >> 28), 255, uint8_t(240 + (seed >> 29)),
                                       uint8_t(15 + (seed >> 24) % 226)};
            alpha.push_back(values[band]);
            pixels.push_back(uint16_t(seed >> 8));
        }
    auto table = gfxBuildAlphaRuns(alpha.data(), w, rows, pixels.data(), w);
    ASSERT_NE(table, nullptr);
    std::vector<uint16_t> stream;
    for (int y = 0; y < rows; ++y) {
        std::vector<AlphaRunType> expected, got;
        for (int x = 0; x < w; ++x) {
            const uint8_t a = alpha[std::size_t(y * w + x)];
            expected.push_back(gfxClassifyAlpha(a));
            if (gfxClassifyAlpha(a) != AlphaRunType::Transparent)
                stream.push_back(pixels[std::size_t(y * w + x)]);
        }
        for (uint32_t r = table->rowStart[std::size_t(y)]; r < table->rowStart[std::size_t(y) + 1];
             ++r) {
            const uint16_t run = table->runs[r];
            ASSERT_GT(sAlphaRuns::length(run), 0);
            if (r > table->rowStart[std::size_t(y)]) {
                EXPECT_NE(sAlphaRuns::type(run), sAlphaRuns::type(table->runs[r - 1]));
            }
            got.insert(got.end(), std::size_t(sAlphaRuns::length(run)), sAlphaRuns::type(run));
        }
        EXPECT_EQ(got, expected) << "row " << y;
        EXPECT_EQ(table->opaqueStart[std::size_t(y) + 1] - table->opaqueStart[std::size_t(y)],
                  uint32_t(std::count_if(expected.begin(), expected.end(), [](AlphaRunType t) {
                      return t != AlphaRunType::Transparent;
                  })));
    }
    ASSERT_EQ(table->opaque.size(), stream.size() + 16); // spare entries for sixteen-pixel reads
    EXPECT_TRUE(std::equal(stream.begin(), stream.end(), table->opaque.begin()));
    EXPECT_EQ(table->opaque.capacity(), table->opaque.size()); // held exactly, no spare
}

// The seek point for any column is a run of the row that starts at or before it, with
// the count of visible pixels before that run as its stream offset.
TEST(AlphaRuns, SeekPointsOfAWideRowLeadToTheRightRunAndStreamOffset) {
    const int w = 1000, rows = 3;
    std::vector<uint8_t> alpha;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < w; ++x) // runs of every length from 1 up, the types in turn
            alpha.push_back(uint8_t(std::array{0, 255, 128}[std::size_t((x * (y + 1) / 37) % 3)]));
    std::vector<uint16_t> pixels(alpha.size(), 7);
    auto table = gfxBuildAlphaRuns(alpha.data(), w, rows, pixels.data(), w);
    ASSERT_NE(table, nullptr);
    for (int y = 0; y < rows; ++y)
        for (int c = 0; c < w; ++c) {
            const sAlphaRuns::Start s = table->seek(y, c);
            int column = 0, visible = 0;
            uint32_t r = table->rowStart[std::size_t(y)];
            for (; r < s.run; ++r) {
                if (sAlphaRuns::type(table->runs[r]) != AlphaRunType::Transparent)
                    visible += sAlphaRuns::length(table->runs[r]);
                column += sAlphaRuns::length(table->runs[r]);
            }
            ASSERT_LT(r, table->rowStart[std::size_t(y) + 1]) << "row " << y << " column " << c;
            ASSERT_EQ(s.column, column) << "row " << y << " column " << c;
            ASSERT_LE(column, c);
            ASSERT_EQ(s.stream, table->opaqueStart[std::size_t(y)] + uint32_t(visible));
            // The run holds the seek column at or before c, so the walk from it is short.
            const int seekColumn = c / sAlphaRuns::kSeekColumns * sAlphaRuns::kSeekColumns;
            ASSERT_GT(column + sAlphaRuns::length(table->runs[s.run]), seekColumn);
        }
}

} // namespace
