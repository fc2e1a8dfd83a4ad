/*
 * Renders sequences of poses into vertical frame strips for sprites. renderFixed draws each pose
 * straight into a fixed-size cell with the feet at a given point. renderCropped draws every pose
 * onto a working canvas, uses growBox to merge the opaque pixels of all frames into one Box, and
 * pastes each frame shifted so that box becomes the cell, so every frame shares one size and one
 * reference point. handStrip and walkStrip build the kWalkFrames walk poses and call these.
 * mirrored and outlineOf work on the pixels of a finished strip or frame.
 */
#include "content/characters/strips.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace content::chars {
namespace {

// A drawing that reaches past this square is cut off, and the crop box is clamped to it.
constexpr int kWork = 260; // working canvas for cropped frames
constexpr double kWorkFootX = 130, kWorkFootY = 215;

struct Box {
    // Starts inverted (min above max), so the first opaque pixel sets all four edges and empty()
    // stays true until one is found.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    bool empty() const { return x0 > x1; }
};

void growBox(Box& b, const Canvas& c) {
    // The flush makes pending cairo drawing reach the raw pixel data read below.
    cairo_surface_flush(c.surface());
    const unsigned char* data = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x)
            if ((row[x] >> 24) > 2) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
    }
}

} // namespace

Strip renderFixed(const Look& look, const std::vector<FramePose>& frames, Layer layer, int w, int h,
                  int footX, int footY) {
    Strip s;
    s.frameW = w, s.frameH = h, s.frames = static_cast<int>(frames.size());
    s.refX = footX, s.refY = footY;
    // Frame i fills rows h*i up to h*i + h - 1 of one canvas that is h * frames tall.
    s.canvas = Canvas(w, h * s.frames);
    for (int i = 0; i < s.frames; ++i) {
        Canvas f(w, h);
        drawFigure(f.surface(), {static_cast<double>(footX), static_cast<double>(footY)}, look,
                   frames[i].pose, frames[i].extras, layer);
        s.canvas.paste(f, 0, h * i);
    }
    return s;
}

Strip renderCropped(const Look& look, const std::vector<FramePose>& frames, Layer layer, V2 ref) {
    std::vector<Canvas> drawn;
    Box box;
    for (const FramePose& fp : frames) {
        Canvas f(kWork, kWork);
        drawFigure(f.surface(), {kWorkFootX, kWorkFootY}, look, fp.pose, fp.extras, layer);
        growBox(box, f);
        drawn.push_back(std::move(f));
    }
    // If no frame drew anything, use a box at the origin; after the padding below it becomes x and
    // y 0..1, a 2x2 cell.
    if (box.empty()) box = {0, 0, 0, 0};
    // One pixel of padding on each side keeps the antialiased rim, clamped to the canvas: a box x
    // 100..150 becomes 99..151, so frameW is 53.
    box.x0 = std::max(0, box.x0 - 1), box.y0 = std::max(0, box.y0 - 1);
    box.x1 = std::min(kWork - 1, box.x1 + 1), box.y1 = std::min(kWork - 1, box.y1 + 1);
    Strip s;
    s.frameW = box.x1 - box.x0 + 1, s.frameH = box.y1 - box.y0 + 1;
    s.frames = static_cast<int>(frames.size());
    // ref is relative to the feet, so it is moved into working-canvas pixels and then into crop
    // pixels: ref (0, 0) with box.x0 99 gives refX 130 - 99 = 31.
    s.refX = static_cast<int>(std::lround(kWorkFootX + ref.x)) - box.x0;
    s.refY = static_cast<int>(std::lround(kWorkFootY + ref.y)) - box.y0;
    s.canvas = Canvas(s.frameW, s.frameH * s.frames);
    for (int i = 0; i < s.frames; ++i)
        s.canvas.paste(drawn[i], -box.x0, s.frameH * i - box.y0);
    return s;
}

HandStrip handStrip(const Look& look, View v, int side, bool carry) {
    std::vector<FramePose> frames;
    for (int k = 0; k < kWalkFrames; ++k)
        frames.push_back({walkPose(look, v, walkPhase(k), carry), {}});
    // The reference point lies kFootX to the left of the feet and kFrameH above them.
    const V2 corner{-static_cast<double>(kFootX), -static_cast<double>(kFrameH)};
    HandStrip h;
    // side 0 selects the left arm layer; any other value selects the right arm.
    h.strip = renderCropped(look, frames, side == 0 ? Layer::ArmL : Layer::ArmR, corner);
    // Negating refX, refY gives the hand frame's top-left corner relative to that point: if the
    // point lies 40 px inside the hand frame, x is -40.
    h.x = -h.strip.refX, h.y = -h.strip.refY;
    return h;
}

Strip walkStrip(const Look& look, View v) {
    std::vector<FramePose> frames;
    for (int k = 0; k < kWalkFrames; ++k)
        frames.push_back({walkPose(look, v, walkPhase(k), false), {}});
    return renderFixed(look, frames, Layer::Body, kFrameW, kFrameH, kFootX, kFootY);
}

Strip mirrored(const Strip& src) {
    Strip s;
    s.frameW = src.frameW, s.frameH = src.frameH, s.frames = src.frames;
    // The reference column is reflected across the frame width; all frames share one width and are
    // stacked vertically, so flipping the whole canvas flips each one in place.
    s.refX = src.frameW - src.refX, s.refY = src.refY;
    s.canvas = Canvas(src.canvas.width(), src.canvas.height());
    cairo_t* cr = s.canvas.cr();
    cairo_save(cr);
    // Translating by the width and then scaling x by -1 maps x to width - x, so the source painted
    // at 0 lands flipped across the canvas.
    cairo_translate(cr, src.canvas.width(), 0);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, src.canvas.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return s;
}

// Reads only the first frameH rows, the first frame of a strip. Each output pixel takes the
// strongest distance-weighted alpha in its neighbourhood and subtracts its own alpha, so coverage
// stays only outside the silhouette and on its soft edge.
Canvas outlineOf(const Canvas& frame, int frameH, double width) {
    const int w = frame.width(), h = frameH;
    cairo_surface_flush(frame.surface());
    const unsigned char* src = cairo_image_surface_get_data(frame.surface());
    const int sstride = cairo_image_surface_get_stride(frame.surface());
    Canvas out(w, h);
    cairo_surface_flush(out.surface());
    unsigned char* dst = cairo_image_surface_get_data(out.surface());
    const int dstride = cairo_image_surface_get_stride(out.surface());
    const int r = static_cast<int>(std::ceil(width));
    auto alphaAt = [&](int x, int y) -> int {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return reinterpret_cast<const uint32_t*>(src + y * sstride)[x] >> 24;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int own = alphaAt(x, y);
            double best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // The weight is 1 up to width - 0.5 and falls linearly to 0 at width + 0.5:
                    // with width 2, a neighbour at distance 2 counts half and one at distance 1
                    // counts fully.
                    const double wgt = std::clamp(width + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    best = std::max(best, alphaAt(x + dx, y + dy) * wgt);
                }
            // A fully opaque pixel has own 255 and best at most 255, so it gets 0: the interior
            // stays clear.
            const int a = std::clamp(static_cast<int>(best) - own, 0, 255);
            // Premultiplied white: red, green and blue all equal alpha.
            reinterpret_cast<uint32_t*>(dst + y * dstride)[x] =
                (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(a) << 16) |
                (static_cast<uint32_t>(a) << 8) | static_cast<uint32_t>(a);
        }
    // Tells cairo the pixels were changed outside its drawing calls.
    cairo_surface_mark_dirty(out.surface());
    return out;
}

} // namespace content::chars
