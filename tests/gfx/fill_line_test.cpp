// grFillRect, grLine and grDrawTriangle.
#include "gfx/blit_kernels.h"
#include "gfx/pixel_ops.h"
#include "gfx_test_support.h"

using Shapes = GfxTest;

TEST_F(Shapes, FillRectSolidAndBlended) {
    sSprite* t = makeTarget(6, 4, 0xFFFF);
    grFillRect(-2, 1, 3, 9, 0x00804080); // alpha 0 counts as opaque; clipped to the target
    EXPECT_EQ(pixel(t, 0, 1), 0x8210);
    EXPECT_EQ(pixel(t, 2, 3), 0x8210);
    EXPECT_EQ(pixel(t, 3, 1), 0xFFFF);
    EXPECT_EQ(pixel(t, 0, 0), 0xFFFF);
    grFillRect(4, 0, 6, 1, 0x808040C0); // (31*127 + 16*128) >> 8 = 23, green 39, blue 27
    EXPECT_EQ(pixel(t, 4, 0), 0xBCFB);
    EXPECT_EQ(pixel(t, 5, 0), 0xBCFB);
    EXPECT_EQ(pixel(t, 4, 1), 0xFFFF);
}

// The row loops of the blended fill work on 16-bit lanes; with every set of row loops
// the processor can run, every target value under every blending alpha must come out as
// the plain per-channel formula gives it, and a row whose length is no multiple of the
// lane count must end exactly at its right edge.
TEST_F(Shapes, BlendedFillMatchesThePerChannelFormulaForEveryPixel) {
    const uint32_t colors[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF8040C0u};
    for (const char* kernels : gfxBlitKernelNames()) {
        ASSERT_TRUE(gfxUseBlitKernels(kernels));
        for (uint32_t color : colors)
            for (int a : {1, 16, 100, 128, 200, 239})
                for (int right : {256, 251}) {
                    sSprite* t = makeTarget(256, 256, 0);
                    for (int v = 0; v < 65536; ++v)
                        pixel(t, v % 256, v / 256) = uint16_t(v);
                    grFillRect(0, 0, right, 256, (uint32_t(a) << 24) | (color & 0xFFFFFFu));
                    const uint16_t c = px::colorTo565(color);
                    auto ch = [a](int d, int cv) { return (d * (255 - a) + cv * a) >> 8; };
                    for (int v = 0; v < 65536; ++v) {
                        const uint16_t d = uint16_t(v);
                        const uint16_t want = v % 256 >= right
                                                  ? d
                                                  : px::pack(ch(px::red(d), px::red(c)),
                                                             ch(px::green(d), px::green(c)),
                                                             ch(px::blue(d), px::blue(c)));
                        ASSERT_EQ(pixel(t, v % 256, v / 256), want)
                            << kernels << " pixel " << v << " alpha " << a << " right " << right;
                    }
                }
    }
    gfxUseBlitKernels(gfxBlitKernelNames().front());
}

// Solid fills of every row length up to a few lane widths: the fill ends at the edge.
TEST_F(Shapes, SolidFillCoversExactlyItsRowsWithEveryRowLoop) {
    for (const char* kernels : gfxBlitKernelNames()) {
        ASSERT_TRUE(gfxUseBlitKernels(kernels));
        for (int right = 1; right <= 40; ++right) {
            sSprite* t = makeTarget(44, 3, 0x1111);
            grFillRect(1, 1, right + 1, 2, 0xFF00FF00);
            for (int x = 0; x < 44; ++x)
                for (int y = 0; y < 3; ++y)
                    ASSERT_EQ(pixel(t, x, y), y == 1 && x >= 1 && x <= right ? 0x07E0 : 0x1111)
                        << kernels << " right " << right << " at " << x << "," << y;
        }
    }
    gfxUseBlitKernels(gfxBlitKernelNames().front());
}

TEST_F(Shapes, LineBlendsLeavesTheEndPointAndClips) {
    sSprite* t = makeTarget(8, 8, 0);
    grLine(1, 1, 5, 3, 0x80FFFFFF);
    EXPECT_EQ(pixel(t, 1, 1), 0x7BEF);
    EXPECT_EQ(pixel(t, 2, 1), 0x7BEF); // 1 + 1 * 2 / 4 = 1
    EXPECT_EQ(pixel(t, 3, 2), 0x7BEF);
    EXPECT_EQ(pixel(t, 4, 2), 0x7BEF);
    EXPECT_EQ(pixel(t, 5, 3), 0);   // the end point
    grLine(6, 7, 6, 7, 0x80FFFFFF); // no length: nothing
    EXPECT_EQ(pixel(t, 6, 7), 0);
    grLine(-100, 6, 100, 6, 0xFFFFFFFF); // far outside on both sides: clipped
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixel(t, x, 6), 0xFFFF);
    grLine(3, -50, 3, 50, 0xFF000000 | 0xF80000);
    EXPECT_EQ(pixel(t, 3, 0), 0xF800);
}

TEST_F(Shapes, TwoTrianglesOfAQuadCoverEachPixelOnce) {
    sSprite* tex = makeSprite(8, 8, [](int, int) { return 0x1082; });
    sSprite* t = makeTarget(16, 16, 0);
    const sPointF a{2, 2}, b{10, 2}, c{10, 10}, d{2, 10};
    // Clockwise on screen (y down): a b c and a c d.
    grDrawTriangle(MAT_ADD, a, b, c, tex, {0, 0}, {1, 0}, {1, 1}, 0);
    grDrawTriangle(MAT_ADD, a, c, d, tex, {0, 0}, {1, 1}, {0, 1}, 0);
    int covered = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const uint16_t p = pixel(t, x, y);
            EXPECT_TRUE(p == 0 || p == 0x1082) << x << "," << y; // never added twice
            covered += p != 0;
        }
    EXPECT_EQ(covered, 64);
    // Counter-clockwise: culled.
    sSprite* t2 = makeTarget(16, 16, 0);
    grDrawTriangle(MAT_ADD, a, c, b, tex, {0, 0}, {1, 1}, {1, 0}, 0);
    EXPECT_EQ(pixelsOf(t2), std::vector<uint16_t>(256, 0));
}

TEST_F(Shapes, TriangleMapsTheTextureAffinely) {
    sSprite* tex = makeSprite(4, 4, [](int x, int y) { return 1 + x + 4 * y; });
    giveAlpha(tex, [](int, int) { return 255; });
    sSprite* t = makeTarget(8, 8, 0);
    // An unrotated quad of 4 x 4 at (2, 2) shows the texture 1:1.
    grDrawTriangle(MAT_ALPHA, {2, 2}, {6, 2}, {6, 6}, tex, {0, 0}, {1, 0}, {1, 1}, 0);
    grDrawTriangle(MAT_ALPHA, {2, 2}, {6, 6}, {2, 6}, tex, {0, 0}, {1, 1}, {0, 1}, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(t, 2 + x, 2 + y), 1 + x + 4 * y) << x << "," << y;
}

// While frame pixels are held, every kind of draw into a sprite redrawn each frame
// leaves its pixels alone, while a kept canvas is drawn as always; after the hold
// the same draws land again.
TEST_F(Shapes, HeldFramePixelsLeaveOnlyFrameTargetsAlone) {
    sSprite* tex = makeSprite(4, 4, [](int, int) { return 0x1234; });
    giveAlpha(tex, [](int, int) { return 255; });
    auto drawEverything = [&](sSprite* target) {
        grSetTarget(target);
        grDraw(0, 0, tex, 0);
        grFillRect(4, 0, 8, 4, 0xFF00FF00);
        grLine(0, 6, 8, 6, 0xFFFFFFFF);
        grDrawTriangle(MAT_ALPHA, {0, 4}, {4, 4}, {4, 8}, tex, {0, 0}, {1, 0}, {1, 1}, 0);
    };
    sSprite* frame = makeTarget(8, 8, 0);
    grMarkRedrawnEachFrame(frame);
    sSprite* canvas = makeTarget(8, 8, 0);

    grHoldFramePixels(true);
    drawEverything(frame);
    drawEverything(canvas);
    EXPECT_EQ(pixelsOf(frame), std::vector<uint16_t>(64, 0));
    const std::vector<uint16_t> drawn = pixelsOf(canvas);
    EXPECT_NE(drawn, std::vector<uint16_t>(64, 0));

    grHoldFramePixels(false);
    drawEverything(frame);
    EXPECT_EQ(pixelsOf(frame), drawn);
}
