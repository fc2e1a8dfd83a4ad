// The player's clicks in the first hotel turned into orders: the key at the desk,
// refusals with their pulse, the coffee stock, full hands, the staff's selection,
// the right-button cancel; and the tutorial tips holding the day.
#include "level_fixture.h"

namespace {

void queue(cHero& h, int kind, cCommandTarget* object, uint32_t phase) {
    sCommand c;
    c.kind = kind;
    c.object = object;
    c.phase = phase;
    h.Append(c);
}

class Orders : public LevelTest {
protected:
    // The first guest standing at the desk, waiting for its key.
    cHero& GuestAtDesk() {
        Start(1);
        ReachDay();
        EXPECT_TRUE(StepUntil([&] {
            const cHero* d = level->reception.deskGuest;
            return d && !d->moving && d->Queue().Count() == 1;
        }));
        return *level->reception.deskGuest;
    }
    // The guest's legs, clear of the desk in front of it: higher up its body overlaps
    // the desk, where a click fetches a key.
    void ClickLegs(const cHero& g) {
        ClickWorld(static_cast<int>(g.x), static_cast<int>(g.y) - 20);
    }
    int Count(int kind, const cCommandTarget* object) const {
        return level->heroine.Queue().CountOf(kind, object);
    }
};

TEST_F(Orders, TheKeyGoesToTheDeskGuestWhileTheHeroineStillFetchesIt) {
    cHero& guest = GuestAtDesk();
    ClickCentre(level->reception);
    ASSERT_TRUE(level->heroine.Queue().Has(kCmdUseObject, &level->reception, 0));
    ASSERT_NE(guest.target, nullptr);
    ClickLegs(guest);
    EXPECT_EQ(LastEvent(), "order accepted");
    const sCommand* last = level->heroine.Queue().Last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, kCmdHandKey);
    EXPECT_EQ(last->other, &guest);
}

TEST_F(Orders, AClickOnTheDeskGuestsHeadOrShouldersOverTheDeskGivesTheKey) {
    const struct {
        const char* what;
        int dy; // below the top of the figure's frame
    } points[] = {{"head", -20}, {"shoulders", -55}};
    for (const auto& p : points) {
        SCOPED_TRACE(p.what);
        cHero& guest = GuestAtDesk();
        const int height = guest.standard[kAnimStay].sprite->height;
        const int wx = static_cast<int>(guest.x), wy = static_cast<int>(guest.y) - height - p.dy;
        ASSERT_TRUE(level->reception.HitTest(packPoint(wx, wy))); // over the desk's picture
        ClickCentre(level->reception);                            // the heroine goes for the key
        ClickWorld(wx, wy);
        EXPECT_EQ(LastEvent(), "order accepted");
        const sCommand* last = level->heroine.Queue().Last();
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->kind, kCmdHandKey);
        EXPECT_EQ(last->other, &guest);
        TearDown();
    }
}

// The player clicks the desk and the guest at once, as it steps up: the hand-over
// queues behind the fetch, and the heroine gives the key once the guest stands there.
TEST_F(Orders, AGuestSteppingUpToTheDeskTakesTheKeyQueuedBehindTheFetch) {
    Start(1);
    ReachDay();
    ASSERT_TRUE(StepUntil([&] {
        const cHero* d = level->reception.deskGuest;
        return d && d->moving;
    }));
    cHero& guest = *level->reception.deskGuest;
    ClickCentre(level->reception);
    ASSERT_EQ(LastEvent(), "order accepted");
    const size_t before = Events().size();
    ClickLegs(guest);
    ASSERT_EQ(Events().size(), before + 1);
    EXPECT_EQ(LastEvent(), "order accepted");
    const sCommand* last = level->heroine.Queue().Last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind, kCmdHandKey);
    ASSERT_TRUE(StepUntil([&] { return guest.wished == nullptr; }));
    EXPECT_FALSE(guest.moving);
    EXPECT_EQ(guest.x, static_cast<float>(level->reception.additionalAccessX));
    EXPECT_EQ(guest.y, static_cast<float>(level->reception.additionalAccessY));
}

// Where the desk guest stands over the desk the mouse lights what a click there does:
// the desk while it has a key to fetch, the guest once a key is on its way.
TEST_F(Orders, OverTheDeskGuestTheHoverShowsWhatAClickDoes) {
    cHero& guest = GuestAtDesk();
    const int height = guest.standard[kAnimStay].sprite->height;
    const int wx = static_cast<int>(guest.x), wy = static_cast<int>(guest.y) - height + 40;
    ASSERT_TRUE(level->reception.HitTest(packPoint(wx, wy)));
    Move(wx, wy);
    EXPECT_EQ(level->reception.hover, 1);
    ClickCentre(level->reception);
    Move(wx, wy);
    EXPECT_EQ(level->reception.hover, 0);
    EXPECT_EQ(guest.hover, 1);
}

TEST_F(Orders, WithoutAFreeCleanRoomTheDeskRefusesAndTheDirtyRoomsPulse) {
    GuestAtDesk();
    for (int i = 0; i < level->roomCount; ++i)
        level->rooms[i].clean = i % 2; // rooms 1 and 3 dirty, 2 and 4 clean ...
    cHero other;
    for (int i = 1; i < level->roomCount; i += 2)
        level->rooms[i].occupant = &other; // ... and let
    level->chosenRoom = -1;
    ClickCentre(level->reception);
    EXPECT_EQ(LastEvent(), "order denied: no clean room");
    EXPECT_FALSE(level->heroine.Queue().Has(kCmdUseObject, &level->reception, 0));
    for (int i = 0; i < level->roomCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(level->rooms[i].pulse, i % 2 == 0 ? 500 : 0);
    }
}

TEST_F(Orders, TaskMarksStackUnderTheMarkerExceptWhereTheyMarkSomethingApart) {
    using Stage = cDrawList& (*)(cLevel&);
    struct Case {
        const char* what;
        int episode;
        Stage stage;    // queues the orders, returns the marked item
        int k, dx, dy;  // mark k against the marker
        bool fromImage; // against the object's image corner instead
    };
    const Case cases[] = {
        {"the desk", 1, [](cLevel& l) -> cDrawList& { return l.reception; }, 1, 0, 10, false},
        {"cash to collect after a walk", 1,
         [](cLevel& l) -> cDrawList& {
             l.heroine.GoTo(100, 580);
             queue(l.heroine, kCmdUseObject, &l.reception, kCollectMoneyPhase);
             return l.reception;
         },
         0, 20, -65, false},
        {"the cash collected now", 1,
         [](cLevel& l) -> cDrawList& {
             queue(l.heroine, kCmdUseObject, &l.reception, kCollectMoneyPhase);
             return l.reception;
         },
         0, 0, 0, false},
        {"the second mark beside the cash", 1,
         [](cLevel& l) -> cDrawList& {
             l.heroine.GoTo(100, 580);
             queue(l.heroine, kCmdUseObject, &l.reception, kCollectMoneyPhase);
             return l.reception;
         },
         1, 0, 10, false},
        {"a repair to come", 1,
         [](cLevel& l) -> cDrawList& {
             l.doorman.GoTo(100, 580);
             queue(l.doorman, kCmdRepair, &l.coffee, 0);
             return l.coffee;
         },
         0, 30, 30, true},
        {"a dirty free room", 1,
         [](cLevel& l) -> cDrawList& {
             l.rooms[1].clean = 0;
             return l.rooms[1];
         },
         0, -5, -5, false},
        {"the knight of the third hotel", 3, [](cLevel& l) -> cDrawList& { return l.knight; }, 0,
         100, -85, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.episode, 1, "knight");
        cDrawList& item = c.stage(*level);
        const sPoint16 p = level->TaskMarkPoint(item, c.k);
        const auto& o = static_cast<const cObject&>(item);
        const int baseX = c.fromImage ? o.sprite.x : item.markerX;
        const int baseY = c.fromImage ? o.sprite.y : item.markerY;
        EXPECT_EQ(p.x, baseX + c.dx);
        EXPECT_EQ(p.y, baseY + c.dy);
        TearDown();
    }
}

class CoffeeOrders : public Orders {
protected:
    // The first guest in its room, waiting for a coffee there.
    cHero& CoffeeGuest() {
        cHero& g = GuestAtDesk();
        level->serviceCount = 1;
        level->services[0] = &level->coffee;
        for (cSofa& a : level->armchairs)
            a.isFree = 0; // no seat: the coffee is served in the room
        g.ClearQueue();
        g.target = &level->rooms[0];
        level->rooms[0].occupant = &g;
        level->reception.deskGuest = nullptr;
        level->reception.arrivingGuest = nullptr;
        g.present = 1;
        g.inRoom = 1;
        g.place = &level->rooms[0];
        g.x = level->rooms[0].accessX;
        g.y = level->rooms[0].accessY;
        g.commandClock = static_cast<uint16_t>(level->balance.wishDelay);
        EXPECT_TRUE(StepUntil([&] { return g.wished == &level->coffee; }, 400));
        return g;
    }
};

TEST_F(CoffeeOrders, ASecondClickOnAGuestAlreadyToBeServedIsRefused) {
    cHero& g = CoffeeGuest();
    ClickCentre(level->coffee);
    ASSERT_EQ(Count(kCmdTakeItem, &level->coffee), 1);
    ClickCentre(level->rooms[0]);
    EXPECT_EQ(LastEvent(), "order accepted");
    EXPECT_EQ(Count(kCmdHandOver, nullptr), 1);
    g.pulse = 0;
    ClickCentre(level->rooms[0]);
    EXPECT_EQ(LastEvent(), "order denied: already ordered");
    EXPECT_EQ(g.pulse, 500);
    EXPECT_EQ(Count(kCmdHandOver, nullptr), 1);
}

TEST_F(CoffeeOrders, CoffeeIsNotPlannedBeyondTheCupsLeft) {
    struct Case {
        int cups, pending, taken;
    };
    const Case cases[] = {{1, 2, 1}, {2, 2, 2}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cups << " cups, " << c.pending << " wanted");
        CoffeeGuest();
        level->coffee.cupCount = c.cups;
        level->coffee.pending = static_cast<int16_t>(c.pending);
        ClickCentre(level->coffee);
        ClickCentre(level->coffee);
        EXPECT_EQ(Count(kCmdTakeItem, &level->coffee), c.taken);
        TearDown();
    }
}

TEST_F(CoffeeOrders, WithBothHandsFullAServiceClickOrdersNothingAndSaysWhy) {
    CoffeeGuest();
    cHero& h = level->heroine;
    h.leftHand.thing = h.rightHand.thing = &level->news.inHand;
    ClickCentre(level->coffee);
    EXPECT_EQ(Count(kCmdTakeItem, &level->coffee), 0);
    EXPECT_EQ(LastEvent(), "order denied: hands full");
}

TEST_F(Orders, TheMaidAndTheDoormanTakeOrdersOnlyWhenSelected) {
    struct Case {
        const char* what;
        bool maid, doorman;
        bool maidCleans, doormanRepairs;
    };
    const Case cases[] = {
        {"nobody selected", false, false, false, false},
        {"the maid", true, false, true, false},
        {"the doorman", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1);
        ReachDay();
        cRoom& room = level->rooms[1];
        room.clean = 0;
        room.occupant = nullptr;
        cObject& broken = level->coffee;
        level->breakCandidate = &broken;
        broken.working = 0;
        // A click that orders nothing also ends the staff's selection: select again.
        Select(c.maid, c.doorman);
        ClickCentre(room);
        Select(c.maid, c.doorman);
        ClickCentre(broken);
        EXPECT_EQ(level->maid.Queue().Has(kCmdUseObject, &room, 10), c.maidCleans);
        EXPECT_EQ(level->doorman.Queue().Has(kCmdRepair, &broken), c.doormanRepairs);
        EXPECT_EQ(room.pulse, c.maid ? 0 : 500);
        TearDown();
    }
}

// Once the desk guest has its key it cheers a moment before walking to its room. A desk
// click then has no key to fetch: it is refused aloud (it used to be dropped without a
// sound, and a player took it for an order), and the next guest's key is fetched by a
// click once that guest stands at the desk.
TEST_F(Orders, ADeskClickWhileTheServedGuestCheersIsRefusedAloud) {
    cHero& first = GuestAtDesk();
    level->visitTimer = level->balance.visitDelay; // the next guest comes in now
    cHero* next = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        next = level->reception.arrivingGuest;
        return next && next->wished == &level->reception;
    }));
    ClickCentre(level->reception);
    ASSERT_TRUE(StepUntil([] { return CursorIsKey(); }));
    ClickLegs(first);
    ASSERT_TRUE(StepUntil([&] {
        return first.CurrentAnim && strcmp(first.CurrentAnim->name.data(), "joyStand") == 0;
    }));
    const size_t before = Events().size();
    ClickCentre(level->reception);
    ASSERT_EQ(Events().size(), before + 1);
    EXPECT_EQ(LastEvent(), "order denied: not wanted");
    EXPECT_FALSE(level->heroine.Queue().Has(kCmdUseObject, &level->reception, 0));

    ASSERT_TRUE(StepUntil([&] { return level->reception.deskGuest == next && !next->moving; }));
    ClickCentre(level->reception);
    EXPECT_EQ(LastEvent(), "order accepted");
    EXPECT_TRUE(level->heroine.Queue().Has(kCmdUseObject, &level->reception, 0));
}

TEST_F(Orders, ARightClickCancelsTheHeroinesPlansButNotAWalkToAFacingPoint) {
    struct Case {
        bool facing;
        int left;
    };
    for (const Case c : {Case{false, 1}, Case{true, 3}}) {
        SCOPED_TRACE(c.facing);
        Start(1);
        ReachDay();
        cHero& h = level->heroine;
        if (c.facing)
            h.GoToFacing(h.x + 100, h.y);
        else
            h.GoTo(h.x + 100, h.y);
        h.GoTo(h.x - 100, h.y);
        h.GoTo(h.x, h.y);
        ASSERT_EQ(h.Queue().Count(), 3);
        Click(5, 5, kRightButton);
        EXPECT_EQ(h.Queue().Count(), c.left);
        TearDown();
    }
}

class Tips : public LevelTest {
protected:
    void StartWithTips(int day, const char* tips, const std::string& extra = "") {
        Start(1, day, extra);
        SetProgressText(Progress().tips, tips);
        LoadTips();
    }
};

TEST_F(Tips, TheFirstGuestsTipHoldsTheDayUntilItsTargetIsClicked) {
    StartWithTips(1, "1111111111");
    ReachDay();
    ASSERT_TRUE(StepUntil([] { return TipIsOpen(); }));
    EXPECT_EQ(TipWindow().number, 1);
    EXPECT_EQ(Progress().tips[1], '0'); // shown once only
    const cHero& guest = level->guests[0];
    const int32_t clock = level->dayClock;
    const float x = guest.x;
    Steps(200);
    EXPECT_EQ(level->dayClock, clock);
    EXPECT_EQ(guest.x, x);
    // In the dark: swallowed, nothing ordered, the tip stays; the click is answered with
    // what the tip waits for and the target flashes.
    const cTipWindow& tip = TipWindow();
    Click(tip.hole[0] - 30, tip.hole[3] + 30);
    EXPECT_TRUE(TipIsOpen());
    EXPECT_EQ(level->heroine.Queue().Count(), 0);
    EXPECT_EQ(LastEvent(), "tip 1 waits for its target");
    EXPECT_EQ(level->refusal.text, RefusalText(kRefuseTipWaits));
    EXPECT_GT(tip.nudge, 0);
    // On the target: the tip closes and the click fetches the key.
    ClickCentre(level->reception);
    EXPECT_FALSE(TipIsOpen());
    EXPECT_TRUE(level->heroine.Queue().Has(kCmdUseObject, &level->reception, 0));
    Steps(1);
    EXPECT_EQ(level->dayClock, clock + kStep);
}

// A player who does not want to do what the tip shows closes it with a click on its card:
// nothing is ordered and the day goes on.
TEST_F(Tips, AClickOnTheTipsCardPutsItAwayAndTheDayGoesOn) {
    StartWithTips(1, "1111111111");
    ReachDay();
    ASSERT_TRUE(StepUntil([] { return TipIsOpen(); }));
    const cTipWindow& tip = TipWindow();
    const int32_t clock = level->dayClock;
    Click(tip.frame[0] + tip.frame[2] / 2, tip.frame[1] + 20);
    EXPECT_FALSE(TipIsOpen());
    EXPECT_EQ(level->heroine.Queue().Count(), 0);
    Steps(1);
    EXPECT_EQ(level->dayClock, clock + kStep);
}

TEST_F(Tips, TheTreeTipsFollowOneAnother) {
    struct Case {
        const char* tips;
        bool maid;
        int32_t dayClock;
        int opens; // 0: none
    };
    const Case cases[] = {
        {"1111111111", false, 15000, 0}, // not yet a quarter of a minute into the day
        {"1111111111", false, 15025, 7},
        {"1111111011", false, 20000, 0}, // 7 shown: 8 waits for the maid
        {"1111111011", true, 20000, 8},
        {"1111111001", true, 20000, 9},
        {"1111111000", true, 20000, 0},
        {"0111111111", true, 20000, 0}, // every tip off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tips << (c.maid ? " maid" : ""));
        StartWithTips(2, c.tips, "tree_left;tree_right");
        ReachDay();
        Select(c.maid, false);
        level->dayClock = c.dayClock;
        Steps(1);
        EXPECT_EQ(TipIsOpen() ? TipWindow().number : 0, c.opens);
        TearDown();
    }
}

TEST_F(Tips, EachFirstDayTipOpensOnItsConditionAndPointsAtItsThing) {
    using Stage = void (*)(cLevel&, cHero & guest);
    struct Case {
        const char* what;
        const char* tips; // only the tip under test is still to show
        Stage stage;
        int opens; // 0: none
    };
    const Case cases[] = {
        {"a coffee wanted", "1001000000", [](cLevel& l, cHero&) { l.coffee.pending = 1; }, 3},
        {"the cup to take for the guest", "1000100000",
         [](cLevel& l, cHero& g) {
             g.wished = &l.coffee;
             l.heroine.GoTo(static_cast<int>(l.heroine.x) + 50, static_cast<int>(l.heroine.y));
             sCommand take;
             take.kind = kCmdTakeItem;
             take.object = &l.coffee;
             l.heroine.Append(take);
         },
         4},
        {"a room to tidy", "1000010000", [](cLevel& l, cHero&) { l.vacuum.pending = 1; }, 5},
        {"the maid listening", "1000001000",
         [](cLevel& l, cHero& g) {
             l.vacuum.pending = 1;
             g.wished = &l.vacuum;
             l.iface->maidSelected = 1;
         },
         6},
        {"the maid not selected", "1000001000",
         [](cLevel& l, cHero& g) {
             l.vacuum.pending = 1;
             g.wished = &l.vacuum;
         },
         0},
        {"the heroine holds a key", "1001111000",
         [](cLevel& l, cHero&) {
             l.coffee.pending = l.vacuum.pending = 1;
             GetCursor()->kind = kCursorKey;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWithTips(1, c.tips);
        ReachDay();
        Steps(1);
        cLevel& l = *level;
        cHero& guest = l.guests[0];
        guest.ClearQueue();
        c.stage(l, guest);
        Steps(1);
        ASSERT_EQ(TipIsOpen() ? TipWindow().number : 0, c.opens);
        const cTipWindow& tip = TipWindow();
        int x = 0, y = 0, w = 0, h = 0;
        if (c.opens == 3) {
            EXPECT_EQ(tip.x1, l.coffee.sprite.x);
            EXPECT_EQ(tip.y2, l.coffee.sprite.y + l.coffee.Height());
            EXPECT_EQ(tip.side, -1);
        } else if (c.opens == 4 || c.opens == 6) { // the guest's standing frame
            EXPECT_EQ(tip.y2, static_cast<int>(guest.y));
            EXPECT_LT(tip.x1, static_cast<int>(guest.x));
            EXPECT_GT(tip.x2, static_cast<int>(guest.x));
        } else if (c.opens == 5) {
            ASSERT_TRUE(l.iface->IconFrame(kIconWaterClean, x, y, w, h));
            EXPECT_EQ(tip.x1, x);
            EXPECT_EQ(tip.y2, y + h);
            EXPECT_EQ(tip.side, 1);
        }
        TearDown();
    }
}

} // namespace
