// The working day's scheduler on the generated hotels: arrivals and their timing,
// rooms, luggage, wishes, the evening lamp, the end of the day, breakdowns and the
// wide hotel's scrolling.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "files/ini.h"
#include "level_fixture.h"

namespace {

class GuestFlow : public LevelTest {
protected:
    // Makes the guest ready for its next wish at the next step: idle in its room.
    void ReadyForWish(cHero& g) {
        g.ClearQueue();
        g.present = 1;
        g.inRoom = 1;
        g.commandClock = static_cast<uint16_t>(level->balance.wishDelay);
    }
    int ArrivalsLogged() const {
        const auto e = Events();
        return static_cast<int>(std::count_if(e.begin(), e.end(), [](const std::string& l) {
            return l.find("arrives") != std::string::npos;
        }));
    }
};

TEST_F(GuestFlow, FirstGuestComesAtOnceAndTheSecondEightSecondsEarly) {
    Start(1);
    ReachDay();
    Steps(1);
    EXPECT_EQ(level->guestsArrived, 1);
    EXPECT_EQ(level->reception.arrivingGuest, &level->guests[0]);
    int steps = 0;
    ASSERT_TRUE(StepUntil([&] { return ++steps, level->guestsArrived == 2; }));
    // The visit timer runs from 0 after the first arrival; the second guest is due
    // 8000 ms before the visit delay.
    EXPECT_EQ((steps - 1) * kStep, std::max(0, level->balance.visitDelay - 8000));
}

TEST_F(GuestFlow, NoArrivalWhileNoRoomIsLeftForANewGuest) {
    struct Case {
        const char* what;
        int freeRooms;      // rooms left without an occupant
        bool arrivingGuest; // one of them is counted away by a guest at the door
    };
    const Case cases[] = {{"every room let", 0, false},
                          {"the last room's guest at the door", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        ReachDay();
        cHero stranger;
        for (int i = c.freeRooms; i < level->roomCount; ++i)
            level->rooms[i].occupant = &stranger;
        if (c.arrivingGuest) {
            Steps(1); // the first guest comes and stays at the door
            level->guests[0].ClearQueue();
            level->guests[0].present = 1;
        }
        const int before = level->guestsArrived;
        const int32_t timer = level->visitTimer;
        Steps(40 * 30); // half a minute
        EXPECT_EQ(level->guestsArrived, before);
        EXPECT_EQ(level->visitTimer, timer);
        for (cRoom& r : level->rooms)
            r.occupant = nullptr;
        TearDown();
    }
}

TEST_F(GuestFlow, AHotelWithoutRoomsEndsTheDayAtOnce) {
    Start(1);
    level->roomCount = 0;
    ReachDay();
    Steps(1);
    EXPECT_EQ(level->guestsArrived, 0);
    EXPECT_EQ(level->phase, kPhaseClosing);
}

TEST_F(GuestFlow, TheDayEndsWithPlannedGuestsNotYetCome) {
    Start(1);
    ReachDay();
    Steps(1);
    ASSERT_EQ(level->guestsArrived, 1);
    ASSERT_LT(level->guestsArrived, level->balance.guestsToday);
    // The guest has left: gone, out of its room, nothing queued.
    cHero& g = level->guests[0];
    g.ClearQueue();
    g.present = 0;
    g.inRoom = 0;
    level->reception.arrivingGuest = nullptr;
    level->visitTimer = 0;
    Steps(1);
    EXPECT_EQ(level->phase, kPhaseClosing);
    EXPECT_EQ(level->guestsArrived, 1);
}

TEST_F(GuestFlow, AGuestWithLuggageFirstWaitsForTheSuitcase) {
    Start(3);
    ReachDay();
    Steps(1);
    cHero& g = level->guests[0];
    ReadyForWish(g);
    g.commandClock = 0; // luggage is planned at once, without the wish delay
    g.luggage = 1;
    Steps(1);
    ASSERT_EQ(g.Queue().Count(), 1);
    EXPECT_EQ(g.Current().kind, kCmdVisit);
    EXPECT_EQ(g.Current().object, &level->suitcase);
    EXPECT_EQ(level->wishes[0].made, 0);
}

// The city hotel lets in seven looks: fourteen guests staying at once show each look at
// most twice, over several days' draws; a fifteenth must repeat one.
TEST_F(GuestFlow, NoLookShowsThreeTimesAtOnceWhileAnotherIsFree) {
    for (const uint32_t seed : {1u, 7u, 23u}) {
        SCOPED_TRACE(seed);
        Start(3, 1, "", seed);
        ReachDay();
        level->balance.guestsToday = 15;
        std::map<std::string, int> looks;
        for (int k = 0; k < 15; ++k) {
            ASSERT_TRUE(StepUntil([&] { return level->guestsArrived == k + 1; }));
            cHero& g = level->guests[k];
            g.ClearQueue(); // stays in the hotel, out of the way of the next one
            g.present = 1;
            level->reception.arrivingGuest = nullptr;
            level->reception.deskGuest = nullptr;
            for (int r = 0; r < level->roomCount; ++r)
                level->rooms[r].occupant = nullptr;
            ++looks[g.name.data()];
            if (k < 14) {
                EXPECT_LE(looks[g.name.data()], 2) << g.name.data() << " at guest " << k;
            }
        }
        EXPECT_EQ(looks.size(), 7u);
    }
}

TEST_F(GuestFlow, AGuestNeverWishesForTheSameServiceTwice) {
    // Every service of the first hotel owned, so that the draws collide often.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Start(1, 1, "coffee;news;phone;kitchen;table_for_eat;vacuum_cleaner;dry_clean;pillow",
              seed);
        ReachDay();
        Steps(1);
        cHero& g = level->guests[0];
        g.target = &level->rooms[0];
        level->rooms[0].occupant = &g;
        const sWishRecord& w = level->wishes[0];
        for (int i = 0;
             i < 2 * level->balance.wishesPerGuest && w.made < level->balance.wishesPerGuest; ++i) {
            ReadyForWish(g);
            level->table.isFree = 1;
            Steps(1);
        }
        ASSERT_EQ(w.made, level->balance.wishesPerGuest);
        const std::set<int> distinct(w.list.begin(), w.list.begin() + w.made);
        EXPECT_EQ(static_cast<int>(distinct.size()), static_cast<int>(w.made));
        TearDown();
    }
}

TEST_F(GuestFlow, InTheEveningACoffeeGuestFirstWantsTheLampLit) {
    struct Case {
        int skyClock;
        int lampLit;
        bool wantsLamp;
    };
    const Case cases[] = {{3, 0, false}, {4, 0, true}, {4, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sky " << c.skyClock << " lit " << c.lampLit);
        // Coffee is the only service, so it is every wish.
        SetProgressText(Progress().objects, "");
        Start(1, 1, "armchair_left;lamp_1;lamp_2");
        ASSERT_TRUE(level->lamps[0].HasSprite());
        ASSERT_TRUE(level->armchairs[0].HasSprite());
        ReachDay();
        Steps(1);
        // Only the coffee may be wished for: the others leave the service list.
        level->serviceCount = 1;
        level->services[0] = &level->coffee;
        cHero& g = level->guests[0];
        g.target = &level->rooms[0];
        level->rooms[0].occupant = &g;
        level->skyClock = c.skyClock;
        level->lamps[0].useCount = level->lamps[1].useCount = c.lampLit;
        ReadyForWish(g);
        Steps(1);
        bool lampVisit = false, coffeeVisit = false, lampFirst = false;
        for (int i = 0; i < g.Queue().Count(); ++i) {
            const sCommand& cmd = g.Queue()[i];
            if (cmd.kind != kCmdVisit) continue;
            if (cmd.object == &level->lamps[0]) lampFirst = lampVisit = !coffeeVisit;
            if (cmd.object == &level->coffee) coffeeVisit = true;
        }
        EXPECT_TRUE(coffeeVisit);
        EXPECT_EQ(lampVisit, c.wantsLamp);
        EXPECT_EQ(lampFirst, c.wantsLamp);
        EXPECT_EQ(level->lamps[0].pending, c.wantsLamp ? 1 : 0);
        TearDown();
    }
}

// The guest who got its key walks off towards each room in turn; the next guest waiting
// in the queue steps up to the desk only once the first has walked clear of the desk
// spot and of itself, so the two never stand drawn on one another.
TEST_F(GuestFlow, TheNextGuestStepsUpOnlyOnceTheDeskSpotIsClear) {
    for (int episode : {1, 3}) {
        for (int room = 0; room < 4; ++room) {
            SCOPED_TRACE(testing::Message() << "episode " << episode << " room " << room);
            Start(episode);
            ReachDay();
            cReception& desk = level->reception;
            ASSERT_TRUE(StepUntil([&] {
                const cHero* d = desk.deskGuest;
                return d && !d->moving && d->Queue().Count() == 1 && level->guestsArrived >= 2 &&
                       level->guests[1].Queue().Count() == 1 && !level->guests[1].moving;
            }));
            cHero& first = *desk.deskGuest;
            cHero& next = level->guests[&first == &level->guests[0] ? 1 : 0];
            level->chosenRoom = room;
            ClickCentre(desk);
            ASSERT_TRUE(StepUntil([&] { return GetCursor()->kind == kCursorKey; }));
            ClickWorld(static_cast<int>(first.x), static_cast<int>(first.y) - 20);
            ASSERT_TRUE(StepUntil([&] { return desk.deskGuest == &next; }));
            const auto apart = [](const cHero& a, float x, float y) {
                return std::hypot(a.x - x, a.y - y);
            };
            if (first.present && !first.inRoom) {
                EXPECT_GE(apart(first, desk.additionalAccessX, desk.additionalAccessY), 70.0f);
                EXPECT_GE(apart(first, next.x, next.y), 70.0f);
            }
            EXPECT_TRUE(
                StepUntil([&] { return !next.moving && next.x == desk.additionalAccessX; }));
            TearDown();
        }
    }
}

// Every object of an episode's file owned: its fully furnished hotel.
std::string everyObjectOf(int episode) {
    const std::string file = "data/OBJECTS/epizode" + std::to_string(episode) + ".ini";
    std::string all;
    for (const std::string& name : iniSectionList(file.c_str()))
        all += (all.empty() ? "" : ";") + name;
    return all;
}

// A leaving guest pays at the desk while another guest stands at the desk spot waiting
// for its key: it pays at a place of its own along the desk, a figure's width away,
// in every hotel, new and fully furnished.
TEST_F(GuestFlow, ALeavingGuestPaysBesideTheGuestWhoChecksIn) {
    for (int episode = 1; episode <= 4; ++episode) {
        for (const bool furnished : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "episode " << episode << (furnished ? " furnished" : ""));
            Start(episode, 1, furnished ? everyObjectOf(episode) : "");
            ReachDay();
            cReception& desk = level->reception;
            ASSERT_TRUE(StepUntil([&] {
                const cHero* d = desk.deskGuest;
                return d && !d->moving && d->Queue().Count() == 1;
            }));
            const cHero& checkingIn = *desk.deskGuest;
            cHero& payer = level->guests[kGuestPlaces - 1]; // no arrival reaches it today
            CopyLook(PrototypeAt(4), payer);
            const cRoom& room = level->rooms[0];
            payer.x = room.accessX;
            payer.y = room.accessY;
            payer.lastTarget = {room.accessX, room.accessY};
            payer.present = 1;
            payer.leftAnnex = {level->rooms[0].accessX, level->rooms[0].accessY};
            payer.rightAnnex = {level->rooms[4].accessX, level->rooms[4].accessY};
            level->RegisterDraw(&payer);
            level->RegisterCharacter(&payer);
            payer.SendAway(&desk);
            const int32_t before = desk.pile.amount;
            float paidX = 0, paidY = 0;
            ASSERT_TRUE(StepUntil([&] {
                paidX = payer.x;
                paidY = payer.y;
                return !payer.Queue().Has(kCmdUseObject, &desk, kCheckOutPhase);
            }));
            EXPECT_GT(desk.pile.amount, before);
            EXPECT_EQ(desk.deskGuest, &checkingIn);
            EXPECT_GE(std::hypot(paidX - checkingIn.x, paidY - checkingIn.y), 60.0f)
                << "paid at (" << paidX << ", " << paidY << "), the desk guest stands at ("
                << checkingIn.x << ", " << checkingIn.y << ")";
            // Still at the desk: in front of its picture.
            EXPECT_GE(paidX, desk.sprite.x);
            EXPECT_LE(paidX, desk.sprite.x + desk.Width());
            TearDown();
        }
    }
}

TEST_F(GuestFlow, ABrokenObjectStaysBrokenAndTheNextBreakdownWaitsForTheRepair) {
    Start(1);
    ReachDay();
    Steps(1);
    ASSERT_GT(level->breakableCount, 0);
    cObject* candidate = level->breakCandidate;
    ASSERT_NE(candidate, nullptr);
    // 30 to 90 whole seconds, counted from the planning step.
    const int32_t planned = level->breakdownTimer + kStep;
    EXPECT_GE(planned, 30000);
    EXPECT_LE(planned, 90000);
    EXPECT_EQ(planned % 1000, 0);
    int steps = 1;
    ASSERT_TRUE(StepUntil([&] { return !candidate->working || (++steps, false); }, 4000));
    EXPECT_EQ(steps * kStep, planned);
    EXPECT_EQ(level->broken, 1);
    Steps(40 * 100); // unrepaired, it stays the one broken object
    EXPECT_EQ(level->breakCandidate, candidate);
    EXPECT_EQ(candidate->working, 0);
    candidate->working = 1; // repaired: the next breakdown is planned only now
    Steps(1);
    EXPECT_EQ(level->broken, 0);
    ASSERT_NE(level->breakCandidate, nullptr);
    EXPECT_EQ(level->breakCandidate->working, 1);
    EXPECT_GE(level->breakdownTimer + kStep, 30000);
    EXPECT_LE(level->breakdownTimer + kStep, 90000);
}

TEST_F(GuestFlow, TheWideHotelScrollsAtItsEdgesWithinItsLimits) {
    Start(4);
    ASSERT_NE(level->background.sprite, nullptr);
    const float right = static_cast<float>(level->background.sprite->width - 1024);
    EXPECT_EQ(LevelScrollX(), 392.0f);
    struct Case {
        int x, y, steps;
        float from, to;
    };
    const Case cases[] = {
        {0, 500, 20, 392, 192},       // the left edge: 400 pixels a second
        {0, 500, 40, 392, 0},         // ... never below 0
        {50, 500, 40, 392, 192},      // half way into the margin: half the speed
        {0, 590, 20, 392, 192},       // just above the maid's corner
        {0, 400, 40, 392, 392},       // level with the doors: no scrolling
        {1023, 500, 20, 100, 280},    // the right edge: 99 * 25 * 4 / 1000 = 9 a step
        {1023, 500, 400, 100, right}, // ... never past the background's end
        {512, 500, 40, 392, 392},     // the middle: nothing
        // Resting on the panel never scrolls: the staff corners with their rims, the
        // icons and portraits a click selects the staff with.
        {0, 600, 40, 392, 392},
        {40, 735, 40, 392, 392},
        {99, 640, 40, 392, 392},
        {1023, 600, 40, 100, 100},
        {984, 735, 40, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        SetLevelScrollX(c.from);
        Move(c.x, c.y);
        Steps(c.steps);
        EXPECT_EQ(LevelScrollX(), c.to);
    }
}

} // namespace
