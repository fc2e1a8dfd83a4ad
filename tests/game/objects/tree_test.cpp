// Trees: fresh, wilting and dry with their falling leaves and the dry tree's
// penalty, and the maid's watering.
#include <gtest/gtest.h>

#include "base/random.h"
#include "game/objects/tree.h"
#include "object_fixture.h"

namespace {

class TreeTest : public ObjectTest {
protected:
    cTree tree;

    void SetUp() override {
        ObjectTest::SetUp();
        // The tree stays fresh for 60000 ms and, once dry, costs popularity every 10000 ms.
        WriteData("[tree_left]\nsprite=tree\nwither=wither\nleaves_green=leaf\n"
                  "leaves_orange=leaf\nshadow=leaf\n",
                  "[tree]\nname=data/img/red.tga\nx=100\ny=100\n"
                  "[wither]\nname=data/img/white.tga\nx=100\ny=100\n"
                  "[leaf]\nname=data/img/grey.tga\n",
                  "[1]\ntree_life_time=60000\ntree_penalty_time=10000\n");
        Own("tree_left");
        // The dry tree's penalty per period is this value, 0.05.
        Progress().flowerDrying = 0.05f;
        ASSERT_EQ(tree.Load(1, "tree_left", true, nullptr), 0);
        // A fixed seed keeps the leaf counts below repeatable.
        appSrand(7);
    }
    int LeavesOut() const {
        int n = 0;
        for (const sLeaf& leaf : tree.leaves)
            n += leaf.state != kLeafFree;
        return n;
    }
    // Steps in 25 ms ticks; an ms that is not a multiple of 25 rounds up.
    void Run(int ms) {
        for (int t = 0; t < ms; t += 25)
            tree.Update(25);
    }
};

TEST_F(TreeTest, ATreeWiltsDropsLeavesDriesAndThenCostsMoodUntilWatered) {
    // Wilting starts exactly at the 60000 ms life time: fresh at 59975, wilting at 60000.
    Run(60000 - 25);
    EXPECT_EQ(tree.State(), kTreeFresh);
    Run(25);
    EXPECT_EQ(tree.State(), kTreeWilting);
    EXPECT_EQ(tree.targetAlpha, 127);
    Run(1975);
    EXPECT_EQ(LeavesOut(), 0);
    Run(25);
    EXPECT_EQ(LeavesOut(), 1); // one leaf every 2 s
    // 58000 ms more ends a second life time, 120000 ms in all: dry, with 30 leaves at one per 2000
    // ms.
    Run(58000);
    EXPECT_EQ(tree.State(), kTreeDry);
    EXPECT_EQ(LeavesOut(), 30);
    EXPECT_EQ(Count("action_flowers1"), 1);
    // At 9975 ms of dryness nine more leaves have come and no penalty yet; the next 25 ms make
    // 10000 ms and the first 0.05.
    Run(9975);
    EXPECT_EQ(tree.alpha, 255.0f); // the withered look is complete
    EXPECT_EQ(tree.outcomePopularity, 0.0f);
    EXPECT_EQ(LeavesOut(), 39); // one a second now
    Run(25);
    EXPECT_EQ(tree.outcomePopularity, 0.05f);
    tree.outcomePopularity = 0; // the level takes it
    // Ten more seconds bring the penalty back, while the leaf count rises only to 40.
    Run(10000);
    EXPECT_EQ(tree.outcomePopularity, 0.05f); // again every penalty time
    EXPECT_EQ(LeavesOut(), 40);
}

TEST_F(TreeTest, WateringMakesTheTreeFreshAgain) {
    // 70000 ms is past the life time but short of dry.
    Run(70000);
    ASSERT_EQ(tree.State(), kTreeWilting);
    cHero maid;
    GiveAnim(maid, "Flowers", 500);
    Progress().wateringTime = 1000;
    Queue(maid, kCmdUseObject, &tree);
    // Watering acts in the first Use: fresh state, timer 0, alpha target 1 and every leaf cleared.
    tree.Use(maid, 25);
    EXPECT_EQ(tree.State(), kTreeFresh);
    EXPECT_EQ(tree.actionTimer, 0);
    EXPECT_EQ(tree.targetAlpha, 1);
    EXPECT_EQ(LeavesOut(), 0);
    ASSERT_NE(maid.CurrentAnim, nullptr);
    EXPECT_STREQ(maid.CurrentAnim->name.data(), "Flowers");
    EXPECT_EQ(Count("action_flowers2"), 1);
    for (int i = 0; i < 100 && maid.Queue().Count() > 0; ++i)
        maid.Update(25);
    EXPECT_EQ(maid.Queue().Count(), 0);
}

TEST_F(TreeTest, ALeafSwaysDownAndLandsOnItsGroundLine) {
    sLeaf leaf;
    leaf.startX = leaf.x = 100;
    leaf.startY = leaf.y = 50;
    leaf.groundY = 80;
    leaf.state = kLeafSpawned;
    // The first step from spawned picks a fall speed of 40 to 80 and already moves the leaf down.
    StepLeaf(leaf, 25);
    EXPECT_EQ(leaf.state, kLeafFalling);
    EXPECT_GE(leaf.fallSpeed, 40);
    EXPECT_LE(leaf.fallSpeed, 80);
    EXPECT_GT(leaf.y, 50.0f); // it fell in the same step
    // While it falls, x stays within swayAmplitude of its start; once landed, y no longer changes.
    for (int i = 0; i < 200 && leaf.state == kLeafFalling; ++i) {
        StepLeaf(leaf, 25);
        EXPECT_LE(std::abs(leaf.x - 100), static_cast<float>(leaf.swayAmplitude));
    }
    EXPECT_EQ(leaf.state, kLeafLanded);
    const float landed = leaf.y;
    StepLeaf(leaf, 25);
    EXPECT_EQ(leaf.y, landed);
}

TEST_F(TreeTest, AFullPoolReusesTheLastLandedLeafOrSpawnsNone) {
    std::array<sLeaf, kLeafCount> leaves{};
    for (sLeaf& leaf : leaves)
        leaf.state = kLeafFalling;
    // With every leaf falling nothing is reused; among landed leaves the last by index, 7 not 3,
    // is taken, and a free leaf, 20, wins over them.
    EXPECT_EQ(LeafToSpawn(leaves), nullptr);
    leaves[3].state = kLeafLanded;
    leaves[7].state = kLeafLanded;
    EXPECT_EQ(LeafToSpawn(leaves), &leaves[7]);
    leaves[20].state = kLeafFree;
    EXPECT_EQ(LeafToSpawn(leaves), &leaves[20]);
}

TEST_F(TreeTest, TheWitheredOverlayShowsWithTheTreesAlpha) {
    // At alpha 255 the white overlay fully hides the red tree at (110, 110).
    tree.Draw();
    const uint16_t fresh = Pixel(110, 110);
    tree.alpha = 255;
    Clear();
    tree.Draw();
    EXPECT_EQ(Pixel(110, 110), kWhite565);
    EXPECT_NE(fresh, kWhite565);
}

} // namespace
