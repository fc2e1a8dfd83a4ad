// The smaller object kinds: coffee machine, fountain, lamps, umbrellas, seats,
// the statue and shop window, and the suitcase pile.
#include <gtest/gtest.h>

#include "game/objects/armor.h"
#include "game/objects/coffee.h"
#include "game/objects/fountain.h"
#include "game/objects/lamp.h"
#include "game/objects/seats.h"
#include "game/objects/suitcase.h"
#include "game/objects/umbrella.h"
#include "object_fixture.h"

namespace {

constexpr const char* kKindObjects =
    "[coffee]\nsprite=box\nsprite2=back\nsprite3=cup\nMaxCupsCount=2\nReturningType=coffee\n"
    "[fountain]\nsprite=box\npart_up=top\nbasis_up=rim\nanim=jet\nwave=jet\n"
    "[lamp_1]\nsprite=box\nactive=lit\n"
    "[umbrella_1]\nsprite=folded\nopen=open\nAccessXS=0\nAccessYS=50\n"
    "[armchair_left]\nsprite=box\nbackoffsetx=10\nbackoffsety=5\n"
    "[knight]\nsprite=box\nReturningType=photo\n"
    "[shopwindow]\nsprite=box\nReturningType=shop\n"
    "[suitcase]\nsprite=bag\nAccessXS=0\nAccessYS=40\nActivateSound=bag_up\n"
    "[news]\nsprite=box\n";
constexpr const char* kKindSprites = "[box]\nname=data/img/red.tga\nx=100\ny=100\n"
                                     "[back]\nname=data/img/white.tga\nx=100\ny=60\n"
                                     "[cup]\nname=data/img/grey.tga\nx=50\ny=50\n"
                                     "[top]\nname=data/img/grey.tga\nx=10\ny=0\n"
                                     "[rim]\nname=data/img/blue.tga\n"
                                     "[lit]\nname=data/img/white.tga\n"
                                     "[folded]\nname=data/img/red.tga\n"
                                     "[open]\nname=data/img/blue.tga\nx=105\ny=100\n"
                                     "[bag]\nname=data/img/grey.tga\nx=100\ny=100\n";

// Each test loads its object from the data WriteData lays down, so only owned names load and the
// doorman or heroine passed to Load is the object's servicer.
class KindsTest : public ObjectTest {
protected:
    cHero heroine;
    cHero guest;

    void SetUp() override {
        ObjectTest::SetUp();
        // The third text is the episode 1 balance: the knight's price of 5 is added to the photo
        // price set later, giving the 5 + 3 the statue test expects.
        WriteData(kKindObjects, kKindSprites, "[1]\nwhait_time_knight=1000\nprice_knight=5\n");
        // Own lists every section above; a name left off this list fails to Load with -1.
        Own("coffee;fountain;lamp_1;umbrella_1;armchair_left;knight;shopwindow;suitcase;news");
        // The coffee machine compares the cups it shows against this heroine's hands, so she must
        // be registered before drawing.
        ActorContext().heroine = &heroine;
    }
};

TEST_F(KindsTest, TheCoffeeMachineShowsTheCupsTheHeroineDoesNotCarry) {
    cCoffee coffee;
    ASSERT_EQ(coffee.Load(1, "coffee", true, &heroine), 0);
    ASSERT_EQ(coffee.cupCount, 2);
    struct Case {
        int carried;
        bool first, second;
    };
    // Each case carries 0, 1 or 2 cups; the machine hides one drawn cup per cup carried, the first
    // cup going before the second.
    for (const Case& c : {Case{0, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        // One carried cup fills only the left hand, two fill both, each pointing at the machine's
        // own inHand thing.
        heroine.leftHand.thing = c.carried >= 1 ? &coffee.inHand : nullptr;
        heroine.rightHand.thing = c.carried >= 2 ? &coffee.inHand : nullptr;
        // Clearing before each draw keeps a cup drawn in the previous case from passing the next
        // check.
        Clear();
        coffee.Draw();
        EXPECT_EQ(Pixel(59, 51) == kGrey565, c.first) << c.carried;  // cup + (8, 0)
        EXPECT_EQ(Pixel(44, 54) == kGrey565, c.second) << c.carried; // cup + (-7, 3)
        EXPECT_EQ(Pixel(110, 70), kWhite565);                        // the machine's back
    }
}

// The sprite colours tell the layers apart: blue rim, grey top part and red basin at the probed
// pixels.
TEST_F(KindsTest, TheFountainDrawsItsLayersInOrder) {
    cFountain fountain;
    ASSERT_EQ(fountain.Load(1, "fountain", true, nullptr), 0);
    fountain.Draw();
    EXPECT_EQ(Pixel(101, 101), kBlue565); // the rim over the basin
    EXPECT_EQ(Pixel(111, 101), kGrey565); // the top part over the rim
    EXPECT_EQ(Pixel(130, 125), kRed565);  // the basin
    // Update advances the fountain's clock by exactly the step, 25 ms here.
    fountain.Update(25);
    EXPECT_EQ(fountain.clock, 25);
}

TEST_F(KindsTest, TheMaidSwitchesALampOnForGood) {
    cLamp lamp;
    ASSERT_EQ(lamp.Load(1, "lamp_1", true, nullptr), 0);
    // The base object puts the marker at sprite x plus half the 40-wide box, 100 + 20; the lamp
    // sits 20 further left.
    EXPECT_EQ(lamp.markerX, 100 + 20 - 20);
    lamp.Draw();
    EXPECT_EQ(Pixel(110, 110), kRed565);
    // Two requests are waiting; one use by the maid clears both, since the lamp stays on
    // afterwards.
    lamp.pending = 2;
    cHero maid;
    // Use pops the command queued here, so the maid's queue ends empty.
    Queue(maid, kCmdUseObject, &lamp);
    lamp.Use(maid, 25);
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_EQ(lamp.pending, 0);
    EXPECT_EQ(maid.Queue().Count(), 0);
    Clear();
    lamp.Draw();
    EXPECT_EQ(Pixel(110, 110), kWhite565);
}

TEST_F(KindsTest, AGuestWantingLightIsContentOnceTheLampIsOn) {
    cLamp lamp;
    ASSERT_EQ(lamp.Load(1, "lamp_1", true, nullptr), 0);
    guest.patienceExtra = 10000;
    Queue(guest, kCmdVisit, &lamp);
    // The first visit records the lamp as the guest's wish while the lamp is still off.
    lamp.Visit(guest, 25);
    EXPECT_EQ(guest.wished, &lamp);
    // A use count of 1 is what switches the lamp on, so the next visit finds the wish met.
    lamp.useCount = 1;
    lamp.Visit(guest, 25);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(Count("service_accepted"), 1);
}

TEST_F(KindsTest, TheUmbrellaFlipsOnlyForAWaitingSeatedGuest) {
    cUmbrella umbrella;
    cObject news;
    ASSERT_EQ(umbrella.Load(1, "umbrella_1", true, &heroine), 0);
    ASSERT_EQ(news.Load(1, "news", true, &heroine), 0);
    // The folded picture moves onto the open one's place, its access with it.
    EXPECT_EQ(umbrella.sprite.x, 105);
    EXPECT_EQ(umbrella.sprite.y, 100);
    EXPECT_EQ(umbrella.accessX, 105);
    EXPECT_EQ(umbrella.accessY, 150);

    // No guest: the order just ends.
    umbrella.pending = 1;
    Queue(heroine, kCmdUseObject, &umbrella);
    // Without a guest waiting at the umbrella the order is popped but the umbrella stays folded
    // and its request remains.
    umbrella.Use(heroine, 25);
    EXPECT_EQ(umbrella.open, 0);
    EXPECT_EQ(umbrella.pending, 1);
    EXPECT_EQ(heroine.Queue().Count(), 0);

    guest.patienceExtra = 10000;
    Queue(guest, kCmdVisit, &umbrella);
    Queue(guest, kCmdVisit, &news);
    umbrella.Visit(guest, 25);
    EXPECT_EQ(umbrella.outcomeClient, &guest);
    Queue(heroine, kCmdUseObject, &umbrella);
    umbrella.Use(heroine, 25);
    EXPECT_EQ(umbrella.open, 1);
    EXPECT_EQ(umbrella.pending, 0);
    // Flipping the umbrella serves the guest and releases the request of its next wish, the news.
    EXPECT_EQ(news.pending, 1);
    EXPECT_EQ(guest.wished, nullptr);
    Clear();
    umbrella.Draw();
    EXPECT_EQ(Pixel(106, 101), kBlue565); // open

    // The heroine comes after the guest gave up on the umbrella and went on to the news:
    // she neither flips the umbrella nor answers the news wish.
    cHero late;
    Queue(late, kCmdVisit, &umbrella);
    Queue(late, kCmdVisit, &news);
    Queue(late, kCmdGoToFacing, nullptr);
    umbrella.Visit(late, 25);
    // The 1000 ms visit uses up this guest's patience, so its current command moves on to the
    // news.
    umbrella.Visit(late, 1000);
    ASSERT_EQ(late.Current().object, &news);
    news.Visit(late, 25);
    ASSERT_EQ(late.wished, &news);
    Queue(heroine, kCmdUseObject, &umbrella);
    // The umbrella was already opened above; the late guest is no longer waiting there, so its
    // news wish is left as it was.
    umbrella.Use(heroine, 25);
    EXPECT_EQ(umbrella.open, 1);
    EXPECT_EQ(late.wished, &news);
}

// A seated guest who first wants the lamp lit or the umbrella opened has its next
// wish's request held back meanwhile: however that first wish ends (served or given
// up), the request goes to the next wish, never back to the lamp or umbrella (the
// coffee machine would answer "not wanted" to a guest waiting for coffee).
TEST_F(KindsTest, AGuestsNextWishGetsItsRequestBackAfterTheLampOrUmbrella) {
    struct Case {
        const char* what;
        bool umbrella;
        bool served;
    };
    for (const Case& c : {Case{"lamp lit", false, true}, Case{"lamp given up", false, false},
                          Case{"umbrella given up", true, false}}) {
        SCOPED_TRACE(c.what);
        cLamp lamp;
        cUmbrella umbrella;
        cCoffee coffee;
        ASSERT_EQ(lamp.Load(1, "lamp_1", true, nullptr), 0);
        ASSERT_EQ(umbrella.Load(1, "umbrella_1", true, &heroine), 0);
        ASSERT_EQ(coffee.Load(1, "coffee", true, &heroine), 0);
        // The cast gives both branches of the conditional the common type cObject&.
        cObject& first = c.umbrella ? static_cast<cObject&>(umbrella) : lamp;
        cSofa armchair;
        ASSERT_EQ(armchair.Load(1, "armchair_left", true, &heroine), 0);
        cHero seated;
        seated.place = &armchair;
        seated.patienceExtra = c.served ? 10000 : 0;
        Queue(seated, kCmdVisit, &first);
        Queue(seated, kCmdVisit, &coffee);
        // The lamp's request was counted when the guest sat down; the coffee's is held back.
        first.pending = c.umbrella ? 0 : 1;
        first.Visit(seated, 25);
        ASSERT_EQ(seated.wished, &first);
        // Only lamp cases are ever served, and a use count of 1 turns the lamp on.
        if (c.served) lamp.useCount = 1;
        // The loop stops once the guest's current command leaves the first object; 400 rounds
        // bound it should that never happen.
        for (int i = 0; i < 400 && !seated.Queue().Empty() && seated.Current().object == &first;
             ++i) {
            seated.CurrentAnim = nullptr; // no cheer or anger holds the cycle up
            // Short 25 ms visits let the served guest see the lit lamp; 1000 ms visits drain the
            // unpatient guest's patience.
            first.Visit(seated, c.served ? 25 : 1000);
        }
        ASSERT_EQ(seated.Current().object, &coffee);
        EXPECT_EQ(coffee.pending, 1);
        if (!c.served) {
            EXPECT_EQ(first.pending, 0);
        }
    }
}

TEST_F(KindsTest, AGuestSitsDownAndStandsUpWithOneUseEach) {
    cSofa armchair;
    ASSERT_EQ(armchair.Load(1, "armchair_left", true, &heroine), 0);
    // The back point is the sprite corner plus the back offsets: 100 + 10 and 100 + 5.
    EXPECT_EQ(armchair.backX, 110);
    EXPECT_EQ(armchair.backY, 105);
    armchair.isFree = 0; // the level sends the guest
    Queue(guest, kCmdUseObject, &armchair);
    // With the armchair taken, the first use seats the guest and ties it to the armchair.
    armchair.Use(guest, 25);
    EXPECT_EQ(guest.direction, kDirSeated);
    EXPECT_EQ(armchair.sitter, &guest);
    EXPECT_EQ(guest.place, &armchair);
    // A hit on the occupied armchair also sets the sitter's hover flag, as the next check shows.
    EXPECT_EQ(armchair.HitTest(packPoint(110, 110)), 1);
    EXPECT_EQ(guest.hover, 1);
    Queue(guest, kCmdUseObject, &armchair);
    // A second use with the same command stands the guest up and frees the armchair again.
    armchair.Use(guest, 25);
    EXPECT_EQ(guest.direction, kDirStand);
    EXPECT_EQ(armchair.sitter, nullptr);
    EXPECT_EQ(guest.place, nullptr);
    EXPECT_EQ(armchair.isFree, 1);
}

TEST(TableDish, ThePlateEmptiesInFiveStagesWhileTheGuestEats) {
    struct Case {
        int clock, length, stage;
    };
    // With a 5000 ms meal each stage lasts 1000 ms and the stage stops at 4 even past the end; a
    // zero or negative length shows the last stage at once.
    const Case cases[] = {{0, 5000, 0},    {999, 5000, 0},  {1000, 5000, 1}, {3999, 5000, 3},
                          {4000, 5000, 4}, {6000, 5000, 4}, {10, 0, 4},      {10, -5, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(cTable::DishStage(c.clock, c.length), c.stage) << c.clock << "/" << c.length;
}

TEST_F(KindsTest, TheDoormanPhotographsAGuestWaitingAtTheStatue) {
    cArmor knight;
    cHero doorman;
    ASSERT_EQ(knight.Load(1, "knight", true, &doorman), 0);
    // The statue's marker sits 10 left of the base object's 100 + 20.
    EXPECT_EQ(knight.markerX, 100 + 20 - 10);
    GiveAnim(doorman, "photo", 1000);
    GiveAnim(guest, "joyStand", 500);
    // The photo price of 3 is added to the knight's balance price of 5 when the guest settles.
    Progress().photoPrice = 3;
    guest.patienceExtra = 0;
    Queue(guest, kCmdVisit, &knight);
    knight.Visit(guest, 25);
    EXPECT_EQ(knight.client, &guest);
    EXPECT_EQ(guest.place, &knight);

    Queue(doorman, kCmdUseObject, &knight);
    knight.Use(doorman, 25);
    EXPECT_EQ(Count("action_photo"), 1);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(guest.Current().kind, kCmdWait);
    // The guest waits the same 1000 given as the doorman's photo animation.
    EXPECT_EQ(guest.Current().param, 1000u);
    ASSERT_NE(doorman.CurrentAnim, nullptr);
    EXPECT_STREQ(doorman.CurrentAnim->name.data(), "photo");

    // Popping the wait lets the next visit settle the bill and free the statue.
    guest.PopCommand(); // the guest's wait is over
    knight.Visit(guest, 25);
    EXPECT_EQ(knight.outcomeMoney, 5 + 3);
    EXPECT_EQ(knight.client, nullptr);
    EXPECT_EQ(guest.place, nullptr);
    EXPECT_EQ(knight.isFree, 1);
}

TEST_F(KindsTest, TheShopWindowSellsAGiftAndNothingWithoutAClient) {
    cArmor shop;
    cHero doorman;
    ASSERT_EQ(shop.Load(1, "shopwindow", true, &doorman), 0);
    Queue(doorman, kCmdUseObject, &shop);
    // Without a client the doorman's order is simply popped and no gift sound plays.
    shop.Use(doorman, 25);
    EXPECT_EQ(doorman.Queue().Count(), 0);
    EXPECT_EQ(Count("action_gift"), 0);

    GiveAnim(doorman, "shop", 1000);
    guest.patienceExtra = 10000;
    Queue(guest, kCmdVisit, &shop);
    shop.Visit(guest, 25);
    Queue(doorman, kCmdUseObject, &shop);
    shop.Use(doorman, 25);
    EXPECT_EQ(Count("action_gift"), 1);
}

TEST_F(KindsTest, TheSuitcasePileGrowsUpwardsAndIsTakenOnlyAtThePile) {
    cSuitcase pile;
    cHero doorman;
    ASSERT_EQ(pile.Load(1, "suitcase", true, &doorman), 0);
    pile.count = 3;
    pile.Draw();
    // Three suitcases are drawn at 8-pixel steps upwards from y 101, so y 77 stays empty.
    EXPECT_EQ(Pixel(101, 101), kGrey565);
    EXPECT_EQ(Pixel(101, 93), kGrey565);
    EXPECT_EQ(Pixel(101, 85), kGrey565);
    EXPECT_EQ(Pixel(101, 77), 0);

    pile.pending = 1;
    // The pile's access point is (100 + 0, 100 + 40); at x 110 the doorman takes nothing and the
    // request stays.
    Place(doorman, 110, 140);
    Queue(doorman, kCmdTakeItem, &pile);
    pile.Take(doorman);
    EXPECT_EQ(doorman.leftHand.thing, nullptr);
    EXPECT_EQ(pile.pending, 1);
    Place(doorman, 100, 140);
    Queue(doorman, kCmdTakeItem, &pile);
    // At (100, 140) the bag goes to the left hand, uses up the request and plays the section's
    // ActivateSound.
    pile.Take(doorman);
    EXPECT_EQ(doorman.leftHand.thing, &pile.inHand);
    EXPECT_EQ(pile.pending, 0);
    EXPECT_EQ(Count("bag_up"), 1);
}

TEST_F(KindsTest, AGuestGivingUpOnItsSuitcaseLosesItAndTheDoormanPutsItBack) {
    cSuitcase pile;
    cHero doorman;
    ASSERT_EQ(pile.Load(1, "suitcase", true, &doorman), 0);
    guest.luggage = 1;
    Queue(guest, kCmdVisit, &pile);
    // The first visit raises the request; the doorman already holds the bag and plans to hand it
    // over.
    pile.Visit(guest, 25); // pending 1
    doorman.leftHand.thing = &pile.inHand;
    doorman.plannedLeft.thing = &pile.inHand;
    Queue(doorman, kCmdGoTo, nullptr);
    Queue(doorman, kCmdHandOver, nullptr, &guest);
    // With no patience the second visit ends the wait: the guest loses its luggage, the doorman
    // drops the bag and only his walk remains queued.
    pile.Visit(guest, 25); // no patience at all
    EXPECT_EQ(guest.luggage, 0);
    EXPECT_EQ(doorman.leftHand.thing, nullptr);
    EXPECT_EQ(doorman.plannedLeft.thing, nullptr);
    EXPECT_EQ(doorman.Queue().Count(), 1);
}

} // namespace
