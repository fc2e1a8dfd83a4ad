#pragma once
// Frame strips: frames of one animation drawn from poses and stacked vertically, the
// layout the engine's sprites use.
#include <vector>

#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/core/canvas.h"

namespace content::chars {

struct FramePose {
    Pose pose;
    Extras extras;
};

struct Strip {
    Canvas canvas{1, 1};
    int frameW = 1, frameH = 1, frames = 1;
    // For a cropped strip: where the reference point (the feet, or the hand corner F)
    // lies in every frame.
    int refX = 0, refY = 0;
};

// Frames of a fixed size, the feet at (footX, footY) in each.
Strip renderFixed(const Look& look, const std::vector<FramePose>& frames, Layer layer, int w, int h,
                  int footX, int footY);
// Frames cropped to what the drawing covers over the whole strip. `ref` is a point
// relative to the feet whose place in the cropped frame is returned in refX, refY.
Strip renderCropped(const Look& look, const std::vector<FramePose>& frames, Layer layer,
                    V2 ref = {0, 0});
// One hand sprite of the walk: its frames and the corner offset (x, y) from the body
// frame's hand corner F, as the engine places it.
struct HandStrip {
    Strip strip;
    int x = 0, y = 0;
};
HandStrip handStrip(const Look& look, View v, int side, bool carry);
// The walk's body frames of one view.
Strip walkStrip(const Look& look, View v);

// The same strip mirrored left to right (for sprites the engine always draws mirrored).
Strip mirrored(const Strip& s);
// A one-frame outline ring around the silhouette of a frame, white on transparent.
Canvas outlineOf(const Canvas& frame, int frameH, double width);

} // namespace content::chars
