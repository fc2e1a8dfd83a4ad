// The title page (data/firstmenu.ini): the inn at sunset under its name, a wooden bar
// that fills while the characters load, and the line that asks for a click.
#include <string>

#include "content/core/core.h"
#include "content/interface/logo_art.h"
#include "content/menus/menu_art.h"

namespace content::menus {
namespace {

constexpr int kW = 1024, kH = 768;
const std::string kDir = "data/MENU/first/";
constexpr int kBarX = 302, kBarY = 646, kBarW = 420, kBarH = 36;
// The fill strip is kBarW - 2 * kInset = 400 by 18 pixels; in the frame its slot starts 10 in and
// (36 - 18) / 2 = 9 down, and the ini puts the fill items at x = 302 + 10 = 312.
constexpr int kInset = 10, kFillH = 18;
constexpr double kLogoScale = 0.95;

// Layers paint in order, each over the last: courtyard, hotel centred at 512, the waving heroine
// with her feet near the bottom left, then the logo over the sky.
Canvas titlePicture() {
    Canvas c(kW, kH);
    const Palette& p = eveningPalette();
    paintCourtyard(c, p);
    paintHotel(c, p, kW / 2.0, 250);
    chars::Extras ex;
    ex.face = chars::Face::Joy;
    c.paste(heroineLarge(heroineWaving(-20, 0.2), ex, chars::Layer::All, 2.1, kW, kH, {205, 740}),
            0, 0);
    // The game's logo over the sky, as on the menus and the map.
    const Canvas logo = logoArt();
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Centres the logo at its scaled width: a 600-pixel logo becomes 570 wide and starts at (1024
    // - 570) / 2 = 227.
    cairo_translate(cr, (kW - logo.width() * kLogoScale) / 2, 0);
    cairo_scale(cr, kLogoScale, kLogoScale);
    cairo_set_source_surface(cr, logo.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

// The bar's wooden frame with an open slot for the fill.
Canvas barFrame() {
    Canvas c(kBarW, kBarH);
    cairo_t* cr = c.cr();
    // Even-odd filling turns the inner rounded rectangle into a hole, so the wood is a ring around
    // the slot; fill_preserve keeps both outlines for the dark stroke.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, 1.5, 1.5, kBarW - 3, kBarH - 3, kBarH / 2.0 - 1);
    roundedRect(cr, kInset, (kBarH - kFillH) / 2.0, kBarW - 2 * kInset, kFillH, kFillH / 2.0);
    setVerticalGradient(cr, 0, kBarH, 0xB07A44, 0x6A4222);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A1A10);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

Canvas barFill(bool full) {
    const int w = kBarW - 2 * kInset;
    Canvas c(w, kFillH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, w, kFillH, kFillH / 2.0);
    // The empty fill is a dark groove, the full one golden with a white shine strip 4 pixels tall
    // on top.
    if (full)
        setVerticalGradient(cr, 0, kFillH, 0xFFF0A0, 0xF0A020);
    else
        setVerticalGradient(cr, 0, kFillH, 0x3A2A22, 0x5A4434);
    cairo_fill(cr);
    if (full) {
        cairo_rectangle(cr, 4, 3, w - 8, 4);
        setColor(cr, 0xFFFFFF, 0.45);
        cairo_fill(cr);
    }
    return c;
}

void makeTitlePage(Pack& pack) {
    writeJpeg(pack, kDir + "title.jpg", titlePicture(), 90);
    writeTgaWithMask(pack, kDir + "bar.tga", barFrame());
    writeTgaWithMask(pack, kDir + "bar_empty.tga", barFill(false));
    writeTgaWithMask(pack, kDir + "bar_full.tga", barFill(true));

    IniBuilder ini;
    ini.section("back").key("type", "sprite").key("x", 0).key("y", 0);
    ini.key("ignore", kDir + "title.jpg");
    ini.section("bar").key("type", "progress").key("x", kBarX).key("y", kBarY);
    ini.key("xs", kBarW).key("ys", kBarH).key("ignore", kDir + "bar.tga");
    // The progress item's keys 0 and 1 name the sections of the empty and full pieces, so the loop
    // below must write sections under these same names.
    ini.key("0", "bar_empty").key("1", "bar_full");
    for (const char* item : {"bar_empty", "bar_full"}) {
        const std::string file = kDir + item + ".tga";
        ini.section(item).key("x", kBarX + kInset).key("y", kBarY);
        ini.key("ignore", file).key("normal", file);
    }
    ini.section("press").key("type", "text").key("name", "#FIRST_MENU_PRESS");
    ini.key("x", 212).key("y", 696).key("xs", 600).key("ys", 40).key("select", 1);
    pack.writeText("data/firstmenu.ini", ini.text());
}

} // namespace
} // namespace content::menus

HOTEL_CONTENT_STEP_COST("menus/title_page", content::menus::makeTitlePage, 2);
