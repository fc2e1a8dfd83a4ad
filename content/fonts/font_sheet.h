#pragma once
// Bitmap font sheets in the engine's layout.
//
// A sheet holds every glyph of Latin-1 codes 33-255 (128-159 as the usual Windows
// punctuation) side by side in ONE row per variant: the engine draws variant r of a glyph
// at (x, r * glyph height + y), and counts variants as sheet height / glyph height, so
// each variant must be exactly one glyph-height row and all glyphs of a variant share it.
// The metrics file beside the sheet ("name.fh") lists, after the unused first number,
// the glyph height and the entry count, one "code x y pre width post" line per glyph;
// pre-offset and post-advance are limited to -7..7.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

class Pack;

// The look of one variant (a row of the sheet).
struct GlyphLook {
    uint32_t fillTop = 0xFFFFFF;
    uint32_t fillBottom = 0xFFFFFF;
    uint32_t outline = 0x000000;
    double outlineWidth = 0; // pixels around the letter (0 = none)
    uint32_t shadow = 0x000000;
    double shadowAlpha = 0; // 0 = no shadow
    double shadowDx = 0, shadowDy = 0;
    int shadowBlur = 0;
    uint32_t glow = 0xFFFFFF;
    double glowAlpha = 0; // 0 = no glow halo
    int glowRadius = 0;
};

enum class SheetFormat { JpegWithMask, TgaWithMask, TgaWithGlowMask };

struct FontSpec {
    std::string sheet;                   // "data/menufont.jpg"
    std::vector<std::string> extraMasks; // more mask names the engine loads this sheet with
    std::string fontFile;                // "ComicNeue-Bold.otf"
    double size = 24;                    // font size in pixels
    int extraAdvance = 0;                // added to every glyph's advance (room for outlines)
    SheetFormat format = SheetFormat::JpegWithMask;
    std::vector<GlyphLook> variants; // at least one
    double stretch = 1;              // letters widened by this (1 = the face's own)
    // TgaWithGlowMask: the grey glow image "_name.tga" is also a font of its own (same
    // metrics, written as "_name.fh").
};

// Metrics of one glyph as written to the .fh file.
struct GlyphMetrics {
    int code, x, y, pre, width, post;
};

struct FontResult {
    int glyphHeight = 0;
    int sheetWidth = 0, sheetHeight = 0;
    std::vector<GlyphMetrics> glyphs;
};

// Renders the sheet, its mask(s) and metrics into the pack (and the gallery).
FontResult buildFont(Pack& pack, const FontSpec& spec);

// The .fh text for a font.
std::string fontMetricsText(const FontResult& font);

// The Unicode code point shown for an 8-bit code (Latin-1; 128-159 as Windows-1252),
// 0 for codes without a printable character.
unsigned codePointFor(int code);

} // namespace content
