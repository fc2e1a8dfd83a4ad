// Bitmap fonts: loading, measuring and drawing text.
#include "gfx/font.h"

#include "files/log.h"
#include "files/res.h"
#include "gfx/draw.h"
#include "gfx/font_metrics.h"
#include "gfx/image.h"
#include "gfx/sprite_internal.h"

#include <cmath>

sFont* grLoadFont(const char* sheet, const char* mask) {
    if (!sheet || !*sheet) return nullptr;
    // Fonts share the registry key with sprites. An entry under this sheet name is reused, with an
    // added reference, only if it is an sFont; a plain sprite under that name yields null.
    if (sSprite* shared = gfxFindByKey(sheet)) {
        auto* font = dynamic_cast<sFont*>(shared);
        if (!font) {
            errPrint("grLoadFont: %s is already loaded as a plain sprite\n", sheet);
            return nullptr;
        }
        grAddRef(font);
        return font;
    }
    auto* font = static_cast<sFont*>(gfxRegisterLoaded(std::make_unique<sFont>(), sheet, mask));
    char metrics[kSpriteNameChars];
    // The metrics file is the sheet name with its extension replaced by "fh".
    gfxReplaceExt(metrics, sheet, "fh");
    ResBuffer bytes;
    const std::size_t size = resLoad(metrics, bytes);
    const int ignored = gfxParseFontMetrics(font, bytes.get(), size);
    // The font still works (as blanks, or without some characters), but it is damaged.
    if (size > 0 && font->rect.bottom == 0)
        errPrint("font %s: no usable glyph height; its text shows as blanks\n", metrics);
    else if (ignored > 0)
        errPrint("font %s: %d glyph entries lie outside the sheet or out of range; those "
                 "characters are not drawn\n",
                 metrics, ignored);
    return font;
}

namespace {
int glyphHeight(const sFont* f) {
    return f->rect.bottom;
}
int spaceAdvance(const sFont* f) {
    return f->rect.right;
}

// Advance of one character (codes above 255 are outside the table: no advance).
template <class Char> int advance(const sFont* f, Char ch) {
    const auto code = static_cast<std::make_unsigned_t<Char>>(ch);
    // Codes 0 to 32, including control characters, advance by the space advance, which the parser
    // sets to half the glyph height (height 20 gives 10).
    if (code <= 32) return spaceAdvance(f);
    if (code > 255) return 0;
    const sGlyph& g = f->glyphs[code];
    // For example, spacing 0x23 gives pre -1 (bit 0 set, magnitude 1) and post +1 (bit 4 clear,
    // magnitude 1). With width 8 the advance is 8.
    return g.preOffset() + g.width + g.postAdvance();
}

template <class Char> int textWidth(const sFont* f, const Char* text, int maxChars) {
    if (!f || !text) return 0;
    int width = 0;
    // Counting stops at maxChars or at the terminating zero, whichever comes first.
    for (int i = 0; i < maxChars && text[i]; ++i)
        width += advance(f, text[i]);
    return width;
}

// Row of the sheet that holds the variant for a style.
int styleRow(const sFont* f, int style) {
    // Periods 0 and 1 have one variant. With period 2, styles 0 and 1 share row 0 and higher
    // styles use row 1. With period 3, style 1 falls back to row 0 and style 2 uses row 1. The
    // result is not clamped to the period.
    switch (f->period) {
    case 0:
    case 1:
        return 0;
    case 2:
        return style > 1 ? 1 : 0;
    case 3:
        return style > 0 ? style - 1 : style;
    default:
        return style;
    }
}

int alignY(const sFont* f, int y, int style, int vAlign) {
    // Style 3 sits one pixel lower. Centring uses integer halves, so a glyph height of 15 moves y
    // up by 7.
    if (style == 3) y += 1;
    if (vAlign == 0)
        y -= glyphHeight(f) / 2;
    else if (vAlign > 0)
        y -= glyphHeight(f);
    return y;
}

template <class Char>
void drawText(sFont* f, int x, int y, const Char* text, int style, int hAlign, int vAlign) {
    if (!f || !text) return;
    const int width = textWidth(f, text, kTextAll);
    if (hAlign == 0)
        x -= width / 2;
    else if (hAlign > 0)
        x -= width;
    y = alignY(f, y, style, vAlign);
    const int h = glyphHeight(f);
    // rowY selects the variant's band of the sheet, and the glyph's y from the metrics is added to
    // it, so glyph positions are relative to the first variant.
    const int rowY = styleRow(f, style) * h;
    for (int i = 0; text[i]; ++i) {
        const auto code = static_cast<std::make_unsigned_t<Char>>(text[i]);
        if (code <= 32) {
            x += spaceAdvance(f);
            continue;
        }
        // Codes above 255 occur only in char16_t text. They skip without advancing, which matches
        // advance().
        if (code > 255) continue;
        const sGlyph& g = f->glyphs[code];
        // Each glyph is drawn unscaled through form 3 with time 0. Width-0 glyphs draw nothing but
        // still apply their spacing.
        if (g.width > 0 && h > 0) grDraw(x + g.preOffset(), y, g.width, h, f, g.x, rowY + g.y, 0);
        x += g.preOffset() + g.width + g.postAdvance();
    }
}
} // namespace

int grTextWidth(const sFont* font, const char* text, int maxChars) {
    return textWidth(font, text, maxChars);
}
int grTextWidthW(const sFont* font, const char16_t* text, int maxChars) {
    return textWidth(font, text, maxChars);
}
int grTextHeight(const sFont* font) {
    return font ? glyphHeight(font) : 0;
}

void grText(sFont* font, int x, int y, const char* text, int style, int hAlign, int vAlign) {
    drawText(font, x, y, text, style, hAlign, vAlign);
}
void grTextW(sFont* font, int x, int y, const char16_t* text, int style, int hAlign, int vAlign) {
    drawText(font, x, y, text, style, hAlign, vAlign);
}

void grTextScaled(sMaterial material, sFont* font, int x, int y, float sx, float sy,
                  const char* text, uint32_t color, int style, int hAlign, int vAlign) {
    if (!font || !text || sx == 0 || sy == 0) return;
    const int width = textWidth(font, text, kTextAll);
    float pen = float(x);
    if (hAlign == 0)
        pen = float(x) - sx * float(width) * 0.5f;
    else if (hAlign > 0)
        pen = float(x) - sx * float(width);
    y = alignY(font, y, style, vAlign);
    const int h = glyphHeight(font);
    const int rowY = styleRow(font, style) * h;
    // The glyph height is rounded once for the whole string. Each glyph's x is rounded from the
    // float pen, so rounding errors do not add up. For example, with sx 1.5 and widths of 5, the
    // glyphs land at x 0, 8 and 15.
    const int targetHeight = int(std::lround(sy * float(h)));
    for (int i = 0; text[i]; ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code <= 32) {
            pen += sx * float(spaceAdvance(font));
            continue;
        }
        const sGlyph& g = font->glyphs[code];
        const float pre = sx * float(g.preOffset());
        // This goes through form 5, so colour alpha below 15 draws nothing. The region (g.x,
        // rowY+g.y, g.width, h) must also lie inside the sheet, or a warning is printed and the
        // glyph is skipped.
        if (g.width > 0 && h > 0)
            grDraw(material, int(std::lround(pen + pre)), y, int(std::lround(sx * float(g.width))),
                   targetHeight, font, g.x, rowY + g.y, g.width, h, color, 0);
        // The pen moves by the scaled pre-offset, width and post-advance as floats. The width used
        // for alignment above was measured unscaled and multiplied by sx.
        pen += pre + sx * float(g.width) + sx * float(g.postAdvance());
    }
}
