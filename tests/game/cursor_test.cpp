#include "game/kit/cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/draw_probe.h"

namespace {

// Runs steps and records the pulse after each.
std::vector<int> pulses(cCursor& c, int steps) {
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        CursorPulseStep(&c);
        out.push_back(c.pulse);
    }
    return out;
}

TEST(CursorPulse, ClimbsOverTwentyStepsThenDecaysOverEighty) {
    cCursor c;
    c.pulseOn = 1;
    const std::vector<int> p = pulses(c, 101);
    EXPECT_EQ(p[0], 4);
    EXPECT_EQ(p[19], 80); // 20 steps of 4
    EXPECT_EQ(c.pulseOn, 0);
    EXPECT_EQ(p[20], 79); // the step that ends the climb already slows down
    EXPECT_EQ(p[98], 1);
    EXPECT_EQ(p[99], 0);
    EXPECT_EQ(p[100], 0); // never below 0
    int clock = 0;
    for (int v : p)
        clock += v;
    EXPECT_EQ(c.arrow.clock, clock); // the arrow's clock advances by the pulse
    EXPECT_EQ(c.key.clock, 0);       // the key never animates
}

TEST(CursorPulse, ClickWhilePulsingClimbsFromTheCurrentValue) {
    cCursor c;
    c.pulse = 50;
    c.pulseOn = 1;
    CursorPulseStep(&c);
    EXPECT_EQ(c.pulse, 54);
    c.pulse = 79;
    CursorPulseStep(&c);
    EXPECT_EQ(c.pulse, 80); // clamped
    CursorPulseStep(&c);
    EXPECT_EQ(c.pulse, 79);
    EXPECT_EQ(c.pulseOn, 0);
}

TEST(CursorPulse, IdleCursorStaysStill) {
    cCursor c;
    EXPECT_EQ(pulses(c, 5), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(c.arrow.clock, 0);
    CursorPulseStep(nullptr); // no cursor yet: nothing happens
}

} // namespace

#include "tests/support/temp_folder.h"

namespace {

TEST(Cursor, CreatedOnceWithBothDescriptors) {
    TempFolder folder("cursor");
    folder.Write(
        "data/sprites.ini",
        "[cursor_arrow]\nname=data/arrow.tga\nx=-2\ny=-3\n[cursor_key]\nname=data/key.tga\n");
    cCursor* cursor = CreateCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(GetCursor(), cursor);
    EXPECT_STREQ(cursor->arrow.name.data(), "data/arrow.tga");
    EXPECT_EQ(cursor->arrow.x, -2);
    EXPECT_STREQ(cursor->key.name.data(), "data/key.tga");
    cursor->pulse = 33;
    EXPECT_EQ(CreateCursor(), cursor); // a second call keeps the cursor as it is
    EXPECT_EQ(cursor->pulse, 33);
    CursorSetPosition(100, -5);
    EXPECT_EQ(cursor->mouseX, 100);
    EXPECT_EQ(cursor->mouseY, -5);
    DestroyCursor();
    EXPECT_EQ(GetCursor(), nullptr);
    CursorSetPosition(1, 1); // no cursor: ignored
}

using CursorDrawTest = SpriteDrawTest;

TEST_F(CursorDrawTest, DrawsItsKindAtTheMousePlusOffset) {
    cCursor cursor;
    cursor.mouseX = 20;
    cursor.mouseY = 30;
    cursor.arrow = sprite_;
    cursor.arrow.x = -1;
    cursor.arrow.y = -2;
    cursor.key = sprite_;
    cursor.key.x = 5;
    cursor.key.y = 6;
    cursor.key.flip = 1; // the cursor never mirrors
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), (Drawn{19, 28, 3, 2, false}));
    cursor.kind = kCursorKey;
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), (Drawn{25, 36, 3, 2, false}));
    cursor.key = cIniSprite{}; // no key image: nothing
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), Drawn{});
}

} // namespace
