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
            while (end < width && end - x < sAlphaRuns::kMaxLength && classify(row[end]) == type)
                ++end;
            table->runs.push_back(uint16_t(int(type) << 14 | (end - x)));
            x = end;
        }
    }
    table->rowStart.push_back(uint32_t(table->runs.size()));
    return table;
}
} // namespace

namespace {
// The stream of the pixels (and alpha values) that are not transparent.
template <class Classify>
void buildStream(sAlphaRuns& table, const uint16_t* pixels, int pitch, const uint8_t* alpha,
                 int width, int rows, Classify classify) {
    table.opaqueStart.reserve(std::size_t(rows) + 1);
    for (int y = 0; y < rows; ++y) {
        table.opaqueStart.push_back(uint32_t(table.opaque.size()));
        const uint16_t* row = pixels + std::size_t(y) * std::size_t(pitch);
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            if (classify(row[x], i) == AlphaRunType::Transparent) continue;
            table.opaque.push_back(row[x]);
            if (alpha) table.opaqueAlpha.push_back(alpha[i]);
        }
    }
    table.opaqueStart.push_back(uint32_t(table.opaque.size()));
    table.opaque.resize(table.opaque.size() + 8, 0);
    if (alpha) table.opaqueAlpha.resize(table.opaqueAlpha.size() + 8, 0);
}
} // namespace

std::unique_ptr<sAlphaRuns> gfxBuildAlphaRuns(const uint8_t* alpha, int width, int rows,
                                              const uint16_t* pixels, int pitch) {
    if (!alpha || width <= 0 || rows <= 0) return nullptr;
    auto table =
        buildRuns(alpha, width, width, rows, [](uint8_t a) { return gfxClassifyAlpha(a); });
    if (pixels)
        buildStream(*table, pixels, pitch, alpha, width, rows,
                    [alpha](uint16_t, int i) { return gfxClassifyAlpha(alpha[i]); });
    return table;
}

std::unique_ptr<sAlphaRuns> gfxBuildKeyRuns(const uint16_t* pixels, int pitch, int width,
                                            int rows) {
    if (!pixels || width <= 0 || rows <= 0) return nullptr;
    auto table = buildRuns(pixels, pitch, width, rows, [](uint16_t p) {
        return p ? AlphaRunType::Opaque : AlphaRunType::Transparent;
    });
    buildStream(*table, pixels, pitch, nullptr, width, rows, [](uint16_t p, int) {
        return p ? AlphaRunType::Opaque : AlphaRunType::Transparent;
    });
    return table;
}
