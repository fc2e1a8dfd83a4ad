#pragma once
// Bitmap fonts: a sheet image of glyphs (with its grey mask) plus a metrics file
// beside it ("<sheet>.fh"). A sheet may stack several variants of the character set;
// the style number picks one. Fonts live in the sprite registry and are released
// with grRelease.
#include "gfx/material.h"
#include "gfx/sprite.h"

#include <array>
#include <cstdint>

struct sGlyph {
    uint16_t x = 0; // top-left corner in the first variant
    uint16_t y = 0;
    uint8_t width = 0; // 0 = no glyph
    // bit 0 sign and bits 1-3 magnitude of the pre-offset; bit 4 sign and bits 5-7
    // magnitude of the post-advance.
    uint8_t spacing = 0;

    int preOffset() const { return (spacing & 1 ? -1 : 1) * ((spacing >> 1) & 7); }
    int postAdvance() const { return (spacing & 0x10 ? -1 : 1) * ((spacing >> 5) & 7); }
};

// Sprite fields with a font meaning: period = number of variants, rect.right = space
// advance (glyph height / 2), rect.bottom = glyph height.
struct sFont : sSprite {
    std::array<sGlyph, 256> glyphs{};
};

// Shared load by sheet name; mask null derives "<dir>/_<name>.tga". Null for an empty name.
sFont* grLoadFont(const char* sheet, const char* mask = nullptr);

inline constexpr int kTextAll = 0x7FFFFFFF; // "no limit" for maxChars
int grTextWidth(const sFont* font, const char* text, int maxChars = kTextAll);
int grTextWidthW(const sFont* font, const char16_t* text, int maxChars = kTextAll);
int grTextHeight(const sFont* font);

// hAlign: 0 centred on x, > 0 right edge at x, < 0 left edge at x.
// vAlign: 0 centred on y, > 0 bottom at y, < 0 top at y.
void grText(sFont* font, int x, int y, const char* text, int style, int hAlign, int vAlign);
void grTextW(sFont* font, int x, int y, const char16_t* text, int style, int hAlign, int vAlign);
void grTextScaled(sMaterial material, sFont* font, int x, int y, float sx, float sy,
                  const char* text, uint32_t color, int style, int hAlign, int vAlign);
