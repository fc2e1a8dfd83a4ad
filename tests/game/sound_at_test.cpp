/*
 * Checks that a sound's pan grows with the square of its offset from the screen centre (512) after
 * the level scroll, keeping the sign, and that an unknown sound name plays nothing and returns 0.
 */
#include "game/kit/sound_at.h"

#include <gtest/gtest.h>

#include "game/kit/level_scroll.h"

namespace {

TEST(SoundAt, PanFollowsTheSourceAcrossTheScreenWithASquareLaw) {
    struct Case {
        float scroll;
        int x;
        float pan;
    };
    // Example: at scroll 0, x 768 is 256 right of 512, which is 0.5 of 512, so the pan is 0.5
    // squared = 0.25. x 2048 gives 3 squared = 9, because SoundPanAt does not clamp.
    const Case cases[] = {
        {0, 512, 0},      {0, 0, -1},    {0, 1024, 1},   {0, 768, 0.25f},
        {0, 256, -0.25f}, {300, 812, 0}, {300, 300, -1}, {0, 2048, 9}, // clamped by the engine
    };
    for (const Case& c : cases) {
        SetLevelScrollX(c.scroll);
        EXPECT_FLOAT_EQ(SoundPanAt(c.x), c.pan) << c.scroll << " " << c.x;
    }
    SetLevelScrollX(0);
}

TEST(SoundAt, UnknownSoundPlaysNothing) {
    EXPECT_EQ(PlaySoundAt("no_such_sound_anywhere", 100), 0);
}

} // namespace
