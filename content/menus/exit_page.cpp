// The farewell page (data/exitmenu.ini): the inn by night with lit windows, the heroine
// waving goodbye, and the parting words.
#include <string>

#include "content/core/core.h"
#include "content/menus/menu_art.h"

namespace content::menus {
namespace {

constexpr int kW = 1024, kH = 768;

Canvas farewell() {
    Canvas c(kW, kH);
    const Palette& p = nightPalette();
    paintCourtyard(c, p);
    paintHotel(c, p, 600, 230);
    chars::Extras ex;
    ex.face = chars::Face::Joy;
    c.paste(heroineLarge(heroineWaving(-10, 0.7), ex, chars::Layer::All, 2.2, kW, kH, {230, 745}),
            0, 0);
    cairo_t* cr = c.cr();
    roundedRect(cr, 170, 70, 684, 150, 30);
    setColor(cr, 0x0A0E2A, 0.55);
    cairo_fill(cr);
    letter(c, "Thank you for staying", 56, kW / 2.0, 132, 0xFFFDF0, 0xFFD25A, 0x2A1048, 4);
    letter(c, "at the Bellflower Inn!", 56, kW / 2.0, 196, 0xFFFDF0, 0xFFD25A, 0x2A1048, 4);
    letter(c, "Come back soon!", 44, 700, 640, 0xFFFFFF, 0xFFE9A8, 0x4A0E0A, 3.5);
    return c;
}

void makeExitPage(Pack& pack) {
    const std::string file = "data/MENU/exit/back.jpg";
    writeJpeg(pack, file, farewell(), 90);
    IniBuilder ini;
    ini.section("back").key("type", "sprite").key("x", 0).key("y", 0).key("ignore", file);
    pack.writeText("data/exitmenu.ini", ini.text());
}

} // namespace
} // namespace content::menus

HOTEL_CONTENT_STEP_COST("menus/exit_page", content::menus::makeExitPage, 2);
