// Where the draw family puts a sprite and when it mirrors it: a 3 x 2 sprite
// with a red left column is drawn into a blank canvas, and the drawn box and its
// orientation are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

namespace {

constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlue = 0x001F;

// Bounding box of every non-zero canvas pixel, plus whether the red column ended up on the right.
// The defaults (-1, -1, 0 x 0, not mirrored) stand for "nothing drawn", so they compare equal to
// Drawn{}.
struct Drawn {
    int x = -1, y = -1, w = 0, h = 0;
    bool mirrored = false;
    bool operator==(const Drawn&) const = default;
};

// Lets gtest print a Drawn in failure messages.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "(" << d.x << "," << d.y << " " << d.w << "x" << d.h
               << (d.mirrored ? " mirrored)" : ")");
}

class SpriteDrawTest : public ::testing::Test {
protected:
    // Pixels are indexed with pitch / 2 because pitch is counted in bytes and each pixel is a
    // uint16_t.
    void SetUp() override {
        grResetState();
        canvas_ = grCreateSprite(64, 64, "");
        image_ = grCreateSprite(3, 2, "");
        grLock(image_);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                image_->pixels[y * image_->pitch / 2 + x] = x == 0 ? kRed : kBlue;
        grSetTarget(canvas_);
        sprite_.sprite = image_;
        // A descriptor without a name counts as empty and draws nothing (see
        // EmptyDescriptorDrawsNothing). One name character is enough to make the draw calls below
        // act.
        sprite_.name[0] = 'x';
    }
    void TearDown() override { grResetState(); }

    // Clears the canvas to 0, runs the draw, then scans all 64 x 64 pixels for non-zero ones to
    // find the drawn box.
    template <typename Draw> Drawn DrawAndRead(Draw draw) {
        grLock(canvas_);
        const int pitch = canvas_->pitch / 2;
        std::fill_n(canvas_->pixels, pitch * 64, uint16_t{0});
        draw();
        grLock(canvas_);
        int x0 = 64, y0 = 64, x1 = -1, y1 = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (canvas_->pixels[y * pitch + x] != 0) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        // No pixel was touched, so the result equals Drawn{}.
        if (x1 < 0) return {};
        // The red column is the image's left edge; on the right it was mirrored.
        const uint16_t right = canvas_->pixels[y0 * pitch + x1];
        // Compares the red field with the blue field shifted into the red position. kRed gives
        // 0xF800 > 0 (true), and kBlue gives 0 > 0xF800 (false). A blended pixel counts as red
        // when red is the stronger field.
        const bool mirrored = (right & 0xF800) > (right & 0x001F) << 11;
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1, mirrored};
    }

    sSprite* canvas_ = nullptr;
    sSprite* image_ = nullptr;
    cIniSprite sprite_;
};

TEST_F(SpriteDrawTest, CornersAndMirroring) {
    cIniSprite& s = sprite_;
    s.x = 2;
    s.y = 3;
    struct Case {
        const char* what;
        std::function<void()> draw;
        Drawn expected;
    };
    // Expected boxes follow from s.x = 2 and s.y = 3. Anchored at (30, 30) gives (30 - 2, 30 - 3)
    // = (28, 27). In a box at (5, 5) gives (7, 8), or with width 20 gives 5 + 20 - 2 - 3 = 20.
    // Flipped at 30 gives (32, 33), or when mirrored 30 - 2 - 3 = 25.
    const Case cases[] = {
        {"plain at x, y", [&] { DrawIniSprite(s); }, {2, 3, 3, 2, false}},
        {"flip 1 mirrors in place",
         [&] {
             // s is captured by reference and shared by every case, so flip is reset inside the
             // lambda before the next case runs.
             s.flip = 1;
             DrawIniSprite(s);
             s.flip = 0;
         },
         {2, 3, 3, 2, true}},
        {"flip 2 does not",
         [&] {
             s.flip = 2;
             DrawIniSprite(s);
             s.flip = 0;
         },
         {2, 3, 3, 2, false}},
        {"anchored",
         [&] { DrawIniSpriteAnchored(s, packPoint(30, 30), 0, 0); },
         {28, 27, 3, 2, false}},
        {"anchored mirrored",
         [&] { DrawIniSpriteAnchored(s, packPoint(30, 30), 1, 0); },
         {29, 27, 3, 2, true}},
        {"shaded opaque mirrored",
         [&] { DrawIniSpriteShaded(s, 1, 255, packPoint(30, 30), 1, 1, 0); },
         {28, 29, 3, 2, true}},
        {"shaded faded mirrored",
         [&] { DrawIniSpriteShaded(s, 1, 128, packPoint(30, 30), 1, 1, 0); },
         {29, 29, 3, 2, true}},
        {"in box", [&] { DrawIniSpriteInBox(s, 255, 0, 5, 5, 0); }, {7, 8, 3, 2, false}},
        {"in box of width 20",
         [&] { DrawIniSpriteInBox(s, 255, 0, 5, 5, 20); },
         {20, 8, 3, 2, true}},
        {"flipped", [&] { DrawIniSpriteFlipped(s, 255, 0, 30, 30, 0); }, {32, 33, 3, 2, false}},
        {"flipped mirrored",
         [&] { DrawIniSpriteFlipped(s, 200, 0, 30, 30, 1); },
         {25, 33, 3, 2, true}},
        {"zoomed half way at half size",
         [&] { DrawSpriteZoomed(0, 0, 40, 40, 50, 6, 4, image_, -1); },
         {20, 20, 3, 2, false}},
        {"zoomed below one pixel",
         [&] { DrawSpriteZoomed(0, 0, 40, 40, 10, 6, 4, image_, 255); },
         {}},
        {"alpha 0 draws nothing visible", [&] { DrawSpriteAlpha(image_, 0, 0, 10, 10, 0); }, {}},
    };
    // SCOPED_TRACE puts the case name on any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawAndRead(c.draw), c.expected);
    }
}

TEST_F(SpriteDrawTest, RotationTurnsAboutTheCentre) {
    // An 8 x 4 image, red on its left half. -180 degrees is no turn at all; 0
    // degrees is half a turn about the centre, which puts the red half on the right.
    sSprite* wide = grCreateSprite(8, 4, "");
    grLock(wide);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            wide->pixels[y * wide->pitch / 2 + x] = x < 4 ? kRed : kBlue;
    EXPECT_EQ(DrawAndRead([&] { DrawSpriteRotated(wide, 10, 10, -180.0f); }),
              (Drawn{10, 10, 8, 4, false}));
    const Drawn half = DrawAndRead([&] { DrawSpriteRotated(wide, 10, 10, 0.0f); });
    EXPECT_TRUE(half.mirrored) << half;
    EXPECT_NEAR(half.x, 10, 1);
    EXPECT_NEAR(half.y, 10, 1);
    EXPECT_NEAR(half.w, 8, 1);
    EXPECT_NEAR(half.h, 4, 1);
    // A null sprite is ignored and draws nothing.
    EXPECT_EQ(DrawAndRead([&] { DrawSpriteRotated(nullptr, 10, 10, 0.0f); }), Drawn{});
    grRelease(wide);
}

TEST_F(SpriteDrawTest, EmptyDescriptorDrawsNothing) {
    cIniSprite empty;
    empty.sprite = image_; // a sprite without a name still counts as empty
    // All the calls run in one draw, so a pixel from any one of them would make the result
    // non-empty.
    EXPECT_EQ(DrawAndRead([&] {
                  DrawIniSprite(empty);
                  DrawIniSpriteAnchored(empty, packPoint(10, 10), 0, 0);
                  DrawIniSpriteShaded(empty, 0, 255, packPoint(10, 10), 0, 0, 0);
                  DrawIniSpriteInBox(empty, 255, 0, 10, 10, 0);
                  DrawIniSpriteFlipped(empty, 255, 0, 10, 10, 0);
                  DrawSpriteAlpha(nullptr, 255, 0, 10, 10, 0);
              }),
              Drawn{});
}

} // namespace

#include "game/kit/cursor.h"

namespace {

// With kind left at its default the arrow is drawn: mouse (20, 30) plus offset (-1, -2) gives (19,
// 28). With kCursorKey the key is drawn: (20 + 5, 30 + 6) = (25, 36).
TEST_F(SpriteDrawTest, CursorDrawsItsKindAtTheMousePlusOffset) {
    cCursor cursor;
    cursor.mouseX = 20;
    cursor.mouseY = 30;
    cursor.arrow = sprite_;
    cursor.arrow.x = -1;
    cursor.arrow.y = -2;
    cursor.key = sprite_;
    cursor.key.x = 5;
    cursor.key.y = 6;
    cursor.key.flip = 1; // the cursor never mirrors
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), (Drawn{19, 28, 3, 2, false}));
    cursor.kind = kCursorKey;
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), (Drawn{25, 36, 3, 2, false}));
    cursor.key = cIniSprite{}; // no key image: nothing
    EXPECT_EQ(DrawAndRead([&] { DrawCursor(&cursor); }), Drawn{});
}

} // namespace
