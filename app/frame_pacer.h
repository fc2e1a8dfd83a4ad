#pragma once
// Frame pacing of a run on a real display: frames follow the display's refresh rate, so
// the menus and the map do not spin the processor drawing pictures nobody sees.
//
// Where the driver waits for the refresh in the present (vsync), a frame already ends on
// a refresh; the pacer then runs a little faster than the display, only as a safety
// net for drivers that claim vsync and do not wait. Otherwise it waits out the rest of
// each frame's period itself, 60 frames a second.
// The logic is not touched: it keeps its 25 ms steps from the elapsed time whatever the
// drawing rate. Runs with a simulated clock (headless) are not paced.
class FramePacer {
public:
    // Frames a second (0 or less: 60).
    void SetFramesPerSecond(double fps);
    double PeriodMs() const { return period_; }
    // Called after each frame's present with the clock in milliseconds; returns how
    // many whole milliseconds to sleep before the next frame (0: go on at once).
    // Deadlines follow each other by one period, so short and long sleeps even out;
    // a frame that ran more than a period late starts a new schedule instead of being
    // followed by a burst of unpaced frames.
    int SleepAfterFrame(double nowMs);

private:
    double period_ = 1000.0 / 60.0;
    double next_ = 0.0;
    bool started_ = false;
};
