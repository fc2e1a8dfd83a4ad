// Walking on the walk grid: arrival and facing, unreachable targets, long paths,
// the snap onto path points, step directions, fades and the annex passages.
#include <algorithm>
#include <cmath>

#include "hero_fixture.h"

namespace {

using Kinds = std::vector<int32_t>;

class HeroWalkTest : public HeroTest {
protected:
    cHero hero;
    void SetUp() override {
        HeroTest::SetUp();
        Place(hero, 100, 100);
        hero.present = 1;
        hero.alpha = 255;
    }
};

TEST_F(HeroWalkTest, ArrivalStandsAfterARealWalkAndKeepsTheFacingOtherwise) {
    struct Case {
        const char* what;
        bool facing;
        int tx, ty;
        int32_t expectedDirection;
        int steps;
    };
    const Case cases[] = {
        {"one-point path keeps the direction", false, 105, 104, kDirLeft, 2},
        {"longer GoTo ends standing", false, 200, 100, kDirStand, 22},
        {"GoToFacing keeps the last step's direction", true, 200, 100, kDirRight, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(hero, 100, 100);
        hero.direction = kDirLeft;
        if (c.facing)
            hero.GoToFacing(c.tx, c.ty);
        else
            hero.GoTo(c.tx, c.ty);
        EXPECT_EQ(RunQueue(hero), c.steps);
        EXPECT_EQ(hero.direction, c.expectedDirection);
        EXPECT_EQ(hero.x, static_cast<float>(c.tx / 10 * 10));
        EXPECT_EQ(hero.y, static_cast<float>(c.ty / 10 * 10));
        EXPECT_EQ(hero.moving, 0);
        EXPECT_EQ(hero.pointCount, 0);
    }
}

TEST_F(HeroWalkTest, BlockedTargetIsReplacedAndUnreachableOneEndsAtOnce) {
    BlockArea(18, 8, 22, 12);
    ASSERT_TRUE(FindPath(10, 10, 20, 10));
    sGridPoint points[kMaxPathPoints];
    const sGridPoint free = points[PathPoints(points) - 1];
    hero.GoTo(200, 100);
    ASSERT_GT(RunQueue(hero), 0);
    EXPECT_EQ(hero.x, static_cast<float>(free.x * 10));
    EXPECT_EQ(hero.y, static_cast<float>(free.y * 10));
    EXPECT_FALSE(IsCellBlocked(free.x, free.y));

    for (auto [tx, ty] : {std::pair{5000, 100}, std::pair{100, -40}}) {
        Place(hero, 123, 87);
        hero.GoTo(tx, ty);
        EXPECT_EQ(RunQueue(hero), 1);
        EXPECT_EQ(hero.x, 123.0f);
        EXPECT_EQ(hero.y, 87.0f);
        EXPECT_EQ(hero.moving, 0);
    }
}

TEST_F(HeroWalkTest, APathOfMoreThanAHundredTurnsEndsAtItsHundredthPoint) {
    // A low strip of the grid with walls every second column, open alternately at
    // the top and the bottom: the way through snakes with well over 100 turns.
    constexpr int kHeight = 6;
    SetWalkGridExtent(150, kHeight);
    for (int x = 2, k = 0; x < 150; x += 2, ++k)
        BlockArea(x, k % 2 == 0 ? 1 : 0, x, k % 2 == 0 ? kHeight : kHeight - 1);
    ASSERT_TRUE(FindPath(0, 3, 150, 3));
    sGridPoint points[kMaxPathPoints];
    ASSERT_EQ(PathPoints(points), kMaxPathPoints);

    Place(hero, 0, 30);
    hero.speed = 1000;
    hero.GoTo(1500, 30);
    ASSERT_GT(RunQueue(hero, 20000), 0);
    EXPECT_EQ(hero.x, static_cast<float>(points[kMaxPathPoints - 1].x * 10));
    EXPECT_EQ(hero.y, static_cast<float>(points[kMaxPathPoints - 1].y * 10));
}

TEST_F(HeroWalkTest, NearAPathPointTheStepEndsOnIt) {
    hero.speed = 1000; // 25 pixels a step; the snap distance is 25.05
    hero.GoTo(140, 100);
    hero.Update(25); // path found, standing on its first point
    EXPECT_EQ(hero.x, 100.0f);
    hero.Update(25);
    EXPECT_EQ(hero.x, 125.0f);
    hero.Update(25); // 15 left: onto the point, a shorter step
    EXPECT_EQ(hero.x, 140.0f);
    EXPECT_EQ(hero.Queue().Count(), 1);
    hero.Update(25);
    EXPECT_EQ(hero.Queue().Count(), 0);

    hero.speedFactor = 2; // the factor scales the step and the snap alike
    hero.GoTo(240, 100);
    hero.Update(25);
    hero.Update(25);
    EXPECT_EQ(hero.x, 190.0f);
}

TEST_F(HeroWalkTest, StepsTakeTheDirectionOfTheirSegment) {
    const struct {
        int dx, dy;
        int32_t direction;
    } cases[] = {{0, -50, kDirUp},        {50, -50, kDirUpRight}, {50, 0, kDirRight},
                 {50, 50, kDirDownRight}, {0, 50, kDirDown},      {-50, 50, kDirDownLeft},
                 {-50, 0, kDirLeft},      {-50, -50, kDirUpLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        Place(hero, 300, 300);
        hero.GoToFacing(300 + c.dx, 300 + c.dy);
        hero.Update(25);
        hero.Update(25);
        EXPECT_EQ(hero.direction, c.direction);
        EXPECT_EQ(hero.moving, 1);
        const float step = (c.dx != 0 && c.dy != 0) ? 5.0f * 0.707f : 5.0f;
        EXPECT_NEAR(std::abs(hero.x - 300.0f) + std::abs(hero.y - 300.0f),
                    step * ((c.dx != 0) + (c.dy != 0)), 1e-4);
        ASSERT_GT(RunQueue(hero), 0);
        EXPECT_EQ(hero.direction, c.direction);
    }
}

// A walk that begins between cells (turned round mid-step, or off a seat) heads for its
// points in one view: no flick to the other diagonal (a back view on a walk that goes
// down) while it closes in on a row or column. Every target lies on one side of the
// start on each axis, so a view that swaps sides is a flick.
TEST_F(HeroWalkTest, AWalkFromBetweenCellsNeverTurnsAwayFromItsWay) {
    const auto side = [](int32_t d) { // the view's x and y sides
        switch (d) {
        case kDirUp:
            return std::pair{0, -1};
        case kDirUpRight:
            return std::pair{1, -1};
        case kDirRight:
            return std::pair{1, 0};
        case kDirDownRight:
            return std::pair{1, 1};
        case kDirDown:
            return std::pair{0, 1};
        case kDirDownLeft:
            return std::pair{-1, 1};
        case kDirLeft:
            return std::pair{-1, 0};
        case kDirUpLeft:
            return std::pair{-1, -1};
        default:
            return std::pair{0, 0};
        }
    };
    const struct {
        float x, y;
        int tx, ty;
    } cases[] = {{103.3f, 97.1f, 300, 100},
                 {296.7f, 102.9f, 100, 100},
                 {102.6f, 103.8f, 100, 300},
                 {97.4f, 296.2f, 100, 100},
                 {203.7f, 206.1f, 400, 403}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " to " << c.tx << ", " << c.ty);
        Place(hero, c.x, c.y);
        hero.GoTo(c.tx, c.ty);
        int turns = 0, lastX = 0, lastY = 0;
        for (int step = 0; step < 400 && hero.Queue().Count() > 0; ++step) {
            hero.Update(25);
            if (!hero.moving) continue;
            const auto [sx, sy] = side(hero.direction);
            if (sx * lastX < 0 || sy * lastY < 0) ++turns; // one view, then its opposite
            lastX = sx != 0 ? sx : lastX;
            lastY = sy != 0 ? sy : lastY;
        }
        EXPECT_EQ(turns, 0);
        EXPECT_EQ(hero.x, static_cast<float>(c.tx / 10 * 10));
        EXPECT_EQ(hero.y, static_cast<float>(c.ty / 10 * 10));
    }
}

TEST_F(HeroWalkTest, FadesTakeHalfASecondAndTurnRoundMidway) {
    hero.alpha = 0;
    for (int i = 0; i < 8; ++i)
        hero.Update(25);
    EXPECT_FLOAT_EQ(hero.alpha, 102.0f);
    hero.present = 0; // flipped again before the fade in is over
    for (int i = 0; i < 4; ++i)
        hero.Update(25);
    EXPECT_FLOAT_EQ(hero.alpha, 51.0f);
    for (int i = 0; i < 10; ++i)
        hero.Update(25);
    EXPECT_EQ(hero.alpha, 0.0f);
}

class HeroPassageTest : public HeroWalkTest {
protected:
    void SetUp() override {
        HeroWalkTest::SetUp();
        ActorContext().episode = 2;
        hero.leftAnnex = {100, 400};
        hero.rightAnnex = {1200, 400};
        Place(hero, 500, 690);
    }
    struct Trace {
        float minAlpha = 255;
        bool jumped = false; // appeared at the annex's edge
    };
    Trace Run(float edgeX, float edgeY) {
        Trace t;
        for (int step = 0; step < 4000 && hero.Queue().Count() > 0; ++step) {
            hero.Update(25);
            t.minAlpha = std::min(t.minAlpha, hero.alpha);
            if (hero.x == edgeX && hero.y == edgeY) t.jumped = true;
        }
        return t;
    }
};

TEST_F(HeroPassageTest, IntoTheLeftAnnexAndBackOut) {
    hero.GoTo(100, 400);
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoToFacing, kCmdPassage}));
    EXPECT_EQ(hero.Queue()[0].points[0], (sPoint16{150, 690}));
    EXPECT_EQ(hero.lastTarget, (sPoint16{100, 400}));
    hero.GoTo(100, 400); // already going there
    EXPECT_EQ(hero.Queue().Count(), 2);

    Trace in = Run(0, 400);
    EXPECT_TRUE(in.jumped);
    EXPECT_LE(in.minAlpha, 30.0f); // faded out on the way to (40, 690)
    EXPECT_EQ(hero.x, 100.0f);
    EXPECT_EQ(hero.y, 400.0f);
    EXPECT_EQ(hero.alpha, 255.0f);
    EXPECT_EQ(hero.direction, kDirStand);

    hero.GoToFacing(600, 690); // out again: the final walk is always a plain GoTo
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdPassage, kCmdGoTo}));
    EXPECT_EQ(hero.lastTarget, (sPoint16{600, 690}));
    Trace out = Run(40, 690);
    EXPECT_TRUE(out.jumped);
    EXPECT_LE(out.minAlpha, 30.0f);
    EXPECT_EQ(hero.x, 600.0f);
    EXPECT_EQ(hero.y, 690.0f);
    EXPECT_EQ(hero.direction, kDirStand);
}

TEST_F(HeroPassageTest, RightAnnexUsesTheEastEndAndOtherEpisodesHaveNoPassages) {
    hero.GoTo(1200, 400);
    ASSERT_EQ(KindsOf(hero), (Kinds{kCmdGoToFacing, kCmdPassage}));
    EXPECT_EQ(hero.Queue()[0].points[0], (sPoint16{870, 690}));
    const std::array<sPoint16, 4> legs{{{870, 690}, {980, 690}, {1020, 400}, {1200, 400}}};
    EXPECT_EQ(hero.Queue()[1].points, legs);
    hero.GoTo(300, 690);
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoToFacing, kCmdPassage, kCmdPassage, kCmdGoTo}));
    EXPECT_EQ(hero.lastTarget, (sPoint16{300, 690}));

    // A pack that places its ladders elsewhere moves the passages with them.
    cHero climber;
    climber.rightAnnex = {1200, 400};
    Place(climber, 500, 590);
    ActorContext().east = {880, 590, 980, 590};
    climber.GoTo(1200, 400);
    ASSERT_EQ(KindsOf(climber), (Kinds{kCmdGoToFacing, kCmdPassage}));
    const std::array<sPoint16, 4> ladder{{{880, 590}, {980, 590}, {1020, 400}, {1200, 400}}};
    EXPECT_EQ(climber.Queue()[1].points, ladder);
    climber.GoTo(300, 590);
    ASSERT_EQ(KindsOf(climber), (Kinds{kCmdGoToFacing, kCmdPassage, kCmdPassage, kCmdGoTo}));
    const std::array<sPoint16, 4> down{{{1200, 400}, {1020, 400}, {980, 590}, {880, 590}}};
    EXPECT_EQ(climber.Queue()[2].points, down);

    cHero other;
    other.leftAnnex = {100, 400};
    ActorContext().episode = 3;
    other.GoTo(100, 400);
    EXPECT_EQ(KindsOf(other), (Kinds{kCmdGoTo}));
}

} // namespace
