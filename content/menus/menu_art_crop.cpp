/*
 * Finds the smallest box holding every non-transparent pixel of a set of same-sized canvases, then
 * cuts each frame to that box and stacks the cuts in one tall strip, so every frame of a piece
 * keeps the same offset.
 */
#include "content/menus/menu_art_crop.h"

#include <algorithm>

namespace content::menus {

Box visibleBox(const std::vector<const Canvas*>& frames, int margin) {
    if (frames.empty()) return {};
    const int W = frames[0]->width(), H = frames[0]->height();
    // Bounds start inverted so the first visible pixel sets all four; r still -1 after the scan
    // means no pixel was visible.
    int l = W, t = H, r = -1, b = -1;
    for (const Canvas* f : frames) {
        cairo_surface_flush(f->surface());
        const unsigned char* d = cairo_image_surface_get_data(f->surface());
        const int stride = cairo_image_surface_get_stride(f->surface());
        for (int y = 0; y < H; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(d + y * stride);
            for (int x = 0; x < W; ++x)
                if ((row[x] >> 24) != 0) {
                    l = std::min(l, x), r = std::max(r, x);
                    t = std::min(t, y), b = std::max(b, y);
                }
        }
    }
    if (r < 0) return {};
    l = std::max(0, l - margin), t = std::max(0, t - margin);
    r = std::min(W - 1, r + margin), b = std::min(H - 1, b + margin);
    return {l, t, r - l + 1, b - t + 1};
}

Canvas stackFrames(const std::vector<const Canvas*>& frames, const Box& box) {
    // Three frames with a 50-tall box make a 150-tall strip, with frame i pasted at y = 50i.
    Canvas out(box.w, box.h * static_cast<int>(std::max<size_t>(1, frames.size())));
    for (size_t i = 0; i < frames.size(); ++i)
        out.paste(crop(*frames[i], box.x, box.y, box.w, box.h), 0, static_cast<double>(i) * box.h);
    return out;
}

} // namespace content::menus
