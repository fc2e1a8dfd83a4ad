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
    // u = A x + B y + C through the three points (same for v), in texels.
    const float D = -g;
    const float W = sprite->width, H = sprite->height;
    auto plane = [&](float a1, float a2, float a3, float& A, float& B, float& C) {
        A = ((a1 - a2) * (p1.y - p3.y) - (a1 - a3) * (p1.y - p2.y)) / D;
        B = ((p1.x - p2.x) * (a1 - a3) - (p1.x - p3.x) * (a1 - a2)) / D;
        C = a1 - A * p1.x - B * p1.y;
    };
    float uA, uB, uC, vA, vB, vC;
    plane(t1.x * W, t2.x * W, t3.x * W, uA, uB, uC);
    plane(t1.y * H, t2.y * H, t3.y * H, vA, vB, vC);

    const sFrameView frame = gfxFrameView(sprite, time);
    const int spitch = sprite->pitch / 2;
    const uint16_t* src = frame.pixels;
    const uint8_t* alpha = frame.alpha;
    const int dpitch = target->pitch / 2;
    const sClipRect clip = gfxTargetClip(target);
    const int L = clip.left, T = clip.top, R = clip.right, B = clip.bottom;

    const sPointF pts[3] = {p1, p2, p3};
    const float top = std::min({p1.y, p2.y, p3.y}), bottom = std::max({p1.y, p2.y, p3.y});
    const int yStart = std::max(int(std::lround(top)), T);
    const int yEnd = std::min(int(std::lround(bottom)), B);
    const int32_t du = int32_t(std::lround(uA * 1024)), dv = int32_t(std::lround(vA * 1024));
    for (int y = yStart; y < yEnd; ++y) {
        float xl, xr;
        // Pixel centres decide coverage, so triangles sharing an edge neither overlap nor gap.
        if (!rowSpan(pts, y + 0.5f, xl, xr)) continue;
        const int xa = std::max(int(std::ceil(xl - 0.5f)), L);
        const int xb = std::min(int(std::ceil(xr - 0.5f)), R);
        if (xa >= xb) continue;
        int32_t u = int32_t(std::lround((uA * xa + uB * y + uC) * 1024)) + 512;
        int32_t v = int32_t(std::lround((vA * xa + vB * y + vC) * 1024)) + 512;
        uint16_t* drow = target->pixels + std::ptrdiff_t(y) * dpitch;
        for (int x = xa; x < xb; ++x, u += du, v += dv) {
            const int tu = u >> 10, tv = v >> 10;
            if (tu < 0 || tv < 0 || tu >= sprite->width || tv >= sprite->height) continue;
            const uint16_t s = src[std::ptrdiff_t(tv) * spitch + tu];
            uint16_t& d = drow[x];
            switch (op) {
            case TriangleOp::Alpha: {
                const int a = alpha ? alpha[std::ptrdiff_t(tv) * sprite->width + tu] : 255;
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
    }
}
