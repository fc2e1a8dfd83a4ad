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
    const int L = clip.left, T = clip.top, R = clip.right, B = clip.bottom;

    int x0 = x, x1 = x + aw, y0 = y, y1 = y + ah, su = sx, sv = sy;
    if (x < L) {
        if (!flipX) su = sx + int((int64_t(L - x) * stepX) >> 16);
        x0 = L;
    }
    if (y < T) {
        if (!flipY) sv = sy + int((int64_t(T - y) * stepY) >> 16);
        y0 = T;
    }
    if (x1 > R) {
        if (flipX) su = su - int((int64_t(R - x1) * stepX) >> 16);
        x1 = R;
    }
    if (y1 > B) {
        if (flipY) sv = sv - int((int64_t(B - y1) * stepY) >> 16);
        y1 = B;
    }
    if (x0 >= x1 || y0 >= y1 || gfxFramePixelsHeld(target)) return;

    grLock(target);
    grLock(sprite);
    if (!target->pixels || !sprite->pixels || su < 0 || sv < 0 || stepX < 0 || stepY < 0) return;

    sBlitPlan p;
    p.mat = sBlitMaterial{material.alpha, material.color,
                          material.blend, sprite->hasColorKeyHoles(),
                          color,          px::colorAlpha(color)};
    p.dst = target->pixels;
    p.dstPitch = target->pitch / 2;
    p.x0 = x0, p.x1 = x1, p.y0 = y0, p.y1 = y1;
    p.flipX = flipX, p.flipY = flipY;
    p.su = su, p.sv = sv, p.stepX = stepX, p.stepY = stepY;
    // Never read outside the frame: columns and rows that would are left out.
    const int n = p.columns(), m = p.rows();
    int keepCols = n, keepRows = m;
    while (keepCols > 0 && p.sourceColumn(keepCols - 1) >= sprite->width)
        --keepCols;
    while (keepRows > 0 && p.sourceRow(keepRows - 1) >= sprite->height)
        --keepRows;
    if (keepCols == 0 || keepRows == 0) return;
    if (flipX)
        p.x0 += n - keepCols;
    else
        p.x1 -= n - keepCols;
    if (flipY)
        p.y0 += m - keepRows;
    else
        p.y1 -= m - keepRows;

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
