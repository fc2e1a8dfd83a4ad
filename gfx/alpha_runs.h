#pragma once
// Run-length classification of an alpha plane, made once when the plane is loaded:
// each row is a sequence of transparent (alpha <= 15), opaque (>= 240) and partial
// runs, so the blitter skips and copies whole runs and blends only the partial ones.
#include <cstdint>
#include <memory>
#include <vector>

enum class AlphaRunType : uint8_t { Transparent = 0, Opaque = 1, Partial = 2 };

struct sAlphaRuns {
    static constexpr int kMaxLength = 0x3FFF;
    // Run i: type in bits 15-14, length (1..kMaxLength) in bits 13-0.
    std::vector<uint16_t> runs;
    std::vector<uint32_t> rowStart; // first run of each row; one extra entry at the end
    // Colour-key tables only: the pixels of the opaque runs one after the other, and
    // where each row's pixels start, so unscaled copies read one sequential stream.
    std::vector<uint16_t> opaque;
    std::vector<uint32_t> opaqueStart;

    static AlphaRunType type(uint16_t run) { return AlphaRunType(run >> 14); }
    static int length(uint16_t run) { return run & kMaxLength; }
};

AlphaRunType gfxClassifyAlpha(int a);
std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows);
// Holes (value 0) as transparent runs, every other pixel as opaque.
std::unique_ptr<sAlphaRuns> gfxBuildKeyRuns(const uint16_t* pixels, int pitch, int width, int rows);
