#pragma once
// Font faces from the free fonts installed with the system's font packages
// (scripts/packages/content.txt), opened by file so the pack does not depend on the
// machine's font configuration. A missing file falls back to DejaVu.
#include <cairo.h>

#include <string_view>

namespace content {

// One opened face; owns its cairo font face (and through it the FreeType face).
class FontFace {
public:
    // `file` is the font's file name (e.g. "ComicNeue-Bold.otf"), searched in the usual
    // system font folders.
    explicit FontFace(std::string_view file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    cairo_font_face_t* face() const { return face_; }
    // True when the face has a real glyph for the Unicode code point (no .notdef box).
    bool hasGlyph(unsigned codePoint) const;
    // Sets this face at `size` pixels with the pack's rendering options on cr; `stretch`
    // widens the letters (1 = as drawn).
    void use(cairo_t* cr, double size, double stretch = 1) const;

private:
    cairo_font_face_t* face_ = nullptr;
    void* ftFace_ = nullptr; // FT_Face, kept opaque here
};

// The path of an installed font file, or "" when none of the folders has it.
std::string findFontFile(std::string_view file);

} // namespace content
