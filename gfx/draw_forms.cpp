// The five grDraw forms: argument checks and the region warnings, then SpriteBlt.
#include "files/log.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/pixel_ops.h"

namespace {
void drawRegion(sMaterial material, int x, int y, int w, int h, sSprite* sprite, int sx, int sy,
                int sw, int sh, uint32_t color, uint32_t time) {
    // A negative width or height in either direction routes to the mirroring copy. Zero sizes
    // never get here, because every caller returns on them first.
    if (w < 0 || h < 0)
        SpriteBltFlip(material, grGetTarget(), x, y, w, h, sprite, sx, sy, sw, sh, time, color);
    else
        SpriteBlt(material, grGetTarget(), x, y, w, h, sprite, sx, sy, sw, sh, time, color);
}

// Forms 4 and 5: the whole source rectangle must lie inside the frame.
bool regionInside(const sSprite* sprite, int sx, int sy, int sw, int sh) {
    // For example, sx 10 with sw 30 passes on a sprite 40 wide (10+30 <= 40), while sw 31 fails.
    // Width 0 passes here, but callers have already rejected it.
    if (sx >= 0 && sy >= 0 && sw >= 0 && sh >= 0 && sx + sw <= sprite->width &&
        sy + sh <= sprite->height)
        return true;
    errPrint("WARNING: grDraw() have problem with region (%d,%d,%d,%d) from Sprite(%s, %d, %d).\n",
             sx, sy, sw, sh, sprite->file, sprite->width, sprite->height);
    return false;
}
} // namespace

void grDraw(int x, int y, sSprite* sprite, uint32_t time) {
    grDraw(MAT_ALPHA, x, y, sprite, time);
}

void grDraw(sMaterial material, int x, int y, sSprite* sprite, uint32_t time) {
    if (!sprite) return;
    // Form 2 passes the sprite's full width and height with no region check and an opaque white
    // colour.
    SpriteBlt(material, grGetTarget(), x, y, sprite->width, sprite->height, sprite, 0, 0,
              sprite->width, sprite->height, time, kColorWhite);
}

void grDraw(int x, int y, int w, int h, sSprite* sprite, int sx, int sy, uint32_t time) {
    // Unlike forms 4 and 5, form 3 rejects only a negative origin. It never checks sx+|w| or
    // sy+|h| against the frame size.
    if (!sprite || w == 0 || h == 0) return;
    if (sx < 0 || sy < 0) {
        errPrint("WARNING: grDraw() have problem with region (%d,%d) from Sprite(%s, %d, %d).\n",
                 sx, sy, sprite->file, sprite->width, sprite->height);
        return;
    }
    // The source size is the magnitude of the target size, so the draw is unscaled. The signs stay
    // in w and h for mirroring.
    const int aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
    drawRegion(MAT_ALPHA, x, y, w, h, sprite, sx, sy, aw, ah, kColorWhite, time);
}

void grDraw(int x, int y, int w, int h, sSprite* sprite, int sx, int sy, int sw, int sh,
            uint32_t time) {
    if (!sprite || w == 0 || h == 0 || sw == 0 || sh == 0) return;
    if (!regionInside(sprite, sx, sy, sw, sh)) return;
    drawRegion(MAT_ALPHA, x, y, w, h, sprite, sx, sy, sw, sh, kColorWhite, time);
}

void grDraw(sMaterial material, int x, int y, int w, int h, sSprite* sprite, int sx, int sy, int sw,
            int sh, uint32_t color, uint32_t time) {
    if (!sprite || w == 0 || h == 0 || sw == 0 || sh == 0) return;
    // Colours with alpha below 15 draw nothing. This check comes before the region check, so such
    // draws never print a warning.
    if (px::colorAlpha(color) < 15) return;
    if (!regionInside(sprite, sx, sy, sw, sh)) return;
    drawRegion(material, x, y, w, h, sprite, sx, sy, sw, sh, color, time);
}
