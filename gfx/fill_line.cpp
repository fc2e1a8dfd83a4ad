// grFillRect and grLine.
#include "gfx/blit_kernels.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/gfx_state.h"
#include "gfx/pixel_ops.h"

#include <algorithm>
#include <cstdlib>

namespace {
struct Clip {
    int left, top, right, bottom;
};

// The target rectangle is intersected with the sprite's pixels. The bottom is clamped to
// fullHeight() rather than height.
Clip targetClip(const sSprite* t) {
    return Clip{std::max<int>(t->rect.left, 0), std::max<int>(t->rect.top, 0),
                std::min<int>(t->rect.right, t->width),
                std::min<int>(t->rect.bottom, t->fullHeight())};
}

} // namespace

void grFillRect(int left, int top, int right, int bottom, uint32_t color) {
    sSprite* target = grGetTarget();
    if (!target) return;
    const Clip c = targetClip(target);
    left = std::max(left, c.left);
    top = std::max(top, c.top);
    right = std::min(right, c.right);
    bottom = std::min(bottom, c.bottom);
    // Fills that are clipped away or held return before grLock, so they never lock the target.
    if (left >= right || top >= bottom || gfxFramePixelsHeld(target)) return;
    grLock(target);
    if (!target->pixels) return;
    const int tA = px::colorAlpha(color);
    const uint16_t c565 = px::colorTo565(color);
    const int pitch = target->pitch / 2;
    const sBlitKernels& kernels = gfxBlitKernels();
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = target->pixels + std::ptrdiff_t(y) * pitch;
        // Alpha 0 fills solid, just like alpha at or above kCopyAlpha; only alpha in between goes
        // through the blending kernel.
        if (tA == 0 || tA >= px::kCopyAlpha) {
            kernels.fill(row + left, right - left, c565);
        } else {
            kernels.fillBlend(row + left, right - left, c565, tA);
        }
    }
}

void grLine(int x1, int y1, int x2, int y2, uint32_t color) {
    sSprite* target = grGetTarget();
    // Unlike grFillRect, the line checks the hold first and then locks the target, even when the
    // whole line lies outside the clip.
    if (!target || gfxFramePixelsHeld(target)) return;
    grLock(target);
    if (!target->pixels) return;
    const Clip c = targetClip(target);
    const int tA = px::colorAlpha(color);
    const uint16_t c565 = px::colorTo565(color);
    const int pitch = target->pitch / 2;
    // Step along the longer axis in increasing value; the end point is not drawn.
    const bool alongX = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // The points are swapped so the loop steps upward along the long axis. For example,
    // (10,5)->(2,7) is along x and becomes (2,7)->(10,5), with longDelta 8 and otherDelta -2.
    if (alongX ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int longDelta = alongX ? x2 - x1 : y2 - y1;
    const int otherDelta = alongX ? y2 - y1 : x2 - x1;
    // Identical end points give longDelta 0, so nothing is drawn and the division below is never
    // reached.
    for (int s = 0; s < longDelta; ++s) {
        // The product is widened to 64 bits before dividing, and the division truncates toward
        // zero. In the example above, s=4 gives y = 7 + (4*-2)/8 = 6.
        const int other = (alongX ? y1 : x1) + int((int64_t(s) * otherDelta) / longDelta);
        const int x = alongX ? x1 + s : other;
        const int y = alongX ? other : y1 + s;
        // Clipping is done pixel by pixel, so a line partly outside the target still draws its
        // inside part.
        if (x < c.left || x >= c.right || y < c.top || y >= c.bottom) continue;
        uint16_t& d = target->pixels[std::ptrdiff_t(y) * pitch + x];
        // Only alpha exactly 255 writes the colour directly. Every other alpha, including 0, goes
        // through px::blend, unlike grFillRect.
        d = tA == 255 ? c565 : px::blend(d, c565, tA);
    }
}
