#pragma once
// Cutting painted pieces out of full-screen canvases: the smallest rectangle that
// holds every visible pixel of a set of frames, so animated pieces share one box.
#include <vector>

#include "content/core/core.h"

namespace content::menus {

struct Box {
    int x = 0, y = 0, w = 1, h = 1;
};
// The union of the visible pixels of all canvases (same size), grown by `margin`.
Box visibleBox(const std::vector<const Canvas*>& frames, int margin = 2);
// The frames cut to the box and stacked vertically, first on top.
Canvas stackFrames(const std::vector<const Canvas*>& frames, const Box& box);

} // namespace content::menus
