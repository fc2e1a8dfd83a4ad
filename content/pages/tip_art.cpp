// The tip window's pictures and data/tips.ini: the frame pieces, the heroine's portrait,
// the dark picture with its soft round hole, the bobbing arrow and the check box, and
// one section per tip the level shows (where the frame sits, which text it shows).
//
// The engine places the frame pieces by fixed offsets: the left pieces 2-3 pixels in,
// the right side 84 pixels into the right upper piece, the white inside from just
// inside the left upper piece to the right side. So the pieces are cut from one whole
// frame drawn at exactly the places the engine puts them for a frame of kW x kH.
#include <cmath>
#include <string>

#include "content/characters/bust.h"
#include "content/pages/people.h"

namespace content::pages {
namespace {

constexpr const char* kDir = "data/tips/";
constexpr int kW = 400, kH = 240; // the whole frame the pieces are cut from
constexpr int kBorder = 12;
constexpr int kLeftEdge = 3; // the frame's left edge lies this far right of its x
constexpr int kHole = 220;
constexpr int kArrowW = 84, kArrowH = 40, kArrowFrames = 8, kArrowTime = 800;
// The tips the level shows: the first hotel's nine, then those of every hotel. 19 and 20
// are not used (the engine gives those a second arrow).
constexpr int kTipNumbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                               15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29};

Canvas wholeFrame() {
    Canvas c(kW + 4, kH);
    cairo_t* cr = c.cr();
    const double half = kBorder / 2.0;
    roundedRect(cr, kLeftEdge + half, half, kW - kLeftEdge - kBorder, kH - kBorder, 20);
    setColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kBorder);
    setVerticalGradient(cr, 0, kH, 0xF6B845, 0xC9761A);
    cairo_stroke(cr);
    roundedRect(cr, kLeftEdge + 1, 1, kW - kLeftEdge - 2, kH - 2, 25);
    setColor(cr, 0x6B3A0C);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, kLeftEdge + kBorder - 1, kBorder - 1, kW - kLeftEdge - 2 * kBorder + 2,
                kH - 2 * kBorder + 2, 14);
    setColor(cr, 0x8A4A10);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

void writePiece(Pack& pack, IniBuilder& ini, const char* key, const Canvas& c) {
    const std::string file = std::string(kDir) + key + ".tga";
    writeTgaWithMask(pack, file, c);
    ini.key(key, file);
}

void framePieces(Pack& pack, IniBuilder& ini) {
    const Canvas f = wholeFrame();
    writePiece(pack, ini, "LeftUp", crop(f, 0, 0, 40, 40));
    writePiece(pack, ini, "LeftDown", crop(f, 2, kH - 40, 40, 40));
    writePiece(pack, ini, "RightUp", crop(f, kW - 100, 0, 100, 40));
    writePiece(pack, ini, "RightDown", crop(f, kW - 37, kH - 40, 40, 40));
    writePiece(pack, ini, "SideLeft", crop(f, 3, 100, 36, 8));
    writePiece(pack, ini, "SideRight", crop(f, kW - 16, 100, 16, 8));
    writePiece(pack, ini, "SideUp", crop(f, 200, 0, 8, 34));
    writePiece(pack, ini, "SideDown", crop(f, 200, kH - 40, 8, 40));
}

// An empty box, drawn while tips are on, with room above for the tick of the other.
Canvas box(bool ticked) {
    const int top = ticked ? 0 : 12;
    Canvas c(ticked ? 56 : 44, ticked ? 40 : 52);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, top + 4, 32, 32, 6);
    setColor(cr, 0xFFFDF4);
    cairo_fill_preserve(cr);
    setColor(cr, 0x8A4A10);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (ticked) {
        cairo_move_to(cr, 10, 20);
        cairo_line_to(cr, 19, 31);
        cairo_line_to(cr, 44, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, 0x1F7A2A);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    return c;
}

// Frames of an arrow pointing left that nudges towards its target and back.
Canvas arrow() {
    Canvas c(kArrowW, kArrowH * kArrowFrames);
    cairo_t* cr = c.cr();
    for (int f = 0; f < kArrowFrames; ++f) {
        const double dx = 8 * (0.5 + 0.5 * std::cos(2 * M_PI * f / kArrowFrames));
        const double y0 = f * kArrowH, mid = y0 + kArrowH / 2.0;
        cairo_move_to(cr, dx + 3, mid);
        cairo_line_to(cr, dx + 30, y0 + 3);
        cairo_line_to(cr, dx + 30, y0 + 12);
        cairo_line_to(cr, kArrowW - 3, y0 + 12);
        cairo_line_to(cr, kArrowW - 3, y0 + kArrowH - 12);
        cairo_line_to(cr, dx + 30, y0 + kArrowH - 12);
        cairo_line_to(cr, dx + 30, y0 + kArrowH - 3);
        cairo_close_path(cr);
        setVerticalGradient(cr, y0, y0 + kArrowH, 0xFFE45C, 0xF08A10);
        cairo_fill_preserve(cr);
        setColor(cr, 0x7A3300);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    return c;
}

// Dark all round, fading to nothing in a circle around the middle: drawn over the
// hole, it rounds off the square the engine leaves undarkened.
Canvas dark() {
    Canvas c(kHole, kHole);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(kHole / 2.0, kHole / 2.0, kHole * 0.30,
                                                     kHole / 2.0, kHole / 2.0, kHole * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 4 / 255.0, 4 / 255.0, 4 / 255.0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 4 / 255.0, 4 / 255.0, 4 / 255.0, 1);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    return c;
}

// The heroine's head and shoulders in a golden medallion over the frame's corner.
Canvas portrait() {
    constexpr int kSize = 78;
    Canvas c(kSize, kSize + 6);
    cairo_t* cr = c.cr();
    const double m = kSize / 2.0, r = kSize / 2.0 - 4;
    cairo_arc(cr, m, m + 2, r, 0, 2 * M_PI);
    setVerticalGradient(cr, 0, kSize, 0xFFF3D6, 0xF6D9A6);
    cairo_fill(cr);
    Posing p("mirra1", -15);
    p.face(chars::Face::Smile).head(-6, 4, -6);
    chars::drawBust(c.surface(), p.look, p.pose, p.extras, {m, m + 2}, r);
    cairo_arc(cr, m, m + 2, r, 0, 2 * M_PI);
    setColor(cr, 0xE0A030);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    setColor(cr, 0x6B3A0C);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return c;
}

void makeTipArt(Pack& pack) {
    IniBuilder ini;
    ini.section("frame");
    framePieces(pack, ini);
    // The check box drawn while tips are on is the empty one: its label reads
    // "don't show tips", which a tick then switches on.
    writePiece(pack, ini, "CheckBox", box(false));
    writePiece(pack, ini, "CheckBoxEmpty", box(true));
    const std::string arrowFile = std::string(kDir) + "Arrow.tga";
    writeTgaWithMask(pack, arrowFile, arrow(), kArrowFrames);
    ini.key("Arrow", arrowFile).key("lenght", kArrowFrames).key("time", kArrowTime);
    writeTgaWithMask(pack, std::string(kDir) + "dark.tga", dark());
    writeTgaWithMask(pack, std::string(kDir) + "mirra.tga", portrait());
    // The frame stays in the upper middle, clear of the desk, the staff corners and
    // the interface, where every tip's target lies.
    for (int n : kTipNumbers) {
        ini.section(std::to_string(n)).key("x", 290).key("y", 24);
        ini.key("text", "#TIP_" + std::to_string(n));
    }
    pack.writeText("data/tips.ini", ini.text());
}

} // namespace
} // namespace content::pages

HOTEL_CONTENT_STEP("pages/tips", content::pages::makeTipArt);
