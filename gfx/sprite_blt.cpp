// SpriteBlt and SpriteBltFlip: material simplification, frame selection, clipping,
// then one of the blitters executes the resulting plan.
#include "gfx/blit_plan.h"
#include "gfx/draw.h"
#include "gfx/frame_clip.h"
#include "gfx/gfx_state.h"
#include "gfx/message.h"
#include "gfx/pixel_ops.h"

#include <cstdio>

namespace {

// Simplifies the material for this colour and sprite; false when nothing is drawn.
bool simplify(sMaterial& m, uint32_t color, const sSprite* sprite) {
    const int tA = px::colorAlpha(color);
    if (m.alpha == kAlphaConst || m.alpha == kAlphaPlaneConst) {
        if (tA <= px::kSkipAlpha) return false;
        if (tA >= px::kCopyAlpha) m.alpha = m.alpha == kAlphaConst ? kAlphaKey : kAlphaPlane;
    }
    const int tR = (color >> 16) & 255, tG = (color >> 8) & 255, tB = color & 255;
    if (m.color == kColorMultiply && tR >= 240 && tG >= 240 && tB >= 240) m.color = kColorSource;
    if (m.color == kColorAdd && tR <= 15 && tG <= 15 && tB <= 15) m.color = kColorSource;
    if (!sprite->alpha) {
        if (m.alpha == kAlphaPlaneConst) m.alpha = kAlphaConst;
        if (m.alpha == kAlphaPlane) m.alpha = kAlphaKey;
    }
    return true;
}

bool recognised(sMaterial m) {
    if (m.arg != kArgPlain || m.alpha < kAlphaKey || m.alpha > kAlphaPlaneConst) return false;
    if (m.blend == kBlendAdd)
        return m.color == kColorSource || m.color == kColorMultiply || m.color == kColorAdd;
    if (m.blend != kBlendOver) return false;
    switch (m.color) {
    case kColorSource:
        return true;
    case kColorMultiply:
        return true;
    case kColorAdd:
        return m.alpha == kAlphaKey || m.alpha == kAlphaPlane;
    default:
        return false;
    }
}

void reportUnknown(sMaterial m) {
    char text[64];
    std::snprintf(text, sizeof text, "sMaterial(%d,%d,%d,%d)", m.color, m.alpha, m.arg, m.blend);
    grMessageBox(text, "SpriteBlt Unknown material");
}

// One axis of the clip: the drawn span [first, last) inside [low, high) and the source
// position (in source pixels) its drawing starts from. A mirrored axis draws from its far
// end, so there clipping the far side moves the source start.
struct AxisSpan {
    int first, last, source;
};

AxisSpan clipAxis(int start, int length, int low, int high, bool flip, int source, int step) {
    AxisSpan a{start, start + length, source};
    if (start < low) {
        if (!flip) a.source = source + int((int64_t(low - start) * step) >> 16);
        a.first = low;
    }
    if (a.last > high) {
        if (flip) a.source = a.source - int((int64_t(high - a.last) * step) >> 16);
        a.last = high;
    }
    return a;
}

// Never read outside the frame: the columns and rows that would are left out (at the end
// the plan reaches last, the near end of a mirrored axis). False when nothing is left.
bool trimToFrame(sBlitPlan& p, const sSprite* sprite) {
    const int n = p.columns(), m = p.rows();
    int keepCols = n, keepRows = m;
    while (keepCols > 0 && p.sourceColumn(keepCols - 1) >= sprite->width)
        --keepCols;
    while (keepRows > 0 && p.sourceRow(keepRows - 1) >= sprite->height)
        --keepRows;
    if (keepCols == 0 || keepRows == 0) return false;
    if (p.flipX)
        p.x0 += n - keepCols;
    else
        p.x1 -= n - keepCols;
    if (p.flipY)
        p.y0 += m - keepRows;
    else
        p.y1 -= m - keepRows;
    return true;
}

// The frame's pixels, colour-key runs and alpha plane for the plan.
void attachSource(sBlitPlan& p, const sSprite* sprite, uint32_t time) {
    const sFrameView frame = gfxFrameView(sprite, time);
    p.frameRow = frame.firstRow;
    p.srcPitch = sprite->pitch / 2;
    p.src = frame.pixels;
    if (sprite->hasColorKeyHoles()) p.keyRuns = sprite->keyRuns.get();
    if (frame.alpha) {
        p.alphaPitch = sprite->width;
        p.alpha = frame.alpha;
        p.runs = sprite->alphaRuns.get();
    }
}

// The draw with signed sizes; mirrored directions where w or h is negative.
void blit(sMaterial material, sSprite* target, int x, int y, int w, int h, sSprite* sprite, int sx,
          int sy, int sw, int sh, uint32_t time, uint32_t color) {
    if (!target || !sprite || w == 0 || h == 0) return;
    if (!simplify(material, color, sprite)) return;
    if (!recognised(material)) {
        reportUnknown(material);
        return;
    }
    const bool flipX = w < 0, flipY = h < 0;
    const int aw = flipX ? -w : w, ah = flipY ? -h : h;
    const int stepX = int((int64_t(sw) * 65536) / aw);
    const int stepY = int((int64_t(sh) * 65536) / ah);

    const sClipRect clip = gfxTargetClip(target);
    const AxisSpan cx = clipAxis(x, aw, clip.left, clip.right, flipX, sx, stepX);
    const AxisSpan cy = clipAxis(y, ah, clip.top, clip.bottom, flipY, sy, stepY);
    if (cx.first >= cx.last || cy.first >= cy.last || gfxFramePixelsHeld(target)) return;

    grLock(target);
    grLock(sprite);
    if (!target->pixels || !sprite->pixels || cx.source < 0 || cy.source < 0 || stepX < 0 ||
        stepY < 0)
        return;

    sBlitPlan p;
    p.mat = sBlitMaterial{material.alpha, material.color,
                          material.blend, sprite->hasColorKeyHoles(),
                          color,          px::colorAlpha(color)};
    p.dst = target->pixels;
    p.dstPitch = target->pitch / 2;
    p.x0 = cx.first, p.x1 = cx.last, p.y0 = cy.first, p.y1 = cy.last;
    p.flipX = flipX, p.flipY = flipY;
    p.su = cx.source, p.sv = cy.source, p.stepX = stepX, p.stepY = stepY;
    if (!trimToFrame(p, sprite)) return;
    attachSource(p, sprite, time);
    if (gfxReferenceBlitterInUse())
        gfxBlitReference(p);
    else
        gfxBlitFast(p);
}

} // namespace

void SpriteBlt(sMaterial material, sSprite* target, int x, int y, int w, int h, sSprite* sprite,
               int sx, int sy, int sw, int sh, uint32_t time, uint32_t color) {
    if (w <= 0 || h <= 0) return;
    blit(material, target, x, y, w, h, sprite, sx, sy, sw, sh, time, color);
}

void SpriteBltFlip(sMaterial material, sSprite* target, int x, int y, int w, int h, sSprite* sprite,
                   int sx, int sy, int sw, int sh, uint32_t time, uint32_t color) {
    blit(material, target, x, y, w, h, sprite, sx, sy, sw, sh, time, color);
}
