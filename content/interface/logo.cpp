// The game's logo: the title in big rounded letters on a ribbon, with a bellflower and
// a small golden service bell. JPEG colour with a grey mask (the engine loads it by name).
#include <cmath>
#include <string>

#include "content/core/core.h"
#include "content/fonts/font_face.h"
#include "content/interface/logo_art.h"
#include "content/setup/title.h"

namespace content {

// Declared in logo_art.h and also used by the desktop icon. The flower is drawn around the bell's
// centre, translated to (x, y) and rotated by angle, and every measure scales with size. The
// surrounding save and restore leave the caller's transform as it was.
void flower(cairo_t* cr, double x, double y, double size, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The arching stem the bell hangs from.
    cairo_move_to(cr, 0, -size * 0.5);
    cairo_curve_to(cr, size * 0.05, -size * 1.0, size * 0.45, -size * 1.3, size * 0.95,
                   -size * 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, 0x1E4A12);
    cairo_set_line_width(cr, size * 0.13);
    cairo_stroke_preserve(cr);
    setColor(cr, 0x6CC040);
    cairo_set_line_width(cr, size * 0.07);
    cairo_stroke(cr);
    // Bell-shaped corolla with five flared tips.
    cairo_move_to(cr, -size * 0.35, -size * 0.55);
    cairo_curve_to(cr, -size * 0.45, -size * 0.1, -size * 0.55, size * 0.25, -size * 0.75,
                   size * 0.5);
    // Five scallops, each 0.3 * size wide, starting at -0.75 * size. The last one ends at +0.75 *
    // size, exactly where the right side's curve starts. With size 62, a tip falls every 18.6
    // pixels.
    for (int i = 0; i < 5; ++i) {
        const double x0 = -size * 0.75 + i * size * 0.3, x1 = x0 + size * 0.3;
        cairo_curve_to(cr, x0 + size * 0.08, size * 0.36, x1 - size * 0.08, size * 0.36, x1,
                       size * 0.5);
    }
    cairo_curve_to(cr, size * 0.55, size * 0.25, size * 0.45, -size * 0.1, size * 0.35,
                   -size * 0.55);
    cairo_curve_to(cr, size * 0.2, -size * 0.7, -size * 0.2, -size * 0.7, -size * 0.35,
                   -size * 0.55);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-size, -size, size, size);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.72, 0.62, 1.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.38, 0.22, 0.78);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, 0x2E1660);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The green cap (calyx) where the bell meets the stem.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.55);
    cairo_arc(cr, 0, -size * 1.0, size * 0.24, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, 0x5DB236);
    cairo_fill_preserve(cr);
    setColor(cr, 0x1E4A12);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Light stripe and the stamen.
    cairo_move_to(cr, -size * 0.15, -size * 0.45);
    cairo_curve_to(cr, -size * 0.25, -size * 0.1, -size * 0.3, size * 0.15, -size * 0.35,
                   size * 0.35);
    setColor(cr, 0xFFFFFF, 0.45);
    cairo_set_line_width(cr, size * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The stamen is centred at 0.6 * size, just below the scallop tips at 0.5 * size.
    cairo_arc(cr, 0, size * 0.6, size * 0.1, 0, 2 * M_PI);
    setColor(cr, 0xFFE14D);
    cairo_fill_preserve(cr);
    setColor(cr, 0x6B4A00);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A pointed leaf running from (x, y) for len along the rotated x axis, bulging about 0.22 * len to
// each side. Its gradient is set in the rotated coordinates, so the shading turns with the leaf.
void leaf(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.3, len * 0.8, -len * 0.25, len, 0);
    cairo_curve_to(cr, len * 0.8, len * 0.25, len * 0.3, len * 0.3, 0, 0);
    setVerticalGradient(cr, -len * 0.3, len * 0.3, 0x9BE05A, 0x3E9A2C);
    cairo_fill_preserve(cr);
    setColor(cr, 0x1E4A12);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// (x, y) is the middle of the bell's base. The dome is one Bezier curve whose top reaches 0.825 *
// r; the knob at 0.95 * r with radius 0.16 * r overlaps it. The base plate is 2.5 * r wide and
// hangs 0.28 * r below y, stroked with the 2.5 width still set.
void serviceBell(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_move_to(cr, -r, 0);
    cairo_curve_to(cr, -r, -r * 1.1, r, -r * 1.1, r, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(-r * 0.4, -r * 0.6, r * 0.1, 0, -r * 0.3, r * 1.2);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.55, 0.1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, 0x5A3000);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, -r * 1.25, 0, r * 2.5, r * 0.28, r * 0.12);
    setColor(cr, 0xB8731A);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5A3000);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -r * 0.95, r * 0.16, 0, 2 * M_PI);
    setColor(cr, 0xE8B040);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5A3000);
    cairo_stroke(cr);
    cairo_restore(cr);
}

namespace {

// The art is 560 x 280. makeLogo scales it by kArtScale and leaves kTopMargin empty rows above it.
constexpr int kW = 560, kH = 280;
constexpr int kTopMargin = 100;
constexpr double kArtScale = 0.72;

// Text with a thick outline, a soft shadow and a gradient fill, centred on (cx, baseline).
void title(Canvas& c, const FontFace& face, const char* text, double size, double cx,
           double baseline, uint32_t top, uint32_t bottom, uint32_t outline, double outlineWidth) {
    cairo_t* cr = c.cr();
    face.use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // The text is centred on its advance width, not on its ink extents.
    const double x = cx - e.x_advance / 2;
    // The shadow is drawn on its own canvas, shifted by (3, 6) and stroked as wide as the outline
    // so it matches the outlined letters. It is then blurred and pasted before the letters
    // themselves.
    Canvas shadow(c.width(), c.height());
    face.use(shadow.cr(), size);
    cairo_move_to(shadow.cr(), x + 3, baseline + 6);
    cairo_text_path(shadow.cr(), text);
    setColor(shadow.cr(), 0x1A0A30, 0.55);
    cairo_set_line_width(shadow.cr(), 2 * outlineWidth);
    cairo_set_line_join(shadow.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(shadow.cr());
    cairo_fill(shadow.cr());
    blur(shadow, 6);
    c.paste(shadow, 0, 0);
    // cairo_text_path adds to the current path, so the path is cleared first.
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    setColor(cr, outline);
    // The stroke is twice outlineWidth because the fill that follows covers its inner half. For
    // example, 6 gives a 12-pixel stroke with 6 pixels visible outside the letters.
    cairo_set_line_width(cr, 2 * outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient runs from about cap height, 0.75 * size above the baseline, down to the
    // baseline. For "Bellflower" that is from y 81 to y 150.
    setVerticalGradient(cr, baseline - size * 0.75, baseline, top, bottom);
    cairo_fill(cr);
    // Glossy highlight on the upper part of the letters.
    cairo_save(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    // The clip keeps the gloss inside the glyphs. The band runs from 0.8 * size above the baseline
    // for 0.32 * size; for "Bellflower" that is y 76.4 to 105.84.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, baseline - size * 0.8, c.width(), size * 0.32);
    setColor(cr, 0xFFFFFF, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

// Declared in logo_art.h. Later layers cover earlier ones: the ribbon first, then the leaves and
// flowers, then the bell, then the two titles.
Canvas logoArt() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    FontFace face("ComicNeue-Bold.otf");
    // Ribbon behind "Inn".
    Canvas ribbon(kW, kH);
    cairo_t* r = ribbon.cr();
    const double ry = 188;
    // The two tails mirror each other around kW / 2: side -1 spans x 75 to 130 with its notch at
    // 95. The band drawn afterwards spans 120 to 440, so it hides the tails' inner ends.
    for (int side : {-1, 1}) {
        cairo_move_to(r, kW / 2 + side * 150, ry - 4);
        cairo_line_to(r, kW / 2 + side * 205, ry - 2);
        cairo_line_to(r, kW / 2 + side * 185, ry + 24);
        cairo_line_to(r, kW / 2 + side * 205, ry + 50);
        cairo_line_to(r, kW / 2 + side * 150, ry + 48);
        cairo_close_path(r);
        setColor(r, 0xB8322A);
        cairo_fill_preserve(r);
        setColor(r, 0x4A0E0A);
        cairo_set_line_width(r, 3);
        cairo_stroke(r);
    }
    cairo_move_to(r, kW / 2 - 160, ry - 12);
    cairo_curve_to(r, kW / 2 - 60, ry - 24, kW / 2 + 60, ry - 24, kW / 2 + 160, ry - 12);
    cairo_line_to(r, kW / 2 + 160, ry + 40);
    cairo_curve_to(r, kW / 2 + 60, ry + 28, kW / 2 - 60, ry + 28, kW / 2 - 160, ry + 40);
    cairo_close_path(r);
    setVerticalGradient(r, ry - 20, ry + 40, 0xF0564A, 0xB82A22);
    cairo_fill_preserve(r);
    setColor(r, 0x4A0E0A);
    cairo_set_line_width(r, 3);
    cairo_stroke(r);
    c.paste(ribbon, 0, 0);

    // Each flower's leaves are drawn before the flower, so the flower overlaps them.
    leaf(cr, 78, 150, 60, -2.3);
    leaf(cr, 92, 140, 54, -0.9);
    flower(cr, 70, 92, 62, -0.35);
    leaf(cr, 490, 60, 46, -1.2);
    flower(cr, 492, 92, 42, 0.3);
    serviceBell(cr, 522, 246, 22);

    // "Bellflower" sits 18 pixels right of the middle on baseline 150. "Inn" sits on baseline 222,
    // inside the ribbon band, whose ends run from y 176 to 228.
    title(c, face, "Bellflower", 92, kW / 2 + 18, 150, 0xFFFDF0, 0xFFC93A, 0x3A1466, 6);
    title(c, face, "Inn", 46, kW / 2, 222, 0xFFFFFF, 0xFFE9A8, 0x4A0E0A, 3.5);
    (void)kGameTitle;
    return c;
}

namespace {

// The placed height is 100 + int(201.6) + 4 = 305. The art, scaled to 403.2 x 201.6, is shifted
// 78.4 pixels right so it stays centred; the four extra rows cover the 0.6 of a row the int cast
// drops.
void makeLogo(Pack& pack) {
    const Canvas c = logoArt();
    // The screens place the logo 100 pixels above the screen's top edge (the main menu's
    // logo comes to rest there, the pages draw it at y = -100), so the picture keeps
    // its top 100 rows empty and the art, a little smaller, below them.
    Canvas placed(kW, kTopMargin + static_cast<int>(kH * kArtScale) + 4);
    cairo_t* pc = placed.cr();
    cairo_translate(pc, kW * (1 - kArtScale) / 2, kTopMargin);
    cairo_scale(pc, kArtScale, kArtScale);
    cairo_set_source_surface(pc, c.surface(), 0, 0);
    cairo_paint(pc);
    writeJpegWithMask(pack, "data/MENU/main/logo.jpg", placed, 92);
}

} // namespace
} // namespace content

// Registers makeLogo as the step "interface/logo".
HOTEL_CONTENT_STEP("interface/logo", content::makeLogo);
