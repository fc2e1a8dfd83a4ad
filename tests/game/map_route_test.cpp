// The plane's route: dots along a leg, the legs before and after the current one, the
// flight's progress and heading, and legs without length.
#include <gtest/gtest.h>

#include <cmath>

#include "game/map/route.h"
#include "tests/support/temp_folder.h"

namespace {

float gap(const sRouteDot& a, const sRouteDot& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

TEST(MapRoute, DotsLieAtLeast30PixelsApartAndTheEndTakesTheLastPlaceWhenClose) {
    // 100 pixels: dots at 0, 30, 60, 90; the end (100) replaces 90.
    const auto dots = SampleMapLeg({{0, 0}, {50, 0}, {100, 0}});
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_FLOAT_EQ(dots.front().t, 0.0f);
    EXPECT_FLOAT_EQ(dots.back().x, 100.0f);
    EXPECT_FLOAT_EQ(dots.back().t, 1.0f);
    for (std::size_t i = 1; i + 1 < dots.size(); ++i) {
        EXPECT_GE(gap(dots[i - 1], dots[i]), kRouteDotSpacing);
        EXPECT_GT(dots[i].t, dots[i - 1].t);
    }
    // 75 pixels: dots at 0, 30, 60, and the end 15 beyond 60 replaces it.
    EXPECT_EQ(SampleMapLeg({{0, 0}, {37.5f, 0}, {75, 0}}).size(), 3u);
    // 120 pixels: the end lies 30 beyond the last dot (90) and is appended.
    const auto far = SampleMapLeg({{0, 0}, {60, 0}, {120, 0}});
    EXPECT_FLOAT_EQ(far.back().x, 120.0f);
    EXPECT_GE(gap(far[far.size() - 2], far.back()), kRouteDotSpacing);
}

TEST(MapRoute, ALegWithoutKeysIsOneDotAndItsFlightEndsAtOnce) {
    TempFolder folder("map_route_missing");
    cMapRoute route = BuildMapRoute("data/MAP/global_map.ini", 1);
    EXPECT_EQ(route.dots.size(), 1u);
    FlyStep(route, 25);
    EXPECT_FLOAT_EQ(route.progress, 1.0f);
    EXPECT_FALSE(std::isnan(route.heading));
}

TEST(MapRoute, OtherLegsArePassedOrAheadEachStartingWithItsStartMark) {
    TempFolder folder("map_route_legs");
    folder.Write("data/MAP/global_map.ini",
                 "[ep0-ep1]\nsx=0\nsy=0\nmx=30\nmy=0\nex=60\ney=0\n"
                 "[ep1-ep2]\nsx=60\nsy=0\nmx=90\nmy=0\nex=120\ney=0\n"
                 "[ep2-ep3]\nsx=120\nsy=0\nmx=150\nmy=0\nex=180\ney=0\n"
                 "[ep3-ep4]\nsx=180\nsy=0\nmx=210\nmy=0\nex=240\ney=0\n");
    const cMapRoute second = BuildMapRoute("data/MAP/global_map.ini", 2);
    EXPECT_FLOAT_EQ(second.leg.start.x, 60.0f);
    EXPECT_EQ(second.planeX, 60);
    // Three legs of three dots each: start, middle, end.
    ASSERT_EQ(second.marks.size(), 9u);
    const int32_t kinds[9] = {kMarkLegStart, kMarkPassed,   kMarkPassed, kMarkLegStart, kMarkAhead,
                              kMarkAhead,    kMarkLegStart, kMarkAhead,  kMarkAhead};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(second.marks[static_cast<std::size_t>(i)].kind, kinds[i]) << i;
    const cMapRoute last = BuildMapRoute("data/MAP/global_map.ini", 4);
    for (const sRouteMark& m : last.marks)
        EXPECT_NE(m.kind, kMarkAhead);
}

TEST(MapRoute, ThePlaneWaitsHalfASecondThenFlies51PixelsASecond) {
    cMapRoute route;
    route.leg = {{0, 100}, {256, 100}, {512, 100}}; // 512 pixels: 10 s
    FlyStep(route, 500);
    EXPECT_FLOAT_EQ(route.progress, 0.0f);
    EXPECT_EQ(route.planeX, 0);
    FlyStep(route, 5000);
    EXPECT_FLOAT_EQ(route.progress, 0.5f);
    EXPECT_EQ(route.planeX, 256);
    FlyStep(route, 6000);
    EXPECT_EQ(route.progress, 1.0f); // exactly 1: the arrival test needs it
    EXPECT_EQ(route.planeX, 512);
}

TEST(MapRoute, HeadingCountsCounterClockwiseWithAHalfTurnWhenGoingLeft) {
    struct Case {
        sPointF to;
        float heading;
    };
    const Case cases[] = {
        {{10, 0}, 360},   // right
        {{-10, 0}, 540},  // left
        {{10, 10}, 315},  // right and down the screen
        {{10, -10}, 405}, // right and up
        {{-10, 10}, 585}, // left and down
        {{0, 10}, 270},   // straight down
        {{0, -10}, 450},  // straight up
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RouteHeading({0, 0}, c.to, 0), c.heading, 0.01f) << c.to.x << "," << c.to.y;
    EXPECT_EQ(RouteHeading({5, 5}, {5, 5}, 123.0f), 123.0f); // no direction: keep the last
}

} // namespace
