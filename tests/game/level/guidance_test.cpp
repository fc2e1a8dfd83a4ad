// What the day tells a new player: why an order was refused (a note by the cursor and
// the refusal sound), the tips of every hotel (each once), the suitcase pile taking
// the doorman's order, the doors' plates and the quick pause.
#include "game/level/refusal_note.h"
#include "gfx/sprite.h"
#include "level_fixture.h"

namespace {

class Guidance : public LevelTest {
public:
    using LevelTest::StepUntil;
    void ClickOn(const cObject& o) { ClickCentre(o); }
    // The middle of the object's picture (the suitcase pile has no click box of its own).
    void ClickImage(const cObject& o) {
        ClickWorld(o.sprite.x + o.Width() / 2, o.sprite.y + o.Height() / 2);
    }
    void ClickWorldAt(int wx, int wy) { ClickWorld(wx, wy); }
    void SelectStaff(bool maid, bool doorman) { Select(maid, doorman); }
    // The first guest, seated in the left armchair, wishing for `wish` (the lamp or the
    // parasol) there; its cloud is placed as the armchair draws it.
    cHero& SeatedGuestWishing(cObject& wish) {
        cHero& g = GuestWishing(wish);
        cSofa& seat = level->armchairs[0];
        g.inRoom = 0;
        g.place = &seat;
        g.direction = kDirSeated;
        seat.sitter = &g;
        seat.isFree = 0;
        wish.pending = 1;
        sSprite* canvas = grCreateSprite(kWorldWidth, kWorldHeight, "");
        grSetTarget(canvas);
        seat.Draw();
        grSetTarget(nullptr);
        grRelease(canvas);
        return g;
    }
    void ClickCloud(const cHero& g) {
        ClickWorld((g.cloudX1 + g.cloudX2) / 2, (g.cloudY1 + g.cloudY2) / 2);
    }
    // The first guest, in room 1, wishing for `wish` there.
    cHero& GuestWishing(cCommandTarget& wish) {
        Steps(1);
        cHero& g = level->guests[0];
        g.ClearQueue();
        level->reception.deskGuest = level->reception.arrivingGuest = nullptr;
        g.target = &level->rooms[0];
        level->rooms[0].occupant = &g;
        g.present = g.inRoom = 1;
        g.place = &level->rooms[0];
        g.x = level->rooms[0].accessX;
        g.y = level->rooms[0].accessY;
        g.wished = &wish;
        return g;
    }
};

using Stage = void (*)(cLevel&, Guidance&);

TEST_F(Guidance, EachRefusedOrderSaysWhyByTheCursor) {
    struct Case {
        eRefusal why;
        int episode;
        const char* extra; // owned on top of the episode's start
        Stage stage;       // sets the day up and makes the click
    };
    const Case cases[] = {
        {kRefuseNoCleanRoom, 1, "",
         [](cLevel& l, Guidance& g) {
             ASSERT_TRUE(g.StepUntil([&] { return l.reception.deskGuest != nullptr; }));
             for (int i = 0; i < l.roomCount; ++i)
                 l.rooms[i].clean = 0;
             l.chosenRoom = -1;
             g.ClickOn(l.reception);
         }},
        {kRefuseHandsFull, 1, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.coffee);
             l.coffee.pending = 1;
             l.heroine.leftHand.thing = l.heroine.rightHand.thing = &l.news.inHand;
             g.ClickOn(l.coffee);
         }},
        {kRefuseCallMaid, 1, "",
         [](cLevel& l, Guidance& g) {
             l.rooms[1].clean = 0;
             g.ClickOn(l.rooms[1]);
         }},
        {kRefuseAlreadyOrdered, 1, "",
         [](cLevel& l, Guidance& g) {
             l.rooms[1].clean = 0;
             g.SelectStaff(true, false);
             g.ClickOn(l.rooms[1]);
             g.SelectStaff(true, false);
             g.ClickOn(l.rooms[1]);
         }},
        {kRefuseCallDoorman, 3, "",
         [](cLevel& l, Guidance& g) {
             l.suitcase.pending = 1;
             g.ClickImage(l.suitcase);
         }},
        {kRefuseBroken, 1, "",
         [](cLevel& l, Guidance& g) {
             l.coffee.working = 0;
             l.coffee.breakProgress = static_cast<int16_t>(Progress().broke_interval);
             g.ClickOn(l.coffee);
         }},
        {kRefuseNoCoffee, 1, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.coffee);
             l.coffee.pending = 2;
             l.coffee.cupCount = 1; // one cup: the second click finds none left
             g.ClickOn(l.coffee);
             g.ClickOn(l.coffee);
         }},
        {kRefuseNotWanted, 1, "", [](cLevel& l, Guidance& g) { g.ClickOn(l.coffee); }},
        {kRefuseFetchFirst, 1, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.coffee);
             g.ClickOn(l.rooms[0]);
         }},
        {kRefuseKeyFirst, 1, "",
         [](cLevel& l, Guidance& g) {
             ASSERT_TRUE(g.StepUntil([&] {
                 const cHero* d = l.reception.deskGuest;
                 return d && !d->moving && d->Queue().Count() == 1;
             }));
             const cHero& d = *l.reception.deskGuest;
             g.ClickWorldAt(static_cast<int>(d.x), static_cast<int>(d.y) - 20);
         }},
        {kRefuseGiveKeyFirst, 1, "",
         [](cLevel& l, Guidance& g) {
             GetCursor()->kind = kCursorKey;
             g.ClickOn(l.coffee);
         }},
        {kRefuseDoormanJob, 3, "knight", [](cLevel& l, Guidance& g) { g.ClickImage(l.knight); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RefusalName(c.why));
        Start(c.episode, 1, c.extra);
        ReachDay();
        c.stage(*level, *this);
        EXPECT_EQ(LastEvent(), std::string("order denied: ") + RefusalName(c.why));
        EXPECT_EQ(level->refusal.text, RefusalText(c.why));
        EXPECT_FALSE(level->refusal.text.empty());
        EXPECT_NE(level->refusal.text.front(), '#'); // translated, not the bare key
        TearDown();
    }
}

// Every click on something that takes orders gets exactly one answer, the sound and the
// note with it: an accepted order, or a refusal that says why ("not wanted" when no
// reason of its own applies). A click on bare floor stays silent.
TEST_F(Guidance, EveryClickOnSomethingThatTakesOrdersIsAnswered) {
    struct Case {
        const char* what;
        const char* answer; // the one event the last click logs; empty: none
        const char* extra;
        Stage stage; // sets the day up and makes the click
    };
    const Case cases[] = {
        {"the desk before any guest came", "order denied: not wanted", "",
         [](cLevel& l, Guidance& g) { g.ClickOn(l.reception); }},
        {"the desk again while the heroine fetches the key", "order denied: key in hand", "",
         [](cLevel& l, Guidance& g) {
             ASSERT_TRUE(g.StepUntil([&] { return l.reception.deskGuest != nullptr; }));
             g.ClickOn(l.reception);
             g.ClickOn(l.reception);
         }},
        {"the desk while a key fetch waits behind another order", "order denied: already ordered",
         "",
         [](cLevel& l, Guidance& g) {
             ASSERT_TRUE(g.StepUntil([&] { return l.reception.deskGuest != nullptr; }));
             g.ClickOn(l.reception);
             l.heroine.GoTo(l.coffee.accessX, l.coffee.accessY);
             g.ClickOn(l.reception);
         }},
        {"a lit lamp", "order denied: not wanted", "lamp_1;lamp_2",
         [](cLevel& l, Guidance& g) {
             l.lamps[0].useCount = 1;
             g.ClickOn(l.lamps[0]);
         }},
        {"a tree the maid goes to water", "order denied: already ordered", "tree_left",
         [](cLevel& l, Guidance& g) {
             g.SelectStaff(true, false);
             g.ClickOn(l.trees[0]);
             g.SelectStaff(true, false);
             g.ClickOn(l.trees[0]);
         }},
        {"a clean free room", "order denied: not wanted", "",
         [](cLevel& l, Guidance& g) { g.ClickOn(l.rooms[1]); }},
        {"an empty armchair", "order denied: not wanted", "armchair_left",
         [](cLevel& l, Guidance& g) { g.ClickOn(l.armchairs[0]); }},
        {"a guest who wants nothing", "order denied: not wanted", "",
         [](cLevel& l, Guidance& g) {
             cHero& guest = g.GuestWishing(l.coffee);
             guest.wished = nullptr;
             guest.inRoom = 0;
             guest.place = nullptr;
             g.ClickWorldAt(static_cast<int>(guest.x), static_cast<int>(guest.y) - 20);
         }},
        {"a guest's wish while the heroine holds a key", "order denied: key in hand", "",
         [](cLevel& l, Guidance& g) {
             cHero& guest = g.GuestWishing(l.coffee);
             l.heroine.leftHand.thing = &l.coffee.inHand;
             GetCursor()->kind = kCursorKey;
             g.ClickOn(l.rooms[0]);
             (void)guest;
         }},
        {"the parasol's guest's cloud", "order accepted", "armchair_left;umbrella_1",
         [](cLevel& l, Guidance& g) { g.ClickCloud(g.SeatedGuestWishing(l.umbrellas[0])); }},
        {"the lamp's guest's cloud", "order accepted", "armchair_left;lamp_1;lamp_2",
         [](cLevel& l, Guidance& g) { g.ClickCloud(g.SeatedGuestWishing(l.lamps[0])); }},
        {"the parasol's guest once the parasol is ordered", "order denied: already ordered",
         "armchair_left;umbrella_1",
         [](cLevel& l, Guidance& g) {
             cHero& guest = g.SeatedGuestWishing(l.umbrellas[0]);
             g.ClickCloud(guest);
             g.ClickCloud(guest);
         }},
        {"bare floor", "", "", [](cLevel&, Guidance& g) { g.ClickWorldAt(300, 740); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1, 1, c.extra);
        ReachDay();
        c.stage(*level, *this);
        if (c.answer[0] == '\0') {
            for (const std::string& e : Events())
                EXPECT_NE(e.rfind("order ", 0), 0u) << e;
            EXPECT_FALSE(level->refusal.Visible());
        } else {
            EXPECT_EQ(LastEvent(), c.answer);
            EXPECT_TRUE(level->refusal.Visible() == (std::string(c.answer) != "order accepted"));
        }
        TearDown();
    }
}

// Each tip of every hotel opens on its first occasion, and never again once shown: the
// same occasion after the tip was closed opens nothing.
TEST_F(Guidance, EachHotelsTipsOpenOnTheirFirstOccasionOnly) {
    struct Case {
        int tip;
        int episode;
        const char* extra;
        Stage stage;
    };
    const Case cases[] = {
        {10, 3, "", [](cLevel& l, Guidance& g) { g.GuestWishing(l.suitcase); }},
        {11, 3, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.suitcase);
             g.SelectStaff(false, true);
             l.doorman.moving = 0;
         }},
        {12, 3, "", [](cLevel& l, Guidance&) { l.dryClean.pending = 1; }},
        {13, 4, "", [](cLevel& l, Guidance&) { l.pillow.pending = 1; }},
        {14, 3, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.kitchen);
             l.kitchen.pending = 1;
         }},
        {15, 3, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.phone);
             l.phone.pending = 1;
         }},
        {16, 3, "",
         [](cLevel& l, Guidance& g) {
             g.GuestWishing(l.news);
             l.news.pending = 1;
         }},
        {17, 1, "lamp_1;lamp_2", [](cLevel& l, Guidance&) { l.lamps[0].pending = 1; }},
        {18, 1, "umbrella_1;armchair_left",
         [](cLevel& l, Guidance&) { l.umbrellas[0].pending = 1; }},
        {21, 1, "",
         [](cLevel& l, Guidance&) {
             l.breakCandidate = &l.coffee;
             l.coffee.working = 0;
         }},
        {22, 1, "",
         [](cLevel& l, Guidance& g) {
             l.breakCandidate = &l.coffee;
             l.coffee.working = 0;
             g.SelectStaff(false, true);
             l.doorman.moving = 0;
         }},
        {23, 2, "", [](cLevel& l, Guidance&) { AddMoney(l.reception.pile, 12); }},
        {24, 4, "",
         [](cLevel& l, Guidance& g) {
             cHero& guest = g.GuestWishing(l.coffee);
             guest.x = LevelScrollX() + kLevelViewWidth + 100;
         }},
        {25, 2, "", [](cLevel& l, Guidance&) { l.rooms[1].clean = 0; }},
        {26, 2, "",
         [](cLevel& l, Guidance& g) {
             l.rooms[1].clean = 0;
             g.SelectStaff(true, false);
             l.maid.moving = 0;
         }},
        {27, 3, "knight", [](cLevel& l, Guidance&) { l.knight.pending = 1; }},
        {28, 4, "shopwindow", [](cLevel& l, Guidance&) { l.shopWindow.pending = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tip " << c.tip);
        Start(c.episode, 2, c.extra);
        SetProgressText(Progress().tips, "1000000000"); // the first hotel's tips were shown
        LoadTips();
        ReachDay();
        c.stage(*level, *this);
        Steps(1);
        ASSERT_TRUE(TipIsOpen());
        EXPECT_EQ(TipWindow().number, c.tip);
        EXPECT_EQ(TipFlag(c.tip), '0');
        const cTipWindow& tip = TipWindow();
        EXPECT_TRUE(TipClick((tip.y1 + tip.y2) / 2, (tip.x1 + tip.x2) / 2)); // on its target
        c.stage(*level, *this);
        Steps(1);
        EXPECT_FALSE(TipIsOpen() && TipWindow().number == c.tip);
        TearDown();
    }
}

// A meal is asked for when the guest's stay is planned, before it has walked to the table:
// the meal tip ("... then the guest at the table") waits until the guest sits there.
TEST_F(Guidance, TheMealTipWaitsForTheGuestAtTheTable) {
    Start(3, 2);
    SetProgressText(Progress().tips, "1000000000");
    LoadTips();
    ReachDay();
    Steps(1);
    level->kitchen.pending = 1; // planned: the guest is still on its way
    Steps(1);
    EXPECT_FALSE(TipIsOpen());
    GuestWishing(level->kitchen); // it waits for its meal now
    Steps(1);
    ASSERT_TRUE(TipIsOpen());
    EXPECT_EQ(TipWindow().number, 14);
}

TEST_F(Guidance, OneClickGetsOneAnswerAndTheNoteFadesAway) {
    Start(1);
    ReachDay();
    GuestWishing(level->coffee);
    level->heroine.leftHand.thing = level->heroine.rightHand.thing = &level->news.inHand;
    const size_t before = Events().size();
    ClickOn(level->coffee); // every service hit refuses for full hands: said once
    EXPECT_EQ(Events().size(), before + 1);
    ASSERT_TRUE(level->refusal.Visible());
    Steps(kRefusalShowMs / kStep);
    EXPECT_FALSE(level->refusal.Visible());
}

TEST_F(Guidance, TheSuitcasePileSendsTheDoormanForTheLongestWaitingGuest) {
    Start(3);
    ReachDay();
    cHero& g = GuestWishing(level->suitcase);
    level->suitcase.pending = 1;
    SelectStaff(false, true);
    ClickImage(level->suitcase);
    EXPECT_EQ(LastEvent(), "order accepted");
    EXPECT_TRUE(level->doorman.Queue().Has(kCmdTakeItem, &level->suitcase));
    const sCommand* last = level->doorman.Queue().Last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, kCmdHandOver);
    EXPECT_EQ(last->other, &g);
    // The one bag is on its way: a second click has nobody left to carry for.
    SelectStaff(false, true);
    ClickImage(level->suitcase);
    EXPECT_EQ(LastEvent(), "order denied: already ordered");
}

TEST_F(Guidance, TheDoorPlateFollowsTheRoom) {
    Start(1);
    cRoom& r = level->rooms[0];
    cHero guest;
    EXPECT_EQ(DoorSignState(r), kDoorFree);
    r.doorOpen = 1; // the heroine took its key for the guest at the desk
    EXPECT_EQ(DoorSignState(r), kDoorTaken);
    r.doorOpen = 0;
    r.occupant = &guest;
    EXPECT_EQ(DoorSignState(r), kDoorTaken);
    r.clean = 0;
    EXPECT_EQ(DoorSignState(r), kDoorTaken);
    r.occupant = nullptr;
    EXPECT_EQ(DoorSignState(r), kDoorDirty);
}

TEST_F(Guidance, POrSpaceHoldsTheDayUntilTheNextKeyOrClick) {
    for (const uint32_t key : {vkLetter('P'), static_cast<uint32_t>(kVkSpace)}) {
        SCOPED_TRACE(key);
        Start(1);
        ReachDay();
        Steps(1);
        level->KeyDown(key, 0);
        ASSERT_TRUE(level->paused);
        const int32_t clock = level->dayClock;
        const float x = level->guests[0].x;
        Steps(100);
        EXPECT_EQ(level->dayClock, clock);
        EXPECT_EQ(level->guests[0].x, x);
        // The click that resumes orders nothing.
        ClickOn(level->coffee);
        EXPECT_FALSE(level->paused);
        EXPECT_EQ(LastEvent(), "pause off");
        Steps(1);
        EXPECT_EQ(level->dayClock, clock + kStep);
        TearDown();
    }
}

} // namespace
