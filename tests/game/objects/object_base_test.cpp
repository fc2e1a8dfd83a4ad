// The base object: where Load puts everything, what it blocks on the walk
// grid, outline colours, the new-object glow, breakdowns and taking things.
#include <gtest/gtest.h>

#include "game/objects/draw_helpers.h"
#include "game/objects/object.h"
#include "object_fixture.h"

namespace {

// A 40 x 30 red desk at (40, 100) with a white outline over it.
constexpr const char* kDeskObjects =
    "[desk]\nsprite=desk_img\nstroke=desk_outline\nTaskSprite=desk_icon\nyPriority=5\n"
    "AreaX1=0\nAreaY1=10\nAreaX2=39\nAreaY2=29\n"
    "ClickX1=-5\nClickY1=-5\nClickX2=0\nClickY2=0\n"
    "AccessXS=17\nAccessYS=45\nAditionalAccessXS=-33\nAditionalAccessYS=2\n"
    "ReturningType=coffee\nReturningObj=cup_in_hand\nReturningState=1\n"
    "ActivateSound=coffee_pour\nisBreakAble=1\nClientAnimName=coffee\n"
    "[desk_u]\nsprite=desk_u_img\n"
    "[deco]\nsprite=desk_img\n"
    "[bearer]\nTaskSprite=desk_icon\nReturningType=news\n";
constexpr const char* kDeskSprites = "[desk_img]\nname=data/img/red.tga\nx=40\ny=100\n"
                                     "[desk_u_img]\nname=data/img/blue.tga\nx=200\ny=50\n"
                                     "[desk_outline]\nname=data/img/white.tga\n"
                                     "[desk_icon]\nname=data/img/grey.tga\nx=3\ny=4\n"
                                     "[cup_in_hand]\nname=data/img/grey.tga\n";
constexpr const char* kDeskBalance = "[1]\nwhait_time_desk=5000\nprice_desk=20\n";

class ObjectBaseTest : public ObjectTest {
protected:
    cObject desk;
    cHero heroine;

    void SetUp() override {
        ObjectTest::SetUp();
        WriteData(kDeskObjects, kDeskSprites, kDeskBalance);
        Own("desk;deco;bearer");
    }
    void LoadDesk() { ASSERT_EQ(desk.Load(1, "desk", true, &heroine), 0); }
};

TEST_F(ObjectBaseTest, LoadPutsEveryPointRelativeToTheSprite) {
    LoadDesk();
    EXPECT_STREQ(desk.name.data(), "desk");
    EXPECT_EQ(desk.sprite.x, 40);
    EXPECT_EQ(desk.sprite.y, 100);
    // ClickX2 = 0 ends the click rectangle at the sprite's right edge.
    EXPECT_EQ(desk.click.x1, 35);
    EXPECT_EQ(desk.click.y1, 95);
    EXPECT_EQ(desk.click.x2, 80);
    EXPECT_EQ(desk.click.y2, 130);
    // 17 + 40 = 57 and 45 + 100 = 145 snap down to the cell corner.
    EXPECT_EQ(desk.accessX, 50);
    EXPECT_EQ(desk.accessY, 140);
    EXPECT_EQ(desk.additionalAccessX, 0);
    EXPECT_EQ(desk.additionalAccessY, 100);
    // Without a repair point the doorman repairs from the access point.
    EXPECT_EQ(desk.repairX, 50);
    EXPECT_EQ(desk.repairY, 140);
    EXPECT_EQ(desk.depthKey, 5 + 100 + 30);
    EXPECT_EQ(desk.markerX, 40 + 20);
    EXPECT_EQ(desk.markerY, 100 + 15);
    EXPECT_EQ(desk.outline.x, 40);
    EXPECT_EQ(desk.outline.y, 100);
    EXPECT_EQ(desk.waitTime, 5000);
    EXPECT_EQ(desk.price, 20);
    EXPECT_STREQ(desk.inHand.type.data(), "coffee");
    EXPECT_EQ(desk.inHand.handPose, 1);
    EXPECT_FALSE(desk.inHand.image.empty());
    EXPECT_STREQ(desk.activateSound.data(), "coffee_pour");
    EXPECT_STREQ(desk.clientAnim.data(), "coffee");
    EXPECT_EQ(desk.breakable, 1);
    EXPECT_EQ(desk.servicedBy, &heroine);
}

// The reader the data checker shares with Load: it also says which points the section
// gives, and a repair point of its own replaces the access point.
TEST_F(ObjectBaseTest, TheGeometryReaderSaysWhichPointsTheSectionGives) {
    WriteData(std::string(kDeskObjects) + "[stand]\nAccessXS=5\nAccessYS=5\nRepairPosXS=-21\n" +
                  "RepairPosYS=39\n",
              kDeskSprites, kDeskBalance);
    const char* file = "data/objects/epizode1.ini";
    const sObjectGeometry table = ReadObjectGeometry(file, "desk", 40, 100, 40, 30);
    EXPECT_TRUE(table.blocks);
    EXPECT_TRUE(table.hasAccess);
    EXPECT_TRUE(table.hasAdditional);
    EXPECT_FALSE(table.hasRepair);
    EXPECT_EQ(table.click.x2, 80);
    const sObjectGeometry stand = ReadObjectGeometry(file, "stand", 40, 100, 10, 10);
    EXPECT_FALSE(stand.blocks);
    EXPECT_FALSE(stand.hasAdditional);
    EXPECT_TRUE(stand.hasRepair);
    EXPECT_EQ(stand.accessX, 40);
    EXPECT_EQ(stand.repairX, 10);
    EXPECT_EQ(stand.repairY, 130);
}

TEST_F(ObjectBaseTest, TheAreaBlocksItsCellsUnlessAllFourKeysAreZero) {
    LoadDesk();
    EXPECT_TRUE(IsCellBlocked(4, 11));
    EXPECT_TRUE(IsCellBlocked(7, 12));
    EXPECT_FALSE(IsCellBlocked(4, 10));
    EXPECT_FALSE(IsCellBlocked(8, 12));

    ResetWalkGrid();
    cObject deco;
    ASSERT_EQ(deco.Load(1, "deco", true, nullptr), 0);
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            EXPECT_FALSE(IsCellBlocked(x, y)) << x << "," << y;
}

TEST_F(ObjectBaseTest, OnlyOwnedNamesLoadAndALaterNameOverwrites) {
    EXPECT_EQ(desk.Load(1, "desk_u", true, &heroine), -1); // not owned
    EXPECT_TRUE(desk.name[0] == '\0');
    EXPECT_FALSE(desk.HasSprite());

    LoadDesk();
    EXPECT_EQ(desk.Load(1, "desk_u", true, &heroine), -1); // absent: left as it was
    EXPECT_STREQ(desk.name.data(), "desk");
    Own("desk;desk_u");
    ASSERT_EQ(desk.Load(1, "desk_u", true, &heroine), 0);
    EXPECT_STREQ(desk.name.data(), "desk_u");
    EXPECT_EQ(desk.sprite.x, 200);
    // The marker is placed afresh for the new look, not moved again.
    EXPECT_EQ(desk.markerX, 200 + 10);

    // A shop preview (no grid) is owned through the upgrades list.
    cObject preview;
    EXPECT_EQ(preview.Load(1, "desk", false, nullptr), -1);
    SetProgressText(Progress().upgrades, "desk");
    EXPECT_EQ(preview.Load(1, "desk", false, nullptr), 0);
}

TEST_F(ObjectBaseTest, AnObjectWithoutSpriteOnlyBearsItsThingAndIcon) {
    cObject bearer;
    ASSERT_EQ(bearer.Load(1, "bearer", true, nullptr), 0);
    EXPECT_FALSE(bearer.HasSprite());
    EXPECT_FALSE(bearer.taskIcon.empty());
    EXPECT_STREQ(bearer.inHand.type.data(), "news");
    EXPECT_EQ(bearer.accessX, -1);
    bearer.Draw();
    EXPECT_EQ(Pixel(50, 110), 0);
}

TEST_F(ObjectBaseTest, HitTestCoversTheSpriteAndTheClickRectangleWithTheirEdges) {
    LoadDesk();
    struct Case {
        int x, y, hit;
    };
    const Case cases[] = {{40, 100, 1}, {80, 130, 1}, {35, 95, 1}, {34, 95, 0},
                          {81, 110, 0}, {60, 131, 0}, {60, 94, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(desk.HitTest(packPoint(c.x, c.y)), c.hit) << c.x << "," << c.y;
}

TEST_F(ObjectBaseTest, OutlineColourFollowsRequestsPlansHoverAndHands) {
    LoadDesk();
    cObject cupA, cupB;
    struct Case {
        int pending, planned, hover, working, handsFull;
        uint16_t expected;
    };
    const Case cases[] = {
        {2, 2, 0, 1, 0, kRed565},     // every request planned: no outline
        {3, 2, 0, 1, 0, kTintYellow}, // one more waiting
        {1, 0, 1, 1, 0, kTintGreen},  // hovered and the heroine could plan it
        {1, 0, 1, 1, 1, kTintYellow}, // her planned hands are both full
        {0, 0, 1, 1, 0, kTintYellow}, // hovered with nothing waiting
        {0, 0, 1, 0, 0, kRed565},     // hovered, broken, nothing waiting
        {1, 0, 1, 0, 0, kTintYellow}, // hovered, broken, waiting
    };
    for (const Case& c : cases) {
        desk.pending = static_cast<int16_t>(c.pending);
        desk.plannedCount = static_cast<int16_t>(c.planned);
        desk.hover = static_cast<uint8_t>(c.hover);
        desk.working = static_cast<uint8_t>(c.working);
        heroine.plannedLeft.thing = c.handsFull ? &cupA.inHand : nullptr;
        heroine.plannedRight.thing = c.handsFull ? &cupB.inHand : nullptr;
        Clear();
        desk.Draw();
        EXPECT_EQ(Pixel(50, 110), c.expected) << c.pending << " " << c.planned << " " << c.hover
                                              << " " << c.working << " " << c.handsFull;
    }
}

TEST_F(ObjectBaseTest, ANewObjectSoundsOnceStaysStillThenGlowsUntilFiveSeconds) {
    SetProgressText(Progress().newObjects, "desk");
    LoadDesk();
    ASSERT_EQ(desk.isNew, 1);
    int steps = 0;
    for (; steps < 60; ++steps)
        desk.Update(25); // 1.5 s
    EXPECT_EQ(desk.appearPhase, 0.0f);
    desk.Update(25);
    EXPECT_GT(desk.appearPhase, 0.0f);
    // Still for the first 1.5 s: the white glow at its weakest (alpha 40).
    desk.appearPhase = 0;
    Clear();
    desk.Draw();
    const uint16_t glowing = Pixel(50, 110);
    EXPECT_NE(glowing, kRed565);
    EXPECT_NE(glowing, 0);
    // Half way through a glow cycle the object shows its own colours.
    desk.appearPhase = 0.5f;
    Clear();
    desk.Draw();
    EXPECT_EQ(Pixel(50, 110), kRed565);
    for (steps = 61; steps < 199; ++steps)
        desk.Update(25);
    EXPECT_EQ(desk.isNew, 1); // 4975 ms
    desk.Update(25);
    EXPECT_EQ(desk.isNew, 0); // 5000 ms
    for (int i = 0; i < 40; ++i)
        desk.Update(25);
    EXPECT_EQ(Count("object_appear"), 1);
}

TEST_F(ObjectBaseTest, ABreakRunsUpToTheIntervalAndThenTheThingCannotBeTaken) {
    LoadDesk();
    Progress().broke_interval = 1010; // not a multiple of the step
    desk.working = 0;
    desk.pending = 1;
    for (int i = 0; i < 100; ++i)
        desk.Update(25);
    EXPECT_EQ(desk.breakProgress, 1010);
    EXPECT_TRUE(desk.FullyBroken());
    Queue(heroine, kCmdTakeItem, &desk);
    desk.Take(heroine);
    EXPECT_EQ(heroine.leftHand.thing, nullptr);
    EXPECT_EQ(desk.pending, 1);
    EXPECT_EQ(heroine.Queue().Count(), 0);
    // A repair lets it work again; the progress stays until the level restarts it.
    desk.working = 1;
    EXPECT_FALSE(desk.FullyBroken());
}

TEST_F(ObjectBaseTest, WithoutABreakIntervalABrokenObjectIsFullyBrokenAtOnce) {
    LoadDesk();
    Progress().broke_interval = 0;
    desk.working = 0;
    desk.Update(25);
    EXPECT_TRUE(desk.FullyBroken());
    EXPECT_EQ(desk.BreakFraction(), 1.0f);
    desk.Draw(); // three smoke copies, no division
    desk.DrawRepairCloud(nullptr, 0xFFFFFF00u, {});
}

TEST_F(ObjectBaseTest, TakeUsesOneRequestAndSoundsOnlyAtTheAccessPoint) {
    LoadDesk();
    cObject other;
    struct Case {
        bool onAccess;
        bool handsFull;
        int pendingAfter;
        bool taken;
        int sounds;
    };
    const Case cases[] = {
        {true, false, 0, true, 1},
        {false, false, 0, true, 0}, // taken silently away from the machine
        {true, true, 1, false, 1},  // both hands full: the request stays
    };
    for (const Case& c : cases) {
        sounds.clear();
        cHero taker;
        desk.pending = 1;
        Place(taker, c.onAccess ? 50 : 60, 140);
        taker.leftHand.thing = c.handsFull ? &other.inHand : nullptr;
        taker.rightHand.thing = c.handsFull ? &other.inHand : nullptr;
        Queue(taker, kCmdTakeItem, &desk);
        desk.Take(taker);
        EXPECT_EQ(desk.pending, c.pendingAfter);
        EXPECT_EQ(taker.leftHand.thing == &desk.inHand, c.taken);
        EXPECT_EQ(Count("coffee_pour"), c.sounds);
        EXPECT_EQ(taker.Queue().Count(), 0);
    }
}

TEST_F(ObjectBaseTest, ThingsGoToTheLeftHandFirstThenTheRight) {
    LoadDesk();
    EXPECT_TRUE(PutInHand(heroine, desk));
    EXPECT_EQ(heroine.leftHand.thing, &desk.inHand);
    EXPECT_TRUE(PutInHand(heroine, desk));
    EXPECT_EQ(heroine.rightHand.thing, &desk.inHand);
    EXPECT_FALSE(PutInHand(heroine, desk));
}

TEST_F(ObjectBaseTest, UseTakesTheThingOnlyAtTheAccessPoint) {
    LoadDesk();
    Place(heroine, 60, 140);
    Queue(heroine, kCmdUseObject, &desk);
    desk.Use(heroine, 25);
    EXPECT_EQ(heroine.leftHand.thing, nullptr);
    Place(heroine, 50, 140);
    Queue(heroine, kCmdUseObject, &desk);
    desk.Use(heroine, 25);
    EXPECT_EQ(heroine.leftHand.thing, &desk.inHand);
    EXPECT_EQ(heroine.Queue().Count(), 0);
}

TEST_F(ObjectBaseTest, RepairCloudRingTurnsFromGreenToRed) {
    struct Case {
        float r;
        uint32_t color;
    };
    const Case cases[] = {{0.0f, 0xFF00FF00u},
                          {0.25f, 0xFF7FFF00u},
                          {0.5f, 0xFFFFFF00u},
                          {0.75f, 0xFFFF7F00u},
                          {0.99f, 0xFFFF0500u}};
    for (const Case& c : cases)
        EXPECT_EQ(RepairRingColor(c.r), c.color) << c.r;
}

} // namespace
