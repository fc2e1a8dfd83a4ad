// Drawing a character from small solid-coloured strips: which of the body, the
// hands and the carried things lies in front in each view, where the anchors
// put them, the standing doorman, the cloud's outline colour, and the hit test.
#include <algorithm>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "hero_fixture.h"

namespace {

constexpr uint16_t kBody = 0x07E0;  // green
constexpr uint16_t kHand = 0x001F;  // blue
constexpr uint16_t kHand2 = 0x0010; // dark blue: the "_T2" set
constexpr uint16_t kThing = 0xF800; // red
constexpr int kSize = 400;

sSprite* solid(int w, int h, uint16_t color) {
    sSprite* s = grCreateSprite(w, h, "");
    grLock(s);
    for (int y = 0; y < h; ++y)
        std::fill_n(s->pixels + y * s->pitch / 2, w, color);
    return s;
}

cIniSprite descriptor(sSprite* s, int x, int y) {
    cIniSprite d;
    d.sprite = s;
    d.name[0] = 's';
    d.x = static_cast<int16_t>(x);
    d.y = static_cast<int16_t>(y);
    return d;
}

class HeroDrawTest : public HeroTest {
protected:
    sSprite* canvas = nullptr;
    cHero hero;
    TestObject cupHolder, plateHolder;

    void SetUp() override {
        HeroTest::SetUp();
        grResetState();
        canvas = grCreateSprite(kSize, kSize, "");
        grSetTarget(canvas);
        std::strcpy(hero.name.data(), "mirra1");
        hero.footX = 39;
        hero.footY = 169;
        hero.standard[kAnimStay] = descriptor(solid(84, 173, kBody), 39, 169);
        for (int a :
             {kAnimMoveBack, kAnimMoveBackSide, kAnimMoveSide, kAnimMoveFrontSide, kAnimMoveFront})
            hero.standard[a] = descriptor(solid(78, 172, kBody), 39, 169);
        // Hands stick out 10 pixels to the left of the body frame.
        for (sHandBlock* hand : {&hero.leftHand, &hero.rightHand})
            for (int view = 0; view < kHandViews; ++view) {
                hand->sprites[0][view] = descriptor(solid(6, 6, kHand), -10, 70);
                hand->sprites[1][view] = descriptor(solid(6, 6, kHand2), -10, 70);
            }
        for (TestObject* o : {&cupHolder, &plateHolder})
            o->inHand.image = descriptor(solid(6, 6, kThing), 0, 0);
        Place(hero, 200, 300);
        hero.present = 1;
        hero.alpha = 255;
    }
    void TearDown() override {
        grResetState();
        HeroTest::TearDown();
    }
    uint16_t At(int x, int y) {
        grLock(canvas);
        return canvas->pixels[y * canvas->pitch / 2 + x];
    }
    void Clear() {
        grLock(canvas);
        std::fill_n(canvas->pixels, canvas->pitch / 2 * kSize, uint16_t{0});
    }
    int Painted() {
        grLock(canvas);
        return static_cast<int>(std::count_if(canvas->pixels,
                                              canvas->pixels + canvas->pitch / 2 * kSize,
                                              [](uint16_t p) { return p != 0; }));
    }
    void DrawFacing(int direction) {
        Clear();
        hero.direction = direction;
        hero.moving = direction != kDirStand;
        hero.Draw();
    }
};

TEST_F(HeroDrawTest, CarriedThingsLieInFrontOrBehindByView) {
    // F, the hand corner: (161, 128) for every view of these strips.
    const struct {
        const char* what;
        int direction;
        bool leftHand; // the thing's hand
        int px, py;    // a pixel of the thing, inside the body's frame
        bool inFront;
    } cases[] = {
        {"standing, left", kDirStand, true, 161 + 68, 128 + 72, true},
        {"standing, right", kDirStand, false, 161 + 10, 128 + 72, true},
        {"down, left", kDirDown, true, 161 + 68, 128 + 72, true},
        {"up, right", kDirUp, false, 161 + 68, 128 + 70, false},
        {"left, left", kDirLeft, true, 161 + 8, 128 + 74, true},
        {"left, right", kDirLeft, false, 161 + 8, 128 + 74, false},
        {"up-left, right", kDirUpLeft, false, 161 + 37, 128 + 72, false},
        {"down-left, left", kDirDownLeft, true, 161 + 37, 128 + 72, true},
        // Mirrored: the anchor a becomes F.x + 78 - a, the thing extends to its left,
        // and the right hand's thing comes in front.
        {"right, right", kDirRight, false, 161 + 78 - 8 - 3, 128 + 74, true},
        {"right, left", kDirRight, true, 161 + 78 - 8 - 3, 128 + 74, false},
        {"up-right, left", kDirUpRight, true, 161 + 78 - 37 - 3, 128 + 72, false},
        {"down-right, right", kDirDownRight, false, 161 + 78 - 37 - 3, 128 + 72, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero.leftHand.thing = c.leftHand ? &cupHolder.inHand : nullptr;
        hero.rightHand.thing = c.leftHand ? nullptr : &cupHolder.inHand;
        DrawFacing(c.direction);
        EXPECT_EQ(At(c.px, c.py), c.inFront ? kThing : kBody);
    }
}

TEST_F(HeroDrawTest, HandsUseTheSetOfTheirThingAndMirroredViewsUseTheSideWidth) {
    DrawFacing(kDirDown);
    EXPECT_EQ(At(161 - 10, 128 + 70), kHand); // sticking out of the frame's left
    hero.leftHand.thing = &cupHolder.inHand;
    hero.rightHand.thing = &plateHolder.inHand;
    cupHolder.inHand.handPose = kHandPoseTwo;
    plateHolder.inHand.handPose = kHandPoseTwo;
    DrawFacing(kDirDown);
    EXPECT_EQ(At(161 - 10, 128 + 70), kHand2);
    cupHolder.inHand.handPose = kHandPoseHidden;
    plateHolder.inHand.handPose = kHandPoseHidden;
    DrawFacing(kDirDown);
    EXPECT_EQ(At(161 - 10, 128 + 70), 0);

    hero.leftHand.thing = hero.rightHand.thing = nullptr;
    DrawFacing(kDirRight); // mirrored in the box: right of the frame
    EXPECT_EQ(At(161 + 78 + 10 - 1, 128 + 70), kHand);
    EXPECT_EQ(At(161 - 10, 128 + 70), 0);
}

TEST_F(HeroDrawTest, StandingDoormanShowsNeitherHandsNorThingsButWalkingDoes) {
    std::strcpy(hero.name.data(), "doorman");
    hero.leftHand.thing = &cupHolder.inHand;
    DrawFacing(kDirStand);
    EXPECT_EQ(At(161 - 10, 128 + 70), 0);
    EXPECT_EQ(At(161 + 68, 128 + 72), kBody);
    DrawFacing(kDirDown);
    EXPECT_EQ(At(161 - 10, 128 + 70), kHand);
    EXPECT_EQ(At(161 + 68, 128 + 72), kThing);
}

TEST_F(HeroDrawTest, HandsAndThingsFadeWithTheBodyInEveryView) {
    // A guest walking up into its room fades out: nothing of it may stay behind.
    hero.leftHand.thing = &cupHolder.inHand;
    hero.rightHand.thing = &plateHolder.inHand;
    for (int direction : {kDirStand, kDirUp, kDirUpRight, kDirRight, kDirDownRight, kDirDown,
                          kDirDownLeft, kDirLeft, kDirUpLeft}) {
        SCOPED_TRACE(direction);
        hero.alpha = 0;
        DrawFacing(direction);
        EXPECT_EQ(Painted(), 0);
        hero.alpha = 128; // half faded: the hand blends with what lies under it
        DrawFacing(direction);
        EXPECT_GT(Painted(), 0);
        EXPECT_EQ(std::count(canvas->pixels, canvas->pixels + canvas->pitch / 2 * kSize, kHand), 0);
        EXPECT_EQ(std::count(canvas->pixels, canvas->pixels + canvas->pitch / 2 * kSize, kThing),
                  0);
    }
}

TEST_F(HeroDrawTest, WhatIsDrawnAtAll) {
    hero.shadow = solid(20, 10, 0xFFFF);
    DrawFacing(kDirStand);
    EXPECT_NE(At(200, 304), 0); // the shadow around the feet
    hero.present = 0;
    DrawFacing(kDirStand);
    EXPECT_EQ(Painted(), 0); // absent, not in a room, no commands
    hero.present = 1;
    DrawFacing(kDirSeated);
    EXPECT_EQ(Painted(), 0); // the seat draws it

    sExtraAnim& anim = hero.anims[0];
    anim.sprite = descriptor(solid(10, 10, kThing), 5, 10);
    std::strcpy(anim.name.data(), "joyStand");
    hero.CurrentAnim = &anim;
    hero.shadow = nullptr;
    DrawFacing(kDirStand);
    EXPECT_EQ(Painted(), 100); // the animation instead of the body
    EXPECT_EQ(At(195, 290), kThing);
}

TEST_F(HeroDrawTest, CloudOutlineTurnsGreenWhenTheKeyCanBeHanded) {
    cHero heroine;
    ActorContext().heroine = &heroine;
    std::strcpy(cupHolder.name.data(), "Reception");
    std::strcpy(cupHolder.inHand.type.data(), "key");
    cupHolder.additionalAccessX = 200;
    hero.wished = &cupHolder;

    DrawFacing(kDirStand);
    EXPECT_EQ(cupHolder.calls.back(), "cloud 230,100 " + std::to_string(0xFFFFFFFFu));
    heroine.QueueUse(cupHolder); // on her way to pick the key up
    DrawFacing(kDirStand);
    EXPECT_EQ(cupHolder.calls.back(), "cloud 230,100 " + std::to_string(0xFF00FF00u));
    hero.x = 210; // not at the desk
    DrawFacing(kDirStand);
    EXPECT_EQ(cupHolder.calls.back(), "cloud 240,100 " + std::to_string(0xFFFFFFFFu));

    cupHolder.calls.clear();
    hero.place = &plateHolder; // the seat draws the cloud
    DrawFacing(kDirStand);
    EXPECT_TRUE(cupHolder.calls.empty());
}

TEST_F(HeroDrawTest, HoveredVisitorShowsItsOutlineGreenWhenTheKeyCanBeHanded) {
    hero.standard[kAnimStayOutline] = descriptor(solid(4, 4, 0xFFFF), 39, 169);
    const int ox = 200 - 39, oy = 300 - 169; // the outline's corner: position - feet
    DrawFacing(kDirStand);
    EXPECT_EQ(At(ox + 1, oy + 1), kBody);
    hero.hover = 1;
    DrawFacing(kDirStand);
    EXPECT_EQ(At(ox + 1, oy + 1), kBody); // hovered, but no visit in progress
    hero.QueueVisit(cupHolder);
    DrawFacing(kDirStand);
    const uint16_t yellow = At(ox + 1, oy + 1);
    EXPECT_NE(yellow, kBody);
    EXPECT_EQ(At(ox + 4, oy + 1), kBody);

    cHero heroine;
    ActorContext().heroine = &heroine;
    std::strcpy(cupHolder.name.data(), "reception");
    hero.wished = &cupHolder;
    heroine.QueueUse(cupHolder);
    DrawFacing(kDirStand);
    EXPECT_NE(At(ox + 1, oy + 1), yellow);
    EXPECT_NE(At(ox + 1, oy + 1), kBody);

    // Waiting inside its room the guest is faded out, and so is its outline: an opaque
    // outline hung alone in the doorway, over whatever stands in front of the door.
    for (const bool inRoom : {true, false}) {
        SCOPED_TRACE(inRoom ? "in its room" : "fading in its doorway");
        hero.inRoom = inRoom ? 1 : 0;
        hero.alpha = inRoom ? 0.0f : 120.0f;
        DrawFacing(kDirStand);
        EXPECT_EQ(At(ox + 1, oy + 1), At(ox + 6, oy + 6)); // the body as it shows, no outline
    }
}

TEST_F(HeroDrawTest, HitTestByCloudPlaceOrStandingFrame) {
    // No wish, no place: strictly inside the standing frame above the feet.
    EXPECT_TRUE(hero.HitTest(packPoint(200, 200)));
    EXPECT_FALSE(hero.HitTest(packPoint(158, 200))); // x - 42 is the edge
    EXPECT_FALSE(hero.HitTest(packPoint(200, 300)));
    EXPECT_EQ(hero.hover, 0);

    hero.wished = &cupHolder;
    hero.cloudX1 = 230, hero.cloudY1 = 100, hero.cloudX2 = 290, hero.cloudY2 = 160;
    hero.place = &plateHolder;
    EXPECT_TRUE(hero.HitTest(packPoint(250, 150)));
    EXPECT_EQ(plateHolder.hover, 1);
    plateHolder.hit = 0;
    EXPECT_FALSE(hero.HitTest(packPoint(200, 200))); // outside the cloud: the seat decides
    plateHolder.hit = 1;
    EXPECT_TRUE(hero.HitTest(packPoint(230, 150))); // the cloud's edge is outside
    EXPECT_EQ(hero.hover, 1);
}

} // namespace
