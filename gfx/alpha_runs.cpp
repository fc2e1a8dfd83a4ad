// Builds the transparent/opaque/partial run table of an alpha plane.
#include "gfx/alpha_runs.h"

#include "gfx/pixel_ops.h"

AlphaRunType gfxClassifyAlpha(int a) {
    if (a <= px::kSkipAlpha) return AlphaRunType::Transparent;
    if (a >= px::kCopyAlpha) return AlphaRunType::Opaque;
    return AlphaRunType::Partial;
}

std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows) {
    if (!alpha || width <= 0 || rows <= 0) return nullptr;
    auto table = std::make_unique<sAlphaRuns>();
    table->rowStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        table->rowStart.push_back(uint32_t(table->runs.size()));
        const uint8_t* row = alpha + std::size_t(y) * std::size_t(width);
        int x = 0;
        while (x < width) {
            const AlphaRunType type = gfxClassifyAlpha(row[x]);
            int end = x + 1;
            while (end < width && end - x < sAlphaRuns::kMaxLength &&
                   gfxClassifyAlpha(row[end]) == type)
                ++end;
            table->runs.push_back(uint16_t(int(type) << 14 | (end - x)));
            x = end;
        }
    }
    table->rowStart.push_back(uint32_t(table->runs.size()));
    return table;
}
