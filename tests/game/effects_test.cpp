#include "game/kit/effects.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/kit/level_scroll.h"

namespace {

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEffects(); }
    void TearDown() override { ResetEffects(); }
};

TEST_F(EffectsTest, BezierPointTruncatesTowardZero) {
    const sPointF p0{0, 0}, p1{10.0f, -10.0f}, p2{20.0f, 5.0f};
    EXPECT_EQ(BezierPoint(p0, p1, p2, 0).x, 0);
    EXPECT_EQ(BezierPoint(p0, p1, p2, 1).x, 20);
    const sPointF mid = BezierPoint(p0, p1, p2, 0.5f); // (10, -3.75)
    EXPECT_EQ(mid.x, 10);
    EXPECT_EQ(mid.y, -3);
    // Outside 0..1 the formula still applies.
    EXPECT_EQ(BezierPoint({0, 0}, {0, 0}, {10, 0}, -0.5f).x, 2); // 0.25 * 10 = 2.5
}

TEST_F(EffectsTest, PopControlPointRules) {
    struct Case {
        float targetX;
        int sx;
        float controlX, controlY;
    };
    const Case cases[] = {
        {300, 300, 300, 400 - 200},       // d = 0: straight above, 200 up
        {700, 300, 300 + 320, 400 - 240}, // d = 400: h = 320, up 0.6 d
        {400, 300, 300 + 250, 400 - 200}, // d = 100: h at least 250
        {0, 600, 600 - 480, 400 - 360},   // d = -600: to the left
    };
    for (const Case& c : cases) {
        ResetEffects();
        const sPointF target{c.targetX, 20};
        SpawnFlyingPop(&target, 1, c.sx, 400);
        const cFlyingPop& pop = FlyingPops()[0];
        SCOPED_TRACE(c.targetX);
        ASSERT_EQ(pop.active, 1);
        EXPECT_FLOAT_EQ(pop.controlX, c.controlX);
        EXPECT_FLOAT_EQ(pop.controlY, c.controlY);
        EXPECT_EQ(pop.t, 0);
    }
}

TEST_F(EffectsTest, PopSoundsOnceHeadEndsAtOneTrailAtOneAndAHalf) {
    const sPointF target{900, 10};
    SpawnFlyingPop(&target, 0, 100, 500);
    cFlyingPop& pop = FlyingPops()[0];
    int soundStep = -1, headGoneStep = -1, endStep = -1;
    for (int step = 1; step <= 80 && endStep < 0; ++step) {
        const bool played = pop.soundPlayed;
        UpdateFlyingPop(pop, 25);
        if (!played && pop.soundPlayed) {
            EXPECT_EQ(soundStep, -1) << "sound started twice";
            soundStep = step;
        }
        if (pop.active && !PopShowsHead(pop) && headGoneStep < 0) headGoneStep = step;
        if (!pop.active) endStep = step;
    }
    // t grows by 0.025 in single precision: 0.9999996 after 40 steps, 1.4999992
    // after 60, 1.5249991 after 61.
    EXPECT_EQ(soundStep, 40);    // the first t >= 0.99
    EXPECT_EQ(headGoneStep, 41); // the first t > 1
    EXPECT_EQ(endStep, 61);      // the first t >= 1.5
    EXPECT_EQ(pop.soundPlayed, 0);
}

TEST_F(EffectsTest, PopTrailFollowsTheCurveBehindTheHead) {
    SetLevelScrollX(100.9f); // truncated to 100: the target sits at world x 600
    const sPointF target{500, 0};
    SpawnFlyingPop(&target, 1, 600, 300);
    cFlyingPop& pop = FlyingPops()[0];
    for (int i = 0; i < 20; ++i)
        UpdateFlyingPop(pop, 25); // the last update used t = 0.475
    // Spawned with d = 500 - 600 (the screen point, without scroll): control
    // (600 - 250, 300 - 200); the curve ends at the world point (600, 0).
    const sPointF p0{600, 300}, p1{350, 100}, p2{600, 0};
    EXPECT_EQ(pop.x, static_cast<int>(BezierPoint(p0, p1, p2, 0.475f).x));
    EXPECT_EQ(pop.y, static_cast<int>(BezierPoint(p0, p1, p2, 0.475f).y));
    EXPECT_EQ(pop.trail[2].y, static_cast<int>(BezierPoint(p0, p1, p2, 0.475f - 0.3f).y));
    // t is now 0.5: blobs 1..5 lie at 0.4 .. 0.0, all shown.
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(PopShowsTrailBlob(pop, i)) << i;
    SetLevelScrollX(0);
}

TEST_F(EffectsTest, PopPoolIsFirstFreeAndDropsWhenFull) {
    const sPointF target{0, 0};
    for (int i = 0; i < kFlyingPopCount + 3; ++i)
        SpawnFlyingPop(&target, 1, i, 0);
    EXPECT_EQ(FlyingPops()[kFlyingPopCount - 1].startX, kFlyingPopCount - 1);
    FlyingPops()[7].active = 0;
    SpawnFlyingPop(&target, 0, 1234, 0);
    EXPECT_EQ(FlyingPops()[7].startX, 1234);
    EXPECT_EQ(FlyingPops()[7].positive, 0);
}

TEST_F(EffectsTest, FloatingNumberTextsAndPool) {
    AddFloatingNumber(0, 10, 10, 200, 120);
    EXPECT_LE(FloatingNumbers()[0].life, 0); // 0 starts nothing
    AddFloatingNumber(-25, 10, 10, 200, 120);
    AddFloatingNumber(150, 10, 10, 200, 120);
    AddFloatingNumber(-2000000000, 10, 10, 200, 120);
    EXPECT_STREQ(FloatingNumbers()[0].text.data(), "-25");
    EXPECT_STREQ(FloatingNumbers()[1].text.data(), "150");
    EXPECT_EQ(std::strlen(FloatingNumbers()[2].text.data()), 9u); // cut to 9 characters
    EXPECT_EQ(FloatingNumbers()[0].riseSpeed, 35);
}

TEST_F(EffectsTest, FloatingNumberFadesFasterAndRises) {
    AddFloatingNumber(-25, 100, 500, 200, 120);
    cFloatingNumber& n = FloatingNumbers()[0];
    UpdateFloatingNumbers(25);
    EXPECT_FLOAT_EQ(n.life, 197);     // 120 * 0.025
    EXPECT_FLOAT_EQ(n.fadeRate, 122); // + 2 per 25 ms step
    EXPECT_FLOAT_EQ(n.y, 500 - 0.875f);
    // Life 200 at rate 120 stays above 100 for 27 steps (98.55 lost), not 28.
    for (int step = 2; step <= 27; ++step)
        UpdateFloatingNumbers(25);
    EXPECT_TRUE(FloatingNumberVisible(n));
    UpdateFloatingNumbers(25);
    EXPECT_FALSE(FloatingNumberVisible(n));
    EXPECT_GT(n.life, 0); // still fading, not yet free
}

TEST_F(EffectsTest, StarSparksSpawnRiseAndDie) {
    SpawnStarSparks(200, 300);
    int active = 0;
    for (const cStarSpark& s : StarSparks()) {
        if (!s.active) continue;
        ++active;
        EXPECT_EQ(s.life, 255);
        EXPECT_NEAR(s.x, 200, 10.01);
        EXPECT_NEAR(s.y, 300, 5.01);
    }
    EXPECT_GE(active, 1);
    EXPECT_LE(active, 3);
    EXPECT_EQ(StarSparks()[0].active, 1); // taken from the start of the pool
    const float y0 = StarSparks()[0].y;
    UpdateStarSparks(25);
    EXPECT_EQ(StarSparks()[0].life, 205);
    EXPECT_EQ(StarSparks()[0].age, 25);
    EXPECT_FLOAT_EQ(StarSparks()[0].y, y0 - 0.625f);
    for (int i = 0; i < 5; ++i)
        UpdateStarSparks(25); // life 255 - 300 < 0
    EXPECT_EQ(StarSparks()[0].active, 0);
    EXPECT_EQ(StarSparks()[0].age, 150); // age is kept for the next spawn
}

TEST_F(EffectsTest, StartUpSparkPool) {
    for (const cStarSpark& s : StarSparks()) {
        EXPECT_EQ(s.x, -1);
        EXPECT_EQ(s.life, 255);
        EXPECT_EQ(s.active, 0);
    }
}

} // namespace
