/*
 * Holds drawing helpers for level objects: scaled and tinted sprite draws, reference-counted
 * handling of cIniSprite pictures, colour ramps, and guest cloud placement. A cloud's bounds are
 * gathered with sCloudExtent::Add as offsets from an anchor x, y. KeepCloudInView and
 * LiftCloudClear then move that anchor: the first keeps the bounds inside the scrolled screen, the
 * second lifts them above any overlapping boxes.
 */
#include "game/objects/draw_helpers.h"

#include <algorithm>
#include <cmath>

#include "game/kit/level_scroll.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "platform/window.h"

namespace {
constexpr float kLargestPulse = 1.1f;
constexpr int kEdgeMargin = 2; // kept clear between a cloud and the picture's edge
} // namespace

// The scale swings between 0.9 and 1.1; pulse 0 gives 1.0.
float PulseScale(int pulse) {
    return 1.0f + 0.1f * std::sin(static_cast<float>(pulse) * 4 * 8 * 1.57f);
}

uint32_t ColorChannel(float v) {
    return static_cast<uint32_t>(std::clamp(static_cast<int>(v), 0, 255));
}

// The colour runs from green at r = 0 through yellow at 0.5 to red at 1; r = 0.25 gives red 127
// with full green.
uint32_t RepairRingColor(float r) {
    const uint32_t red = r <= 0.5f ? ColorChannel(r * 510) : 255u;
    const uint32_t green = r <= 0.5f ? 255u : ColorChannel(255 - (r - 0.5f) * 2 * 255);
    return 0xFF000000u | red << 16 | green << 8;
}

void DrawScaled(sSprite* sprite, int x, int y, float scale, uint32_t color, int clock) {
    if (!sprite) return;
    const int w = sprite->width, h = sprite->height;
    const auto time = static_cast<uint32_t>(std::max(0, clock));
    // At scale 1 the picture is drawn in place, white unchanged and any other colour tinted.
    if (scale == 1.0f) {
        if (color == kColorWhite)
            grDraw(x, y, sprite, time);
        else
            grDraw(MAT_TINT, x, y, w, h, sprite, 0, 0, w, h, color, time);
        return;
    }
    // The stretched picture stays centred on the unscaled one: w = 100 at scale 1.1 shifts left by
    // 5 and draws 110 wide.
    const int left = x - static_cast<int>(static_cast<float>(w) * (scale - 1) / 2);
    const int top = y - static_cast<int>(static_cast<float>(h) * (scale - 1) / 2);
    const int sw = static_cast<int>(static_cast<float>(w) * scale);
    const int sh = static_cast<int>(static_cast<float>(h) * scale);
    grDraw(color == kColorWhite ? MAT_ALPHA : MAT_TINT, left, top, sw, sh, sprite, 0, 0, w, h,
           color, time);
}

void DrawTintedAt(const cIniSprite& d, int dx, int dy, bool mirror, uint32_t color) {
    if (d.empty() || !d.sprite) return;
    const int w = d.sprite->width, h = d.sprite->height;
    grDraw(MAT_TINT, d.x + dx, d.y + dy, mirror ? -w : w, h, d.sprite, 0, 0, w, h, color,
           static_cast<uint32_t>(std::max(0, d.clock)));
}

void DrawPlainAt(const cIniSprite& d, int dx, int dy) {
    if (d.empty() || !d.sprite) return;
    // A moved copy is drawn so the caller's position is untouched; the offset sum is cut to 16
    // bits.
    cIniSprite moved = d;
    moved.x = static_cast<int16_t>(d.x + dx);
    moved.y = static_cast<int16_t>(d.y + dy);
    DrawIniSprite(moved);
}

void ReleaseIniSprite(cIniSprite& d) {
    grRelease(d.sprite);
    // The whole descriptor is reset after the release, so a later release or reload starts from
    // empty.
    d = cIniSprite{};
}

void ReloadIniSprite(cIniSprite& d, const char* section, const char* file) {
    ReleaseIniSprite(d);
    LoadIniSprite(d, section, file);
}

void CopyIniSprite(cIniSprite& to, const cIniSprite& from) {
    // Copying onto itself returns early; otherwise the release below would drop the picture before
    // its reference is added back.
    if (&to == &from) return;
    ReleaseIniSprite(to);
    to = from;
    // The picture is shared, each holder keeping a reference of its own.
    if (to.sprite) grAddRef(to.sprite);
}

void sCloudExtent::Add(const sSprite* sprite, int dx, int dy, bool pulses) {
    if (!sprite) return;
    // A pulse stretches the picture about its centre by up to a tenth.
    const int gw =
        pulses ? static_cast<int>(static_cast<float>(sprite->width) * (kLargestPulse - 1) / 2) + 1
               : 0;
    const int gh =
        pulses ? static_cast<int>(static_cast<float>(sprite->height) * (kLargestPulse - 1) / 2) + 1
               : 0;
    const int l = dx - gw, t = dy - gh, r = dx + sprite->width + gw, b = dy + sprite->height + gh;
    // The first rectangle sets the bounds; later ones only widen them.
    if (empty) {
        x1 = l, y1 = t, x2 = r, y2 = b;
        empty = false;
        return;
    }
    x1 = std::min(x1, l), y1 = std::min(y1, t), x2 = std::max(x2, r), y2 = std::max(y2, b);
}

void sCloudExtent::Add(const cIniSprite& d, int dx, int dy) {
    if (d.empty() || !d.sprite) return;
    Add(d.sprite, d.x + dx, d.y + dy);
}

void KeepCloudInView(int& x, int& y, const sCloudExtent& extent) {
    if (extent.empty) return;
    const int left = static_cast<int>(LevelScrollX()) + kEdgeMargin;
    // With scroll 100, the extent must lie between 102 and 100 plus the screen width minus 2.
    const int right = left - kEdgeMargin + kScreenWidth - kEdgeMargin;
    x = std::max(x, left - extent.x1);
    // The right and bottom clamps come last, so an extent larger than the view ends aligned to the
    // right or bottom margin.
    x = std::min(x, right - extent.x2);
    y = std::max(y, kEdgeMargin - extent.y1);
    y = std::min(y, kScreenHeight - kEdgeMargin - extent.y2);
}

void LiftCloudClear(int& x, int& y, const sCloudExtent& extent, std::span<const sRect16> boxes) {
    if (extent.empty) return;
    // Each lift clears one box; a box met after a lift is tested again, so a stack of
    // clouds is climbed over (never more lifts than boxes).
    for (std::size_t lifts = 0; lifts <= boxes.size(); ++lifts) {
        const sRect16* over = nullptr;
        // Overlap is strict, so touching edges don't count; when several boxes overlap, the last
        // one in order is lifted over.
        for (const sRect16& b : boxes)
            if (x + extent.x1 < b.right && b.left < x + extent.x2 && y + extent.y1 < b.bottom &&
                b.top < y + extent.y2)
                over = &b;
        if (!over) return;
        // The extent's bottom is set onto the box's top, so that y plus y2 equals top.
        y = over->top - extent.y2;
    }
}
