// Scenes in the generated first hotel, driven only through the characters'
// command queues the way the level's orders fill them: a guest checks in,
// wants a coffee in its room, is served, checks out and pays, and the heroine
// collects the money; then the coffee machine breaks and the doorman repairs
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/actors/walk_grid.h"
#include "game/kit/cursor.h"
#include "game/objects/coffee.h"
#include "game/objects/object_sounds.h"
#include "game/objects/reception.h"
#include "game/objects/room.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "pack_folder.h"

namespace {

constexpr int kEpisode = 1;
constexpr int kStep = 25;
constexpr int kEntranceX = 1020, kEntranceY = 580;

std::vector<std::string> gSounds;

class HotelScene : public ::testing::Test {
protected:
    PackFolder pack;
    cHero heroine, doorman, guest;
    cObject floor;
    cReception reception;
    cCoffee coffee;
    cRoom room;

    void SetUp() override {
        ResetProgress();
        ResetActorContext();
        SetProgressText(Progress().objects, "floor;reception;coffee;room_1");
        Progress().tipStep = 0.25f;
        Progress().missedTaskPenalty = -0.08f;
        Progress().broke_interval = 20000;
        Progress().repairTime = 3000;
        SetWalkGridExtent(103, 77);
        gSounds.clear();
        SetObjectSoundListener([](const char* name, int) { gSounds.emplace_back(name); });
        CreateCursor();

        LoadLook("mirra1", heroine);
        LoadLook("doorman", doorman);
        AddAnim(doorman, "repair");
        LoadLook("biker", guest);
        for (const char* anim : {"joyStand", "angStand", "coffee"})
            AddAnim(guest, anim);
        ActorContext().episode = kEpisode;
        ActorContext().heroine = &heroine;

        ASSERT_EQ(floor.Load(kEpisode, "floor", true, nullptr), 0);
        ASSERT_EQ(reception.Load(kEpisode, "reception", true, &heroine), 0);
        ASSERT_EQ(coffee.Load(kEpisode, "coffee", true, &heroine), 0);
        ASSERT_EQ(room.Load(kEpisode, "room_1", true, &heroine), 0);
        room.sprite.clock = room.DoorCycle() - 1; // closed
        Stand(heroine, reception.accessX, reception.accessY);
        Stand(doorman, kEntranceX, kEntranceY);
    }
    void TearDown() override {
        SetObjectSoundListener(nullptr);
        DestroyCursor();
        ResetActorContext();
        ResetWalkGrid();
        ResetProgress();
    }

    static void Stand(cHero& h, int x, int y) {
        h.x = static_cast<float>(x);
        h.y = static_cast<float>(y);
        h.lastTarget = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        h.present = 1;
        h.alpha = 255;
    }
    void Step() {
        for (cHero* h : {&heroine, &doorman, &guest})
            h->Update(kStep);
        for (cObject* o : std::initializer_list<cObject*>{&reception, &coffee, &room})
            o->Update(kStep);
    }
    // Steps until the condition holds; false when it did not within the limit.
    template <typename Done> bool RunUntil(Done done, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static int Count(const char* sound) {
        int n = 0;
        for (const std::string& s : gSounds)
            n += s == sound;
        return n;
    }
    // The player's order "take the thing and bring it to the guest".
    void BringTo(cHero& client, cObject& object) {
        heroine.GoTo(object.accessX, object.accessY);
        sCommand take;
        take.kind = kCmdTakeItem;
        take.object = &object;
        heroine.Append(take);
        heroine.Give(client);
    }
};

TEST_F(HotelScene, AGuestChecksInIsServedCoffeeChecksOutAndPays) {
    // The guest comes in and queues for the desk; its room is chosen.
    Stand(guest, kEntranceX, kEntranceY);
    guest.patienceExtra = 46000;
    guest.target = &room;
    guest.QueueVisit(reception);
    reception.arrivingGuest = &guest;
    ASSERT_TRUE(RunUntil([&] {
        return reception.deskGuest == &guest && guest.Current().kind == kCmdVisit &&
               guest.x == reception.additionalAccessX && guest.y == reception.additionalAccessY;
    }));
    EXPECT_EQ(reception.arrivingGuest, nullptr);
    EXPECT_EQ(reception.pending, 1);
    ASSERT_TRUE(RunUntil([&] { return Count("hello_male") > 0; }, 10));

    // The heroine fetches the key and hands it over.
    heroine.QueueUse(reception);
    ASSERT_TRUE(RunUntil([&] { return heroine.Queue().Count() == 0; }));
    EXPECT_EQ(GetCursor()->kind, kCursorKey);
    EXPECT_EQ(room.doorOpen, 1);
    EXPECT_EQ(reception.pending, 0);
    heroine.GiveKey(guest, reception);
    ASSERT_TRUE(RunUntil([&] { return heroine.Queue().Count() == 0; }));
    EXPECT_EQ(room.occupant, &guest);
    EXPECT_EQ(GetCursor()->kind, kCursorArrow);

    // It cheers, walks to its room and goes in.
    ASSERT_TRUE(RunUntil([&] { return guest.inRoom && guest.Queue().Count() == 0; }));
    EXPECT_EQ(Count("key_set"), 1);
    EXPECT_EQ(reception.outcomeMoney, 0);
    EXPECT_EQ(reception.outcomeClient, &guest);
    EXPECT_FLOAT_EQ(reception.outcomePopularity, 0.25f); // checked in quickly
    EXPECT_EQ(reception.deskGuest, nullptr);
    EXPECT_EQ(room.doorOpen, 0);
    EXPECT_EQ(guest.present, 0);

    // In its room it wants a coffee; the heroine brings one.
    guest.QueueVisit(coffee);
    Step();
    EXPECT_EQ(coffee.pending, 1);
    EXPECT_EQ(guest.wished, &coffee);
    BringTo(guest, coffee);
    ASSERT_TRUE(RunUntil([&] { return heroine.Queue().Count() == 0; }));
    EXPECT_EQ(heroine.leftHand.thing, nullptr);
    EXPECT_EQ(coffee.pending, 0);
    ASSERT_TRUE(RunUntil([&] { return guest.Queue().Count() == 0; }));
    EXPECT_EQ(coffee.outcomeMoney, 12);
    EXPECT_EQ(coffee.outcomeClient, &guest);
    EXPECT_FLOAT_EQ(coffee.outcomePopularity, 0.25f);
    EXPECT_EQ(Count("take_coffee"), 1);
    EXPECT_EQ(Count("service_accepted"), 1);

    // It checks out: out of the room, pays at the desk and leaves the hotel.
    room.occupant = nullptr;
    room.clean = 0;
    guest.QueueUse(room);
    guest.SendAway(&reception);
    ASSERT_TRUE(RunUntil([&] { return guest.Queue().Count() == 0; }));
    EXPECT_EQ(Count("checkout"), 1);
    EXPECT_EQ(reception.pile.amount, 20);
    EXPECT_EQ(guest.inRoom, 0);
    EXPECT_EQ(guest.present, 0); // faded out at the exit

    // The heroine collects the money.
    heroine.GoTo(reception.accessX, reception.accessY);
    sCommand collect;
    collect.kind = kCmdUseObject;
    collect.object = &reception;
    collect.phase = kCollectMoneyPhase;
    heroine.Append(collect);
    ASSERT_TRUE(RunUntil([&] { return heroine.Queue().Count() == 0; }));
    EXPECT_EQ(reception.outcomeMoney, 20);
    EXPECT_EQ(reception.pile.amount, 0);
    EXPECT_EQ(reception.pending, 0);
    EXPECT_EQ(coffee.pending, 0);
}

TEST_F(HotelScene, TheDoormanRepairsABrokenCoffeeMachine) {
    coffee.working = 0;
    for (int i = 0; i < 200; ++i)
        Step();
    EXPECT_EQ(coffee.breakProgress, 5000);
    doorman.GoTo(coffee.repairX, coffee.repairY);
    sCommand repair;
    repair.kind = kCmdRepair;
    repair.object = &coffee;
    doorman.Append(repair);
    ASSERT_TRUE(RunUntil([&] { return coffee.working != 0; }));
    EXPECT_EQ(doorman.x, coffee.repairX);
    EXPECT_EQ(doorman.y, coffee.repairY);
    ASSERT_TRUE(RunUntil([&] { return doorman.Queue().Count() == 0; }));
    EXPECT_EQ(Count("action_repair"), 1);

    // Working again: the heroine can take a cup.
    coffee.pending = 1;
    heroine.GoTo(coffee.accessX, coffee.accessY);
    sCommand take;
    take.kind = kCmdTakeItem;
    take.object = &coffee;
    heroine.Append(take);
    ASSERT_TRUE(RunUntil([&] { return heroine.Queue().Count() == 0; }));
    EXPECT_EQ(heroine.leftHand.thing, &coffee.inHand);
}

} // namespace
