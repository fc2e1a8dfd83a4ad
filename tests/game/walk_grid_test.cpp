#include "game/actors/walk_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WalkGridTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWalkGrid(); }
    void TearDown() override { ResetWalkGrid(); }

    static std::vector<sGridPoint> Path() {
        sGridPoint out[kMaxPathPoints + 1];
        const int n = PathPoints(out);
        if (n < 0) return {};
        return {out, out + n};
    }
};

using Points = std::vector<sGridPoint>;

TEST_F(WalkGridTest, BlockedTargetMovesToFirstFreeCellOfTheRings) {
    BlockArea(11, 11, 9, 9); // corners in either order
    ASSERT_TRUE(FindPath(2, 2, 10, 10));
    EXPECT_EQ(Path(), (Points{{2, 2}, {8, 8}}));
}

TEST_F(WalkGridTest, RingSearchPrefersTopRowThenBottomRowPerColumn) {
    // Ring 1 around (20, 20): the whole top row and (19, 21) blocked, so the
    // first free candidate in column order is (20, 21) on the bottom row.
    BlockArea(19, 19, 21, 20);
    BlockArea(19, 21, 19, 21);
    ASSERT_TRUE(FindPath(20, 30, 20, 20));
    EXPECT_EQ(Path().back(), (sGridPoint{20, 21}));
}

TEST_F(WalkGridTest, FullyBlockedGridFails) {
    BlockArea(-5, -5, 500, 500); // clamped into the grid
    EXPECT_TRUE(IsCellBlocked(150, 100));
    EXPECT_FALSE(FindPath(0, 0, 75, 50));
    EXPECT_EQ(PathPoints(nullptr), -1);
    EXPECT_TRUE(WalkGridIsClean());
}

TEST_F(WalkGridTest, PathShapes) {
    struct Case {
        const char* what;
        sGridPoint s, t;
        Points expected;
    };
    const Case cases[] = {
        {"start equals target", {5, 5}, {5, 5}, {{5, 5}}},
        {"straight corridor", {0, 5}, {20, 5}, {{0, 5}, {20, 5}}},
        {"vertical", {7, 30}, {7, 3}, {{7, 30}, {7, 3}}},
        {"pure diagonal", {0, 0}, {6, 6}, {{0, 0}, {6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FindPath(c.s.x, c.s.y, c.t.x, c.t.y));
        EXPECT_EQ(Path(), c.expected);
        EXPECT_TRUE(WalkGridIsClean());
    }
}

TEST_F(WalkGridTest, DogLegHasThreePointsAndFewerTurnsWinTies) {
    // Equal base cost for "diagonal then straight", "straight then diagonal" and
    // "straight, diagonal, straight": the turn penalty rules out the last one.
    struct Case {
        sGridPoint s, t;
    };
    for (const Case& c : {Case{{0, 0}, {5, 10}}, Case{{0, 0}, {3, 1}}, Case{{40, 40}, {30, 37}}}) {
        ASSERT_TRUE(FindPath(c.s.x, c.s.y, c.t.x, c.t.y));
        const Points p = Path();
        ASSERT_EQ(p.size(), 3u);
        EXPECT_EQ(p.front(), c.s);
        EXPECT_EQ(p.back(), c.t);
    }
}

TEST_F(WalkGridTest, NarrowLCorridorCutsTheCornerDiagonally) {
    // Diagonal steps may pass between two cells at a corner: a one-cell-wide L
    // is walked with one diagonal step past its corner cell.
    SetWalkGridExtent(20, 20);
    BlockArea(0, 1, 19, 20); // leaves row 0 and column 20 free
    ASSERT_TRUE(FindPath(0, 0, 20, 20));
    EXPECT_EQ(Path(), (Points{{0, 0}, {19, 0}, {20, 1}, {20, 20}}));
}

TEST_F(WalkGridTest, BeyondTheLargestUsableIndexFails) {
    SetWalkGridExtent(50, 40);
    EXPECT_FALSE(FindPath(0, 0, 51, 10));
    EXPECT_FALSE(FindPath(0, 0, 10, 41));
    EXPECT_FALSE(FindPath(51, 0, 10, 10));
    EXPECT_FALSE(FindPath(-1, 0, 10, 10));
    EXPECT_FALSE(FindPath(0, 0, -3, 10));
    EXPECT_EQ(PathPoints(nullptr), -1);
    EXPECT_TRUE(FindPath(0, 0, 50, 40));
    // The route never leaves the usable extent.
    SetWalkGridExtent(10, 0);
    ASSERT_TRUE(FindPath(0, 0, 10, 0));
    EXPECT_EQ(Path(), (Points{{0, 0}, {10, 0}}));
}

TEST_F(WalkGridTest, FailedSearchLeavesACleanGrid) {
    // A free target walled in: the search floods the start's side and fails.
    SetWalkGridExtent(60, 60);
    BlockArea(29, 29, 31, 29);
    BlockArea(29, 31, 31, 31);
    BlockArea(29, 30, 29, 30);
    BlockArea(31, 30, 31, 30);
    EXPECT_FALSE(FindPath(0, 0, 30, 30));
    EXPECT_EQ(PathPoints(nullptr), -1);
    EXPECT_TRUE(WalkGridIsClean());
    // The next search sees no trace of the failed one.
    ASSERT_TRUE(FindPath(0, 0, 10, 0));
    EXPECT_EQ(Path(), (Points{{0, 0}, {10, 0}}));
    EXPECT_TRUE(WalkGridIsClean());
}

TEST_F(WalkGridTest, LongWindingPathStopsAtOneHundredPoints) {
    // Walls across the corridor with gaps alternately at the bottom and the top.
    SetWalkGridExtent(150, 10);
    for (int x = 2; x < 150; x += 3) {
        if ((x / 3) % 2 == 0)
            BlockArea(x, 0, x, 9);
        else
            BlockArea(x, 1, x, 10);
    }
    ASSERT_TRUE(FindPath(0, 0, 150, 0));
    sGridPoint out[kMaxPathPoints + 1];
    out[kMaxPathPoints] = {-7, -7};
    EXPECT_EQ(PathPoints(out), kMaxPathPoints);
    EXPECT_EQ(out[kMaxPathPoints], (sGridPoint{-7, -7}));
    EXPECT_EQ(out[0], (sGridPoint{0, 0}));
}

} // namespace
