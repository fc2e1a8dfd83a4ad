#include "game/level/view_arrows.h"

#include <cmath>
#include <cstdlib>

#include "gfx/draw.h"
#include "platform/window.h"

namespace {

constexpr int kMargin = 6;
constexpr int kWidth = 30, kHeight = 64;
// Inside the edge strips that scroll the view (below the doors, above the panels), so
// pointing at an arrow scrolls the way it points.
constexpr int kTop = 440;
constexpr int kOutline = 3;
constexpr uint32_t kEdge = 0xFF402010u;
constexpr uint32_t kIdleFace = 0xFFD8C4A0u; // reads on light and dark walls alike
constexpr int kPulseMs = 700;

// A triangle pointing to the side, drawn row by row: its tip at the screen's edge.
void fillTriangle(const sViewArrow& r, int side, int inset, uint32_t colour) {
    const int h = r.y2 - r.y1 - 2 * inset;
    const int w = r.x2 - r.x1 - 2 * inset;
    if (h <= 0 || w <= 0) return;
    const int half = h / 2;
    for (int row = 0; row < h; ++row) {
        const int reach = w * (half - std::abs(row - half)) / half; // 0 at the ends
        const int y = r.y1 + inset + row;
        if (side < 0)
            grFillRect(r.x1 + inset + w - reach, y, r.x1 + inset + w, y + 1, colour);
        else
            grFillRect(r.x1 + inset, y, r.x1 + inset + reach, y + 1, colour);
    }
}

uint32_t litFace(int32_t clock) {
    const double phase = static_cast<double>(clock % kPulseMs) / kPulseMs;
    const int glow = 200 + static_cast<int>(55 * std::sin(phase * 2 * M_PI));
    return 0xFF000000u | static_cast<uint32_t>(glow) << 16 |
           static_cast<uint32_t>(glow * 3 / 4) << 8 | 0x20u;
}

} // namespace

sViewArrow ViewArrowRect(int side) {
    const int x1 = side < 0 ? kMargin : kScreenWidth - kMargin - kWidth;
    return {x1, kTop, x1 + kWidth, kTop + kHeight};
}

void DrawViewArrow(int side, bool lit, int32_t clock) {
    const sViewArrow r = ViewArrowRect(side);
    fillTriangle(r, side, 0, kEdge);
    fillTriangle(r, side, kOutline, lit ? litFace(clock) : kIdleFace);
}
