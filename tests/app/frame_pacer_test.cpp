// Frame pacing on a made-up clock: the pacer's sleeps fill each frame up to the
// display's period, and a late frame does not cause a burst of unpaced ones.
#include <gtest/gtest.h>

#include "app/frame_pacer.h"
#include "shell_fixture.h"

namespace {

TEST(FramePacer, FillsEachFrameToTheDisplaysPeriod) {
    FramePacer p;
    p.SetFramesPerSecond(0); // not given: 60 a second
    EXPECT_NEAR(p.PeriodMs(), 16.667, 0.01);
    double now = 1000.0;
    EXPECT_EQ(p.SleepAfterFrame(now), 0); // the first frame sets the schedule
    // Frames drawn in 4 ms, followed by the pacer's sleep: 60 frames take one second.
    for (int i = 0; i < 60; ++i) {
        now += 4.0;
        now += p.SleepAfterFrame(now);
    }
    EXPECT_NEAR(now, 2000.0, 17.0);

    p.SetFramesPerSecond(144);
    EXPECT_NEAR(p.PeriodMs(), 6.944, 0.01);
}

TEST(FramePacer, TheSafetyNetNeverSleepsWhileVsyncHoldsTheFrames) {
    FramePacer p;
    p.SetFramesPerSecond(1.1 * 60); // as the shell sets it when the driver has vsync
    double now = 0.0;
    p.SleepAfterFrame(now);
    for (int i = 0; i < 100; ++i) {
        now += 1000.0 / 60.0 + 0.2; // the present waited for the refresh
        EXPECT_EQ(p.SleepAfterFrame(now), 0);
    }
}

TEST(FramePacer, ALateFrameStartsANewSchedule) {
    FramePacer p;
    p.SetFramesPerSecond(60);
    double now = 0.0;
    p.SleepAfterFrame(now);
    now += 500.0; // a stall (disk, window drag)
    EXPECT_EQ(p.SleepAfterFrame(now), 0);
    now += 2.0; // the next quick frame waits again instead of catching up
    EXPECT_GE(p.SleepAfterFrame(now), 14);
}

// A frame that reaches the step of a screenshot draws there; the time it did not use
// goes to the next frame, so the logic's pace is unchanged.
class DrawAtStep : public ShellTest {};

TEST_F(DrawAtStep, AFrameStopsAtTheShotsStepAndKeepsItsTime) {
    appState().drawAtStep = 5;
    EXPECT_EQ(frame(300), 5); // a first frame would run 13 steps
    EXPECT_EQ(g_calls.presents, 1);
    EXPECT_EQ(frame(0), 0); // still held at step 5 until the shot moves it on
    appState().drawAtStep = kNoDrawAtStep;
    EXPECT_EQ(frame(0), 8); // the rest of the first frame's time
    EXPECT_EQ(appState().stepsRun, 13u);
}

} // namespace
