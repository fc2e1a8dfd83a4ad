// Pixel tests of the blitter: materials, thresholds, clipping, mirroring, scaling.
#include "gfx_test_support.h"

namespace {
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kGrey = 0x4208; // red 8, green 16, blue 8
} // namespace

using Blit = GfxTest;

TEST_F(Blit, AlphaThresholdsSkipBlendAndCopy) {
    struct Case {
        int alpha;
        uint16_t expected;
    } cases[] = {{0, kGrey},    {15, kGrey},   {16, 0x4A49}, {128, 0x9CF3},
                 {239, 0xEF7D}, {240, kWhite}, {255, kWhite}};
    for (const Case& c : cases) {
        sSprite* t = makeTarget(4, 4, kGrey);
        sSprite* s = makeSprite(2, 2, [](int, int) { return kWhite; });
        giveAlpha(s, [&](int, int) { return c.alpha; });
        grDraw(1, 1, s, 0);
        EXPECT_EQ(pixel(t, 1, 1), c.expected) << "alpha " << c.alpha;
        EXPECT_EQ(pixel(t, 0, 0), kGrey);
        EXPECT_EQ(pixel(t, 3, 3), kGrey);
    }
}

TEST_F(Blit, FadeMaterial) {
    sSprite* s = makeSprite(8, 8, [](int x, int y) { return x * 0x0841 + y * 0x1000; });
    giveAlpha(s, [](int x, int y) { return (x * 37 + y * 11) & 255; });
    // Full colour: the same as the plain alpha material.
    sSprite* t1 = makeTarget(8, 8, kGrey);
    grDraw(MAT_FADE, 0, 0, 8, 8, s, 0, 0, 8, 8, 0xFFFFFFFF, 0);
    sSprite* t2 = makeTarget(8, 8, kGrey);
    grDraw(MAT_ALPHA, 0, 0, s, 0);
    EXPECT_EQ(pixelsOf(t1), pixelsOf(t2));
    // Alpha 10: nothing at all.
    sSprite* t3 = makeTarget(8, 8, kGrey);
    grDraw(MAT_FADE, 0, 0, 8, 8, s, 0, 0, 8, 8, 0x0AFFFFFF, 0);
    EXPECT_EQ(pixelsOf(t3), std::vector<uint16_t>(64, kGrey));
}

TEST_F(Blit, FadeWithoutAlphaPlaneBlendsHalfAndSkipsHoles) {
    sSprite* s = makeSprite(2, 1, [](int x, int) { return x == 0 ? 0xF800 : 0; });
    sSprite* t = makeTarget(2, 1, kGrey);
    grDraw(MAT_FADE, 0, 0, 2, 1, s, 0, 0, 2, 1, 0x80FFFFFF, 0);
    EXPECT_EQ(pixel(t, 0, 0), 0x9904); // red 8 -> 8 + (23 * 128 >> 8), green 16 -> 8, blue 8 -> 4
    EXPECT_EQ(pixel(t, 1, 0), kGrey);
}

TEST_F(Blit, TintNearWhiteIsPlainAlpha) {
    sSprite* s = makeSprite(8, 8, [](int x, int y) { return 0xFFFF - x * 0x0841 - y * 0x0800; });
    giveAlpha(s, [](int x, int y) { return (x * 41 + y * 23) & 255; });
    sSprite* t1 = makeTarget(8, 8, kGrey);
    grDraw(MAT_TINT, 0, 0, 8, 8, s, 0, 0, 8, 8, 0xFFF0FAFF, 0);
    sSprite* t2 = makeTarget(8, 8, kGrey);
    grDraw(0, 0, s, 0);
    EXPECT_EQ(pixelsOf(t1), pixelsOf(t2));
    // A real tint multiplies each channel: white times (128, 64, 255) -> (15, 15, 31).
    sSprite* t3 = makeTarget(1, 1, 0);
    sSprite* w = makeSprite(1, 1, [](int, int) { return kWhite; });
    grDraw(MAT_TINT, 0, 0, 1, 1, w, 0, 0, 1, 1, 0xFF8040FF, 0);
    EXPECT_EQ(pixel(t3, 0, 0), 15 << 11 | 15 << 5 | 30);
}

TEST_F(Blit, AddSaturatesAndBlackIsNeutral) {
    const uint16_t targets[] = {kGrey, 0x1234, 0xFFFF, 0x18C3};
    for (uint16_t d : targets) {
        sSprite* t = makeTarget(2, 1, d);
        sSprite* s = makeSprite(2, 1, [](int x, int) { return x == 0 ? kWhite : 0; });
        grDraw(MAT_ADD, 0, 0, s, 0);
        EXPECT_EQ(pixel(t, 0, 0), kWhite) << d;
        EXPECT_EQ(pixel(t, 1, 0), d) << d;
    }
    // On black the dropped low bits of red and green show: white adds up to 0xF7DF.
    sSprite* t = makeTarget(1, 1, 0);
    grDraw(MAT_ADD, 0, 0, makeSprite(1, 1, [](int, int) { return kWhite; }), 0);
    EXPECT_EQ(pixel(t, 0, 0), 0xF7DF);
}

TEST_F(Blit, SaturatingAddBitTrick) {
    struct Case {
        uint16_t s, d, expected;
    } cases[] = {
        {0x0010, 0x0010, 0x003F}, // blue 16 + 16 overflows: 31, carry left in green's low bit
        {0x0400, 0x0400, 0x0FC0}, // green 32 + 32: all ones but its dropped low bit; carry in red
        {0x8000, 0x8000, 0xF800}, // red overflows: 31, carry beyond 16 bits dropped
        {0x0821, 0x0821, 0x0002}, // the lowest bits of red and green are ignored on input
        {0x4208, 0x1004, 0x520C}, // no overflow: a plain add
    };
    for (const Case& c : cases) {
        sSprite* t = makeTarget(1, 1, c.d);
        sSprite* s = makeSprite(1, 1, [&](int, int) { return c.s; });
        grDraw(MAT_ADD, 0, 0, s, 0);
        EXPECT_EQ(pixel(t, 0, 0), c.expected) << std::hex << c.s << " + " << c.d;
    }
}

TEST_F(Blit, ColourKeyHolesOnlyWhenTheSpriteHasThem) {
    sSprite* s = makeSprite(2, 1, [](int x, int) { return x == 0 ? 0 : 0x1234; });
    sSprite* t = makeTarget(2, 1, kGrey);
    grDraw(MAT_COPY, 0, 0, s, 0);
    EXPECT_EQ(pixel(t, 0, 0), 0); // no holes: value 0 is copied
    s->references |= 1;
    pixel(t, 0, 0) = kGrey;
    grDraw(MAT_COPY, 0, 0, s, 0);
    EXPECT_EQ(pixel(t, 0, 0), kGrey);
    EXPECT_EQ(pixel(t, 1, 0), 0x1234);
}

TEST_F(Blit, HoleRunsFollowPixelsDrawnIntoTheSprite) {
    sSprite* s = makeSprite(4, 1, [](int x, int) { return x == 1 ? 0 : 0x1234; });
    s->references |= 1;
    grPixelsChanged(s);
    sSprite* t = makeTarget(4, 1, kGrey);
    grDraw(MAT_COPY, 0, 0, s, 0);
    EXPECT_EQ(pixelsOf(t), (std::vector<uint16_t>{0x1234, kGrey, 0x1234, 0x1234}));
    // Drawing into the sprite fills its hole; the next copy must show the new pixel.
    grSetTarget(s);
    grFillRect(1, 0, 2, 1, 0xFF0000FF);
    sSprite* t2 = makeTarget(4, 1, kGrey);
    grDraw(MAT_COPY, 0, 0, s, 0);
    EXPECT_EQ(pixel(t2, 1, 0), 0x001F);
}

TEST_F(Blit, ConstantAlphaAndBrighten) {
    sSprite* s = makeSprite(2, 1, [](int x, int) { return x == 0 ? kWhite : 0; });
    sSprite* t = makeTarget(2, 1, kGrey);
    grDraw(MAT_CONST, 0, 0, 2, 1, s, 0, 0, 2, 1, 0x80000000, 0);
    EXPECT_EQ(pixel(t, 0, 0), 0x9CF3);
    EXPECT_EQ(pixel(t, 1, 0), kGrey);
    // Brighten: the colour in 5-6-5 units is added, limited per channel.
    sSprite* g = makeSprite(1, 1, [](int, int) { return kGrey; });
    giveAlpha(g, [](int, int) { return 255; });
    sSprite* t2 = makeTarget(1, 1, 0);
    grDraw(MAT_BRIGHT, 0, 0, 1, 1, g, 0, 0, 1, 1, 0xFFC00808, 0);
    EXPECT_EQ(pixel(t2, 0, 0), (31 << 11) | (18 << 5) | 9);
}

TEST_F(Blit, FormOneClippedAtTheLeftEdge) {
    sSprite* s = makeSprite(6, 2, [](int x, int y) { return 100 + x + 10 * y; });
    sSprite* t = makeTarget(4, 2, 0);
    grDraw(MAT_COPY, -3, 0, s, 0);
    EXPECT_EQ(pixelsOf(t), (std::vector<uint16_t>{103, 104, 105, 0, 113, 114, 115, 0}));
    makeTarget(4, 2, 0);
    grDraw(MAT_COPY, -6, 0, s, 0);
    grDraw(MAT_COPY, 4, 0, s, 0);
    EXPECT_EQ(pixelsOf(grGetTarget()), std::vector<uint16_t>(8, 0));
}

TEST_F(Blit, FormFourHalvesByTakingEverySecondColumn) {
    sSprite* s = makeSprite(8, 2, [](int x, int y) { return 1 + x + 10 * y; });
    giveAlpha(s, [](int, int) { return 255; });
    sSprite* t = makeTarget(4, 1, 0);
    grDraw(0, 0, 4, 1, s, 0, 0, 8, 2, 0);
    EXPECT_EQ(pixelsOf(t), (std::vector<uint16_t>{1, 3, 5, 7}));
}

TEST_F(Blit, FormThreeMirroredWidth) {
    sSprite* s = makeSprite(100, 1, [](int x, int) { return 1 + x; });
    giveAlpha(s, [](int, int) { return 255; });
    sSprite* t = makeTarget(50, 1, 0);
    grDraw(5, 0, -40, 1, s, 20, 0, 0);
    EXPECT_EQ(pixel(t, 44, 0), 21); // rightmost column shows source column sx
    EXPECT_EQ(pixel(t, 5, 0), 60);
    EXPECT_EQ(pixel(t, 4, 0), 0);
    EXPECT_EQ(pixel(t, 45, 0), 0);
}

TEST_F(Blit, MirroredClipsMoveTheSourceAtTheFarSide) {
    // Vertically mirrored, cut at the bottom: the upper image rows stay at the top.
    sSprite* s = makeSprite(1, 10, [](int, int y) { return 1 + y; });
    sSprite* t = makeTarget(1, 6, 0);
    SpriteBltFlip(MAT_COPY, t, 0, 2, 1, -10, s, 0, 0, 1, 10, 0, kColorWhite);
    // Rows 2..11 would show source rows 9..0; rows 2..5 remain, showing 9..6.
    EXPECT_EQ(pixelsOf(t), (std::vector<uint16_t>{0, 0, 10, 9, 8, 7}));
    // Horizontally mirrored past the right edge: the source start moves forward.
    sSprite* row = makeSprite(10, 1, [](int x, int) { return 1 + x; });
    sSprite* t2 = makeTarget(6, 1, 0);
    SpriteBltFlip(MAT_COPY, t2, 2, 0, -10, 1, row, 0, 0, 10, 1, 0, kColorWhite);
    EXPECT_EQ(pixelsOf(t2), (std::vector<uint16_t>{0, 0, 10, 9, 8, 7}));
    // Mirrored past the left edge: the source start stays.
    sSprite* t3 = makeTarget(6, 1, 0);
    SpriteBltFlip(MAT_COPY, t3, -6, 0, -10, 1, row, 0, 0, 10, 1, 0, kColorWhite);
    EXPECT_EQ(pixelsOf(t3), (std::vector<uint16_t>{4, 3, 2, 1, 0, 0}));
}

TEST_F(Blit, FrameSelectionByTime) {
    sSprite* s = makeSprite(1, 4, [](int, int y) { return 1 + y; });
    grSetAnim(s, 100, 4);
    sSprite* t = makeTarget(1, 1, 0);
    const std::pair<uint32_t, uint16_t> cases[] = {{0, 1},  {24, 1},  {25, 2},
                                                   {99, 4}, {100, 1}, {375, 4}};
    for (auto [time, expected] : cases) {
        grDraw(MAT_COPY, 0, 0, s, time);
        EXPECT_EQ(pixel(t, 0, 0), expected) << time;
    }
}

TEST_F(Blit, RegionWarningsAndUnknownMaterial) {
    sSprite* s = makeSprite(4, 4, [](int, int) { return kWhite; });
    sSprite* t = makeTarget(4, 4, 0);
    grDraw(0, 0, 2, 2, s, -1, 0, 0);
    grDraw(0, 0, 2, 2, s, 1, 1, 4, 2, 0);
    grDraw(MAT_ALPHA, 0, 0, 2, 2, s, 0, 0, 2, 2, 0x0EFFFFFF, 0); // alpha below 15: silently nothing
    EXPECT_EQ(logText(),
              "WARNING: grDraw() have problem with region (-1,0) from Sprite(, 4, 4).\n"
              "WARNING: grDraw() have problem with region (1,1,4,2) from Sprite(, 4, 4).\n");
    grDraw(sMaterial{1, 2, 1, 29}, 0, 0, s, 0);
    ASSERT_EQ(capturedMessages().size(), 1u);
    EXPECT_EQ(capturedMessages()[0].text, "sMaterial(2,1,1,29)");
    EXPECT_EQ(capturedMessages()[0].caption, "SpriteBlt Unknown material");
    EXPECT_EQ(pixelsOf(t), std::vector<uint16_t>(16, 0));
}

TEST_F(Blit, SourceRectangleBeyondTheFrameIsNotRead) {
    sSprite* s = makeSprite(4, 4, [](int, int) { return kWhite; });
    sSprite* t = makeTarget(8, 8, 0);
    grDraw(MAT_COPY, 0, 0, 8, 8, s, 2, 2, 8, 8, kColorWhite, 0); // warned, nothing drawn
    grDraw(0, 0, 8, 8, s, 2, 2,
           0); // form 3 tests only the corner: columns past the frame are left out
    int drawn = 0;
    for (uint16_t p : pixelsOf(t))
        drawn += p != 0;
    EXPECT_EQ(drawn, 4); // only the 2 x 2 pixels inside the frame
}
