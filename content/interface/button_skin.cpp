// The yellow button skin: left cap and centre slice for three looks. The engine draws
// the right cap as the left one mirrored and stretches the centre between the caps;
// "_p" is the look of a button that cannot be used (style 0), the plain files the
// normal look, "_a" the highlighted look. The pressed look is "_a" drawn 2 pixels lower
// with the pressed caption, so "_a" is a deeper, glowing amber with a short shadow: it
// reads as lit under the mouse and as pushed in when it sinks onto its shadow, never as
// the pale, quiet look of a disabled button.
#include <cmath>
#include <string>

#include "content/core/core.h"

namespace content {
namespace {

constexpr int kHeight = 52;
constexpr int kCap = 26;
constexpr int kSlice = 12;
constexpr int kPill = 2 * kCap + kSlice;

struct ButtonLook {
    const char* suffix;
    uint32_t top, bottom, outline;
    double glow;     // alpha of a soft outer glow (0 = none)
    double shadowDy; // drop of the shadow under the button
    double gloss;    // alpha of the glossy band's top
};

Canvas pill(const ButtonLook& look) {
    Canvas c(kPill, kHeight);
    cairo_t* cr = c.cr();
    const double x0 = 3.5, y0 = 3.5, w = kPill - 7, h = 41, r = 20.5;
    if (look.glow > 0) {
        Canvas g(kPill, kHeight);
        roundedRect(g.cr(), x0 - 1.5, y0 - 1.5, w + 3, h + 3, r + 1.5);
        setColor(g.cr(), 0xFFF3A0, look.glow);
        cairo_fill(g.cr());
        blur(g, 4);
        c.paste(g, 0, 0);
    }
    { // soft shadow under the button
        Canvas s(kPill, kHeight);
        roundedRect(s.cr(), x0, y0 + look.shadowDy, w, h, r);
        setColor(s.cr(), 0x2A1400, 0.45);
        cairo_fill(s.cr());
        blur(s, 3);
        c.paste(s, 0, 0);
    }
    roundedRect(cr, x0, y0, w, h, r);
    setVerticalGradient(cr, y0, y0 + h, look.top, look.bottom);
    cairo_fill_preserve(cr);
    setColor(cr, look.outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Glossy band on the upper half and a light rim along the bottom.
    roundedRect(cr, x0 + 6, y0 + 3, w - 12, 16, 8);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y0 + 3, 0, y0 + 19);
    cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, look.gloss);
    cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.10);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
    cairo_move_to(cr, x0 + 14, y0 + h - 4.5);
    cairo_line_to(cr, x0 + w - 14, y0 + h - 4.5);
    setColor(cr, 0xFFFFFF, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    return c;
}

// The button as the engine assembles it, for the gallery.
Canvas assembled(const Canvas& cap, const Canvas& centre, int width) {
    Canvas out(width, kHeight);
    cairo_t* cr = out.cr();
    cairo_save(cr);
    cairo_translate(cr, kCap, 0);
    cairo_scale(cr, double(width - 2 * kCap) / kSlice, 1);
    cairo_set_source_surface(cr, centre.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    out.paste(cap, 0, 0);
    out.paste(mirrored(cap), width - kCap, 0);
    return out;
}

void makeButtonSkin(Pack& pack) {
    static const ButtonLook kLooks[] = {
        {"_p", 0xF3EEE2, 0xCDC3AE, 0x8D8170, 0.0, 4, 0.75},
        {"", 0xFFE574, 0xF2A81C, 0xA35A00, 0.0, 4, 0.75},
        {"_a", 0xFFD84A, 0xE98A0C, 0x9A4200, 0.9, 2, 0.6},
    };
    // The gallery shows the four styles as the engine draws them: pressed is the
    // highlighted look 2 pixels lower.
    constexpr int kRow = kHeight + 8;
    Canvas demo(300, 4 * kRow);
    int row = 0;
    for (const ButtonLook& look : kLooks) {
        const Canvas full = pill(look);
        const Canvas cap = crop(full, 0, 0, kCap, kHeight);
        const Canvas centre = crop(full, kCap, 0, kSlice, kHeight);
        const std::string dir = "data/MENU/yellow_button/";
        writeTgaWithMask(pack, dir + "left" + look.suffix + ".tga", cap);
        writeTgaWithMask(pack, dir + "center" + look.suffix + ".tga", centre);
        const Canvas button = assembled(cap, centre, 280);
        demo.paste(button, 10, row * kRow + 2);
        if (row == 2) demo.paste(button, 10, 3 * kRow + 4);
        ++row;
    }
    if (Gallery* g = pack.gallery())
        g->add("buttons: disabled, normal, highlighted, pressed", demo, 1,
               "data_MENU_yellow_button");
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("interface/button_skin", content::makeButtonSkin);
