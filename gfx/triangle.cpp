// grDrawTriangle: an affinely textured triangle (the rotated sprite draw).
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/frame_clip.h"
#include "gfx/gfx_state.h"
#include "gfx/pixel_ops.h"

#include <algorithm>
#include <cmath>

namespace {
enum class TriangleOp { Alpha, Add, Copy, None };

TriangleOp triangleOp(sMaterial m) {
    if (m == MAT_ALPHA) return TriangleOp::Alpha;
    if (m == MAT_ADD) return TriangleOp::Add;
    if (m == sMaterial{1, 2, 1, 1}) return TriangleOp::Copy;
    return TriangleOp::None;
}

// Left and right x where the scanline at height yc crosses the triangle.
bool rowSpan(const sPointF p[3], float yc, float& xl, float& xr) {
    xl = 1e30f;
    xr = -1e30f;
    for (int e = 0; e < 3; ++e) {
        const sPointF a = p[e], b = p[(e + 1) % 3];
        if ((yc < a.y) == (yc < b.y)) continue;
        const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
        xl = std::min(xl, x);
        xr = std::max(xr, x);
    }
    return xl <= xr;
}

// u (or v) = A x + B y + C: the texture coordinate through the triangle's three corners.
struct TexturePlane {
    float A, B, C;
};

// The plane through the corners p with texture coordinates a1..a3; D is the negated
// doubled area of the triangle.
TexturePlane texturePlane(const sPointF p[3], float D, float a1, float a2, float a3) {
    TexturePlane t;
    t.A = ((a1 - a2) * (p[0].y - p[2].y) - (a1 - a3) * (p[0].y - p[1].y)) / D;
    t.B = ((p[0].x - p[1].x) * (a1 - a3) - (p[0].x - p[2].x) * (a1 - a2)) / D;
    t.C = a1 - t.A * p[0].x - t.B * p[0].y;
    return t;
}

struct Texels {
    const uint16_t* pixels;
    const uint8_t* alpha; // null: opaque
    int pitch;            // in pixels
    int width, height;
};

// One texel over one target pixel with the triangle's operation.
inline void putTexel(TriangleOp op, const Texels& src, int tu, int tv, uint16_t& d) {
    const uint16_t s = src.pixels[std::ptrdiff_t(tv) * src.pitch + tu];
    switch (op) {
    case TriangleOp::Alpha: {
        const int a = src.alpha ? src.alpha[std::ptrdiff_t(tv) * src.width + tu] : 255;
        if (a <= 7) break;
        d = a >= 248 ? s : px::blend(d, s, a);
        break;
    }
    case TriangleOp::Add:
        if (s) d = px::addSaturate(s, d);
        break;
    default:
        if (s) d = s;
        break;
    }
}

// Pixels xa..xb-1 of a target row, the texture position (u, v) in 1/1024 texels stepping by
// (du, dv) per pixel; positions outside the texture draw nothing.
void drawSpan(TriangleOp op, const Texels& src, uint16_t* row, int xa, int xb, int32_t u, int32_t v,
              int32_t du, int32_t dv) {
    for (int x = xa; x < xb; ++x, u += du, v += dv) {
        const int tu = u >> 10, tv = v >> 10;
        if (tu < 0 || tv < 0 || tu >= src.width || tv >= src.height) continue;
        putTexel(op, src, tu, tv, row[x]);
    }
}
} // namespace

void grDrawTriangle(sMaterial material, sPointF p1, sPointF p2, sPointF p3, sSprite* sprite,
                    sPointF t1, sPointF t2, sPointF t3, uint32_t time) {
    sSprite* target = grGetTarget();
    if (!target || !sprite || gfxFramePixelsHeld(target)) return;
    const TriangleOp op = triangleOp(material);
    if (op == TriangleOp::None) return;
    grLock(sprite);
    grLock(target);
    if (!sprite->pixels || !target->pixels || sprite->width <= 0 || sprite->height <= 0) return;

    float g = (p1.y - p2.y) * (p1.x - p3.x) - (p1.x - p2.x) * (p1.y - p3.y);
    if (g > 0.00001f) return;
    if (std::fabs(g) < 0.00001f) g = 0.00001f;
    const sPointF pts[3] = {p1, p2, p3};
    const float W = sprite->width, H = sprite->height;
    // Texture coordinates in texels.
    const TexturePlane pu = texturePlane(pts, -g, t1.x * W, t2.x * W, t3.x * W);
    const TexturePlane pv = texturePlane(pts, -g, t1.y * H, t2.y * H, t3.y * H);

    const sFrameView frame = gfxFrameView(sprite, time);
    const Texels src{frame.pixels, frame.alpha, sprite->pitch / 2, sprite->width, sprite->height};
    const int dpitch = target->pitch / 2;
    const sClipRect clip = gfxTargetClip(target);

    const float top = std::min({p1.y, p2.y, p3.y}), bottom = std::max({p1.y, p2.y, p3.y});
    const int yStart = std::max(int(std::lround(top)), clip.top);
    const int yEnd = std::min(int(std::lround(bottom)), clip.bottom);
    const int32_t du = int32_t(std::lround(pu.A * 1024)), dv = int32_t(std::lround(pv.A * 1024));
    for (int y = yStart; y < yEnd; ++y) {
        float xl, xr;
        // Pixel centres decide coverage, so triangles sharing an edge neither overlap nor gap.
        if (!rowSpan(pts, y + 0.5f, xl, xr)) continue;
        const int xa = std::max(int(std::ceil(xl - 0.5f)), clip.left);
        const int xb = std::min(int(std::ceil(xr - 0.5f)), clip.right);
        if (xa >= xb) continue;
        const int32_t u = int32_t(std::lround((pu.A * xa + pu.B * y + pu.C) * 1024)) + 512;
        const int32_t v = int32_t(std::lround((pv.A * xa + pv.B * y + pv.C) * 1024)) + 512;
        drawSpan(op, src, target->pixels + std::ptrdiff_t(y) * dpitch, xa, xb, u, v, du, dv);
    }
}
