#include "content/fonts/font_sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/core/core.h"
#include "content/fonts/font_face.h"

namespace content {
namespace {

constexpr int kGap = 2;              // blank columns between glyphs on the sheet
constexpr int kMaxSheetWidth = 8000; // the engine reads images up to 8192 pixels a side
// Room above the plain letters for accents over capitals, in font sizes: accents that
// reach higher are set flatter.
constexpr double kAccentRoom = 0.07;

std::string utf8(unsigned cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

int padFor(const GlyphLook& l) {
    double pad = l.outlineWidth;
    pad = std::max(pad, l.outlineWidth + std::max(std::abs(l.shadowDx), std::abs(l.shadowDy)) +
                            1.5 * l.shadowBlur * (l.shadowAlpha > 0));
    pad = std::max(pad, l.outlineWidth + 1.5 * l.glowRadius * (l.glowAlpha > 0));
    return int(std::ceil(pad)) + 1;
}

// Rows a variant's outline, glow and shadow need above (sign -1) or below (+1) the letters:
// the shadow falls down, so the top needs less than the sides. Only the faint last tail of a
// blur (it spreads 1.5 times its radius) may be cut by the cell's edge.
int vPadFor(const GlyphLook& l, int side) {
    double pad = l.outlineWidth;
    if (l.glowAlpha > 0) pad = std::max(pad, l.outlineWidth + l.glowRadius);
    if (l.shadowAlpha > 0) pad = std::max(pad, l.outlineWidth + side * l.shadowDy + l.shadowBlur);
    return int(std::ceil(pad));
}

// The colour behind a variant's letters: straight colour for semi-transparent edges.
uint32_t backColor(const GlyphLook& l) {
    if (l.glowAlpha > 0) return l.glow;
    if (l.shadowAlpha > 0) return l.shadow;
    if (l.outlineWidth > 0) return l.outline;
    return l.fillBottom;
}

// How a glyph is fitted into the cell: parts above the cap line (accents over capitals)
// are set flatter by `top`, parts below the baseline by `bottom`, so that every glyph fits
// the rows the plain letters need and the cell (and with it the engine's blank, half the
// cell) stays as low as the letters allow.
struct VerticalFit {
    double capLine = 0; // pixels above the baseline where squeezing starts
    double top = 1, bottom = 1;
};

struct Glyph {
    int code;
    std::string text;
    const FontFace* face;
    int pre, width, post;
    int x = 0, y = 0;
    VerticalFit fit;
};

// Starts a path with the glyph's outline, pen at (px, baseline), fitted vertically.
void glyphPath(cairo_t* cr, const Glyph& g, double size, double stretch, double px,
               double baseline) {
    cairo_new_path(cr);
    g.face->use(cr, size, stretch);
    cairo_move_to(cr, px, baseline);
    cairo_text_path(cr, g.text.c_str());
    if (g.fit.top >= 1 && g.fit.bottom >= 1) return;
    cairo_path_t* path = cairo_copy_path(cr);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        for (int j = 1; j < path->data[i].header.length; ++j) {
            double& y = path->data[i + j].point.y;
            double up = baseline - y;
            if (up > g.fit.capLine)
                up = g.fit.capLine + (up - g.fit.capLine) * g.fit.top;
            else if (up < 0)
                up *= g.fit.bottom;
            y = baseline - up;
        }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// Draws one glyph's layers (glow, shadow, outline, fill) with the pen at (px, baseline).
void drawGlyph(Canvas& cell, const Glyph& g, const GlyphLook& look, double size, double stretch,
               double px, double baseline, double ascent) {
    cairo_t* cr = cell.cr();
    auto layer = [&](uint32_t colour, double alpha, double dx, double dy, int blurRadius,
                     double grow) {
        Canvas tmp(cell.width(), cell.height());
        cairo_t* t = tmp.cr();
        cairo_translate(t, dx, dy);
        glyphPath(t, g, size, stretch, px, baseline);
        setColor(t, colour, alpha);
        cairo_set_line_join(t, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(t, 2 * grow);
        if (grow > 0) cairo_stroke_preserve(t);
        cairo_fill(t);
        blur(tmp, blurRadius);
        cell.paste(tmp, 0, 0);
    };
    if (look.glowAlpha > 0)
        layer(look.glow, look.glowAlpha, 0, 0, look.glowRadius,
              look.outlineWidth + look.glowRadius * 0.5);
    if (look.shadowAlpha > 0)
        layer(look.shadow, look.shadowAlpha, look.shadowDx, look.shadowDy, look.shadowBlur,
              look.outlineWidth);
    if (look.outlineWidth > 0) {
        glyphPath(cr, g, size, stretch, px, baseline);
        setColor(cr, look.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 2 * look.outlineWidth);
        cairo_stroke(cr);
    }
    glyphPath(cr, g, size, stretch, px, baseline);
    setVerticalGradient(cr, baseline - ascent, baseline, look.fillTop, look.fillBottom);
    cairo_fill(cr);
}

// Width of `text` set with the font's metrics: blanks advance half the glyph height, a
// glyph by pre + width + post.
int textWidth(const FontResult& font, const char* text) {
    const int h = font.glyphHeight;
    int w = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p <= 32) {
            w += h / 2;
            continue;
        }
        for (const GlyphMetrics& g : font.glyphs)
            if (g.code == *p) w += g.pre + g.width + g.post;
    }
    return w;
}

// Sets one line of text at height `y` of `out`, taking the glyphs from the coverage sheet's
// variant `variant`.
void setLine(Canvas& out, const Canvas& coverage, const FontResult& font, const char* text, int y,
             int variant) {
    const int h = font.glyphHeight;
    int pen = 4;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p <= 32) {
            pen += h / 2;
            continue;
        }
        for (const GlyphMetrics& g : font.glyphs) {
            if (g.code != *p) continue;
            cairo_t* cr = out.cr();
            cairo_save(cr);
            cairo_rectangle(cr, pen + g.pre, y, g.width, h);
            cairo_clip(cr);
            cairo_set_source_surface(cr, coverage.surface(), pen + g.pre - g.x,
                                     y - variant * h - g.y);
            cairo_paint(cr);
            cairo_restore(cr);
            pen += g.pre + g.width + g.post;
        }
    }
}

// A sample text set with the metrics the way the engine sets it (blanks advance half the
// glyph height; each glyph at pen + pre, then the pen moves by pre + width + post).
Canvas sampleText(const Canvas& coverage, const FontResult& font, int variants) {
    static const char* const kLines[] = {
        "Welcome to the Bellflower Inn! Room keys, coffee & the newspaper: 12,345 $",
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG? 0123456789 +-*/=%()[]",
        ("\xC0\xE9\xEE\xF5\xFC \xC7\xE7 \xD1\xF1 \xDF \xC6\xE6 \xD8\xF8 \xC5\xE5 \xA9 \xAB\xBB "
         "\xBF\xA1 \x80 \x93quoted\x94 \x85")};
    const int h = font.glyphHeight;
    int maxW = 0;
    for (const char* l : kLines)
        maxW = std::max(maxW, textWidth(font, l));
    Canvas out(std::max(16, maxW + 8), variants * 3 * (h + 2));
    int y = 0;
    for (int v = 0; v < variants; ++v)
        for (const char* l : kLines) {
            setLine(out, coverage, font, l, y, v);
            y += h + 2;
        }
    return out;
}

} // namespace

unsigned codePointFor(int code) {
    static const unsigned kCp1252[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    if (code < 33 || code > 255 || code == 127) return 0;
    if (code >= 128 && code < 160) return kCp1252[code - 128];
    return unsigned(code);
}

std::string fontMetricsText(const FontResult& font) {
    std::string s = std::to_string(font.glyphHeight / 2) + " " + std::to_string(font.glyphHeight) +
                    " " + std::to_string(font.glyphs.size()) + "\r\n";
    for (const GlyphMetrics& g : font.glyphs)
        s += std::to_string(g.code) + " " + std::to_string(g.x) + " " + std::to_string(g.y) + " " +
             std::to_string(g.pre) + " " + std::to_string(g.width) + " " + std::to_string(g.post) +
             "\r\n";
    return s;
}

namespace {

// The glyphs of one font, measured: each glyph's box and the common baseline and height.
struct MeasuredGlyphs {
    std::vector<Glyph> glyphs;
    double maxAscent = 0; // the plain letters' and figures' ascent
    int baseline = 0, height = 0;
};

bool isPlainLetter(int code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
           (code >= '0' && code <= '9');
}

// Measures every glyph with the face that has it: the primary face, else a fallback face
// opened the first time a character is missing (it must outlive the glyphs).
//
// The cell is as high as the plain letters and figures with their outline and shadow, plus
// a little room above the capitals for accents. Other glyphs that reach further (accents
// over capitals, brackets, a cedilla) are set flatter there. The engine advances a blank by
// half the cell, so every row the cell does not need widens the gap between words.
MeasuredGlyphs measureGlyphs(const FontSpec& spec, const FontFace& primary,
                             std::unique_ptr<FontFace>& fallback, int pad) {
    Canvas probe(8, 8);
    MeasuredGlyphs m;
    int padTop = 0, padBottom = 0;
    for (const GlyphLook& l : spec.variants)
        padTop = std::max(padTop, vPadFor(l, -1)), padBottom = std::max(padBottom, vPadFor(l, 1));
    struct Extent {
        double ascent, descent;
    };
    std::vector<Extent> extents;
    double capLine = 0, maxDescent = 0;
    for (int code = 33; code <= 255; ++code) {
        const unsigned cp = codePointFor(code);
        if (!cp) continue;
        const FontFace* face = &primary;
        if (!primary.hasGlyph(cp)) {
            if (!fallback) fallback = std::make_unique<FontFace>("DejaVuSans-Bold.ttf");
            face = fallback.get();
        }
        Glyph g{code, utf8(cp), face, 0, 0, 0, 0, 0, {}};
        face->use(probe.cr(), spec.size, spec.stretch);
        cairo_text_extents_t e;
        cairo_text_extents(probe.cr(), g.text.c_str(), &e);
        const int advance = int(std::lround(e.x_advance)) + spec.extraAdvance;
        int inkL = int(std::floor(e.x_bearing)), inkR = int(std::ceil(e.x_bearing + e.width));
        if (e.width <= 0)
            inkL = 0, inkR = std::max(1, advance - 2 * pad); // a blank glyph (no-break space)
        extents.push_back(
            {e.width > 0 ? -e.y_bearing : 0, e.width > 0 ? e.y_bearing + e.height : 0});
        if (isPlainLetter(code)) {
            m.maxAscent = std::max(m.maxAscent, -e.y_bearing);
            maxDescent = std::max(maxDescent, e.y_bearing + e.height);
        }
        if (code == 'H') capLine = -e.y_bearing;
        g.pre = std::clamp(inkL - pad, -7, 7);
        g.width = std::min(255, inkR + pad - g.pre);
        g.post = std::clamp(advance - g.pre - g.width, -7, 7);
        m.glyphs.push_back(std::move(g));
    }
    const double top = std::ceil(m.maxAscent + spec.size * kAccentRoom);
    const double bottom = std::ceil(maxDescent);
    for (std::size_t i = 0; i < m.glyphs.size(); ++i) {
        VerticalFit& fit = m.glyphs[i].fit;
        fit.capLine = capLine;
        if (extents[i].ascent > top) fit.top = (top - capLine) / (extents[i].ascent - capLine);
        if (extents[i].descent > bottom) fit.bottom = bottom / extents[i].descent;
    }
    m.baseline = padTop + int(top);
    m.height = m.baseline + int(bottom) + padBottom;
    return m;
}

// Places the glyphs side by side, one row per variant. A one-variant font wider than the
// engine's largest image side wraps onto a second or third line: the engine then counts 2
// or 3 "variants", and styles 0 and 1 (the only ones such fonts are drawn with) still pick
// the first row. Returns the lines per variant.
int layOutSheet(Pack& pack, const FontSpec& spec, std::vector<Glyph>& glyphs, int height,
                FontResult& result) {
    result.glyphHeight = height;
    int total = kGap;
    for (const Glyph& g : glyphs)
        total += g.width + kGap;
    const int lines =
        spec.variants.size() == 1 ? std::min(3, (total + kMaxSheetWidth - 1) / kMaxSheetWidth) : 1;
    const int lineWidth = lines > 1 ? total / lines + 64 : total;
    int x = kGap, line = 0;
    for (Glyph& g : glyphs) {
        if (x + g.width + kGap > lineWidth && line + 1 < lines) x = kGap, ++line;
        g.x = x;
        g.y = line * height;
        x += g.width + kGap;
        result.sheetWidth = std::max(result.sheetWidth, x);
        result.glyphs.push_back({g.code, g.x, g.y, g.pre, g.width, g.post});
    }
    result.sheetHeight = height * int(spec.variants.size()) * lines;
    if (result.sheetWidth > kMaxSheetWidth)
        pack.error(spec.sheet + ": font sheet too wide for the engine");
    return lines;
}

// The letters' coverage of every variant: it gives the masks.
Canvas renderCoverage(const FontSpec& spec, const MeasuredGlyphs& m, const FontResult& result,
                      int lines) {
    Canvas coverage(result.sheetWidth, result.sheetHeight);
    for (std::size_t v = 0; v < spec.variants.size(); ++v) {
        const int rowY = int(v) * m.height * lines;
        for (const Glyph& g : m.glyphs) {
            if (g.text == utf8(0xA0)) continue; // the no-break space stays blank
            Canvas cell(g.width, m.height);
            drawGlyph(cell, g, spec.variants[v], spec.size, spec.stretch, -g.pre, m.baseline,
                      m.maxAscent);
            coverage.paste(cell, g.x, rowY + g.y);
        }
    }
    return coverage;
}

// The colour sheet: the coverage over the outermost layer's colour of each row, so the
// letters' edges keep a straight colour.
Canvas colourSheet(const FontSpec& spec, const Canvas& coverage, int rowHeight) {
    Canvas sheet(coverage.width(), coverage.height());
    sheet.paste(coverage, 0, 0);
    for (std::size_t v = 0; v < spec.variants.size(); ++v) {
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        cairo_rectangle(cr, 0, int(v) * rowHeight, coverage.width(), rowHeight);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        setColor(cr, backColor(spec.variants[v]), 1.0);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return sheet;
}

// The sheet in its format, its mask(s) and the metrics file(s).
void writeFontFiles(Pack& pack, const FontSpec& spec, const Canvas& sheet, const Canvas& coverage,
                    const FontResult& result) {
    const std::string& path = spec.sheet;
    const std::string fh = path.substr(0, path.find_last_of('.')) + ".fh";
    const std::string metrics = fontMetricsText(result);
    const Bytes mask = encodeTgaGrey(coverage);
    switch (spec.format) {
    case SheetFormat::JpegWithMask:
        pack.write(path, encodeJpeg(sheet, 94));
        break;
    case SheetFormat::TgaWithMask:
    case SheetFormat::TgaWithGlowMask:
        pack.write(path, encodeTga24(sheet));
        break;
    }
    pack.write(maskPathFor(path), mask);
    for (const std::string& extra : spec.extraMasks)
        pack.write(extra, mask);
    pack.writeText(fh, metrics);
    if (spec.format == SheetFormat::TgaWithGlowMask) {
        // The glow image is a font of its own: grey image and mask are the same file.
        const std::string glowFh =
            maskPathFor(path).substr(0, maskPathFor(path).size() - 4) + ".fh";
        pack.writeText(glowFh, metrics);
    }
}

// Gallery: the glyphs wrapped into readable rows, per variant, over the letters' coverage,
// and a sample text.
void addToGallery(Gallery& gallery, const FontSpec& spec, const std::vector<Glyph>& glyphs,
                  int height, const Canvas& coverage, const FontResult& result) {
    const std::string& path = spec.sheet;
    const int wrap = 1000;
    int rows = 1, cx = 0;
    for (const Glyph& g : glyphs) {
        if (cx + g.width + 4 > wrap) ++rows, cx = 0;
        cx += g.width + 4;
    }
    Canvas view(wrap, rows * (height + 4) * int(spec.variants.size()));
    for (std::size_t v = 0; v < spec.variants.size(); ++v) {
        int gx = 0, gy = int(v) * rows * (height + 4);
        for (const Glyph& g : glyphs) {
            if (gx + g.width + 4 > wrap) gx = 0, gy += height + 4;
            Canvas cell(g.width, height);
            cairo_set_source_surface(cell.cr(), coverage.surface(), -g.x, -int(v) * height - g.y);
            cairo_paint(cell.cr());
            view.paste(cell, gx, gy);
            gx += g.width + 4;
        }
    }
    std::string sheetName = "font_" + path.substr(path.find_last_of('/') + 1);
    sheetName = sheetName.substr(0, sheetName.find_last_of('.'));
    gallery.add(path + " glyphs", view, 1, sheetName);
    gallery.add(path + " sample", sampleText(coverage, result, int(spec.variants.size())), 1,
                sheetName);
}

} // namespace

FontResult buildFont(Pack& pack, const FontSpec& spec) {
    FontFace primary(spec.fontFile);
    std::unique_ptr<FontFace> fallback;
    int pad = 0;
    for (const GlyphLook& l : spec.variants)
        pad = std::max(pad, padFor(l));

    MeasuredGlyphs m = measureGlyphs(spec, primary, fallback, pad);
    FontResult result;
    const int lines = layOutSheet(pack, spec, m.glyphs, m.height, result);
    const Canvas coverage = renderCoverage(spec, m, result, lines);
    const Canvas sheet = colourSheet(spec, coverage, m.height * lines);
    writeFontFiles(pack, spec, sheet, coverage, result);
    if (Gallery* gallery = pack.gallery())
        addToGallery(*gallery, spec, m.glyphs, m.height, coverage, result);
    return result;
}

} // namespace content
