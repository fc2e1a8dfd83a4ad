// Guest rooms: the door and its sounds, a guest going in, the signs and the
// maid's cleaning and in-room services.
#include <gtest/gtest.h>

#include "game/objects/room.h"
#include "object_fixture.h"

namespace {

// Packs an 8-bit grey into 5-6-5 as the door frames come out: grey(10) is 1 << 11 | 2 << 5 | 1,
// that is 0x0841.
constexpr uint16_t grey(int v) {
    return static_cast<uint16_t>((v >> 3) << 11 | (v >> 2) << 5 | (v >> 3));
}

class RoomTest : public ObjectTest {
protected:
    cRoom room;
    // A plain object with returning type pillow; it is the guest's in-room wish, which the maid
    // answers with her pillow animation.
    cObject pillow;
    cHero guest;
    cHero maid;

    void SetUp() override {
        ObjectTest::SetUp();
        // Four 20 by 40 frames stacked: frame 0, grey 10, is the open door and frame 3, grey 40,
        // the closed one.
        folder.Write("data/img/door.tga", FramesTga(20, 40, 4)); // open .. closed
        // The door is drawn at (20, 20) and the window light at (200, 200); the sign test finds
        // the do-not-disturb sign at (23, 23).
        WriteData("[room_1]\nsprite=door\nlight=window\ndnd=sign\ntask_x=100\ntask_y=0\n"
                  "[pillow]\nReturningType=pillow\n",
                  "[door]\nname=data/img/door.tga\nx=20\ny=20\nlenght=4\ntime=400\n"
                  "[window]\nname=data/img/white.tga\nx=200\ny=200\n"
                  "[sign]\nname=data/img/grey.tga\nx=2\ny=2\n"
                  "[wishes_task_clean]\nname=data/img/blue.tga\n");
        Own("room_1;pillow");
        ASSERT_EQ(room.Load(1, "room_1", true, nullptr), 0);
        ASSERT_EQ(pillow.Load(1, "pillow", true, nullptr), 0);
        // Four frames over a 400 ms cycle put clock 399 on frame 3, the closed door.
        room.sprite.clock = 399; // rooms start closed
        Progress().cleanTime = 1000;
        // 250 ms cycles let the maid's work end within the tests' 100 updates of 25 ms, 2500 ms.
        for (const char* anim : {"CleanRoom", "cloth", "pillow"})
            GiveAnim(maid, anim, 250);
    }
    // The door's colour: frame f is grey 10 f + 10.
    uint16_t DoorColor() {
        // Cleared first so pixels of an earlier draw cannot pass for the door's colour at (25,
        // 30).
        Clear();
        room.Draw();
        return Pixel(25, 30);
    }
};

TEST_F(RoomTest, TheDoorSoundsOncePerMovementOnTheStepAfterItStarts) {
    // Opening runs 20 steps of 25 ms; door_open is expected on step 2 only, and the door ends on
    // clock 0, frame 0.
    room.doorOpen = 1;
    std::vector<int> openAt;
    for (int step = 1; step <= 20; ++step) {
        const int before = Count("door_open");
        room.Update(25);
        if (Count("door_open") > before) openAt.push_back(step);
    }
    EXPECT_EQ(openAt, std::vector<int>{2});
    EXPECT_EQ(room.sprite.clock, 0);
    EXPECT_EQ(DoorColor(), grey(10)); // open
    EXPECT_NE(Pixel(210, 210), 0);    // the window is lit

    room.doorOpen = 0;
    std::vector<int> closeAt;
    for (int step = 1; step <= 20; ++step) {
        const int before = Count("door_close");
        room.Update(25);
        if (Count("door_close") > before) closeAt.push_back(step);
    }
    EXPECT_EQ(closeAt, std::vector<int>{2});
    EXPECT_EQ(room.sprite.clock, 399);
    EXPECT_EQ(DoorColor(), grey(40)); // closed
    EXPECT_EQ(Pixel(210, 210), 0);
}

TEST_F(RoomTest, TheOccupantGoesInAndTheSignHangsOnTheClosedDoor) {
    // A rented room whose key was taken: guest and room update in turn for at most 400 steps, 10
    // s, until the guest's queue is empty.
    room.occupant = &guest;
    room.doorOpen = 1; // the heroine took the key
    guest.present = 1;
    guest.alpha = 255;
    guest.target = &room;
    Queue(guest, kCmdUseObject, &room);
    int steps = 0;
    for (; steps < 400 && guest.Queue().Count() > 0; ++steps) {
        guest.Update(25);
        room.Update(25);
    }
    ASSERT_EQ(guest.Queue().Count(), 0);
    EXPECT_EQ(guest.inRoom, 1);
    EXPECT_EQ(guest.present, 0);
    EXPECT_EQ(guest.place, &room);
    EXPECT_EQ(room.doorOpen, 0);
    EXPECT_TRUE(room.OccupantInside());
    Clear();
    room.Draw();
    EXPECT_EQ(Pixel(23, 23), kGrey565); // do not disturb
}

TEST_F(RoomTest, TheMaidServesAnInRoomWishAndTheGuestWaitsMeanwhile) {
    room.occupant = &guest;
    guest.inRoom = 1;
    guest.wished = &pillow;
    Queue(guest, kCmdVisit, &pillow, nullptr, 1);
    Queue(maid, kCmdUseObject, &room, nullptr, kRoomCleanPhase);
    // With the guest holding a wish, the first Use moves the maid to phase 13; a vacated room
    // gives 11 instead.
    room.Use(maid, 25);
    EXPECT_EQ(maid.Current().phase, 13u);
    // The second Use clears the wish, makes the guest wait the cleaning time of 1000 ms and opens
    // the door.
    room.Use(maid, 25);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(guest.Current().kind, kCmdWait);
    EXPECT_EQ(guest.Current().param, 1000u);
    ASSERT_NE(maid.CurrentAnim, nullptr);
    EXPECT_STREQ(maid.CurrentAnim->name.data(), "pillow");
    EXPECT_EQ(Count("action_pillow"), 1);
    EXPECT_EQ(room.doorOpen, 1);
    // Once the maid's commands run out, the room is clean and the door shut again.
    for (int i = 0; i < 100 && maid.Queue().Count() > 0; ++i)
        maid.Update(25);
    EXPECT_EQ(maid.Queue().Count(), 0);
    EXPECT_EQ(room.clean, 1);
    EXPECT_EQ(room.doorOpen, 0);
}

TEST_F(RoomTest, AVacatedRoomShowsItsCleaningCloudUntilTheMaidCleansIt) {
    // A dirty room draws the cleaning cloud and icon by the door and sets markerX to 75.
    room.clean = 0;
    room.Draw();
    EXPECT_EQ(Pixel(60, 85), kWhite565); // the cloud at (36, 65)
    EXPECT_EQ(Pixel(36, 66), kBlue565);  // the cleaning icon at (35, 65)
    EXPECT_EQ(room.markerX, 75);

    Queue(maid, kCmdUseObject, &room, nullptr, kRoomCleanPhase);
    room.Use(maid, 25);
    EXPECT_EQ(maid.Current().phase, 11u); // a plain cleaning
    for (int i = 0; i < 100 && maid.Queue().Count() > 0; ++i)
        maid.Update(25);
    EXPECT_EQ(Count("cleaning"), 1);
    EXPECT_EQ(room.clean, 1);

    // A clean room, or one still rented, needs no cleaning.
    Queue(maid, kCmdUseObject, &room, nullptr, kRoomCleanPhase);
    // The room is clean now, so the same command ends at once.
    room.Use(maid, 25);
    EXPECT_EQ(maid.Queue().Count(), 0);
}

TEST_F(RoomTest, AnyOtherPhaseEndsTheCommand) {
    // Phase 42 is not one the room knows: Use drops that command, and the next one reads phase 0,
    // not the 7 it was queued with.
    Queue(maid, kCmdUseObject, &room, nullptr, 42);
    Queue(maid, kCmdUseObject, &room, nullptr, 7);
    room.Use(maid, 25);
    EXPECT_EQ(maid.Queue().Count(), 1);
    EXPECT_EQ(maid.Current().phase, 0u);
}

} // namespace
