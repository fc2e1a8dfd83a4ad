#pragma once
// Draw calls into the draw target (grGetTarget), all clipped to its rectangle.
// `time` (milliseconds) selects the animation frame; source coordinates are relative
// to that frame. A negative width or height mirrors (forms 3 to 5).
#include "gfx/material.h"
#include "gfx/sprite.h"

#include <cstdint>

// Form 1: the whole frame at (x, y) with MAT_ALPHA.
void grDraw(int x, int y, sSprite* sprite, uint32_t time);
// Form 2: the whole frame at (x, y) with a material and colour 0xFFFFFFFF.
void grDraw(sMaterial material, int x, int y, sSprite* sprite, uint32_t time);
// Form 3: the |w| x |h| rectangle at (sx, sy) of the frame, unscaled, MAT_ALPHA.
void grDraw(int x, int y, int w, int h, sSprite* sprite, int sx, int sy, uint32_t time);
// Form 4: the source rectangle (sx, sy, sw, sh) scaled to w x h, MAT_ALPHA.
void grDraw(int x, int y, int w, int h, sSprite* sprite, int sx, int sy, int sw, int sh,
            uint32_t time);
// Form 5: as form 4 with a material and colour.
void grDraw(sMaterial material, int x, int y, int w, int h, sSprite* sprite, int sx, int sy, int sw,
            int sh, uint32_t color, uint32_t time);

// The core copies behind the forms: w, h > 0 for SpriteBlt; SpriteBltFlip takes
// negative sizes for the mirrored directions.
void SpriteBlt(sMaterial material, sSprite* target, int x, int y, int w, int h, sSprite* sprite,
               int sx, int sy, int sw, int sh, uint32_t time, uint32_t color);
void SpriteBltFlip(sMaterial material, sSprite* target, int x, int y, int w, int h, sSprite* sprite,
                   int sx, int sy, int sw, int sh, uint32_t time, uint32_t color);

struct sPointF {
    float x = 0;
    float y = 0;
};
// The triangle p1 p2 p3 textured with the sprite's frame; t1..t3 are texture points
// as fractions (0..1) of the frame. Only clockwise triangles (y down) are drawn.
void grDrawTriangle(sMaterial material, sPointF p1, sPointF p2, sPointF p3, sSprite* sprite,
                    sPointF t1, sPointF t2, sPointF t3, uint32_t time);

// Fills [left, right) x [top, bottom); colour alpha 0 or >= 240 fills solid.
void grFillRect(int left, int top, int right, int bottom, uint32_t color);
// One-pixel line; the end point is not drawn. Clipped to the target.
void grLine(int x1, int y1, int x2, int y2, uint32_t color);
