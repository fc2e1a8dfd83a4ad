// Fuzz target: font metrics parsing, then measuring and drawing every character.
#include "gfx/font_metrics.h"
#include "gfx/gfx.h"

#include <memory>

namespace {
// Created on the first call only, so every later input draws into the same 64 by 48 sprite.
sSprite* target() {
    static sSprite* t = [] {
        sSprite* s = grCreateSprite(64, 48, "");
        grSetTarget(s);
        return s;
    }();
    return t;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Selected again for each input, so every run draws into this sprite.
    grSetTarget(target());
    sFont font;
    font.references = 2;
    font.width = 40;
    font.height = 30;
    font.pitch = 80;
    font.heapPixels = std::make_unique<uint16_t[]>(40 * 30);
    font.pixels = font.heapPixels.get();
    // The largest value is 1199 * 37 = 44363, below 65536, so every pixel gets its own value.
    for (int i = 0; i < 40 * 30; ++i)
        font.pixels[i] = uint16_t(i * 37);
    font.rect = sRect16{0, 0, 40, 30};
    gfxParseFontMetrics(&font, data, size);
    char text[257];
    char16_t wide[257];
    // At i = 255, char(256) converts to 0, so the narrow string holds codes 1 to 255; the wide one
    // runs 1, 8, … 1786 and has no zero.
    for (int i = 0; i < 256; ++i) {
        text[i] = char(i + 1);
        wide[i] = char16_t(i * 7 + 1);
    }
    text[256] = 0;
    wide[256] = 0;
    grTextWidth(&font, text);
    grTextWidthW(&font, wide);
    // Each style also shifts the offsets: style - 1 runs -1 to 2 and 1 - style runs 1 to -2, and
    // the scale runs 0.7 to 3.7.
    for (int style = 0; style < 4; ++style) {
        grText(&font, 10, 10, text, style, style - 1, 1 - style);
        grTextW(&font, -5, 20, wide, style, 1, -1);
        grTextScaled(MAT_FADE, &font, 3, 3, 0.7f + style, 1.5f, text, 0x80FFFFFF, style, 0, 0);
    }
    return 0;
}
