// Font metrics: a run of integers separated by anything but digits and '-'.
#include "gfx/font_metrics.h"

#include <vector>

namespace {
// Numbers in order: skip to a digit or '-', read an integer with an optional minus,
// then skip every digit, '.' and '-' that follows.
std::vector<long> readNumbers(const uint8_t* text, std::size_t size) {
    std::vector<long> numbers;
    std::size_t i = 0;
    auto isDigit = [](uint8_t c) { return c >= '0' && c <= '9'; };
    while (i < size) {
        while (i < size && !isDigit(text[i]) && text[i] != '-')
            ++i;
        if (i >= size) break;
        bool negative = false;
        if (text[i] == '-') {
            negative = true;
            ++i;
        }
        long value = 0;
        while (i < size && isDigit(text[i])) {
            if (value < 100000000) value = value * 10 + (text[i] - '0');
            ++i;
        }
        numbers.push_back(negative ? -value : value);
        while (i < size && (isDigit(text[i]) || text[i] == '.' || text[i] == '-'))
            ++i;
    }
    return numbers;
}

// Sign in the low bit, magnitude (lowest 3 bits) in the next three.
uint8_t spacingBits(long value) {
    const long magnitude = (value < 0 ? -value : value) & 7;
    return uint8_t((value < 0 ? 1 : 0) | magnitude << 1);
}
} // namespace

int gfxParseFontMetrics(sFont* font, const uint8_t* text, std::size_t size) {
    font->glyphs.fill(sGlyph{});
    const std::vector<long> n = text ? readNumbers(text, size) : std::vector<long>{};
    const long glyphHeight = n.size() > 1 && n[1] > 0 && n[1] <= font->height ? n[1] : 0;
    font->rect.bottom = int16_t(glyphHeight);
    font->rect.right = int16_t(glyphHeight / 2);
    font->period = uint16_t(glyphHeight ? font->height / glyphHeight : 1);
    if (glyphHeight == 0 || n.size() < 3) return 0;
    const long count = n[2];
    int ignored = 0;
    for (long e = 0; e < count && 3 + std::size_t(e) * 6 + 5 < n.size(); ++e) {
        const long* v = &n[3 + std::size_t(e) * 6];
        const long code = v[0], x = v[1], y = v[2], pre = v[3], width = v[4], post = v[5];
        if (code < 0 || code > 255 || x < 0 || y < 0 || width < 0 || width > 255) {
            ++ignored;
            continue;
        }
        if (x + width > font->width || y + glyphHeight > font->height) {
            font->glyphs[code] = sGlyph{}; // the character has no glyph
            ++ignored;
            continue;
        }
        font->glyphs[code] = sGlyph{uint16_t(x), uint16_t(y), uint8_t(width),
                                    uint8_t(spacingBits(pre) | spacingBits(post) << 4)};
    }
    return ignored;
}
