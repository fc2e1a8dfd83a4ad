#include "game/level/falling_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/temp_folder.h"

namespace {

TEST(FallingText, ALetterFallsBouncesSettlesOnTheLineThenFades) {
    sFallingLetter l;
    l.state = kLetterFalling;
    l.speed = 800;
    l.y = -50;
    int landedAt = -1, goneAt = -1;
    float lowest = -1000;
    for (int step = 1; step <= 400 && goneAt < 0; ++step) {
        UpdateFallingLetter(l, 25);
        if (l.state == kLetterFalling) lowest = std::max(lowest, l.y);
        if (l.state == kLetterLanded && landedAt < 0) {
            landedAt = step;
            EXPECT_LE(std::fabs(l.y - 384), 5.0f);
        }
        if (l.state == kLetterGone) goneAt = step;
    }
    EXPECT_LE(lowest, 384.0f); // never drawn below the line
    ASSERT_GT(landedAt, 0);
    EXPECT_LT(landedAt, 80); // about a second of falling and bouncing
    // Rests 0.6 s, then its speed grows by 98 a step until 255 - speed / 30 < 0.
    const int fadeSteps = goneAt - landedAt;
    EXPECT_GE(fadeSteps, 24 + 78);
    EXPECT_LE(fadeSteps, 24 + 80);
}

TEST(FallingText, MessageIsCentredOnTheScreen) {
    TempFolder folder("falling_text");
    folder.Write("data/translation.ini", "#GAME_GO=Go now\n#GAME_GET_READY=\n");
    cFallingText text;
    text.Start(kFallGo);
    ASSERT_EQ(text.count, 6);
    EXPECT_EQ(text.state, kTextRunning);
    // Without a font every letter is 0 wide: total = (0 + 2 x 6 - 4) / 2 = 4.
    EXPECT_EQ(text.letters[0].x, 507.0f);
    EXPECT_EQ(text.letters[1].x, 509.0f);
    for (int i = 0; i < text.count; ++i) {
        EXPECT_EQ(text.letters[i].state, kLetterFalling);
        EXPECT_LE(text.letters[i].y, -50.0f);
        EXPECT_GE(text.letters[i].y, -50.0f - 20.0f * i);
    }
    int steps = 0;
    while (!text.Ended() && steps < 1000) {
        text.Update(25);
        ++steps;
    }
    EXPECT_TRUE(text.Ended());
    EXPECT_GT(steps, 100);

    cFallingText empty; // a missing text ends on its first update
    empty.Start(kFallGetReady);
    EXPECT_EQ(empty.count, 0);
    EXPECT_FALSE(empty.Ended());
    empty.Update(25);
    EXPECT_TRUE(empty.Ended());
}

} // namespace
