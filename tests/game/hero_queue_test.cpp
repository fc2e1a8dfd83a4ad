// The command queue: what each operation queues, its limit, and the operations
// that end, cancel or interrupt commands.
#include <functional>

#include "hero_fixture.h"

namespace {

using Kinds = std::vector<int32_t>;

// Puts the hero at (100, 100) with a client and two recording objects. seat gets both access
// points, while desk keeps its defaults, which the tests treat as (-1, -1).
class HeroQueueTest : public HeroTest {
public:
    cHero hero, client;
    TestObject seat, desk;

    void SetUp() override {
        HeroTest::SetUp();
        Place(hero, 100, 100);
        // GoTo and hand-over walks head for 300, 200. SendAway walks to the additional point 310,
        // 220 before checking out.
        seat.accessX = 300;
        seat.accessY = 200;
        seat.additionalAccessX = 310;
        seat.additionalAccessY = 220;
    }
    // Fills the queue with waits up to count commands.
    static void FillTo(cHero& h, int count) {
        sCommand wait;
        wait.kind = kCmdWait;
        // Waits are appended straight to the queue, so only kCmdWait entries sit ahead of the
        // request under test.
        while (h.Queue().Count() < count)
            h.Append(wait);
    }
};

TEST_F(HeroQueueTest, GoToTheLastTargetQueuesNothing) {
    hero.GoTo(200, 100);
    hero.GoTo(200, 100);
    hero.GoToFacing(200, 100);
    // The second GoTo and the GoToFacing both aim at lastTarget, so only the first walk is queued.
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoTo}));
    EXPECT_EQ(hero.lastTarget, (sPoint16{200, 100}));
}

TEST_F(HeroQueueTest, EachOperationHasItsOwnLimit) {
    struct Case {
        const char* what;
        int lastAccepted; // the highest count at which the request is still taken
        std::function<void(HeroQueueTest&)> request;
    };
    // Each request is tried at its last accepted count and one above. GoTo, GoToFacing and
    // SendAway stop at 96, three counts before the single-step operations, and every case must
    // still fit kCommandCapacity.
    const Case cases[] = {
        {"GoTo", 96, [](HeroQueueTest& t) { t.hero.GoTo(500, 500); }},
        {"GoToFacing", 96, [](HeroQueueTest& t) { t.hero.GoToFacing(500, 500); }},
        {"PushPassage", 99,
         [](HeroQueueTest& t) {
             // A passage starting at the hero's own position with zero legs; only whether it is
             // queued matters.
             t.hero.PushPassage({100, 100}, {0, 0}, {0, 0}, {0, 0});
         }},
        {"Give", 99,
         [](HeroQueueTest& t) {
             t.client.place = &t.seat;
             // With lastTarget already at the seat's access point the walk is skipped, so Give
             // adds just the hand-over. QueueUse is set up the same way.
             t.hero.lastTarget = {300, 200};
             t.hero.Give(t.client);
         }},
        {"GiveKey", 99, [](HeroQueueTest& t) { t.hero.GiveKey(t.client, t.desk); }},
        {"QueueUse", 99,
         [](HeroQueueTest& t) {
             t.hero.lastTarget = {300, 200};
             t.hero.QueueUse(t.seat);
         }},
        {"QueueVisit", 99, [](HeroQueueTest& t) { t.hero.QueueVisit(t.seat); }},
        {"SendAway", 96, [](HeroQueueTest& t) { t.hero.SendAway(nullptr); }},
    };
    for (const Case& c : cases)
        for (int count : {c.lastAccepted, c.lastAccepted + 1}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(count));
            // A default hero is placed again for each attempt, so every attempt starts from an
            // empty queue at 100, 100.
            hero = cHero{};
            Place(hero, 100, 100);
            FillTo(hero, count);
            c.request(*this);
            // Taking the request must raise Count; refusing it must leave Count exactly as filled.
            if (count == c.lastAccepted)
                EXPECT_GT(hero.Queue().Count(), count);
            else
                EXPECT_EQ(hero.Queue().Count(), count);
            EXPECT_LE(hero.Queue().Count(), kCommandCapacity);
        }
}

TEST_F(HeroQueueTest, ObjectCommandsWalkToTheAccessPointsFirst) {
    client.place = &seat;
    hero.Give(client);
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoTo, kCmdHandOver}));
    // The walk's target comes from client.place (the seat's access point), and the hand-over names
    // the client through other.
    EXPECT_EQ(hero.Queue()[0].points[0], (sPoint16{300, 200}));
    EXPECT_EQ(hero.Queue()[1].other, &client);

    hero.QueueUse(desk); // desk access point (-1, -1): still walked to, and fails there
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoTo, kCmdHandOver, kCmdGoToFacing, kCmdUseObject}));
    EXPECT_EQ(hero.Queue()[3].object, &desk);

    cHero guest;
    guest.GiveKey(client, desk); // client with a place: walk there first
    EXPECT_EQ(KindsOf(guest), (Kinds{kCmdGoTo, kCmdHandKey}));
    client.place = nullptr;
    cHero other;
    other.GiveKey(client, desk);
    // Without a place there is no walk, and the key command still carries the desk as its object.
    EXPECT_EQ(KindsOf(other), (Kinds{kCmdHandKey}));
    EXPECT_EQ(other.Queue()[0].object, &desk);
}

TEST_F(HeroQueueTest, GiveToAClientWithoutAPlaceQueuesNothingAndSaysSo) {
    std::strcpy(client.name.data(), "biker");
    hero.Give(client);
    EXPECT_EQ(hero.Queue().Count(), 0);
    // The refusal is reported in the log under the client's name.
    EXPECT_NE(Log().find("biker"), std::string::npos);
}

TEST_F(HeroQueueTest, SendAwayChecksOutThenWalksOutByEpisode) {
    struct Case {
        int episode;
        std::vector<sPoint16> walks; // after the check-out walk
    };
    const Case cases[] = {{1, {{900, 580}, {1020, 580}}},
                          {2, {{900, 440}, {1020, 440}}},
                          {3, {{900, 510}, {1020, 510}}},
                          {4, {{1200, 400}, {1410, 400}}},
                          {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.episode);
        ActorContext().episode = c.episode;
        cHero guest;
        Place(guest, 100, 100);
        // Each episode queues a walk to the seat's additional access point, a use with phase 10,
        // the episode's exit walks and a final leave. Episode 5 has no exit walks, giving 3
        // commands; episode 4 gives 5.
        guest.SendAway(&seat);
        ASSERT_EQ(guest.Queue().Count(), 3 + c.walks.size());
        EXPECT_EQ(guest.Queue()[0].kind, kCmdGoTo);
        EXPECT_EQ(guest.Queue()[0].points[0], (sPoint16{310, 220}));
        EXPECT_EQ(guest.Queue()[1].kind, kCmdUseObject);
        EXPECT_EQ(guest.Queue()[1].phase, 10u);
        for (std::size_t i = 0; i < c.walks.size(); ++i) {
            EXPECT_EQ(guest.Queue()[2 + i].kind, kCmdGoToFacing);
            EXPECT_EQ(guest.Queue()[2 + i].points[0], c.walks[i]);
        }
        EXPECT_EQ(guest.Queue()[guest.Queue().Count() - 1].kind, kCmdLeave);
    }
}

TEST_F(HeroQueueTest, InsertWaitSnapsStopsAndNeverWritesPastTheQueue) {
    hero.x = 104.9f;
    hero.y = 95.0f; // halves round away from zero
    hero.moving = 1;
    hero.pointCount = 3;
    hero.GoTo(400, 100);
    // InsertStandWait puts the wait ahead of the queued GoTo and halts the walk in progress.
    hero.InsertStandWait(300);
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdWait, kCmdGoTo}));
    EXPECT_EQ(hero.Queue()[0].param, 300u);
    // 104.9 rounds to the nearest ten, 100, and 95.0 lies halfway and rounds up to 100.
    EXPECT_EQ(hero.x, 100.0f);
    EXPECT_EQ(hero.y, 100.0f);
    EXPECT_EQ(hero.pointCount, 0);
    EXPECT_EQ(hero.moving, 0);
    EXPECT_EQ(hero.direction, kDirStand);

    // One wait below capacity plus a leave fills the queue. InsertWait at the front must then push
    // the leave off the end instead of writing past the array.
    FillTo(hero, kCommandCapacity - 1);
    sCommand leave;
    leave.kind = kCmdLeave;
    hero.Append(leave);
    hero.InsertWait(50);
    EXPECT_EQ(hero.Queue().Count(), kCommandCapacity);
    EXPECT_EQ(hero.Queue()[1].kind, kCmdWait);                    // the old first is second now
    EXPECT_EQ(hero.Queue()[kCommandCapacity - 1].kind, kCmdWait); // the last one dropped
}

TEST_F(HeroQueueTest, WaitsEndByTheCommandClock) {
    sCommand wait;
    wait.kind = kCmdWait;
    wait.param = 50;
    sCommand after = wait;
    after.kind = kCmdWaitAfter;
    hero.Append(wait);
    hero.Append(after);
    // One 25 ms step brings the clock to 25, short of the 50 wait.
    EXPECT_EQ(RunQueue(hero, 1), -1);
    hero.Update(25); // the clock reaches 50: Wait ends
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdWaitAfter}));
    // The pop set the clock to 0, so these two steps reach exactly 50, which does not end
    // WaitAfter. The fourth step reaches 75 and ends it.
    hero.Update(25);
    hero.Update(25); // 50 is not past 50
    EXPECT_EQ(hero.Queue().Count(), 1);
    hero.Update(25);
    EXPECT_EQ(hero.Queue().Count(), 0);
}

TEST_F(HeroQueueTest, PopCommandShiftsAndFreesTheRecordAfterTheLast) {
    hero.GoTo(200, 100);
    hero.QueueVisit(seat);
    hero.commandClock = 500;
    hero.PopCommand();
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdVisit}));
    // The slot vacated by the shift is checked as well: it must read kCmdFree, and popping also
    // sets commandClock to 0.
    EXPECT_EQ(hero.Queue()[1].kind, kCmdFree);
    EXPECT_EQ(hero.commandClock, 0);
    hero.PopCommand();
    hero.PopCommand(); // not below 0
    EXPECT_EQ(hero.Queue().Count(), 0);
    EXPECT_EQ(hero.Queue()[0].kind, kCmdFree);
}

TEST_F(HeroQueueTest, CancelPlansKeepsTheCurrentCommandAndRestoresThePlans) {
    hero.GoToFacing(300, 100);
    hero.QueueUse(seat);
    seat.pending = -1; // the heroine already holds this object's thing
    hero.rightHand.thing = &seat.inHand;
    hero.plannedLeft.thing = &desk.inHand;
    // Everything behind the current command is dropped, and the current facing walk stays as a
    // plain GoTo. The right hand is emptied because it holds the seat's thing, and the planned
    // hands are cleared whichever object they belong to.
    hero.CancelPlans(&seat);
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoTo})); // a facing walk becomes a plain one
    EXPECT_EQ(hero.lastTarget, (sPoint16{300, 100}));
    EXPECT_EQ(hero.rightHand.thing, nullptr);
    EXPECT_EQ(seat.pending, 0);
    EXPECT_EQ(hero.plannedLeft.thing, nullptr);
    EXPECT_EQ(hero.plannedRight.isLeft, 0);

    hero.PopCommand();
    hero.x = 123.7f;
    hero.CancelPlans(nullptr); // an empty queue stays empty
    EXPECT_EQ(hero.Queue().Count(), 0);
    // With an empty queue lastTarget is taken from the position, truncated: x 123.7 gives 123 and
    // y stays 100.
    EXPECT_EQ(hero.lastTarget, (sPoint16{123, 100}));
}

TEST_F(HeroQueueTest, StopWalkEndsTheWalkUnlessAnObjectCommandFollowsAlone) {
    hero.GoTo(300, 100);
    hero.QueueVisit(seat);
    hero.StopWalk(); // two commands, the second not a GoTo: nothing
    EXPECT_EQ(hero.Queue().Count(), 2);

    hero.PopCommand();
    hero.PopCommand();
    hero.GoTo(400, 100);
    hero.GoTo(500, 100);
    // 147 rounds to the nearest ten, 150. The second GoTo is dropped and only the current one
    // remains.
    hero.x = 147.0f;
    hero.StopWalk();
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdGoTo}));
    EXPECT_EQ(hero.x, 150.0f);
}

TEST_F(HeroQueueTest, ObjectCommandsDispatchToTheirObjectAndLeaveEndsTheQueue) {
    std::strcpy(client.name.data(), "Katrine");
    client.wished = &seat;
    const struct {
        int32_t kind;
        bool withObject;
        const char* call;
    } cases[] = {{kCmdTakeItem, true, "take"},
                 {kCmdUseObject, true, "use 0"},
                 {kCmdVisit, true, "visit"},
                 {kCmdRepair, true, "repair"},
                 {kCmdHandKey, true, "key to Katrine"},
                 {kCmdHandOver, false, "hand over to Katrine"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        seat.calls.clear();
        // Set again on every round because TestObject's HandOver clears it.
        client.wished = &seat;
        sCommand command;
        command.kind = c.kind;
        // The hand-over carries no object. It still reaches seat, through the client's wished
        // pointer.
        command.object = c.withObject ? &seat : nullptr;
        command.other = &client;
        hero.Append(command);
        // One Update dispatches, and TestObject's Done pops, so the queue is empty straight after.
        hero.Update(25);
        EXPECT_EQ(seat.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(hero.Queue().Count(), 0);
    }
    // Without their object (or a client that wishes for nothing) they just end.
    sCommand orphan;
    orphan.kind = kCmdUseObject;
    hero.Append(orphan);
    orphan.kind = kCmdHandOver;
    orphan.other = &client;
    client.wished = nullptr;
    hero.Append(orphan);
    // A kind value matching none of the commands above also ends without any call.
    orphan.kind = 42;
    hero.Append(orphan);
    hero.Update(25);
    hero.Update(25);
    hero.Update(25);
    EXPECT_EQ(hero.Queue().Count(), 0);

    // A leave ahead of a GoTo clears the whole queue in one Update and sets present to 0.
    hero.present = 1;
    sCommand leave;
    leave.kind = kCmdLeave;
    hero.Append(leave);
    hero.GoTo(700, 700);
    hero.Update(25);
    EXPECT_EQ(hero.Queue().Count(), 0);
    EXPECT_EQ(hero.present, 0);
}

// The queries the orders, the marks and the bot ask of a queue: a wait in progress,
// then a pick-up at the seat, a hand-over to the client and a second pick-up.
TEST_F(HeroQueueTest, QueriesSeeTheWholeQueueOrOnlyWhatIsBehindTheFirst) {
    sCommand c;
    c.kind = kCmdTakeItem;
    c.object = &seat;
    c.phase = 3;
    hero.Append(c);
    EXPECT_TRUE(hero.Queue().Has(kCmdTakeItem, &seat));
    EXPECT_FALSE(hero.Queue().HasBehind(kCmdTakeItem, &seat)); // it is the first
    hero.InsertWait(100);
    // HasBehind skips the first command. After InsertWait the pick-up is second, and its phase
    // must match: 3 does, 4 does not.
    EXPECT_TRUE(hero.Queue().HasBehind(kCmdTakeItem, &seat, 3));
    EXPECT_FALSE(hero.Queue().Has(kCmdTakeItem, &seat, 4));
    EXPECT_FALSE(hero.Queue().Has(kCmdTakeItem, &desk));
    hero.Give(client); // the client has no place: nothing queued
    EXPECT_FALSE(hero.Queue().HandsOverTo(client));
    client.place = &desk;
    hero.Give(client);
    hero.Append(c);
    EXPECT_TRUE(hero.Queue().HandsOverTo(client));
    // The queue is now wait, take, walk, hand-over, take, so both pick-ups at the seat are
    // counted.
    EXPECT_EQ(hero.Queue().CountOf(kCmdTakeItem, &seat), 2);
    EXPECT_EQ(hero.Queue().Last()->kind, kCmdTakeItem);
    // KindAmongFirst looks at the first n commands. The hand-over is fourth, so n = 2 misses it,
    // while n = 1000 reaching past Count still finds it.
    EXPECT_TRUE(hero.Queue().KindAmongFirst(kCmdWait, 1));
    EXPECT_FALSE(hero.Queue().KindAmongFirst(kCmdHandOver, 2));
    EXPECT_TRUE(hero.Queue().KindAmongFirst(kCmdHandOver, 1000));
    hero.ClearQueue();
    // After ClearQueue, Last gives nullptr rather than a record.
    EXPECT_EQ(hero.Queue().Last(), nullptr);
    EXPECT_FALSE(hero.Queue().HasKind(kCmdTakeItem));
}

// A pick-up where the heroine stands: the walk queued before it turns free and
// ends at once, so the marks tell it from a pick-up she walks to.
TEST_F(HeroQueueTest, SkippingTheCommandBeforeTheLastFreesOnlyIt) {
    hero.SkipCommandBeforeLast(); // nothing with an empty queue
    hero.GoTo(300, 100);
    hero.SkipCommandBeforeLast(); // nor with one command
    hero.QueueVisit(seat);
    // With two commands, only the one before the last, the GoTo, becomes kCmdFree; the Visit
    // stays.
    hero.SkipCommandBeforeLast();
    EXPECT_EQ(KindsOf(hero), (Kinds{kCmdFree, kCmdVisit}));
}

} // namespace
