/*
 * Breaks text greedily into lines at spaces for a given pixel width, for both UTF-16 and 8-bit
 * text through one template, and draws a UITextStatic caption as those lines. Draw measures with
 * the window's font, copies each line into a bounded buffer and draws it one text height below the
 * line before.
 */
#include "ui/text_static.h"

#include <algorithm>

#include "gfx/font.h"

namespace {
constexpr int kLineChars = 254;

template <class Char, class Measure>
std::vector<UITextLine> breakLines(const Char* text, int width, const Measure& measure) {
    std::vector<UITextLine> lines;
    int pos = 0;
    while (text[pos]) {
        int end = pos; // end of the last word taken
        int cursor = pos;
        for (;;) {
            int wordEnd = cursor;
            while (text[wordEnd] && text[wordEnd] != Char(' '))
                ++wordEnd;
            // The first word of a line is never measured, so a word wider than the width still
            // fills a line on its own.
            if (cursor != pos && measure(text + pos, wordEnd - pos) > width) break;
            end = wordEnd;
            if (!text[wordEnd]) break;
            cursor = wordEnd + 1;
        }
        lines.push_back({pos, end - pos});
        // Exactly one space after the line is skipped before the next line starts.
        pos = text[end] == Char(' ') ? end + 1 : end;
    }
    return lines;
}

} // namespace

std::vector<UITextLine> uiBreakLines(const char16_t* text, int width,
                                     const std::function<int(const char16_t*, int)>& measure) {
    return breakLines(text, width, measure);
}

std::vector<UITextLine> uiBreakLines(const char* text, int width,
                                     const std::function<int(const char*, int)>& measure) {
    return breakLines(text, width, measure);
}

int UITextStatic::Draw() {
    if (hidden) return 0;
    DrawStateSprite();
    if (caption[0] && font) {
        // State plus select picks one of four font styles, wrapped into 0..3 even when the sum is
        // negative.
        const int style = (((state + select) % 4) + 4) % 4;
        const int height = grTextHeight(font);
        const int anchor = xalign < 0 ? x : x + xs / 2;
        const auto lines = uiBreakLines(
            caption, xs, [this](const char16_t* t, int n) { return grTextWidthW(font, t, n); });
        char16_t buffer[kLineChars + 1];
        for (size_t k = 0; k < lines.size(); ++k) {
            // Lines longer than kLineChars are cut as they are copied, so the copy always fits the
            // buffer with its terminator.
            const int n = std::min(lines[k].length, kLineChars);
            std::copy_n(caption + lines[k].start, n, buffer);
            buffer[n] = 0;
            grTextW(font, anchor, y + static_cast<int>(k) * height, buffer, style, xalign, 0);
        }
    }
    DrawChildren();
    return 0;
}
