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
#include "content/characters/task_sprites.h"
#include "content/core/core.h"
#include "content/hotel/things.h"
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
constexpr int kPictureW = 150, kPictureH = 48;
// The blackboard's writing area; the school writes its lines there.
constexpr int kBoardX = 250, kBoardY = 24, kBoardW = 524, kBoardH = 150;

// What a training's picture shows on its badge.
enum class Skill { Walking, Cleaning, Watering, Photos, Repairs };

// One kind of training, offered at four levels (one per episode).
struct Kind {
    const char* name;  // section prefix, as the open-training lists spell it
    const char* staff; // whose column
    const char* key;   // the staff parameter it changes
    int amount;        // per level
    int price;         // of level 1; each further level costs more
    uint32_t colour;   // of its picture's badge
    Skill skill;       // what its picture shows
    const char* text;  // its description (one line of a row: at most about 17 letters)
};
constexpr Kind kKinds[] = {
    {"maid_speed", "maid", "MaidSpeed", 20, 300, 0x4C9BE8, Skill::Walking, "Faster maid"},
    {"waterclean_speed", "maid", "WatercleanSpeed", -600, 350, 0x3CC0C8, Skill::Cleaning,
     "Faster cleaning"},
    {"wateringcan_speed", "maid", "WateringcanSpeed", -600, 250, 0x58B848, Skill::Watering,
     "Faster watering"},
    {"mirra_speed", "mirra", "MirraSpeed", 25, 400, 0xE85890, Skill::Walking, "You walk faster"},
    {"doorman_speed", "doorman", "DoormanSpeed", 20, 300, 0x8C6BE0, Skill::Walking,
     "Faster doorman"},
    {"photo_price", "doorman", "PhotoPrice", 5, 350, 0xE8A030, Skill::Photos, "Photos pay more"},
    {"repair_speed", "doorman", "RepairSpeed", -600, 300, 0xA0704A, Skill::Repairs,
     "Faster repairs"},
};

// A running shoe with speed lines behind it.
void shoe(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 17, cy - 6 + i * 6);
        cairo_line_to(cr, cx - 9 - (i == 1 ? 4 : 0), cy - 6 + i * 6);
    }
    setColor(cr, 0xFFFFFF);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 7, cy - 9);
    cairo_line_to(cr, cx + 1, cy - 9);
    cairo_curve_to(cr, cx + 3, cy - 3, cx + 8, cy - 1, cx + 14, cy + 1);
    cairo_curve_to(cr, cx + 17, cy + 2, cx + 17, cy + 8, cx + 13, cy + 8);
    cairo_line_to(cr, cx - 8, cy + 8);
    cairo_close_path(cr);
    map::fillInk(cr, 0xFFFFFF, 2);
    cairo_rectangle(cr, cx - 8, cy + 5, 24, 3);
    map::fillInk(cr, 0xF2A03A, 1.2);
}

// A watering can pouring to the right.
void wateringCan(cairo_t* cr, double cx, double cy) {
    cairo_move_to(cr, cx + 6, cy - 2);
    cairo_line_to(cr, cx + 16, cy - 10);
    cairo_line_to(cr, cx + 18, cy - 7);
    cairo_line_to(cr, cx + 7, cy + 3);
    cairo_close_path(cr);
    map::fillInk(cr, 0xE8F0F4, 1.6);
    roundedRect(cr, cx - 12, cy - 6, 20, 16, 4);
    map::fillInk(cr, 0xE8F0F4, 2);
    cairo_arc(cr, cx - 3, cy - 7, 6, M_PI, 2 * M_PI);
    map::fillInk(cr, 0xE8F0F4, 0);
    cairo_arc(cr, cx - 3, cy - 7, 6, M_PI, 2 * M_PI);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx + 17 + i * 2, cy - 2 + i * 5, 1.6, 0, 2 * M_PI);
        setColor(cr, 0xBFE3F5);
        cairo_fill(cr);
    }
}

// The skill's own picture on a round badge of the training's colour.
void skillPicture(cairo_t* cr, const Kind& k, double cx, double cy) {
    cairo_arc(cr, cx, cy, 22, 0, 2 * M_PI);
    map::fillInk(cr, k.colour, 2.5);
    cairo_arc(cr, cx - 6, cy - 8, 9, 0, 2 * M_PI);
    setColor(cr, 0xFFFFFF, 0.25);
    cairo_fill(cr);
    switch (k.skill) {
    case Skill::Walking:
        shoe(cr, cx, cy);
        break;
    case Skill::Cleaning:
        hotel::drawIcon(cr, hotel::Icon::Vacuum, cx, cy, 1.1);
        break;
    case Skill::Watering:
        wateringCan(cr, cx, cy);
        break;
    case Skill::Photos:
        hotel::drawIcon(cr, hotel::Icon::Photo, cx, cy, 1.1);
        break;
    case Skill::Repairs: {
        const Canvas wrench = chars::repairIconPicture();
        cairo_save(cr);
        cairo_translate(cr, cx - 21, cy - 20);
        cairo_scale(cr, 0.7, 0.7);
        cairo_set_source_surface(cr, wrench.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        break;
    }
    }
}

// The training's picture: the skill's badge and four level pips, the first `level` lit.
Canvas trainingPicture(const Kind& k, int level) {
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.cr();
    skillPicture(cr, k, 25, kPictureH / 2.0);
    for (int pip = 0; pip < 4; ++pip) {
        const double x = 66 + pip * 22, y = kPictureH / 2.0;
        starPath(cr, x, y, 9.5, 4.2, 5, -M_PI / 2);
        if (pip < level)
            fillGradientOutline(cr, verticalGradient(y - 9, y + 9, 0xFFF3A0, 0xE89A10), 0x7A4A08,
                                1.8);
        else
            map::fillInk(cr, 0xE6DCC4, 1.4);
    }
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

// The blackboard in its wooden frame, with a chalk tray, chalk and a sponge; faint
// wiped-out chalk on the slate. The school writes on it (kBoard*).
void blackboard(cairo_t* cr) {
    const double x = kBoardX - 16, y = kBoardY - 12, w = kBoardW + 32, h = kBoardH + 26;
    roundedRect(cr, x + 4, y + 6, w, h, 8); // shadow on the wall
    setColor(cr, 0x5A3A1E, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 8);
    fillGradientOutline(cr, verticalGradient(y, y + h, 0xB07840, 0x7A4C24), 0x3A200C, 3);
    cairo_rectangle(cr, kBoardX - 4, kBoardY - 2, kBoardW + 8, kBoardH + 6);
    fillGradientOutline(cr, verticalGradient(kBoardY, kBoardY + kBoardH, 0x35594A, 0x284438),
                        0x1A2A22, 2);
    Rng rng("school/chalk dust");
    for (int i = 0; i < 14; ++i) { // wiped chalk
        const double sx = kBoardX + 20 + rng.uniform() * (kBoardW - 120);
        const double sy = kBoardY + 14 + rng.uniform() * (kBoardH - 28);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + 30, sy - 6, sx + 60, sy + 6, sx + 40 + rng.uniform() * 60, sy);
        setColor(cr, 0xFFFFFF, 0.04 + 0.04 * rng.uniform());
        cairo_set_line_width(cr, 8 + 10 * rng.uniform());
        cairo_stroke(cr);
    }
    const double trayY = y + h - 4;
    roundedRect(cr, x + 30, trayY, w - 60, 10, 3);
    fillGradientOutline(cr, verticalGradient(trayY, trayY + 10, 0xC08A50, 0x8A5A30), 0x3A200C, 2);
    roundedRect(cr, x + 70, trayY - 5, 26, 7, 3);
    map::fillInk(cr, 0xF8F6EE, 1.2);
    roundedRect(cr, x + 104, trayY - 4, 16, 6, 3);
    map::fillInk(cr, 0xF6C8D8, 1.2);
    roundedRect(cr, x + w - 120, trayY - 9, 44, 11, 3); // the sponge
    map::fillInk(cr, 0xE8C04A, 1.5);
}

// A round wall clock.
void wallClock(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
    map::fillInk(cr, 0x9A6A3A, 2.5);
    cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
    map::fillInk(cr, 0xFFFBEE, 1.5);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_move_to(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15);
        cairo_line_to(cr, cx + std::cos(a) * 18, cy + std::sin(a) * 18);
    }
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - 13);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 9, cy + 3);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A classroom: a papered wall with a wooden dado, the blackboard, a clock and a
// plank floor along the bottom, where the buttons stand.
Canvas backWall() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, 600, 0xF6E8C8, 0xEAD4A8);
    cairo_paint(cr);
    for (int x = 0; x < 1024; x += 48) { // wallpaper stripes and small flowers
        cairo_rectangle(cr, x, 0, 20, 600);
        setColor(cr, 0xFFFFFF, 0.18);
        cairo_fill(cr);
        for (int y = 30 + (x / 48 % 2) * 40; y < 590; y += 80) {
            cairo_arc(cr, x + 34, y, 3, 0, 2 * M_PI);
            setColor(cr, 0xD89A7A, 0.35);
            cairo_fill(cr);
        }
    }
    // The dado: panelled wood below a rail.
    cairo_rectangle(cr, 0, 600, 1024, 60);
    setVerticalGradient(cr, 600, 660, 0xB88250, 0x9A6A3C);
    cairo_fill(cr);
    for (int x = 12; x < 1024; x += 128) {
        roundedRect(cr, x, 614, 104, 36, 4);
        setColor(cr, 0x7A4E28, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 596, 1024, 12);
    fillGradientOutline(cr, verticalGradient(596, 608, 0xD8A870, 0x8A5A30), 0x3A200C, 1.5);
    // The plank floor.
    cairo_rectangle(cr, 0, 660, 1024, 108);
    setVerticalGradient(cr, 660, 768, 0xA8784A, 0x8A5A34);
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row) {
        const double y = 660 + row * 27;
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 1024, y + 0.5);
        for (int x = (row % 2) * 90; x < 1024; x += 180) {
            cairo_move_to(cr, x + 0.5, y);
            cairo_line_to(cr, x + 0.5, y + 27);
        }
    }
    setColor(cr, 0x5A3A1E, 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 656, 1024, 6); // the skirting's shadow
    setColor(cr, 0x3A200C, 0.35);
    cairo_fill(cr);
    blackboard(cr);
    wallClock(cr, 982, 64);
    return c;
}

// A staff member's portrait in a round wooden frame hung on the wall: head and
// shoulders inside the frame, which crops the figure as a portrait's frame does.
Canvas portrait(const char* lookName, Pack& pack) {
    Canvas c(kPortraitW, kPortraitH);
    const chars::Look* look = chars::findLook(lookName);
    if (!look) {
        pack.error(std::string("school: the look \"") + lookName + "\" is missing");
        return c;
    }
    constexpr double kFoot = 200, kScale = 1.45;
    constexpr double kFigureH = 165, kHeadTop = 26; // the figure's height, where its head starts
    constexpr double kCx = kPortraitW / 2.0, kCy = kPortraitH / 2.0 + 4, kR = 86;
    cairo_surface_t* figure = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    chars::Pose pose = chars::standPose(*look, 0.5);
    chars::Extras extras;
    extras.face = chars::Face::Smile;
    chars::drawFigure(figure, {0, kFoot}, *look, pose, extras, chars::Layer::All, false);
    cairo_t* cr = c.cr();
    cairo_arc(cr, kCx + 3, kCy + 5, kR, 0, 2 * M_PI); // the frame's shadow on the wall
    setColor(cr, 0x5A3A1E, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, kCx, kCy, kR, 0, 2 * M_PI);
    cairo_pattern_t* back = cairo_pattern_create_radial(kCx, kCy - 20, 10, kCx, kCy, kR);
    cairo_pattern_add_color_stop_rgb(back, 0, 1.0, 0.97, 0.86);
    cairo_pattern_add_color_stop_rgb(back, 1, 0.86, 0.78, 0.6);
    cairo_set_source(cr, back);
    cairo_fill(cr);
    cairo_pattern_destroy(back);
    // Head and shoulders: the figure drawn large, its chest cut by the frame.
    cairo_save(cr);
    cairo_arc(cr, kCx, kCy, kR - 4, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, kCx, kHeadTop - (kFoot - kFigureH) * kScale);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_surface(cr, figure, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(figure);
    cairo_arc(cr, kCx, kCy, kR - 3, 0, 2 * M_PI);
    setColor(cr, 0x3A200C);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColor(cr, 0xC08A50);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, kCx, kCy - 2, kR - 4, 1.15 * M_PI, 1.6 * M_PI); // light on the frame
    setColor(cr, 0xF0C890, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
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
    ini.section("board").key("x", kBoardX).key("y", kBoardY).key("xs", kBoardW);
    ini.key("ys", kBoardH);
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
            // One short line: the row shows it in one line, and the picture's pips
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
