// The reception: the money pile, collecting it, check-out and key pick-ups.
#include <gtest/gtest.h>

#include "game/objects/money_pile.h"
#include "game/objects/reception.h"
#include "game/objects/room.h"
#include "object_fixture.h"

namespace {

// The reception has desk and square sprites, two pairs of access offsets and a returning type of
// key; room_1 gives the door that a key pick-up opens.
constexpr const char* kReceptionObjects =
    "[reception]\nsprite=desk\nsqr=square\nAccessXS=10\nAccessYS=60\n"
    "AditionalAccessXS=10\nAditionalAccessYS=90\nReturningType=key\n"
    "[room_1]\nsprite=door\n";
// The desk is blue at (100, 100); the last test finds the grey square over it at (103, 104), where
// blue shows while no key is carried.
constexpr const char* kReceptionSprites = "[desk]\nname=data/img/blue.tga\nx=100\ny=100\n"
                                          "[square]\nname=data/img/grey.tga\nx=2\ny=3\n"
                                          "[door]\nname=data/img/red.tga\nx=300\ny=20\n";

class ReceptionTest : public ObjectTest {
protected:
    // Both objects are loaded in SetUp with the heroine as their hero; guest is the customer who
    // checks out, waits or is handed a key.
    cReception reception;
    cRoom room;
    cHero heroine;
    cHero guest;

    void SetUp() override {
        ObjectTest::SetUp();
        // Coin and note images for the pile, each with a white _a image; white under a tint comes
        // out as the tint itself, so the hovered outline reads kTintGreen.
        folder.Write("data/OBJECTS/money/gold.tga", SolidTga(4, 2, 255, 255, 0));
        folder.Write("data/OBJECTS/money/money.tga", SolidTga(6, 3, 0, 0, 255));
        folder.Write("data/OBJECTS/money/gold_a.tga", SolidTga(6, 4, 255, 255, 255));
        folder.Write("data/OBJECTS/money/money_a.tga", SolidTga(8, 5, 255, 255, 255));
        // price_reception=20 is what one check-out adds to the pile.
        WriteData(kReceptionObjects, kReceptionSprites, "[1]\nprice_reception=20\n");
        Own("reception;room_1");
        ASSERT_EQ(reception.Load(1, "reception", true, &heroine), 0);
        ASSERT_EQ(room.Load(1, "room_1", true, &heroine), 0);
        Place(heroine, 110, 160);
    }
};

// Traced from an empty pile: 1 already shows six coins on the first stack and one right note, 20
// keeps six coins with two notes, and 60 spreads 11, 5, 3 and 1 coins with five notes right and
// three left.
TEST(MoneyPile, CoinsFillTheStacksInTurnAndNotesLeanRight) {
    struct Case {
        int amount;
        std::array<int32_t, 4> stacks;
        int right, left;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0}, 0, 0},
        {1, {6, 0, 0, 0}, 1, 0}, // any money shows a first stack and a note
        {20, {6, 0, 0, 0}, 2, 0},
        {60, {11, 5, 3, 1}, 5, 3},
    };
    for (const Case& c : cases) {
        sMoneyPile pile;
        AddMoney(pile, c.amount);
        EXPECT_EQ(pile.stacks, c.stacks) << c.amount;
        EXPECT_EQ(pile.rightNotes, c.right) << c.amount;
        EXPECT_EQ(pile.leftNotes, c.left) << c.amount;
    }
}

TEST_F(ReceptionTest, CheckOutPilesMoneyAndTheHeroineCollectsIt) {
    Queue(guest, kCmdUseObject, &reception, nullptr, kCheckOutPhase);
    reception.Use(guest, 25);
    EXPECT_EQ(reception.pile.amount, 20);
    EXPECT_EQ(Count("checkout"), 1);
    // hover is set by hand so that Draw adds the green outline.
    reception.pile.hover = 1;
    reception.Draw();
    // Pile anchor (187, 122): six coins of stack 0 rise from there, two notes
    // lie to the right, and the hovered outline shows green around them.
    EXPECT_EQ(Pixel(188, 112), kYellow565); // the sixth coin
    EXPECT_EQ(Pixel(188, 110), 0);          // no seventh
    EXPECT_EQ(Pixel(191, 114), kTintGreen); // the coins' outline
    EXPECT_EQ(Pixel(196, 107), kBlue565);   // the second right note
    EXPECT_EQ(Pixel(170, 112), 0);          // nothing on the left

    Queue(heroine, kCmdUseObject, &reception, nullptr, kCollectMoneyPhase);
    reception.Use(heroine, 25);
    EXPECT_EQ(reception.outcomeMoney, 20);
    EXPECT_EQ(reception.pile.amount, 0);
    EXPECT_EQ(Count("pickup_money"), 1);
    Clear();
    reception.Draw();
    // After collecting, no pile pixel is left around the anchor; ASSERT stops at the first lit
    // pixel rather than reporting every one.
    for (int y = 95; y < 130; ++y)
        for (int x = 160; x < 210; ++x)
            ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
}

TEST_F(ReceptionTest, TheKeyIsPickedUpOnceForADeskGuestWithAFreeRoom) {
    // Use switches the cursor's kind, so a cursor must exist; TearDown destroys it.
    CreateCursor();
    reception.pending = 2;
    reception.deskGuest = &guest;
    guest.target = &room;
    Place(heroine, 110, 160);
    Queue(heroine, kCmdUseObject, &reception);
    reception.Use(heroine, 25);
    EXPECT_EQ(GetCursor()->kind, kCursorKey);
    EXPECT_EQ(room.doorOpen, 1);
    EXPECT_EQ(reception.pending, 1);
    EXPECT_EQ(Count("pickup_key"), 1);
    EXPECT_EQ(heroine.Queue().Count(), 0);

    // With the key already in hand a second pick-up does nothing.
    Queue(heroine, kCmdUseObject, &reception);
    // pending stays 1 and no second sound plays while the cursor still holds the key.
    reception.Use(heroine, 25);
    EXPECT_EQ(reception.pending, 1);
    EXPECT_EQ(Count("pickup_key"), 1);
}

TEST_F(ReceptionTest, NoKeyForAGuestWithoutARoomOrWhoseRoomIsTaken) {
    CreateCursor();
    cHero other;
    struct Case {
        cCommandTarget* target;
        cHero* occupant;
    };
    // A guest with no target room, then a room whose occupant is someone else; each pass resets
    // pending and the desk guest so the cases stand alone.
    for (const Case& c : {Case{nullptr, nullptr}, Case{&room, &other}}) {
        reception.pending = 1;
        reception.deskGuest = &guest;
        guest.target = c.target;
        room.occupant = c.occupant;
        Queue(heroine, kCmdUseObject, &reception);
        reception.Use(heroine, 25);
        // Refusing still ends the heroine's command, but leaves the arrow cursor and the request
        // count as they were.
        EXPECT_EQ(GetCursor()->kind, kCursorArrow);
        EXPECT_EQ(reception.pending, 1);
        EXPECT_EQ(heroine.Queue().Count(), 0);
    }
}

TEST_F(ReceptionTest, AGuestGivingUpInTheQueueWithdrawsItsKeyRequestAndLeaves) {
    ActorContext().episode = 1;
    Progress().tipsPenalty = 0.1f;
    cHero atDesk;
    // Another guest at the desk makes the arriving guest wait rather than be served.
    reception.deskGuest = &atDesk;
    reception.arrivingGuest = &guest;
    // 100 ms of patience at 25 ms per Visit: the fifth call, reaching 125 ms, is the first past
    // it.
    guest.patienceExtra = 100;
    Queue(guest, kCmdVisit, &reception);
    reception.Visit(guest, 25);
    EXPECT_EQ(reception.pending, 1);
    EXPECT_EQ(guest.wished, &reception);
    for (int i = 0; i < 4; ++i)
        reception.Visit(guest, 25); // waits behind the desk guest
    EXPECT_EQ(guest.Current().kind, kCmdVisit);
    reception.Visit(guest, 25); // 125 ms > 100 ms of patience
    // Giving up undoes the request, frees the arriving slot, costs tipsPenalty in popularity and
    // appends a leave command.
    EXPECT_EQ(reception.pending, 0);
    EXPECT_EQ(reception.arrivingGuest, nullptr);
    EXPECT_FLOAT_EQ(reception.outcomePopularity, -0.1f);
    EXPECT_EQ(guest.wished, nullptr);
    EXPECT_EQ(guest.Queue()[guest.Queue().Count() - 1].kind, kCmdLeave);
}

TEST_F(ReceptionTest, TheDeskSquareShowsWhileTheKeyIsCarried) {
    CreateCursor();
    reception.Draw();
    EXPECT_EQ(Pixel(103, 104), kBlue565);
    GetCursor()->kind = kCursorKey;
    reception.Draw();
    EXPECT_EQ(Pixel(103, 104), kGrey565);
}

} // namespace
