// The start-up load of the twelve prototypes from the generated pack: the progress
// it reports, what every prototype holds, and how a level character copies one.
#include <filesystem>

#include "game/actors/hero_prototypes.h"
#include "gfx/display.h"
#include "gfx/sprite.h"
#include "hero_fixture.h"

namespace {

// Counts occupied slots in the graphics registry. Comparing two counts shows whether a step
// created or freed images.
int liveSprites() {
    int live = 0;
    for (int i = 0; i < grRegistryCount(); ++i)
        live += grRegistrySlot(i) != nullptr;
    return live;
}

class PrototypesTest : public ::testing::Test {
protected:
    // Captured when the fixture is built, before SetUp changes directory into the pack, so
    // TearDown can go back.
    std::filesystem::path previous = std::filesystem::current_path();
    void SetUp() override {
        // After moving into the pack, ini, path-cache and graphics state are cleared so each test
        // loads from the same start.
        std::filesystem::current_path(HOTEL_PACK);
        iniRelease();
        resClearPathCache();
        grResetState();
        errSetLogFolder(HOTEL_TEST_TMP);
        errCloseLog();
        std::filesystem::create_directories(HOTEL_TEST_TMP);
        // Removing any earlier gerr.log lets the load test treat a missing log file as a load
        // without warnings.
        std::filesystem::remove(std::filesystem::path(HOTEL_TEST_TMP) / "gerr.log");
    }
    void TearDown() override {
        ReleaseCharacterPrototypes();
        grResetState();
        iniRelease();
        errCloseLog();
        errSetLogFolder(nullptr);
        std::filesystem::current_path(previous);
    }
};

TEST_F(PrototypesTest, LoadReportsEachStepAndEndsAtOne) {
    std::vector<float> reports;
    // The callback receives each progress fraction as the load runs; the vector keeps them in
    // order.
    LoadCharacterPrototypes([&](float f) { reports.push_back(f); });
    ASSERT_TRUE(PrototypesLoaded());
    // empty bar, 12 looks, 10 + 3 + 4 staff animations, 3 guest groups x 9, done
    ASSERT_EQ(reports.size(), 1u + 12 + 17 + 27 + 1);
    EXPECT_EQ(reports.front(), 0.0f);
    EXPECT_EQ(reports.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    // Pairs of a report index and its expected fraction, within 1e-5. Indices 1 to 12 follow the
    // twelve looks, 13 to 29 the seventeen staff animations and 30 onward the guest groups, so
    // indices 29 and 30 straddle the step from staff to guests.
    const std::pair<int, float> marks[] = {{1, 0.05f},  {11, 0.15f}, {12, 0.2f},
                                           {15, 0.22f}, {16, 0.27f}, {20, 0.31f},
                                           {21, 0.34f}, {29, 0.74f}, {30, 0.75f}};
    for (auto [index, value] : marks)
        EXPECT_NEAR(reports[index], value, 1e-5f) << "report " << index;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(HOTEL_TEST_TMP) / "gerr.log"))
        << "the pack loads without a warning";
}

TEST_F(PrototypesTest, EveryPrototypeHoldsItsLookAndAnimations) {
    // A null callback is accepted; this load reports its progress nowhere.
    LoadCharacterPrototypes(nullptr);
    // Five of the prototypes, each with animation names that FindAnim must find at index 0 or
    // above.
    const std::vector<std::pair<const char*, std::vector<const char*>>> expected = {
        {"mirra1", {"Breath", "P1LookToClocks", "TransP2toP1", "P2LegTaps"}},
        {"doorman", {"shop", "photo", "repair"}},
        {"maid", {"Flowers", "CleanRoom", "cloth", "pillow"}},
        {"MissHarm", {"joyStand", "angSitTable", "eat", "cocktail"}},
        {"biker", {"angStand", "read", "coffee"}}};
    for (const auto& [name, anims] : expected) {
        SCOPED_TRACE(name);
        const cHero* p = FindPrototype(name);
        ASSERT_NE(p, nullptr);
        for (const char* a : anims)
            EXPECT_GE(p->FindAnim(a), 0) << a;
        for (const cIniSprite& s : p->standard)
            EXPECT_NE(s.sprite, nullptr);
        EXPECT_EQ(p->footX, 39);
        EXPECT_EQ(p->footY, 152);
        // Each hand has two filled sprite rows in every view and an empty third row.
        for (const sHandBlock* hand : {&p->leftHand, &p->rightHand})
            for (int view = 0; view < kHandViews; ++view) {
                EXPECT_NE(hand->sprites[0][view].sprite, nullptr);
                EXPECT_NE(hand->sprites[1][view].sprite, nullptr);
                EXPECT_TRUE(hand->sprites[2][view].empty());
            }
        EXPECT_EQ(p->leftHand.isLeft, 1);
        EXPECT_EQ(p->rightHand.isLeft, 0);
        EXPECT_NE(p->shadow, nullptr);
        EXPECT_EQ(grFrames(p->progressSprite), 20);
        EXPECT_NE(p->avatarAngry.sprite, nullptr);
        EXPECT_NE(p->taskCloudOutline.sprite, nullptr);
    }
    EXPECT_EQ(FindPrototype("nobody"), nullptr);
    // The prototype is looked up as "Maid" here and as "maid" in the loop above. Both spellings
    // find one, and this one sits at slot 2.
    EXPECT_EQ(&PrototypeAt(2), FindPrototype("Maid"));
    EXPECT_TRUE(IsMaleGuestKind("english_man"));
    EXPECT_FALSE(IsMaleGuestKind("Katrine"));
}

TEST_F(PrototypesTest, TheArtLinesUpWithTheEngineAnchors) {
    LoadCharacterPrototypes(nullptr);
    for (int i = 0; i < kPrototypeCount; ++i) {
        const cHero& p = PrototypeAt(i);
        SCOPED_TRACE(p.name.data());
        // Every walk view as wide as the side view with the feet in the middle, so
        // mirrored hands and things land where the unmirrored ones do.
        const int side = p.standard[kAnimMoveSide].sprite->width;
        for (int a : {kAnimMoveBack, kAnimMoveBackSide, kAnimMoveFrontSide, kAnimMoveFront}) {
            EXPECT_EQ(p.standard[a].sprite->width, side);
            EXPECT_EQ(p.standard[a].sprite->height, 172);
        }
        // footX is half the side view's width. The listed prototypes have footX 39, so their side
        // view is 78 wide.
        EXPECT_EQ(p.footX * 2, side);
        // The standing hand corner (x - w/2 + 3, y - h + 1) is the walking one.
        const sSprite* stay = p.standard[kAnimStay].sprite;
        // With a side view 78 wide this asks for -w/2 + 3 == -39 under integer division. The
        // standing sprite must therefore be 84 or 85 pixels wide, and 173 high so that -h + 1 ==
        // -172.
        EXPECT_EQ(-stay->width / 2 + 3, -side / 2);
        EXPECT_EQ(-stay->height + 1, -172);
    }
}

TEST_F(PrototypesTest, ALevelCharacterCopiesAPrototypeAndSharesItsImages) {
    LoadCharacterPrototypes(nullptr);
    const cHero& guest = *FindPrototype("Katrine");
    // Counted before the copy, so any image the copy loaded would show as a rise.
    const int before = liveSprites();
    cHero copy;
    // CopyLook must reuse the prototype's sprite pointers and animation table and start the copy
    // at kHeroStartSpeed.
    CopyLook(guest, copy);
    EXPECT_EQ(liveSprites(), before);
    EXPECT_STREQ(copy.name.data(), "Katrine");
    EXPECT_EQ(copy.standard[kAnimStay].sprite, guest.standard[kAnimStay].sprite);
    EXPECT_EQ(copy.FindAnim("cocktail"), guest.FindAnim("cocktail"));
    EXPECT_EQ(copy.speed, kHeroStartSpeed);

    // The prototypes are released while the copy still exists; nothing is read from the copy
    // afterwards.
    ReleaseCharacterPrototypes();
    EXPECT_FALSE(PrototypesLoaded());
    LoadCharacterPrototypes(nullptr); // a second load replaces the first
    ReleaseCharacterPrototypes();
    EXPECT_EQ(liveSprites(), 0); // every image given back
}

} // namespace
