// Bitmap fonts: metrics, measuring, alignment, styles and scaled text.
#include "gfx_test_support.h"

#include <fstream>

class Fonts : public GfxTest {
protected:
    // A copy of a fixture sheet (and its mask) beside a metrics file with this text.
    sFont* font(const std::string& metrics, const char* sheet = "font") {
        const auto dir = logDir;
        std::filesystem::copy_file(fixture((std::string(sheet) + ".tga").c_str()),
                                   dir / (std::string(sheet) + ".tga"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(fixture(("_" + std::string(sheet) + ".tga").c_str()),
                                   dir / ("_" + std::string(sheet) + ".tga"),
                                   std::filesystem::copy_options::overwrite_existing);
        if (!metrics.empty()) std::ofstream(dir / (std::string(sheet) + ".fh")) << metrics;
        return grLoadFont((dir / (std::string(sheet) + ".tga")).c_str());
    }
    // Columns of row y holding non-zero pixels, as a string of '#' and '.'.
    static std::string rowShape(sSprite* t, int y) {
        std::string out;
        for (int x = 0; x < t->width; ++x)
            out += pixel(t, x, y) ? '#' : '.';
        return out;
    }
};

TEST_F(Fonts, SpacesAdvanceByHalfTheGlyphHeight) {
    sFont* f = font("7 30 0");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(grTextHeight(f), 30);
    EXPECT_EQ(grTextWidth(f, "   ", kTextAll), 45);
    EXPECT_EQ(grTextWidth(f, "   ", 2), 30);
    const char16_t wide[] = u"  ";
    EXPECT_EQ(grTextWidthW(f, wide, kTextAll), 30);
    EXPECT_EQ(f->period, 2); // 60 / 30 variants
    EXPECT_EQ(grTextWidth(nullptr, "x", 1), 0);
    EXPECT_EQ(grTextHeight(nullptr), 0);
}

TEST_F(Fonts, PreOffsetAndPostAdvance) {
    // 'A' at (0, 0), pre-offset -2, width 10, post-advance 1; separators of any kind.
    sFont* f = font("0, 20; 1\n65 0 0 -2 10 1\n");
    EXPECT_EQ(grTextWidth(f, "A", kTextAll), 9);
    EXPECT_EQ(grTextWidth(f, "AA", kTextAll), 18);
    sSprite* t = makeTarget(40, 30, 0);
    grText(f, 10, 5, "AA", 0, -1, -1);
    // The second glyph starts at pen 19 - 2 = 17, on the first one's last column.
    EXPECT_EQ(rowShape(t, 5), "........###################.............");
    EXPECT_EQ(pixel(t, 8, 4), 0);
    EXPECT_EQ(pixel(t, 8, 24), 0xFFFF);
    EXPECT_EQ(pixel(t, 8, 25), 0);
}

TEST_F(Fonts, RightAlignmentEndsTheMeasuredWidthAtX) {
    sFont* f = font("0 20 1 65 0 0 0 10 0");
    sSprite* t = makeTarget(40, 30, 0);
    grText(f, 30, 25, "AA", 0, 1, 1); // bottom at y = 25
    EXPECT_EQ(rowShape(t, 10), "..........####################..........");
    EXPECT_EQ(pixel(t, 10, 4), 0);
    EXPECT_EQ(pixel(t, 10, 5), 0xFFFF);
    EXPECT_EQ(pixel(t, 10, 24), 0xFFFF);
    EXPECT_EQ(pixel(t, 10, 25), 0);
    // Centred: half the width left of x, half the glyph height above y.
    makeTarget(40, 30, 0);
    grText(f, 20, 15, "AA", 0, 0, 0);
    EXPECT_EQ(rowShape(grGetTarget(), 5), "..........####################..........");
    EXPECT_EQ(pixel(grGetTarget(), 10, 4), 0);
}

TEST_F(Fonts, StylesPickTheRowsOfAThreeVariantFont) {
    sFont* f = font("0 20 1 65 0 0 0 4 0", "font3");
    EXPECT_EQ(f->period, 3);
    const uint16_t red = 0xF800, green = 0x07E0, blue = 0x001F;
    const std::pair<int, uint16_t> cases[] = {{0, red}, {1, red}, {2, green}, {3, blue}};
    for (auto [style, colour] : cases) {
        sSprite* t = makeTarget(8, 24, 0);
        grText(f, 0, 0, "A", style, -1, -1);
        const int top = style == 3 ? 1 : 0; // style 3 is drawn one pixel lower
        EXPECT_EQ(pixel(t, 0, top), colour) << style;
        EXPECT_EQ(pixel(t, 0, top + 19), colour) << style;
        if (top) {
            EXPECT_EQ(pixel(t, 0, 0), 0);
        }
    }
}

TEST_F(Fonts, BadEntriesAndHeightsAreIgnored) {
    // 'B' reaches past the sheet's right side, 300 is no character code, 'C' lies below.
    sFont* f = font("0 20 4  66 60 0 0 10 0  300 0 0 0 5 0  67 0 50 0 5 0  68 0 0 0 5 0");
    EXPECT_EQ(grTextWidth(f, "B", kTextAll), 0);
    EXPECT_EQ(grTextWidth(f, "C", kTextAll), 0);
    EXPECT_EQ(grTextWidth(f, "D", kTextAll), 5);
    grRelease(f);
    grResetState();
    // Glyph height 0: no glyphs, no division by zero; text draws nothing.
    sFont* zero = font("0 0 1 65 0 0 0 10 0");
    EXPECT_EQ(grTextWidth(zero, "A A", kTextAll), 0);
    sSprite* t = makeTarget(8, 8, 0);
    grText(zero, 0, 0, "A A", 0, -1, -1);
    EXPECT_EQ(pixelsOf(t), std::vector<uint16_t>(64, 0));
    grResetState();
    // No metrics file at all: the same.
    sFont* none = font("");
    EXPECT_EQ(grTextHeight(none), 0);
    EXPECT_EQ(grTextWidth(none, "AB", kTextAll), 0);
}

TEST_F(Fonts, SharedByNameAndNotMixedWithSprites) {
    sFont* a = font("0 20 0");
    EXPECT_EQ(grLoadFont(a->file), a);
    EXPECT_EQ(a->references & ~1u, 4u);
    EXPECT_EQ(grLoadFont(""), nullptr);
    sSprite* plain = grLoadSprite(fixture("grey8.tga").c_str());
    EXPECT_EQ(grLoadFont(plain->file), nullptr);
}

TEST_F(Fonts, ScaledTextDoublesAdvancesKeepsUnscaledVerticalAlignment) {
    sFont* f = font("0 20 1 65 0 0 -1 5 1");
    sSprite* t = makeTarget(40, 60, 0);
    // sx = 2: glyph 10 wide at pen + 2 * -1; pen advances 2 * (-1 + 5 + 1) = 10 each.
    grTextScaled(MAT_ALPHA, f, 4, 30, 2.0f, 2.0f, "A A", kColorWhite, 0, -1, 0);
    // Vertical centring uses the unscaled height: top at 30 - 10 = 20, 40 rows high.
    // The blank between advances by 2 x 10.
    EXPECT_EQ(rowShape(t, 20), "..##########....................########");
    EXPECT_EQ(pixel(t, 2, 19), 0);
    EXPECT_EQ(pixel(t, 2, 59), 0xFFFF);
    makeTarget(40, 60, 0);
    grTextScaled(MAT_ALPHA, f, 4, 30, 0.0f, 2.0f, "A", kColorWhite, 0, -1, 0);
    EXPECT_EQ(pixelsOf(grGetTarget()), std::vector<uint16_t>(40 * 60, 0));
}
