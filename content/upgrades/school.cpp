// The school: its back wall and blackboard, the three staff portraits, the row
// buttons, the price tag the shop shares, the scroll arrows, the trainings of every
// staff member with their pictures and texts, and their prices and amounts in
// data/balance_personal_upgrade.ini (the staff's base speeds there are the hotels').
#include <cmath>
#include <string>

#include "content/characters/draw_style.h"
#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/characters/look.h"
#include "content/core/core.h"
#include "content/map/map_art.h"

namespace content::upgrades {
namespace {

constexpr const char* kMain = "data/school/main.ini";
constexpr const char* kOffers = "data/school/upgrades.ini";
constexpr const char* kBalance = "data/balance_personal_upgrade.ini";
constexpr int kButtonW = 260, kButtonH = 100;
constexpr int kTagW = 98, kTagH = 44;
constexpr int kArrowW = 40, kArrowH = 40;
constexpr int kPortraitW = 200, kPortraitH = 200;

// One kind of training, offered at four levels (one per episode).
struct Kind {
    const char* name;  // section prefix, as the open-training lists spell it
    const char* staff; // whose column
    const char* key;   // the staff parameter it changes
    int amount;        // per level
    int price;         // of level 1; each further level costs more
    uint32_t colour;   // of its picture
    const char* text;  // its description (one line of a row: at most about 17 letters)
};
constexpr Kind kKinds[] = {
    {"maid_speed", "maid", "MaidSpeed", 20, 300, 0x4C9BE8, "Faster maid"},
    {"waterclean_speed", "maid", "WatercleanSpeed", -600, 350, 0x3CC0C8, "Faster cleaning"},
    {"wateringcan_speed", "maid", "WateringcanSpeed", -600, 250, 0x58B848, "Faster watering"},
    {"mirra_speed", "mirra", "MirraSpeed", 25, 400, 0xE85890, "You walk faster"},
    {"doorman_speed", "doorman", "DoormanSpeed", 20, 300, 0x8C6BE0, "Faster doorman"},
    {"photo_price", "doorman", "PhotoPrice", 5, 350, 0xE8A030, "Dearer photos"},
    {"repair_speed", "doorman", "RepairSpeed", -600, 300, 0xA0704A, "Faster repairs"},
};

// A rounded badge with a level number of chevrons: the training's picture.
Canvas trainingPicture(const Kind& k, int level) {
    Canvas c(72, 56);
    cairo_t* cr = c.cr();
    roundedRect(cr, 4, 4, 64, 48, 10);
    map::fillInk(cr, k.colour, 2);
    setColor(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < level; ++i) {
        const double x = 20 + i * 11;
        cairo_move_to(cr, x, 16);
        cairo_line_to(cr, x + 9, 28);
        cairo_line_to(cr, x, 40);
    }
    cairo_stroke(cr);
    return c;
}

Canvas rowButton(bool lit) {
    Canvas c(kButtonW, kButtonH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, kButtonW - 4, kButtonH - 4, 14);
    fillGradientOutline(
        cr, verticalGradient(0, kButtonH, lit ? 0xFFF6C8 : 0xF4EAD2, lit ? 0xF2C85A : 0xD8C8A4),
        lit ? 0xC07A10 : 0x7A5A34, 3);
    return c;
}

Canvas priceTag() {
    Canvas c(kTagW, kTagH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, kTagW - 6, kTagH - 6, 10);
    map::fillInk(cr, 0xFFF8E4, 2);
    // The punched hole, near the edge so that a four-digit price keeps clear of it.
    cairo_arc(cr, 10, kTagH / 2.0, 3.5, 0, 2 * M_PI);
    setColor(cr, 0x7A5A34);
    cairo_fill(cr);
    return c;
}

// An arrow pointing up (or down), in the looks normal, hovered and pressed.
Canvas arrow(bool down, int look) {
    Canvas c(kArrowW, kArrowH);
    cairo_t* cr = c.cr();
    const double d = look == 2 ? 2 : 0;
    const double tip = down ? kArrowH - 6 + d : 6 + d, base = down ? 10 + d : kArrowH - 10 + d;
    cairo_move_to(cr, kArrowW / 2.0, tip);
    cairo_line_to(cr, kArrowW - 6, base);
    cairo_line_to(cr, 6, base);
    cairo_close_path(cr);
    map::fillInk(cr, look == 1 ? 0xFFD24A : 0xF2A03A, 2);
    return c;
}

Canvas backWall() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, 768, 0xF4E2C0, 0xD8B888);
    cairo_paint(cr);
    // Blackboard across the top with the chalk lines of a lesson.
    roundedRect(cr, 250, 24, 524, 150, 8);
    map::fillInk(cr, 0x2E4A3A, 4);
    setColor(cr, 0xF0F0E0, 0.7);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 290, 64 + i * 36);
        cairo_line_to(cr, 500 + i * 60, 64 + i * 36);
    }
    cairo_stroke(cr);
    // Floor line and skirting.
    cairo_rectangle(cr, 0, 660, 1024, 108);
    setColor(cr, 0xA8784A);
    cairo_fill(cr);
    return c;
}

Canvas portrait(const char* lookName, Pack& pack) {
    Canvas c(kPortraitW, kPortraitH);
    const chars::Look* look = chars::findLook(lookName);
    if (!look) {
        pack.error(std::string("school: the look \"") + lookName + "\" is missing");
        return c;
    }
    constexpr double kFoot = 200, kScale = 1.6;
    cairo_surface_t* figure = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    chars::Pose pose = chars::standPose(*look, 0.5);
    chars::Extras extras;
    extras.face = chars::Face::Smile;
    chars::drawFigure(figure, {0, kFoot}, *look, pose, extras, chars::Layer::All, false);
    cairo_t* cr = c.cr();
    // Head and shoulders only: the figure is drawn large with its feet below the frame.
    cairo_save(cr);
    cairo_translate(cr, kPortraitW / 2.0, kPortraitH + 150 - kFoot * kScale);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_surface(cr, figure, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(figure);
    chars::outerContour(c.surface(), 2.6);
    return c;
}

void button(IniBuilder& ini, const char* section, const char* caption, int x) {
    ini.section(section).key("type", "sprite").key("name", caption);
    ini.key("x", x).key("y", 690).key("xs", 200).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void arrowButton(IniBuilder& ini, const char* section, bool down, int x, int y) {
    const std::string file = std::string("data/school/arrow_") + (down ? "down" : "up");
    ini.section(section).key("type", "sprite").key("x", x).key("y", y);
    ini.key("normal", file + "_n.tga").key("active", file + "_a.tga");
    ini.key("press", file + "_p.tga");
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void about(IniBuilder& ini, const std::string& section, int x, int y) {
    ini.section(section).key("type", "sprite").key("name", "").key("font", "data/ifacefont.tga");
    ini.key("x", x + 6).key("y", y + 4).key("xs", kButtonW - 12).key("ys", 22);
}

void makeSchool(Pack& pack) {
    writeJpeg(pack, "data/school/back.jpg", backWall(), 90);
    writeTgaWithMask(pack, "data/school/button_n.tga", rowButton(false));
    writeTgaWithMask(pack, "data/school/button_a.tga", rowButton(true));
    writeTgaWithMask(pack, "data/SHOP/CUT/cell_price.tga", priceTag());
    const char* looks[] = {"n", "a", "p"};
    for (int k = 0; k < 3; ++k)
        for (bool down : {false, true})
            writeTgaWithMask(pack,
                             std::string("data/school/arrow_") + (down ? "down_" : "up_") +
                                 looks[k] + ".tga",
                             arrow(down, k));

    IniBuilder ini;
    ini.section("spr_back").key("name", "data/school/back.jpg").key("x", 0).key("y", 0);
    struct Staff {
        const char* section;
        const char* look;
        int x, y;
    };
    const Staff staff[] = {
        {"maid", "Maid", 80, 50}, {"mirra", "mirra1", 412, 190}, {"doorman", "doorman", 746, 50}};
    for (const Staff& s : staff) {
        const std::string file = std::string("data/school/") + s.section + ".tga";
        writeTgaWithMask(pack, file, portrait(s.look, pack));
        ini.section(s.section).key("name", file).key("x", s.x).key("y", s.y);
    }
    button(ini, "back", "#SCHOOL_BACK", 36);
    button(ini, "buy", "#SCHOOL_TRAIN", 788);
    ini.section("txt_cash").key("type", "sprite").key("name", "#SCHOOL_CASH");
    ini.key("font", "data/ifacefont.tga").key("x", 330).key("y", 700).key("xs", 150);
    ini.key("ys", 30).key("xalign", 1).key("select", 3);
    ini.section("cash").key("type", "sprite").key("name", "").key("x", 490).key("y", 696);
    ini.key("xs", 200).key("ys", 34).key("select", 3);

    struct Column {
        int index, x, y, rows;
        const char* up;
        const char* down;
    };
    const Column columns[] = {{1, 50, 257, 3, "m_button_up", "m_button_down"},
                              {2, 383, 402, 2, "j_button_up", "j_button_down"},
                              {3, 716, 257, 3, "d_button_up", "d_button_down"}};
    for (const Column& c : columns) {
        arrowButton(ini, c.up, false, c.x + kButtonW + 2, c.y);
        arrowButton(ini, c.down, true, c.x + kButtonW + 2,
                    c.y + 113 * (c.rows - 1) + kButtonH - kArrowH);
        for (int r = 0; r < c.rows; ++r)
            about(ini, "txt_about_" + std::to_string(c.index) + "_" + std::to_string(r + 1), c.x,
                  c.y + 113 * r);
    }
    pack.writeText(kMain, ini.text());

    IniBuilder offers;
    for (const Kind& k : kKinds)
        for (int level = 1; level <= 4; ++level) {
            const std::string name = std::string(k.name) + "_" + std::to_string(level);
            const std::string picture = "data/school/" + name + ".tga";
            writeTgaWithMask(pack, picture, trainingPicture(k, level));
            const std::string textKey = "#SCHOOL_" + name;
            offers.section(name).key("sprite", picture).key("about", textKey);
            // One short line: the row shows it in one line, and the picture's chevrons
            // already tell the level.
            pack.addIni("data/translation.ini", "", textKey, k.text);
            // Later episodes earn more, so their trainings cost more.
            pack.addIni(kBalance, name, "price", std::to_string(k.price * (level + 1) / 2));
            pack.addIni(kBalance, name, k.key, std::to_string(k.amount));
        }
    pack.writeText(kOffers, offers.text());
    pack.addIni("data/translation.ini", "", "#SCHOOL_CASH", "Money:");
}

} // namespace
} // namespace content::upgrades

HOTEL_CONTENT_STEP("upgrades/school", content::upgrades::makeSchool);
