// Where the draw family puts a sprite and when it mirrors it (tests/support/draw_probe.h).
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/draw_probe.h"

namespace {

TEST_F(SpriteDrawTest, CornersAndMirroring) {
    cIniSprite& s = sprite_;
    // The fixture's sprite is taken by reference and moved to 2, 3 before the table is built, so
    // every case sees this position. The lambdas run only in the loop below, and the sprite's 3 x
    // 2 size is the width and height each case expects.
    s.x = 2;
    s.y = 3;
    struct Case {
        const char* what;
        std::function<void()> draw;
        Drawn expected;
    };
    // Every expected Drawn gives x, y, width, height and whether the picture came out mirrored; an
    // empty Drawn means nothing was drawn. Anchored at 30, 30 the result is 28 = 30 − 2 and 27 =
    // 30 − 3, and mirrored the x is 29 = 30 − (3 − 2). The two shaded cases differ only in alpha
    // (255 against 128), which moves x from 28 to 29. In the box, 7 and 8 are 5 + 2 and 5 + 3.
    // Flipped and mirrored, x is 25 = 30 − 2 − 3.
    const Case cases[] = {
        {"plain at x, y", [&] { DrawIniSprite(s); }, {2, 3, 3, 2, false}},
        {"flip 1 mirrors in place",
         [&] {
             // The flip is put back to 0 after the draw, so each later case starts from an
             // unflipped descriptor.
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
    // SCOPED_TRACE tags any failure with the case's text, since all cases share one EXPECT_EQ.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawAndRead(c.draw), c.expected);
    }
}

TEST_F(SpriteDrawTest, RotationTurnsAboutTheCentre) {
    // An 8 x 4 image, red on its left half. -180 degrees is no turn at all; 0
    // degrees is half a turn about the centre, which puts the red half on the right.
    sSprite* wide = grCreateSprite(8, 4, "");
    // The sprite is locked before its pixels are written and is released at the end of the test.
    grLock(wide);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            wide->pixels[y * wide->pitch / 2 + x] = x < 4 ? kRed : kBlue;
    EXPECT_EQ(DrawAndRead([&] { DrawSpriteRotated(wide, 10, 10, -180.0f); }),
              (Drawn{10, 10, 8, 4, false}));
    const Drawn half = DrawAndRead([&] { DrawSpriteRotated(wide, 10, 10, 0.0f); });
    EXPECT_TRUE(half.mirrored) << half;
    // The half turn is checked within one pixel, so rounding in the rotation does not fail the
    // test.
    EXPECT_NEAR(half.x, 10, 1);
    EXPECT_NEAR(half.y, 10, 1);
    EXPECT_NEAR(half.w, 8, 1);
    EXPECT_NEAR(half.h, 4, 1);
    // A null sprite must draw nothing rather than fail.
    EXPECT_EQ(DrawAndRead([&] { DrawSpriteRotated(nullptr, 10, 10, 0.0f); }), Drawn{});
    grRelease(wide);
}

TEST_F(SpriteDrawTest, EmptyDescriptorDrawsNothing) {
    cIniSprite empty;
    empty.sprite = image_; // a sprite without a name still counts as empty
    // All six calls share one DrawAndRead, so an empty result shows that none of them drew
    // anything.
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
