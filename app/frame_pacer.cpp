#include "app/frame_pacer.h"

#include <cmath>

void FramePacer::SetFramesPerSecond(double fps) {
    period_ = 1000.0 / (fps > 0.0 ? fps : 60.0);
    started_ = false;
}

int FramePacer::SleepAfterFrame(double nowMs) {
    if (!started_) { // the first frame sets the schedule: the next one is due a period on
        started_ = true;
        next_ = nowMs;
        return 0;
    } else {
        next_ += period_;
        if (nowMs > next_ + period_) next_ = nowMs; // fell behind: start anew from this frame
    }
    const double rest = next_ - nowMs;
    // Sleeps are whole milliseconds; a remainder under one (a frame already held by
    // vsync) is not worth a sleep that may overshoot the next refresh.
    return rest >= 1.0 ? static_cast<int>(std::floor(rest)) : 0;
}
