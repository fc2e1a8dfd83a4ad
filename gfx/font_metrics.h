#pragma once
// Parsing of font metrics files ("<sheet>.fh").
#include "gfx/font.h"

#include <cstddef>
#include <cstdint>

// Fills the glyph table and the font fields from metrics text. Entries with a code
// outside 0-255 or a glyph outside the sheet are ignored; a glyph height of 0 (or a
// missing one) leaves a font without glyphs whose text only advances by blanks.
// Returns the number of entries ignored.
int gfxParseFontMetrics(sFont* font, const uint8_t* text, std::size_t size);
