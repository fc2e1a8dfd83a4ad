// The price tag of the shop's cells and the school's rows, on the generated pack: a
// price is centred on the tag (the shop puts it 49 pixels right of the tag's left edge,
// the school likewise), and even four digits of the widest kind stay clear of the
// tag's punched hole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gfx/font.h"
#include "gfx/sprite.h"
#include "objects/pack_folder.h"

namespace {

constexpr int kPriceCentreOnTag = 49;
constexpr int kClearance = 4; // pixels of paper between the hole and the first digit

// The right edge of the dark hole on the tag's middle row, in its left third.
int holeRight(sSprite* tag) {
    grLock(tag);
    const int y = tag->height / 2;
    const auto* row = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(tag->pixels) + y * tag->pitch);
    int right = -1;
    bool inPaper = false;
    for (int x = 0; x < tag->width / 3; ++x) {
        const unsigned p = row[x];
        const bool dark = ((p >> 11) & 0x1F) < 20; // the hole is brown, the paper cream
        const bool opaque = !tag->alpha || tag->alpha[y * tag->width + x] > 128;
        if (opaque && !dark) inPaper = true;
        if (opaque && dark && inPaper) right = x; // past the border, on the paper
    }
    grUnlock(tag);
    return right;
}

TEST(PriceTag, FourDigitPricesStayClearOfTheHole) {
    PackFolder pack;
    sSprite* tag = grLoadSprite("data/SHOP/CUT/cell_price.tga");
    ASSERT_NE(tag, nullptr);
    const int hole = holeRight(tag);
    ASSERT_GT(hole, 0) << "no hole found on the tag";
    // The shop writes its prices with the text font, the school with the interface font.
    const struct {
        const char* sheet;
        const char* mask;
    } fonts[] = {{"data/textfont.jpg", "data/_textfont.tga"},
                 {"data/ifacefont.tga", "data/_ifacefont.tga"}};
    for (const auto& f : fonts) {
        sFont* font = grLoadFont(f.sheet, f.mask);
        ASSERT_NE(font, nullptr) << f.sheet;
        int widest = 0;
        for (char d = '0'; d <= '9'; ++d)
            widest = std::max(widest, grTextWidth(font, std::string(4, d).c_str()));
        EXPECT_GE(kPriceCentreOnTag - widest / 2 - hole, kClearance)
            << f.sheet << ": the hole ends at " << hole << ", a price is " << widest << " wide";
        EXPECT_LE(kPriceCentreOnTag + (widest + 1) / 2 + kClearance, tag->width) << f.sheet;
        grRelease(font);
    }
    grRelease(tag);
}

} // namespace
