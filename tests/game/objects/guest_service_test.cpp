// A guest's wish cycle at an object: patience, moods, the cloud, the service
// outcome, hand-overs, keys and repairs.
#include <gtest/gtest.h>

#include "game/objects/guest_service.h"
#include "game/objects/object.h"
#include "game/objects/room.h"
#include "game/objects/seats.h"
#include "object_fixture.h"

namespace {

// Each section is an object that Load reads. The coffee machine has a task icon and an access
// offset, and the armchair names the joy and anger animations that a guest seated in it plays.
// room_1 is loaded as a room in the key test.
constexpr const char* kServiceObjects =
    "[coffee]\nsprite=machine\nTaskSprite=icon\nReturningType=coffee\nAccessXS=0\nAccessYS=40\n"
    "[phone]\nsprite=machine\nReturningType=phone\n"
    "[armchair_left]\nsprite=seat\nClientJoyAnimName=joySit\nClientAngAnimName=angSit\n"
    "[suitcase]\nsprite=machine\nReturningType=suitcase\n"
    "[room_1]\nsprite=door\n";
constexpr const char* kServiceSprites = "[machine]\nname=data/img/red.tga\nx=100\ny=100\n"
                                        "[seat]\nname=data/img/blue.tga\nx=200\ny=100\n"
                                        "[door]\nname=data/img/red.tga\nx=20\ny=20\n"
                                        "[icon]\nname=data/img/grey.tga\n";
// Level 1 balance. Each object's wait time feeds the guest's patience and its price feeds the
// money paid on service. The armchair's 3000 ms and price 7 are added on top of the coffee's 1000
// ms and 10 when the guest sits in it.
constexpr const char* kServiceBalance =
    "[1]\nwhait_time_coffee=1000\nprice_coffee=10\nwhait_time_armchair_left=3000\n"
    "price_armchair_left=7\nwhait_time_phone=1000\nwhait_time_suitcase=1000\n";

// The fixture loads four objects for level 1, each given the heroine, and makes her the shared
// context's heroine. It also gives the guest every mood and drink animation used here, plus a
// cloud, and places it at (200, 150).
class GuestServiceTest : public ObjectTest {
protected:
    cObject coffee;
    cObject phone;
    cObject suitcase;
    cSofa armchair;
    cHero heroine;
    cHero guest;

    void SetUp() override {
        ObjectTest::SetUp();
        WriteData(kServiceObjects, kServiceSprites, kServiceBalance);
        Own("coffee;phone;armchair_left;suitcase;room_1");
        ASSERT_EQ(coffee.Load(1, "coffee", true, &heroine), 0);
        ASSERT_EQ(phone.Load(1, "phone", true, &heroine), 0);
        ASSERT_EQ(suitcase.Load(1, "suitcase", true, &heroine), 0);
        ASSERT_EQ(armchair.Load(1, "armchair_left", true, &heroine), 0);
        ActorContext().heroine = &heroine;
        // These two values come back as the outcome popularity: 0.5 for quick service and 0.1 for
        // a guest who gives up.
        Progress().tipStep = 0.5f;
        Progress().missedTaskPenalty = 0.1f;
        for (const char* anim : {"joyStand", "angStand", "joySit", "angSit", "coffee"})
            GiveAnim(guest, anim, 500);
        GiveCloud(guest);
        Place(guest, 200, 150);
    }

    // Starts the guest's visit at the object: its wish begins.
    void StartVisit(cObject& object, int extra = 0) {
        // The extra patience must be set before the visit starts, because Visit adds it to the
        // object's and the seat's wait times when the wish begins. The 25 ms passed to Visit is
        // one game step.
        guest.patienceExtra = extra;
        Queue(guest, kCmdVisit, &object);
        object.Visit(guest, 25);
    }
};

// Seated in the armchair, the guest's patience is 500 extra + 1000 coffee + 3000 armchair = 4500.
// coffee.pending stays at 1 because the seating already counted this request. A standing guest's
// visit counts its own request and raises pending to 2.
TEST_F(GuestServiceTest, AVisitStartsAWishWithThePatienceOfObjectAndSeat) {
    guest.place = &armchair;
    coffee.pending = 1; // counted when the level seated the guest for it
    StartVisit(coffee, 500);
    EXPECT_EQ(guest.patienceTotal, 500 + 1000 + 3000);
    EXPECT_EQ(guest.patienceElapsed, 0);
    EXPECT_EQ(guest.wished, &coffee);
    EXPECT_EQ(coffee.pending, 1);
    EXPECT_EQ(armchair.pending, 0);

    // Standing, the wish counts its own request.
    cHero standing;
    standing.patienceExtra = 500;
    Queue(standing, kCmdVisit, &coffee);
    coffee.Visit(standing, 25);
    EXPECT_EQ(standing.patienceTotal, 500 + 1000);
    EXPECT_EQ(coffee.pending, 2);
    EXPECT_EQ(guest.Current().phase, 1u);
    EXPECT_EQ(Count("call"), 2); // one per wish

    // Served: the armchair's price comes on top of the coffee's.
    guest.wished = nullptr;
    coffee.Visit(guest, 25);
    EXPECT_EQ(coffee.outcomeMoney, 17);
    EXPECT_EQ(coffee.outcomeClient, &guest);
    EXPECT_EQ(Count("service_accepted"), 1);
}

TEST_F(GuestServiceTest, ServiceWithinAQuarterOfThePatienceRaisesTheMood) {
    struct Case {
        int elapsed;
        float popularity;
    };
    // Quick service is judged against a quarter of the patience, inclusive. With a total of 1000,
    // 250 ms earns the tipStep of 0.5 and 251 ms earns nothing. The money is the coffee's price of
    // 10 either way.
    for (const Case& c : {Case{250, 0.5f}, Case{251, 0.0f}}) {
        guest.patienceTotal = 1000;
        guest.patienceElapsed = c.elapsed;
        coffee.ServiceDone(guest);
        EXPECT_EQ(coffee.outcomePopularity, c.popularity) << c.elapsed;
        EXPECT_EQ(coffee.outcomeMoney, 10);
    }
}

TEST_F(GuestServiceTest, AGuestServedBelowThirtyPercentCheers) {
    struct Case {
        int elapsedBefore; // the serving step adds 25 ms
        bool cheers;
    };
    // The cheer is judged after Visit adds its 25 ms. 265 + 25 = 290 is under 30% of 1000 and
    // plays joyStand, while 275 + 25 = 300 is not. A cheer takes queue index 0, which moves the
    // phase-3 command to index 1.
    for (const Case& c : {Case{265, true}, Case{275, false}}) {
        cHero g;
        GiveAnim(g, "joyStand", 500);
        g.patienceExtra = 0;
        Queue(g, kCmdVisit, &coffee);
        coffee.Visit(g, 25);
        g.patienceElapsed = c.elapsedBefore;
        g.wished = nullptr;
        coffee.Visit(g, 25);
        ASSERT_EQ(g.patienceTotal, 1000);
        EXPECT_EQ(g.CurrentAnim != nullptr, c.cheers) << c.elapsedBefore;
        if (c.cheers) {
            EXPECT_STREQ(g.CurrentAnim->name.data(), "joyStand");
        }
        EXPECT_EQ(g.Queue()[c.cheers ? 1 : 0].phase, 3u);
    }
}

// clientAnim names the animation the guest plays for the coffee. The loop is capped at 400 steps
// so a visit that never ends fails instead of hanging.
TEST_F(GuestServiceTest, TheVisitEndsAfterTheCheerAndWhatTheObjectOffers) {
    SetProgressText(coffee.clientAnim, "coffee");
    StartVisit(coffee);
    guest.wished = nullptr;
    int steps = 0;
    while (guest.Queue().Count() > 0 && steps < 400) {
        guest.Update(25);
        ++steps;
    }
    EXPECT_EQ(guest.Queue().Count(), 0);
    EXPECT_GT(steps, 20); // the cheer and the drink both took their time
}

// Time is simulated by hand. The loop clears the animation once its length has passed and records
// each step at which AngerCheck starts a new one. With 20000 ms of patience, fumes start at 13000
// and every 4000 ms after that, but only when they finish before the end. A 1000 ms animation fits
// at 13000 and 17000. A 3000 ms one fits only at 13000, because 17000 + 3000 reaches 20000. A 7000
// ms one never fits.
TEST_F(GuestServiceTest, AnAngryGuestFumesEveryFourSecondsWhileTheAnimationFits) {
    struct Case {
        int animLength;
        std::vector<int> starts;
    };
    const Case cases[] = {{1000, {13000, 17000}}, {3000, {13000}}, {7000, {}}};
    for (const Case& c : cases) {
        cHero g;
        GiveAnim(g, "angStand", c.animLength);
        g.patienceTotal = 20000;
        std::vector<int> starts;
        int endsAt = -1;
        for (g.patienceElapsed = 0; g.patienceElapsed <= 20000; g.patienceElapsed += 25) {
            if (g.CurrentAnim && g.patienceElapsed >= endsAt) g.CurrentAnim = nullptr;
            const sExtraAnim* before = g.CurrentAnim;
            AngerCheck(g);
            if (g.CurrentAnim && !before) {
                starts.push_back(g.patienceElapsed);
                endsAt = g.patienceElapsed + c.animLength;
            }
        }
        EXPECT_EQ(starts, c.starts) << c.animLength;
    }
}

// Seated, the anger animation comes from the armchair's ClientAngAnimName, angSit, instead of the
// standing angStand.
TEST_F(GuestServiceTest, TheSeatChoosesTheMoodAnimations) {
    guest.place = &armchair;
    guest.patienceTotal = 20000;
    guest.patienceElapsed = 13000;
    AngerCheck(guest);
    ASSERT_NE(guest.CurrentAnim, nullptr);
    EXPECT_STREQ(guest.CurrentAnim->name.data(), "angSit");
}

// The ring's frame grows with the fraction until 0.85, where it stops at 19; 0.425 gives frame 10.
// The colour takes three values at 0, 0.425 and 0.85. The scale stays 1 below the last warning and
// at its time 0, but at 0.9 and 500 ms it shrinks to about 0.74.
TEST_F(GuestServiceTest, TheRingFillsAndReddensAndThrobsInTheLastWarning) {
    EXPECT_EQ(PatienceRingFrame(0.0f), 0);
    EXPECT_EQ(PatienceRingFrame(0.425f), 10);
    EXPECT_EQ(PatienceRingFrame(0.849f), 19);
    EXPECT_EQ(PatienceRingFrame(0.85f), 19);
    EXPECT_EQ(PatienceRingColor(0.0f), 0xFF00FF00u);
    EXPECT_EQ(PatienceRingColor(0.425f), 0xFFFFFF00u);
    EXPECT_EQ(PatienceRingColor(0.85f), 0xFFFF0000u);
    EXPECT_EQ(PatienceRingScale(0.5f, 0), 1.0f);
    EXPECT_NEAR(PatienceRingScale(0.9f, 0), 1.0f, 1e-6);
    EXPECT_NEAR(PatienceRingScale(0.9f, 500), 0.74f, 1e-3);
}

// The last warning starts at 85% of 10000, which is 8500 ms. The sound comes on the first step
// past each full second, at 1025 and 2025 after that start, and never at the start itself. Drawing
// a second frame in the same step must not play it again.
TEST_F(GuestServiceTest, TheLastWarningSoundsOncePerSecondNotAtItsStart) {
    guest.wished = &coffee;
    guest.place = &armchair;
    guest.patienceTotal = 10000;
    std::vector<int> at;
    for (guest.patienceElapsed = 8000; guest.patienceElapsed <= 11000;
         guest.patienceElapsed += 25) {
        const int before = Count("patience_off");
        DrawGuestCloud(guest, 10, 10, 0xFFFFFFFFu);
        DrawGuestCloud(guest, 10, 10, 0xFFFFFFFFu); // a second frame in the same step
        if (Count("patience_off") > before) at.push_back(guest.patienceElapsed - 8500);
    }
    EXPECT_EQ(at, (std::vector<int>{1025, 2025}));
}

// Below the warning the cloud spans x 10 to 40 and the marker sits at 45. At 900 of 1000 ms the
// fraction is past 0.85, so the background is dropped and the ring takes the colour
// PatienceRingColor gives at 0.85.
TEST_F(GuestServiceTest, ACloudBelowTheLastWarningShowsItsBackgroundAndIcon) {
    guest.wished = &coffee;
    guest.place = &armchair;
    guest.patienceTotal = 1000;
    guest.patienceElapsed = 0;
    DrawGuestCloud(guest, 10, 10, 0xFFFFFFFFu);
    EXPECT_EQ(guest.cloudX1, 10);
    EXPECT_EQ(guest.cloudX2, 40); // the ring's width
    EXPECT_EQ(guest.markerX, 45);
    EXPECT_EQ(Pixel(12, 40), kWhite565);  // cloud background
    EXPECT_EQ(Pixel(20, 20), kTintGreen); // the ring, tinted green
    EXPECT_EQ(Pixel(10, 10), kGrey565);   // the icon at its offset
    Clear();
    guest.patienceElapsed = 900;
    DrawGuestCloud(guest, 10, 10, 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(12, 40), 0); // no background in the last warning
    EXPECT_EQ(Pixel(20, 20), TintedWhite(0xFFFF0000u));
}

// With a wait time of zero there is no patience, so the fraction reads 1. The next Visit ends the
// wish, empties the queue and records missedTaskPenalty as the popularity.
TEST_F(GuestServiceTest, WithoutPatienceTheGuestGivesUpAtOnce) {
    coffee.waitTime = 0;
    StartVisit(coffee);
    EXPECT_EQ(PatienceFraction(guest), 1.0f);
    DrawGuestCloud(guest, 10, 10, 0xFFFFFFFFu);
    coffee.Visit(guest, 25);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(guest.Queue().Count(), 0);
    EXPECT_EQ(coffee.outcomePopularity, 0.1f);
}

// 2000 ms elapsed is past the 1000 ms total, so the guest gives up. The hand-over queued for this
// guest is dropped and only the GoTo remains. pending stays 0 because taking the cup had already
// lowered it.
TEST_F(GuestServiceTest, AGuestGivingUpCallsOffTheHandOverOnItsWay) {
    StartVisit(coffee);
    heroine.leftHand.thing = &coffee.inHand;
    coffee.pending = 0; // the heroine took the cup for it
    Queue(heroine, kCmdGoTo, nullptr);
    Queue(heroine, kCmdHandOver, nullptr, &guest);
    guest.patienceElapsed = 2000;
    coffee.Visit(guest, 25);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(coffee.outcomeClient, &guest);
    EXPECT_EQ(coffee.outcomePopularity, 0.1f);
    // Her plans are called off: the cup goes back, the request count is whole.
    EXPECT_EQ(heroine.Queue().Count(), 1);
    EXPECT_EQ(heroine.leftHand.thing, nullptr);
    EXPECT_EQ(coffee.pending, 0);
}

// The suitcase leaves the giver's hand and the wish ends. The guest's luggage drops from 1 to 0,
// and the hand-over command is removed.
TEST_F(GuestServiceTest, HandOverGivesTheWishedThingWhereverTheGiverStands) {
    StartVisit(suitcase);
    guest.luggage = 1;
    Place(heroine, 0, 0); // the command's own point is never compared
    heroine.rightHand.thing = &suitcase.inHand;
    Queue(heroine, kCmdHandOver, nullptr, &guest);
    suitcase.HandOver(heroine, guest);
    EXPECT_EQ(heroine.rightHand.thing, nullptr);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(guest.luggage, 0);
    EXPECT_EQ(heroine.Queue().Count(), 0);

    // Not carrying the thing: the command only ends.
    cHero other, waiting;
    waiting.patienceExtra = 10000;
    Queue(waiting, kCmdVisit, &coffee);
    coffee.Visit(waiting, 25);
    Queue(other, kCmdHandOver, nullptr, &waiting);
    coffee.HandOver(other, waiting);
    EXPECT_EQ(waiting.wished, &coffee);
    EXPECT_EQ(other.Queue().Count(), 0);
}

// HandKey gives the guest's target room only while the cursor is of the key kind. After that it
// clears the wish, turns the cursor back into the arrow and ends the heroine's command. Without a
// cursor nothing changes.
TEST_F(GuestServiceTest, HandKeyGivesTheRoomOnlyWithTheKeyCursor) {
    cRoom room;
    ASSERT_EQ(room.Load(1, "room_1", true, &heroine), 0);
    guest.target = &room;
    guest.wished = &coffee; // the key object of the command
    Queue(heroine, kCmdHandKey, &coffee, &guest);
    coffee.HandKey(heroine, guest);
    EXPECT_EQ(room.occupant, nullptr); // no cursor, no key
    EXPECT_EQ(guest.wished, &coffee);

    CreateCursor()->kind = kCursorKey;
    Queue(heroine, kCmdHandKey, &coffee, &guest);
    coffee.HandKey(heroine, guest);
    EXPECT_EQ(room.occupant, &guest);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(GetCursor()->kind, kCursorArrow);
    EXPECT_EQ(heroine.Queue().Count(), 0);
}

// A broken object is repaired by the doorman's queued command. The repair holds for
// Progress().repairTime of 2000 ms, within a 100 ms margin, plays action_repair once and sets
// working back to 1. The loop is capped at 400 steps.
TEST_F(GuestServiceTest, RepairPlaysTheDoormansAnimationAndThenEnds) {
    cHero doorman;
    GiveAnim(doorman, "repair", 500);
    Progress().repairTime = 2000;
    coffee.working = 0;
    coffee.repairMirror = 1;
    Queue(doorman, kCmdRepair, &coffee);
    int steps = 0;
    while (doorman.Queue().Count() > 0 && steps < 400) {
        doorman.Update(25);
        ++steps;
    }
    EXPECT_EQ(coffee.working, 1);
    EXPECT_EQ(Count("action_repair"), 1);
    EXPECT_NEAR(steps * 25, 2000, 100); // held for the repair time
}

} // namespace
