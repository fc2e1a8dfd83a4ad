// The farewell page (data/exitmenu.ini): the inn by night with lit windows, the heroine
// waving goodbye, and the parting words (in each language's own picture).
#include <algorithm>
#include <string>
#include <utility>

#include "content/core/core.h"
#include "content/menus/menu_art.h"
#include "content/texts/languages.h"

namespace content::menus {
namespace {

constexpr int kW = 1024, kH = 768;

// The thanks on two lines, cut at the space nearest the middle.
std::pair<std::string, std::string> twoLines(const std::string& text) {
    const auto offMiddle = [&](std::size_t i) {
        return 2 * i > text.size() ? 2 * i - text.size() : text.size() - 2 * i;
    };
    std::size_t cut = text.find(' ');
    if (cut == std::string::npos) return {text, ""};
    for (std::size_t i = cut; i != std::string::npos; i = text.find(' ', i + 1))
        if (offMiddle(i) < offMiddle(cut)) cut = i;
    return {text.substr(0, cut), text.substr(cut + 1)};
}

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
    return c;
}

// The scene with the language's parting words on it.
Canvas withWords(const Canvas& scene, const LanguageInfo& language) {
    Canvas c(kW, kH);
    c.paste(scene, 0, 0);
    const auto [first, second] = twoLines(languageText(language, "#EXIT_THANKS"));
    const double size = std::min(letterSize(first, 56, 4, 650), letterSize(second, 56, 4, 650));
    letter(c, first, size, kW / 2.0, 132, 0xFFFDF0, 0xFFD25A, 0x2A1048, 4);
    letter(c, second, size, kW / 2.0, 196, 0xFFFDF0, 0xFFD25A, 0x2A1048, 4);
    const std::string soon = languageText(language, "#EXIT_COME_BACK");
    letter(c, soon, letterSize(soon, 44, 3.5, 560), 700, 640, 0xFFFFFF, 0xFFE9A8, 0x4A0E0A, 3.5);
    return c;
}

void makeExitPage(Pack& pack) {
    const std::string file = "data/MENU/exit/back.jpg";
    // The parting words are in the picture: each language gets its own.
    const Canvas scene = farewell();
    for (const LanguageInfo& l : packLanguages())
        writeJpeg(pack, languagePicture(l, file), withWords(scene, l), 90);
    IniBuilder ini;
    ini.section("back").key("type", "sprite").key("x", 0).key("y", 0).key("ignore", file);
    pack.writeText("data/exitmenu.ini", ini.text());
}

} // namespace
} // namespace content::menus

HOTEL_CONTENT_STEP_COST("menus/exit_page", content::menus::makeExitPage, 2);
