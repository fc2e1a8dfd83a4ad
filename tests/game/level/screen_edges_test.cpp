// What floats over the hotel stays whole on the screen in all four hotels: a wish
// cloud over every room, a guest's cloud at the picture's edge, the praise words
// and the falling messages, with the wide hotel scrolled to either end; and nothing
// drawn over people hides them (umbrellas, repair clouds).
#include <algorithm>

#include "game/actors/hero_prototypes.h"
#include "game/level/falling_text.h"
#include "game/level/praise_text.h"
#include "game/level/score.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_colors.h"
#include "game/objects/umbrella.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "level_fixture.h"

namespace {

constexpr int kWorldW = 1600, kViewW = 1024, kViewH = 768;
constexpr const char* kAllRooms = "room_1;room_2;room_3;room_4;room_5;room_6;room_7;room_8";

class ScreenEdges : public LevelTest {
protected:
    sSprite* canvas = nullptr;

    void TearDown() override {
        grSetTarget(nullptr);
        grRelease(canvas);
        canvas = nullptr;
        LevelTest::TearDown();
    }
    void NewCanvas() {
        if (!canvas) canvas = grCreateSprite(kWorldW, kViewH, "");
        grLock(canvas);
        std::fill_n(canvas->pixels, canvas->pitch / 2 * kViewH, uint16_t{0});
        grSetTarget(canvas);
    }
    // The scroll offsets the hotel can be seen from: both ends of the wide one.
    std::vector<int> Views() const {
        const int width = level->background.sprite ? level->background.sprite->width : kViewW;
        return width > kViewW ? std::vector<int>{0, width - kViewW} : std::vector<int>{0};
    }
    // Painted pixels touching or beyond the edge of the view from `scroll`: a picture
    // cut by the screen's edge reaches its border row or column.
    int PaintedAtOrPastTheEdge(int scroll) {
        grLock(canvas);
        int found = 0;
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kWorldW; ++x) {
                const bool inside =
                    x > scroll && x < scroll + kViewW - 1 && y > 0 && y < kViewH - 1;
                if (!inside && canvas->pixels[y * canvas->pitch / 2 + x] != 0) ++found;
            }
        return found;
    }
    // A guest standing still at (x, y), counted among the arrived ones.
    cHero& StandingGuest(int x, int y) {
        cHero& g = level->guests[0];
        CopyLook(PrototypeAt(1), g);
        g.present = 1;
        g.alpha = 255;
        g.direction = kDirStand;
        g.x = static_cast<float>(x);
        g.y = static_cast<float>(y);
        level->guestsArrived = 1;
        return g;
    }
    int PaintedInside(const sRect16& box) {
        grLock(canvas);
        int found = 0;
        for (int y = std::max<int>(0, box.top); y < std::min<int>(kViewH, box.bottom); ++y)
            for (int x = std::max<int>(0, box.left); x < std::min<int>(kWorldW, box.right); ++x)
                if (canvas->pixels[y * canvas->pitch / 2 + x] != 0) ++found;
        return found;
    }
    // A guest of the first kind wishing for the first service there is.
    cHero& WishingGuest() {
        cHero& g = level->guests[0];
        CopyLook(PrototypeAt(3), g);
        g.present = 1;
        g.alpha = 255;
        g.direction = kDirStand;
        g.wished = level->serviceCount > 0 ? level->services[0] : nullptr;
        g.patienceTotal = 60000;
        g.patienceElapsed = 1000;
        return g;
    }
};

TEST_F(ScreenEdges, EveryRoomsWishCloudLiesInsideThePicture) {
    for (int episode = 1; episode <= 4; ++episode) {
        Start(episode, 1, kAllRooms);
        cHero& guest = WishingGuest();
        ASSERT_NE(guest.wished, nullptr);
        guest.inRoom = 1;
        for (int scroll : Views()) {
            SetLevelScrollX(static_cast<float>(scroll));
            for (cRoom& room : level->rooms) {
                if (!room.HasSprite()) continue;
                SCOPED_TRACE(testing::Message() << "episode " << episode << " " << room.name.data()
                                                << " seen from " << scroll);
                guest.place = &room;
                NewCanvas();
                DrawGuestCloud(guest, room.taskX, room.taskY, kCloudWhite);
                EXPECT_EQ(PaintedAtOrPastTheEdge(scroll), 0);
            }
        }
        LevelTest::TearDown();
    }
}

TEST_F(ScreenEdges, AGuestsCloudAtThePicturesEdgeMovesInside) {
    Start(4);
    cHero& guest = WishingGuest();
    const struct {
        int x, y, scroll;
    } spots[] = {{1400, 500, 392}, {980, 400, 0}, {10, 150, 0}, {400, 100, 392}};
    for (const auto& s : spots) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y << " from " << s.scroll);
        SetLevelScrollX(static_cast<float>(s.scroll));
        NewCanvas();
        DrawGuestCloud(guest, s.x + 30, s.y - 200, kCloudWhite);
        EXPECT_EQ(PaintedAtOrPastTheEdge(s.scroll), 0);
        // The click box follows the cloud.
        EXPECT_GE(guest.cloudX1, s.scroll);
        EXPECT_LE(guest.cloudX2, s.scroll + kViewW);
    }
}

// A room's check mark sits on the cloud where it is drawn: in the wide hotel a cloud by
// the screen's edge is moved inside, and the mark used to stay where the cloud would
// have been, off on its own. Once the guest leaves the room with work still queued
// there, no mark is left hanging where the cloud was.
TEST_F(ScreenEdges, ARoomsCheckMarkSitsOnItsCloudAndGoesWithIt) {
    Start(4, 1, kAllRooms);
    cHero& guest = WishingGuest();
    ASSERT_NE(guest.wished, nullptr);
    int moved = 0;
    for (int scroll : Views()) {
        SetLevelScrollX(static_cast<float>(scroll));
        for (cRoom& room : level->rooms) {
            if (!room.HasSprite()) continue;
            SCOPED_TRACE(testing::Message() << room.name.data() << " seen from " << scroll);
            room.occupant = &guest;
            guest.inRoom = 1;
            guest.place = &room;
            NewCanvas();
            room.Draw();
            ASSERT_TRUE(room.MarksShown());
            const sPoint16 p = level->TaskMarkPoint(room, 0);
            EXPECT_GE(p.x, guest.cloudX1);
            EXPECT_LE(p.x, guest.cloudX2);
            EXPECT_GE(p.y, guest.cloudY1);
            EXPECT_LE(p.y, guest.cloudY2);
            if (guest.cloudX1 != room.taskX) ++moved;

            guest.inRoom = 0; // out to a seat, the maid's work for the room still queued
            guest.place = nullptr;
            EXPECT_FALSE(room.MarksShown());
            room.occupant = nullptr;
            room.clean = 0; // checked out: the cleaning cloud carries the mark
            EXPECT_TRUE(room.MarksShown());
            room.clean = 1;
        }
    }
    EXPECT_GT(moved, 0); // some clouds were moved into view from one end or the other
}

TEST_F(ScreenEdges, PraiseNearTheEdgesIsShownWhole) {
    for (int episode : {1, 4}) {
        Start(episode);
        for (int scroll : Views()) {
            SetLevelScrollX(static_cast<float>(scroll));
            for (int streak : {4, 6, 8, 10}) {
                for (const auto& at : {std::pair{scroll + kViewW, 300}, std::pair{scroll, 5},
                                       std::pair{scroll + 1000, 760}}) {
                    SCOPED_TRACE(testing::Message() << "episode " << episode << " streak " << streak
                                                    << " at " << at.first << "," << at.second);
                    ResetPraise();
                    LoadPraiseFonts();
                    SpawnPraise(PraiseKey(streak), at.first, at.second);
                    for (int step = 0; step < 30; ++step) { // through the shaking
                        UpdatePraise(kStep);
                        NewCanvas();
                        DrawPraise();
                        ASSERT_EQ(PaintedAtOrPastTheEdge(scroll), 0) << "step " << step;
                    }
                }
            }
        }
        ResetPraise();
        LevelTest::TearDown();
    }
}

TEST_F(ScreenEdges, FallingMessagesAreCentredAndWhole) {
    Start(4); // scrolled: the messages belong to the screen, not to the hotel
    for (int kind : {kFallGetReady, kFallGo, kFallGoal, kFallLevelUp, kFallLose}) {
        SCOPED_TRACE(kind);
        cFallingText text;
        text.Start(kind);
        ASSERT_GT(text.count, 0);
        const sFallingLetter& first = text.letters[0];
        const sFallingLetter& last = text.letters[text.count - 1];
        EXPECT_GE(first.x, 0.0f);
        EXPECT_LE(last.x + static_cast<float>(last.width), static_cast<float>(kViewW));
        const float middle = (first.x + last.x + static_cast<float>(last.width)) / 2;
        EXPECT_NEAR(middle, 512.0f, 8.0f);
    }
}

// Nothing the hotel draws over people hides them from the player: an umbrella turns
// see-through while someone's head is under its canopy behind it; a repair cloud sits
// clear of the desk guest's key cloud.
TEST_F(ScreenEdges, AnUmbrellaTurnsSeeThroughWhileItHidesAHeadBehindIt) {
    Start(1, 1, "umbrella_1;umbrella_2;armchair_left;armchair_right");
    for (int i = 0; i < 2; ++i) {
        cUmbrella& u = level->umbrellas[i];
        ASSERT_TRUE(u.HasSprite());
        const sSprite* open = u.openImage.sprite;
        ASSERT_NE(open, nullptr);
        const int poleX = u.openImage.x + open->width / 2;
        const int poleFoot = u.openImage.y + open->height - 8;
        const struct {
            const char* where;
            bool open;
            int dx, dy; // from the pole's foot
            bool veiled;
        } cases[] = {
            {"behind the open canopy", true, 0, -40, true},
            {"behind it, a little aside", true, 60, -20, true},
            {"in front of it", true, 0, u.depthKey - poleFoot + 10, false},
            {"behind it, well aside", true, 260, -40, false},
            {"far behind, its head above the canopy", true, 0, -160, false},
            {"behind the folded one, head clear of it", false, 45, -40, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "umbrella " << i + 1 << ": " << c.where);
            u.open = c.open ? 1 : 0;
            u.veilAlpha = 255;
            cHero& g = StandingGuest(poleX + c.dx, poleFoot + c.dy);
            Steps(10);
            if (c.veiled)
                EXPECT_LT(u.veilAlpha, 160);
            else
                EXPECT_EQ(u.veilAlpha, 255);
            // Once the guest has gone on, the umbrella is solid again.
            g.alpha = 0;
            Steps(10);
            EXPECT_EQ(u.veilAlpha, 255);
        }
    }
}

// The phone stands on the desk's end, right where the desk guest's key cloud floats: its
// repair cloud used to cover the key cloud.
TEST_F(ScreenEdges, ARepairCloudSitsClearOfTheDeskGuestsKeyCloud) {
    for (int episode = 1; episode <= 4; ++episode) {
        SCOPED_TRACE(testing::Message() << "episode " << episode);
        Start(episode);
        if (!level->phone.HasSprite()) {
            LevelTest::TearDown();
            continue;
        }
        cHero& g =
            StandingGuest(level->reception.additionalAccessX, level->reception.additionalAccessY);
        g.wished = &level->reception;
        g.patienceTotal = 60000;
        g.patienceElapsed = 1000;
        level->reception.deskGuest = &g;
        NewCanvas();
        g.Draw();
        const sRect16 keyCloud{g.cloudX1, g.cloudY1, g.cloudX2, g.cloudY2};
        ASSERT_LT(keyCloud.left, keyCloud.right);
        level->phone.working = 0;

        // Drawn where it used to be, the repair cloud covers the key cloud...
        NewCanvas();
        level->phone.DrawRepairCloud(level->repairSprite, 0xFFFFFF00u, {});
        EXPECT_GT(PaintedInside(keyCloud), 0);
        // ... kept clear of it, it leaves the key cloud whole.
        NewCanvas();
        const std::array<sRect16, 1> clear{keyCloud};
        level->phone.DrawRepairCloud(level->repairSprite, 0xFFFFFF00u, clear);
        EXPECT_EQ(PaintedInside(keyCloud), 0);
        EXPECT_GT(PaintedInside({0, 0, kWorldW, kViewH}), 0);
        LevelTest::TearDown();
    }
}

} // namespace
