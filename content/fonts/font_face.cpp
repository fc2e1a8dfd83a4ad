/*
 * Opens font files by name from the system font folders with FreeType and wraps each in a cairo
 * font face. One FreeType library serves the process, and making faces, looking up glyphs and
 * freeing faces all run under one mutex. The cairo face owns the FreeType face through user data,
 * which frees it when cairo drops the last reference. When neither the requested file nor DejaVu
 * opens, a cairo toy sans-serif bold face is used, and glyph checks then report every code point
 * as present.
 */
#include "content/fonts/font_face.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

namespace content {
namespace {

std::mutex& ftMutex() {
    static std::mutex m;
    return m;
}

// One FreeType library for the process; faces are made and freed under ftMutex.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

const cairo_user_data_key_t kFaceKey{};

void destroyFtFace(void* face) {
    std::lock_guard lock(ftMutex());
    FT_Done_Face(static_cast<FT_Face>(face));
}

} // namespace

std::string findFontFile(std::string_view file) {
    static const char* const kRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};
    for (const char* root : kRoots) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // Any filesystem error ends the walk of this root; the next root is still searched.
            if (ec) break;
            if (it->path().filename() == file) return it->path().string();
        }
    }
    return {};
}

FontFace::FontFace(std::string_view file) {
    std::string path = findFontFile(file);
    if (path.empty()) {
        std::fprintf(stderr, "hotel-content: font %.*s not installed, using DejaVu Sans Bold\n",
                     int(file.size()), file.data());
        path = findFontFile("DejaVuSans-Bold.ttf");
    }
    FT_Face ft = nullptr;
    {
        std::lock_guard lock(ftMutex());
        // An empty path (DejaVu missing too) fails here and leads to the toy face.
        if (FT_New_Face(library(), path.c_str(), 0, &ft) != 0) ft = nullptr;
    }
    if (!ft) {
        face_ = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                           CAIRO_FONT_WEIGHT_BOLD);
        return;
    }
    ftFace_ = ft;
    face_ = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Ties the FreeType face's lifetime to the cairo face, so the destructor frees only face_.
    cairo_font_face_set_user_data(face_, &kFaceKey, ft, destroyFtFace);
}

FontFace::~FontFace() {
    if (face_) cairo_font_face_destroy(face_);
}

bool FontFace::hasGlyph(unsigned codePoint) const {
    if (!ftFace_) return true;
    std::lock_guard lock(ftMutex());
    return FT_Get_Char_Index(static_cast<FT_Face>(ftFace_), codePoint) != 0;
}

void FontFace::use(cairo_t* cr, double size, double stretch) const {
    cairo_set_font_face(cr, face_);
    cairo_matrix_t m;
    // Only the width is stretched: size 25 with stretch 1.27 scales x by 31.75 and y by 25.
    cairo_matrix_init_scale(&m, size * stretch, size);
    cairo_set_font_matrix(cr, &m);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

} // namespace content
