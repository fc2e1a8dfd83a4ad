// The generated fonts as the engine reads them: every printable character has a glyph
// whose pixels are really there (no blank or misplaced cells), inside the sheet, and the
// blank between words (half the glyph height, a rule of the engine) is no wider than about
// one average lowercase letter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/res.h"
#include "gfx/font_metrics.h"
#include "gfx/image.h"

namespace {

struct FontFiles {
    const char* sheet;
    const char* fh;
    const char* mask;
};
// Test names and messages show the sheet, not the struct's bytes.
void PrintTo(const FontFiles& f, std::ostream* out) {
    *out << f.sheet;
}

constexpr FontFiles kFonts[] = {
    {"data/menufont.jpg", "data/menufont.fh", "data/_menufont.tga"},
    {"data/menufont2.jpg", "data/menufont2.fh", "data/_menufont2.tga"},
    {"data/textfont.jpg", "data/textfont.fh", "data/_textfont.tga"},
    {"data/cashfont.jpg", "data/cashfont.fh", "data/_cashfont.tga"},
    {"data/bigfont.jpg", "data/bigfont.fh", "data/_bigfont.tga"},
    {"data/calendar.tga", "data/calendar.fh", "data/_calendar.tga"},
    {"data/ifacefont.tga", "data/ifacefont.fh", "data/_ifacefont.tga"},
    {"data/digits_green.tga", "data/digits_green.fh", "data/_digits.tga"},
    {"data/font_exellent.tga", "data/font_exellent.fh", "data/_font_exellent.tga"},
};

std::string packPath(const char* rel) {
    return std::string(HOTEL_PACK) + "/" + rel;
}

class PackFont : public testing::TestWithParam<FontFiles> {};

TEST_P(PackFont, EveryPrintableGlyphHasInkInItsCell) {
    const FontFiles& f = GetParam();
    ResBuffer maskBytes, fhBytes;
    const std::size_t maskSize = resLoad(packPath(f.mask).c_str(), maskBytes);
    const std::size_t fhSize = resLoad(packPath(f.fh).c_str(), fhBytes);
    ASSERT_GT(maskSize, 0u);
    ASSERT_GT(fhSize, 0u);
    std::unique_ptr<cFileImage> mask = imgOpen(f.mask);
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->LoadMemory(std::move(maskBytes), maskSize), 0);
    const int w = mask->width, h = mask->height;
    std::vector<uint8_t> alpha(std::size_t(w) * h);
    mask->GetAlpha({alpha.data(), 1, w, w, h}, 8, 0);

    sFont font;
    font.width = int16_t(w);
    font.height = int16_t(h);
    gfxParseFontMetrics(&font, fhBytes.get(), fhSize);
    const int glyphHeight = font.rect.bottom;
    ASSERT_GT(glyphHeight, 0);
    for (int c = 33; c <= 255; ++c) {
        if (c >= 127 && c <= 160) continue; // control codes and the no-break space
        const sGlyph& g = font.glyphs[c];
        ASSERT_GT(g.width, 0) << f.sheet << ": no glyph for code " << c;
        ASSERT_LE(g.x + g.width, w);
        ASSERT_LE(g.y + glyphHeight, h);
        int solid = 0;
        for (int y = g.y; y < g.y + glyphHeight; ++y)
            for (int x = g.x; x < g.x + g.width; ++x)
                solid += alpha[std::size_t(y) * w + x] > 128;
        EXPECT_GT(solid, 4) << f.sheet << ": the glyph of code " << c << " is blank";
    }
}

// English letter frequencies (per thousand letters) weigh each letter's advance.
constexpr struct {
    char letter;
    int weight;
} kLetterWeights[] = {{'e', 127}, {'t', 91}, {'a', 82}, {'o', 75}, {'i', 70}, {'n', 67}, {'s', 63},
                      {'h', 61},  {'r', 60}, {'d', 43}, {'l', 40}, {'c', 28}, {'u', 28}, {'m', 24},
                      {'w', 24},  {'f', 22}, {'g', 20}, {'y', 20}, {'p', 19}, {'b', 15}, {'v', 10},
                      {'k', 8},   {'j', 2},  {'x', 2},  {'q', 1},  {'z', 1}};

TEST_P(PackFont, WordGapIsAboutOneLetter) {
    const FontFiles& f = GetParam();
    ResBuffer fhBytes;
    const std::size_t fhSize = resLoad(packPath(f.fh).c_str(), fhBytes);
    ASSERT_GT(fhSize, 0u);
    sFont font;
    font.width = 8000; // only the metrics matter here
    font.height = 8000;
    gfxParseFontMetrics(&font, fhBytes.get(), fhSize);
    double sum = 0, weights = 0;
    for (const auto& [letter, weight] : kLetterWeights) {
        const sGlyph& g = font.glyphs[static_cast<unsigned char>(letter)];
        sum += weight * (g.preOffset() + g.width + g.postAdvance());
        weights += weight;
    }
    const double blank = font.rect.right;
    EXPECT_LE(blank, 1.1 * sum / weights)
        << f.sheet << ": a blank of " << blank << " pixels against letters of " << sum / weights;
}

INSTANTIATE_TEST_SUITE_P(Content, PackFont, testing::ValuesIn(kFonts), [](const auto& test) {
    std::string n = test.param.sheet + 5;
    return n.substr(0, n.find('.'));
});

} // namespace
