// The first hotel's objects drawn in their states from the generated pack:
// each picture is saved (as a PPM file in the test's scratch folder, to look
// at) and checked at places where the two states' images differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/actors/actor_context.h"
#include "game/actors/walk_grid.h"
#include "game/kit/cursor.h"
#include "game/objects/lamp.h"
#include "game/objects/reception.h"
#include "game/objects/room.h"
#include "game/objects/tree.h"
#include "game/objects/umbrella.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "pack_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

// This is the size of the drawing target, and Picture writes exactly this many pixels to the PPM
// file.
constexpr int kWorldW = 1600, kWorldH = 768;

struct sSpot {
    int x, y;
};

// Draws objects into an off-screen world sprite, saves each picture, and compares pixels with the
// sprites' own frames.
class HotelPictures : public ::testing::Test {
protected:
    PackFolder pack;
    sSprite* world = nullptr;

    // Shared progress, actor and walk-grid state is reset first. The five objects under test are
    // then listed as owned, and the world sprite becomes the target, so each Draw paints into it.
    void SetUp() override {
        ResetProgress();
        ResetActorContext();
        ResetWalkGrid();
        SetProgressText(Progress().objects, "reception;room_1;tree_left;lamp_1;umbrella_1");
        Progress().broke_interval = 20000;
        ActorContext().episode = 1;
        world = grCreateSprite(kWorldW, kWorldH, "");
        grSetTarget(world);
    }
    // Destroys any cursor a test made and resets the shared state again, so the next test does not
    // inherit this one's changes.
    void TearDown() override {
        DestroyCursor();
        ResetProgress();
        ResetActorContext();
        ResetWalkGrid();
    }

    void Clear() {
        grLock(world);
        // The pixels are 16-bit, so the pitch in bytes halves to a row length in pixels. The whole
        // height is filled with zero, which is black.
        std::fill_n(world->pixels, world->pitch / 2 * world->height, uint16_t{0});
    }
    uint16_t At(int x, int y) {
        grLock(world);
        // The row uses the pitch rather than the width, because a row may hold more pixels than
        // the sprite shows.
        return world->pixels[y * world->pitch / 2 + x];
    }
    // Draws the object alone on black and saves the picture.
    void Picture(cObject& object, const std::string& name) {
        Clear();
        object.Draw();
        grLock(world);
        // The file goes to the test's scratch folder, and each call overwrites the file of the
        // same name.
        const auto file = test_support::scratchPath() / ("objects_" + name + ".ppm");
        std::ofstream out(file, std::ios::binary);
        // This is a binary PPM header: magic P6, then width, height and a maximum channel value of
        // 255, followed by three bytes per pixel.
        out << "P6\n" << kWorldW << " " << kWorldH << "\n255\n";
        for (int y = 0; y < kWorldH; ++y)
            for (int x = 0; x < kWorldW; ++x) {
                const uint16_t p = world->pixels[y * world->pitch / 2 + x];
                // Widens 565 to 8 bits per channel: the five red bits shift left 3, the six green
                // bits left 2 and the five blue bits left 3. For example, 0xFFFF becomes 248, 252,
                // 248.
                const char rgb[3] = {static_cast<char>((p >> 11) << 3),
                                     static_cast<char>(((p >> 5) & 63) << 2),
                                     static_cast<char>((p & 31) << 3)};
                out.write(rgb, 3);
            }
    }

    // A frame's pixel and whether it is fully opaque.
    static uint16_t FramePixel(sSprite* s, int frame, int x, int y, bool& opaque) {
        grLock(s);
        const int row = frame * s->height + y;
        opaque = !s->alpha || s->alpha[row * s->width + x] == 255;
        return s->pixels[row * s->pitch / 2 + x];
    }
    // A point, relative to both images' corner, where both are opaque and their
    // colours differ.
    static std::optional<sSpot> Difference(sSprite* a, int frameA, sSprite* b, int frameB) {
        if (!a || !b) return std::nullopt;
        const int w = std::min(a->width, b->width), h = std::min(a->height, b->height);
        for (int y = h / 4; y < h; y += 2)
            for (int x = w / 4; x < w; x += 2) {
                bool oa = false, ob = false;
                const uint16_t pa = FramePixel(a, frameA, x, y, oa);
                const uint16_t pb = FramePixel(b, frameB, x, y, ob);
                if (oa && ob && pa != pb) return sSpot{x, y};
            }
        return std::nullopt;
    }
};

// A spot where frame 0 and the last frame differ shows which frame was drawn. The screen position
// is the sprite's placement plus that spot.
TEST_F(HotelPictures, TheDoorOpensAndClosesAndTheWindowLights) {
    cRoom room;
    ASSERT_EQ(room.Load(1, "room_1", true, nullptr), 0);
    sSprite* door = room.sprite.sprite;
    ASSERT_NE(door, nullptr);
    const int last = grFrames(door) - 1;
    ASSERT_GT(last, 0);
    const auto spot = Difference(door, 0, door, last);
    ASSERT_TRUE(spot);
    const int px = room.sprite.x + spot->x, py = room.sprite.y + spot->y;
    bool opaque = false;

    // With the door shut and the clock one short of a full cycle, the picture must show the last
    // frame. Setting doorOpen and resetting the clock to 0 must show frame 0.
    room.sprite.clock = room.DoorCycle() - 1;
    Picture(room, "door_closed");
    EXPECT_EQ(At(px, py), FramePixel(door, last, spot->x, spot->y, opaque));
    room.doorOpen = 1;
    room.sprite.clock = 0;
    Picture(room, "door_open");
    EXPECT_EQ(At(px, py), FramePixel(door, 0, spot->x, spot->y, opaque));
}

// The wither overlay must share the tree's position, so the same spot holds the green pixel in one
// image and the dry pixel in the other.
TEST_F(HotelPictures, ATreeWithersFromFreshToDry) {
    cTree tree;
    ASSERT_EQ(tree.Load(1, "tree_left", true, nullptr), 0);
    const auto spot = Difference(tree.sprite.sprite, 0, tree.wither.sprite, 0);
    ASSERT_TRUE(spot);
    ASSERT_EQ(tree.wither.x, tree.sprite.x); // the overlay lies on the tree
    const int px = tree.sprite.x + spot->x, py = tree.sprite.y + spot->y;
    bool opaque = false;
    const uint16_t green = FramePixel(tree.sprite.sprite, 0, spot->x, spot->y, opaque);
    const uint16_t dry = FramePixel(tree.wither.sprite, 0, spot->x, spot->y, opaque);

    Picture(tree, "tree_fresh");
    const uint16_t fresh = At(px, py);
    // At half alpha the drawn pixel must match neither the green nor the dry colour, so both
    // layers take part.
    tree.alpha = 127;
    Picture(tree, "tree_wilting");
    const uint16_t wilting = At(px, py);
    tree.alpha = 255;
    // Six leaves are laid as landed, 7 px apart, 30 px above the tree's foot. They are drawn with
    // alpha back at 255, where the spot must show the dry overlay.
    for (int i = 0; i < 6; ++i) {
        sLeaf& leaf = tree.leaves[i];
        leaf.state = kLeafLanded;
        leaf.x = leaf.startX = static_cast<float>(tree.sprite.x + 10 + 7 * i);
        leaf.y = leaf.startY = static_cast<float>(tree.sprite.y + tree.Height() - 30);
        leaf.groundY = static_cast<int>(leaf.y);
    }
    Picture(tree, "tree_dry");
    EXPECT_EQ(fresh, green);
    EXPECT_EQ(At(px, py), dry);
    EXPECT_NE(wilting, green);
    EXPECT_NE(wilting, dry);
}

// Objects that show a second picture over the first, at the same place, once switched:
// the lamp's light when it is on, the umbrella's canopy when it is open.
struct SwitchedLook {
    const char* section;
    const char* offPicture;
    const char* onPicture;
    // make builds the concrete object, second returns its overlay sprite and switchOn sets the
    // state that makes the overlay drawn.
    std::unique_ptr<cObject> (*make)();
    cIniSprite& (*second)(cObject&);
    void (*switchOn)(cObject&);
};

// The lamp counts as switched on once useCount is 1, and the umbrella once its open flag is 1.
const SwitchedLook kSwitchedLooks[] = {
    {"lamp_1", "lamp_off", "lamp_on", [] { return std::unique_ptr<cObject>(new cLamp); },
     [](cObject& o) -> cIniSprite& { return static_cast<cLamp&>(o).lit; },
     [](cObject& o) { o.useCount = 1; }},
    {"umbrella_1", "umbrella_closed", "umbrella_open",
     [] { return std::unique_ptr<cObject>(new cUmbrella); },
     [](cObject& o) -> cIniSprite& { return static_cast<cUmbrella&>(o).openImage; },
     [](cObject& o) { static_cast<cUmbrella&>(o).open = 1; }},
};

// For each object, the spot must show the base picture before switching and the overlay after it.
// The overlay's x must equal the object's, so one spot is valid for both.
TEST_F(HotelPictures, ASwitchedObjectShowsItsSecondPicture) {
    for (const SwitchedLook& look : kSwitchedLooks) {
        SCOPED_TRACE(look.section);
        const std::unique_ptr<cObject> object = look.make();
        ASSERT_EQ(object->Load(1, look.section, true, nullptr), 0);
        const cIniSprite& second = look.second(*object);
        ASSERT_EQ(second.x, object->sprite.x);
        const auto spot = Difference(object->sprite.sprite, 0, second.sprite, 0);
        ASSERT_TRUE(spot);
        const int px = object->sprite.x + spot->x, py = object->sprite.y + spot->y;
        bool opaque = false;
        Picture(*object, look.offPicture);
        EXPECT_EQ(At(px, py), FramePixel(object->sprite.sprite, 0, spot->x, spot->y, opaque));
        look.switchOn(*object);
        Picture(*object, look.onPicture);
        EXPECT_EQ(At(px, py), FramePixel(second.sprite, 0, spot->x, spot->y, opaque));
    }
}

// After AddMoney puts 120 into the pile, the top coin of the first stack is looked for above the
// pile's anchor. The coin's centre pixel must be opaque and must appear at that place in the
// picture.
TEST_F(HotelPictures, TheMoneyPileFillsTheDesk) {
    cReception reception;
    ASSERT_EQ(reception.Load(1, "reception", true, nullptr), 0);
    Picture(reception, "reception_empty");
    AddMoney(reception.pile, 120);
    Picture(reception, "reception_money");
    // The top coin of the first stack, at the pile's anchor.
    sSprite* gold = reception.pile.gold;
    ASSERT_NE(gold, nullptr);
    const int a = reception.sprite.x + reception.pileOffsetX;
    // Each coin in a stack sits 2 px above the one below it, so the top of stack 0 is 2 × (count −
    // 1) above the anchor. For example, 5 coins put it 8 px up.
    const int b = reception.sprite.y + reception.pileOffsetY - 2 * (reception.pile.stacks[0] - 1);
    bool opaque = false;
    const int cx = gold->width / 2, cy = gold->height / 2;
    const uint16_t coin = FramePixel(gold, 0, cx, cy, opaque);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(At(a + cx, b + cy), coin);
}

} // namespace
