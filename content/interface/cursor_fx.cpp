// The game cursor (arrow and room key), the star sparks around characters and the
// flying pops that carry a guest's mood change to the interface.
//
// data/sprites.ini is shared by several parts of the pack: this step adds its own sections.
#include <cmath>
#include <string>

#include "content/core/core.h"

namespace content {
namespace {

// The arrow is a vertical strip of kArrowFrames squares, each kArrowSize wide and high, so
// makeCursors sizes it 40 x 320 and passes the same frame count to writeTgaWithMask and to sprite.
constexpr int kArrowFrames = 8;
constexpr int kArrowSize = 40;

// Only builds the path, with no fill or stroke, so drawArrow can use the same outline twice: once
// on the shadow canvas shifted by (2, 2) and once on the frame itself.
void arrowShape(cairo_t* cr) {
    cairo_move_to(cr, 3, 2);
    cairo_line_to(cr, 3, 29);
    cairo_line_to(cr, 10, 23);
    cairo_line_to(cr, 15, 34);
    cairo_line_to(cr, 21, 31);
    cairo_line_to(cr, 16, 21);
    cairo_line_to(cr, 25, 20);
    cairo_close_path(cr);
}

// Frame f of the arrow: a twinkle at the tip that flares up and settles (frame 0 calm).
void drawArrow(Canvas& c, int f) {
    cairo_t* cr = c.cr();
    // Frame f starts f * 40 rows down; for example frame 3 starts at row 120. The clip matters
    // because the twinkle at (6, 6) can reach 10 pixels, past the frame's top and left edges, and
    // without it frame f would paint into frame f - 1.
    const int y0 = f * kArrowSize;
    cairo_save(cr);
    cairo_translate(cr, 0, y0);
    cairo_rectangle(cr, 0, 0, kArrowSize, kArrowSize);
    cairo_clip(cr);
    {
        Canvas s(kArrowSize, kArrowSize);
        cairo_translate(s.cr(), 2, 2);
        arrowShape(s.cr());
        setColor(s.cr(), 0x000000, 0.45);
        cairo_fill(s.cr());
        blur(s, 2);
        // Painted through cr rather than pasted, so the shadow picks up the frame's translation
        // and clip.
        cairo_set_source_surface(cr, s.surface(), 0, 0);
        cairo_paint(cr);
    }
    arrowShape(cr);
    setVerticalGradient(cr, 2, 34, 0xFFFFFF, 0xFFE08A);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A1E06);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // phase = sin(pi * f / 8) is 0 at frame 0, 1 at frame 4 and about 0.38 at frame 7. The twinkle
    // radius 4 + 6 * phase therefore runs from about 6.3 up to 10 and back. Frame 0 gets no
    // twinkle, which keeps it calm.
    const double phase = std::sin(M_PI * f / kArrowFrames);
    if (f > 0) {
        const double r = 4 + 6 * phase;
        starPath(cr, 6, 6, r, r * 0.32, 4, f * 0.3);
        setColor(cr, 0xFFF6B0, 0.5 + 0.5 * phase);
        cairo_fill_preserve(cr);
        setColor(cr, 0xE89A10, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawKey(Canvas& c) {
    cairo_t* cr = c.cr();
    // new_path clears whatever path the context holds. new_sub_path keeps the ring from being
    // joined to the shaft by a line. The shaft and the two teeth are separate move_to strokes, so
    // one stroke call draws the whole key.
    auto shape = [](cairo_t* k) {
        cairo_new_path(k);
        cairo_arc(k, 11, 11, 8, 0, 2 * M_PI);
        cairo_new_sub_path(k);
        cairo_move_to(k, 16, 16);
        cairo_line_to(k, 33, 33);
        cairo_move_to(k, 27, 27);
        cairo_line_to(k, 23, 31);
        cairo_move_to(k, 31, 31);
        cairo_line_to(k, 27, 35);
    };
    // The shadow canvas is stroked 7 wide, like the key's outer stroke, then blurred and pasted
    // first so the key lies on top of it.
    Canvas s(c.width(), c.height());
    cairo_translate(s.cr(), 2, 2);
    shape(s.cr());
    cairo_set_line_width(s.cr(), 7);
    cairo_set_line_cap(s.cr(), CAIRO_LINE_CAP_ROUND);
    setColor(s.cr(), 0, 0.45);
    cairo_stroke(s.cr());
    blur(s, 2);
    c.paste(s, 0, 0);
    shape(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 7);
    setColor(cr, 0x5A3000);
    // The 7-pixel dark stroke is kept, and the 4-pixel gold stroke goes over it, leaving a
    // 1.5-pixel brown rim on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4);
    setVerticalGradient(cr, 0, 36, 0xFFF0A0, 0xE0A020);
    cairo_stroke(cr);
    cairo_arc(cr, 11, 11, 3.2, 0, 2 * M_PI);
    setColor(cr, 0x5A3000);
    cairo_fill(cr);
    // The room tag on a little ring.
    roundedRect(cr, 0, 22, 13, 16, 3);
    setColor(cr, 0xE8413C);
    cairo_fill_preserve(cr);
    setColor(cr, 0x4A0E0A);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Sparks: a four-point twinkle that grows, turns and fades over the frames. A dark
// amber edge keeps the pale star visible on light floors and carpets.
constexpr int kSparkFrames = 8;
// Each spark frame is a 24 x 24 square, and the frames are stacked downward in one strip.
constexpr int kSpark = 24;

void drawSparks(Canvas& c) {
    for (int f = 0; f < kSparkFrames; ++f) {
        cairo_t* cr = c.cr();
        // t samples the middle of each frame, from 0.0625 to 0.9375. The size grows from about 4.6
        // at frame 0 to about 10.8 at frames 3 and 4, then shrinks again. The alpha a falls
        // steadily from 0.9625 to 0.4375.
        const double t = (f + 0.5) / kSparkFrames;
        const double size = 3 + 8 * std::sin(M_PI * t);
        const double a = 1.0 - 0.6 * t;
        // The glow gets its own 24 x 24 canvas, so the blur cannot spread into the neighbouring
        // frames before it is pasted at row f * 24.
        Canvas glow(kSpark, kSpark);
        cairo_arc(glow.cr(), kSpark / 2.0, kSpark / 2.0, size * 0.7, 0, 2 * M_PI);
        setColor(glow.cr(), 0xFFE680, 0.6 * a);
        cairo_fill(glow.cr());
        blur(glow, 3);
        c.paste(glow, 0, f * kSpark);
        // The star is drawn straight onto the strip, so its centre is shifted down by f * kSpark.
        // The outline is stroked before the fill, so the fill covers the stroke's inner half and
        // leaves about 1.2 pixels of amber outside.
        starPath(cr, kSpark / 2.0, f * kSpark + kSpark / 2.0, size, size * 0.3, 4, t * 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, 0x6A3A00, 0.9 * a);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke_preserve(cr);
        setColor(cr, 0xFFFBE0, a);
        cairo_fill(cr);
    }
}

// m is half the width and is used as the centre on both axes, so the canvas is expected to be
// square; makeEffects passes 40 x 40. The glow star is slightly larger (0.82 against 0.78), so
// after blurring it shows as a halo around the star.
void drawPopStar(Canvas& c, uint32_t light, uint32_t dark, uint32_t ink) {
    cairo_t* cr = c.cr();
    const double m = c.width() / 2.0;
    Canvas glow(c.width(), c.height());
    starPath(glow.cr(), m, m + 1, m * 0.82, m * 0.4, 5);
    setColor(glow.cr(), light, 0.8);
    cairo_fill(glow.cr());
    blur(glow, 4);
    c.paste(glow, 0, 0);
    starPath(cr, m, m + 1, m * 0.78, m * 0.38, 5);
    // The gradient's inner circle sits 4 pixels left of and 5 pixels above the centre, giving a
    // white highlight up and to the left. Colours are unpacked as 0xRRGGBB; for example 0x8CF25A
    // becomes 140/255, 242/255, 90/255.
    cairo_pattern_t* g = cairo_pattern_create_radial(m - 4, m - 5, 1, m, m, m * 0.8);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.35, ((light >> 16) & 255) / 255.0,
                                     ((light >> 8) & 255) / 255.0, (light & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((dark >> 16) & 255) / 255.0,
                                     ((dark >> 8) & 255) / 255.0, (dark & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, ink);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paints the whole canvas, not a shape. Cairo's default pad extend carries the last stop, which
// has alpha 0, beyond radius m, so the corners stay transparent.
void drawBlob(Canvas& c, uint32_t colour) {
    const double m = c.width() / 2.0;
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(m, m, 0, m, m, m);
    const double r = ((colour >> 16) & 255) / 255.0, gr = ((colour >> 8) & 255) / 255.0,
                 b = (colour & 255) / 255.0;
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, r, gr, b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, r, gr, b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// Writes one section of data/sprites.ini with five keys. The frame count goes under the key
// "lenght", and time is written as given: 800 for the arrow, 400 for the sparks, 1 for the key.
void sprite(Pack& pack, const char* section, const std::string& file, int x, int y, int frames,
            int time) {
    const char* ini = "data/sprites.ini";
    pack.addIni(ini, section, "name", file);
    pack.addIni(ini, section, "x", std::to_string(x));
    pack.addIni(ini, section, "y", std::to_string(y));
    pack.addIni(ini, section, "lenght", std::to_string(frames));
    pack.addIni(ini, section, "time", std::to_string(time));
}

void makeCursors(Pack& pack) {
    Canvas arrow(kArrowSize, kArrowSize * kArrowFrames);
    for (int f = 0; f < kArrowFrames; ++f)
        drawArrow(arrow, f);
    writeTgaWithMask(pack, "data/MENU/cursor/arrow.tga", arrow, kArrowFrames);
    // -3, -2 are the negatives of (3, 2), the point where arrowShape begins the arrow's tip.
    sprite(pack, "cursor_arrow", "data/MENU/cursor/arrow.tga", -3, -2, kArrowFrames, 800);

    Canvas key(40, 40);
    drawKey(key);
    writeTgaWithMask(pack, "data/MENU/cursor/key.tga", key);
    sprite(pack, "cursor_key", "data/MENU/cursor/key.tga", -6, -6, 1, 1);
}

void makeEffects(Pack& pack) {
    Canvas sparks(kSpark, kSpark * kSparkFrames);
    drawSparks(sparks);
    writeTgaWithMask(pack, "data/fx/star_fx.tga", sparks, kSparkFrames);
    sprite(pack, "star_fx", "data/fx/star_fx.tga", 0, 0, kSparkFrames, 400);

    const std::string dir = "data/fx/FlyingPops/";
    // The pop stars are 40 x 40 and the blobs 22 x 22. These four files get no sprites.ini section
    // of their own.
    Canvas green(40, 40), red(40, 40), addGreen(22, 22), minusRed(22, 22);
    drawPopStar(green, 0x8CF25A, 0x1F9A2A, 0x0C3A0C);
    drawPopStar(red, 0xFF7A6A, 0xC0201A, 0x4A0808);
    drawBlob(addGreen, 0x66E04A);
    drawBlob(minusRed, 0xF0483C);
    writeTgaWithMask(pack, dir + "StarGreen.tga", green);
    writeTgaWithMask(pack, dir + "StarRed.tga", red);
    writeTgaWithMask(pack, dir + "addgreen.tga", addGreen);
    writeTgaWithMask(pack, dir + "minusred.tga", minusRed);
}

} // namespace
} // namespace content

// Cursors and effects are registered as two separate steps under their own names.
HOTEL_CONTENT_STEP("interface/cursors", content::makeCursors);
HOTEL_CONTENT_STEP("interface/effects", content::makeEffects);
