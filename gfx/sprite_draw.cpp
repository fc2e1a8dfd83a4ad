// The draw family of INI sprites and plain sprites: where each call puts the
// frame's corner, whether it mirrors, and plain or faded drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/key_codes.h"
#include "base/trig.h"
#include "gfx/draw.h"
#include "gfx/ini_sprite.h"

namespace {

// Alpha value that takes the plain path; every other value draws faded, clamped to 0..255, so 300
// fades at full strength rather than drawing plain.
constexpr int kOpaque = 255;

int frameWidth(const cIniSprite& s) {
    return s.sprite ? s.sprite->width : 0;
}

bool drawable(const cIniSprite& s) {
    return !s.empty() && s.sprite != nullptr;
}

// The sprite's own alpha plane; mirrored as the whole frame with a negative width.
void drawPlain(sSprite* sprite, int x, int y, bool mirror, int clock) {
    const auto time = static_cast<uint32_t>(clock);
    // A negative width makes the blit read the source columns from the far end, mirroring the
    // whole frame over the same span at x.
    if (mirror)
        grDraw(x, y, -sprite->width, sprite->height, sprite, 0, 0, time);
    else
        grDraw(x, y, sprite, time);
}

void drawFaded(sSprite* sprite, int x, int y, bool mirror, int alpha, int clock) {
    // The fade strength goes in the colour's top byte with red, green and blue zero: alpha 128
    // gives 0x80000000.
    const uint32_t color = static_cast<uint32_t>(std::clamp(alpha, 0, kOpaque)) << 24;
    const int w = sprite->width, h = sprite->height;
    grDraw(MAT_FADE, x, y, mirror ? -w : w, h, sprite, 0, 0, w, h, color,
           static_cast<uint32_t>(clock));
}

} // namespace

void DrawSpriteAlpha(sSprite* sprite, int alpha, int mirror, int x, int y, int clock) {
    if (!sprite) return;
    if (alpha == kOpaque)
        drawPlain(sprite, x, y, mirror != 0, clock);
    else
        drawFaded(sprite, x, y, mirror != 0, alpha, clock);
}

void DrawIniSprite(const cIniSprite& s) {
    if (!drawable(s)) return;
    // Only flip equal to 1 mirrors; any other value draws unmirrored.
    drawPlain(s.sprite, s.x, s.y, s.flip == 1, s.clock);
}

void DrawIniSpriteAnchored(const cIniSprite& s, int32_t point, int mirror, int clock) {
    if (!drawable(s)) return;
    const int px = pointX(point), py = pointY(point);
    // Mirroring reflects the offset about the point: point x 100, s.x 10 and frame width 40 span
    // 90..130 plain and 70..110 mirrored, the point 10 pixels from the far edge.
    const int x = mirror ? px + s.x - frameWidth(s) : px - s.x;
    drawPlain(s.sprite, x, py - s.y, mirror != 0, clock);
}

void DrawIniSpriteShaded(const cIniSprite& s, int mirror, int alpha, int32_t point, int ox, int oy,
                         int clock) {
    if (!drawable(s)) return;
    const int px = pointX(point), py = pointY(point);
    if (alpha == kOpaque) {
        // The same reflection with ox: width 40, ox 10, point 100 gives x 90 plain and 70
        // mirrored.
        const int x = mirror ? px - (frameWidth(s) - ox) : px - ox;
        drawPlain(s.sprite, x, py - oy, mirror != 0, clock);
    } else {
        DrawSpriteAlpha(s.sprite, alpha, mirror, px - ox, py - oy, clock);
    }
}

void DrawIniSpriteInBox(const cIniSprite& s, int alpha, int clock, int bx, int by, int boxWidth) {
    if (!drawable(s)) return;
    // Zero box width draws unmirrored at the offset; otherwise mirrored with s.x measured from the
    // box's right edge: box at 0, width 200, s.x 10, frame 40 gives x 150, ending 10 short of 200.
    if (boxWidth == 0)
        DrawSpriteAlpha(s.sprite, alpha, 0, bx + s.x, by + s.y, clock);
    else
        DrawSpriteAlpha(s.sprite, alpha, 1, bx + boxWidth - s.x - frameWidth(s), by + s.y, clock);
}

void DrawIniSpriteFlipped(const cIniSprite& s, int alpha, int clock, int px, int py, int mirror) {
    if (!drawable(s)) return;
    // Mirrored, the frame sits s.x left of the point instead of right: point 100, s.x 10, width 40
    // spans 50..90.
    const int x = mirror ? px - s.x - frameWidth(s) : px + s.x;
    DrawSpriteAlpha(s.sprite, alpha, mirror, x, py + s.y, clock);
}

void DrawSpriteZoomed(int x0, int y0, int x1, int y1, int percent, int width, int height,
                      sSprite* sprite, int alpha) {
    if (!sprite) return;
    if (alpha == -1) alpha = kOpaque;
    // Size and position scale together: at 50% a 40-pixel width draws 20 wide from the midpoint of
    // x0..x1; width 30 at 3% rounds down to 0.
    const int w = width * percent / 100, h = height * percent / 100;
    if (w == 0 || h == 0) return; // below one pixel
    const int x = x0 + (x1 - x0) * percent / 100;
    const int y = y0 + (y1 - y0) * percent / 100;
    if (alpha == kOpaque) {
        grDraw(x, y, w, h, sprite, 0, 0, sprite->width, sprite->height, 199);
    } else {
        const uint32_t color = static_cast<uint32_t>(std::clamp(alpha, 0, kOpaque)) << 24;
        grDraw(MAT_FADE, x, y, w, h, sprite, 0, 0, sprite->width, sprite->height, color, 0);
    }
}

// Degrees to fixed-point radians (4096 = 1), to 1/64 of those, to steps of 1/1024 turn.
int RotationStep(float angle) {
    // Angle 0 is turned by 180 degrees first: 12867 after truncation, 201 after dividing by 64,
    // 512 after the last scaling, before the mask.
    const double radians = std::trunc((static_cast<double>(angle) + 180.0) * 0.017453292 * 4096.0);
    const double coarse = std::floor(radians / 64.0);
    const long step = std::lround(coarse * 10430.0 / 4096.0);
    return static_cast<int>(step & (kTrigSteps - 1));
}

void DrawSpriteRotated(sSprite* sprite, int x, int y, float angle) {
    if (!sprite) return;
    const int step = RotationStep(angle);
    const float s = static_cast<float>(sinTable[step]) / 4096.0f;
    const float c = static_cast<float>(cosTable[step]) / 4096.0f;
    // Corners relative to the turning point (x + w / 2, y + h / 2), integer halves.
    const int cx = x + sprite->width / 2, cy = y + sprite->height / 2;
    const float left = static_cast<float>(x - cx),
                right = static_cast<float>(x + sprite->width - cx);
    const float top = static_cast<float>(y - cy),
                bottom = static_cast<float>(y + sprite->height - cy);
    auto turn = [&](float dx, float dy) {
        return sPointF{static_cast<float>(cx) + dx * c - dy * s,
                       static_cast<float>(cy) + dx * s + dy * c};
    };
    const sPointF tl = turn(left, top), tr = turn(right, top), br = turn(right, bottom),
                  bl = turn(left, bottom);
    // Both triangles list their corners in the same turning order around the quad, so they share a
    // winding; grDrawTriangle draws nothing when its signed area term is positive.
    grDrawTriangle(MAT_ALPHA, tl, tr, br, sprite, {0, 0}, {1, 0}, {1, 1}, 0);
    grDrawTriangle(MAT_ALPHA, tl, br, bl, sprite, {0, 0}, {1, 1}, {0, 1}, 0);
}
