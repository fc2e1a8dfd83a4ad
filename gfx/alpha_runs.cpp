// Builds the transparent/opaque/partial run table of an alpha plane.
#include "gfx/alpha_runs.h"

#include "gfx/pixel_ops.h"

AlphaRunType gfxClassifyAlpha(int a) {
    if (a <= px::kSkipAlpha) return AlphaRunType::Transparent;
    if (a >= px::kCopyAlpha) return AlphaRunType::Opaque;
    return AlphaRunType::Partial;
}

namespace {
template <class T, class Classify>
std::unique_ptr<sAlphaRuns> buildRuns(const T* plane, int pitch, int width, int rows,
                                      Classify classify) {
    auto table = std::make_unique<sAlphaRuns>();
    table->rowStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        table->rowStart.push_back(uint32_t(table->runs.size()));
        const T* row = plane + std::size_t(y) * std::size_t(pitch);
        int x = 0;
        while (x < width) {
            const AlphaRunType type = classify(row[x]);
            int end = x + 1;
            while (end < width && end - x < sAlphaRuns::kMaxLength &&
                   classify(row[end]) == type)
                ++end;
            table->runs.push_back(uint16_t(int(type) << 14 | (end - x)));
            x = end;
        }
    }
    table->rowStart.push_back(uint32_t(table->runs.size()));
    return table;
}
} // namespace

std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows) {
    if (!alpha || width <= 0 || rows <= 0) return nullptr;
    return buildRuns(alpha, width, width, rows, [](uint8_t a) { return gfxClassifyAlpha(a); });
}

std::unique_ptr<sAlphaRuns> gfxBuildKeyRuns(const uint16_t* pixels, int pitch, int width, int rows) {
    if (!pixels || width <= 0 || rows <= 0) return nullptr;
    auto table = buildRuns(pixels, pitch, width, rows, [](uint16_t p) {
        return p ? AlphaRunType::Opaque : AlphaRunType::Transparent;
    });
    table->opaqueStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        table->opaqueStart.push_back(uint32_t(table->opaque.size()));
        const uint16_t* row = pixels + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < width; ++x)
            if (row[x]) table->opaque.push_back(row[x]);
    }
    table->opaqueStart.push_back(uint32_t(table->opaque.size()));
    return table;
}
