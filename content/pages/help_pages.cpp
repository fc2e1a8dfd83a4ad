// The help pages (data/help.ini): five illustrated pages that teach a day at the inn.
// The background is half a page (data/help/back_l.jpg) that the engine draws twice,
// the second time mirrored, so its border frames the whole screen. The pictures are
// the game's own people, animated as they are in the hotel, and a few drawings of
// what the text explains.
#include <cmath>
#include <string>
#include <vector>

#include "content/pages/page_controls.h"
#include "content/pages/people.h"

namespace content::pages {
namespace {

constexpr const char* kDir = "data/help/";
constexpr int kPages = 5;
constexpr int kTextX = 100, kTextTop = 190, kLineStep = 30, kParagraphGap = 24;
constexpr int kArrowSize = 64;
constexpr int kTextColumn = 460; // the text's width left of the pictures

// Cream paper with a golden double border along the top, left and bottom edges and a
// spray of bellflowers in the corners; the right edge meets its mirror image.
Canvas background() {
    constexpr int kW = 512, kH = 768;
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, kH, 0xFFF8E6, 0xF6E6C4);
    cairo_paint(cr);
    Rng rng("help/paper");
    for (int i = 0; i < 900; ++i) { // paper fibres
        setColor(cr, 0xC9A66B, 0.05 + 0.05 * rng.uniform());
        const double x = rng.uniform() * kW, y = rng.uniform() * kH;
        cairo_rectangle(cr, x, y, 1 + 3 * rng.uniform(), 1);
        cairo_fill(cr);
    }
    // A band for the title, fading out towards the middle of the page.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 60, 0, 130);
    cairo_pattern_add_color_stop_rgba(band, 0, 0.98, 0.84, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 1, 0.98, 0.84, 0.5, 0.0);
    cairo_rectangle(cr, 30, 60, kW - 30, 70);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (int k = 0; k < 2; ++k) {
        const double in = 18 + k * 12;
        cairo_move_to(cr, kW + 2, in);
        cairo_line_to(cr, in + 24, in);
        cairo_arc_negative(cr, in + 24, in + 24, 24, -M_PI / 2, M_PI);
        cairo_line_to(cr, in, kH - in - 24);
        cairo_arc_negative(cr, in + 24, kH - in - 24, 24, M_PI, M_PI / 2);
        cairo_line_to(cr, kW + 2, kH - in);
        setColor(cr, k == 0 ? 0xC9761A : 0xE9A53A);
        cairo_set_line_width(cr, k == 0 ? 6 : 2.5);
        cairo_stroke(cr);
    }
    // Bellflowers: blue bells hanging from a curved stem in the upper corner.
    for (int f = 0; f < 4; ++f) {
        const double bx = 70 + f * 26, by = 46 + 14 * std::sin(f * 1.2);
        cairo_move_to(cr, bx - 10, by - 14);
        cairo_curve_to(cr, bx - 4, by - 12, bx, by - 8, bx, by);
        setColor(cr, 0x4E8A3A);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, bx - 8, by + 12);
        cairo_curve_to(cr, bx - 8, by - 4, bx + 8, by - 4, bx + 8, by + 12);
        cairo_line_to(cr, bx + 4, by + 9);
        cairo_line_to(cr, bx, by + 13);
        cairo_line_to(cr, bx - 4, by + 9);
        cairo_close_path(cr);
        setVerticalGradient(cr, by - 4, by + 12, 0x9CB8F2, 0x4A62C8);
        cairo_fill_preserve(cr);
        setColor(cr, 0x23306E);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }
    return c;
}

// A round arrow button pointing right; the page mirrors it for "back a page".
Canvas arrowButton(uint32_t top, uint32_t bottom, uint32_t rim) {
    Canvas c(kArrowSize, kArrowSize);
    cairo_t* cr = c.cr();
    const double m = kArrowSize / 2.0, r = m - 5;
    cairo_arc(cr, m, m + 3, r, 0, 2 * M_PI);
    setColor(cr, 0x2A1400, 0.3);
    cairo_fill(cr);
    cairo_arc(cr, m, m, r, 0, 2 * M_PI);
    setVerticalGradient(cr, 5, kArrowSize - 5, top, bottom);
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, m - 10, m - 14);
    cairo_line_to(cr, m + 12, m);
    cairo_line_to(cr, m - 10, m + 14);
    cairo_close_path(cr);
    setColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    setColor(cr, rim);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    return c;
}

// A thought cloud: overlapping puffs with one ink contour around them all (the puffs
// are inked wide first, then filled white over the inner lines).
void cloudShape(cairo_t* cr, double x, double y, double w, double h) {
    const double puffs[][3] = {{0.22, 0.62, 0.30},
                               {0.42, 0.38, 0.36},
                               {0.66, 0.40, 0.32},
                               {0.80, 0.64, 0.28},
                               {0.50, 0.70, 0.30}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& p : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + p[0] * w, y + p[1] * h, p[2] * h, 0, 2 * M_PI);
        }
        if (pass == 0) {
            setColor(cr, 0x2A2130);
            cairo_set_line_width(cr, 4.4);
            cairo_stroke(cr);
        } else {
            setColor(cr, 0xFFFFFF);
            cairo_fill(cr);
        }
    }
}

// Small drawings of the things guests wish for, each inside a thought cloud.
void wishIcon(cairo_t* cr, int kind, double cx, double cy) {
    cairo_set_line_width(cr, 2);
    switch (kind) {
    case 0: // coffee
        roundedRect(cr, cx - 11, cy - 8, 20, 18, 4);
        setColor(cr, 0xFFFFFF);
        cairo_fill_preserve(cr);
        setColor(cr, 0x5A3A20);
        cairo_stroke(cr);
        cairo_arc(cr, cx + 11, cy, 5, -M_PI / 2, M_PI / 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 9, cy - 6, 16, 4);
        setColor(cr, 0x6B3A12);
        cairo_fill(cr);
        break;
    case 1: // newspaper
        cairo_rectangle(cr, cx - 14, cy - 11, 28, 22);
        setColor(cr, 0xF4F1EA);
        cairo_fill_preserve(cr);
        setColor(cr, 0x404040);
        cairo_stroke(cr);
        for (int l = 0; l < 4; ++l) {
            cairo_move_to(cr, cx - 10, cy - 6 + l * 5);
            cairo_line_to(cr, cx + 10, cy - 6 + l * 5);
        }
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        break;
    case 2: // telephone
        roundedRect(cr, cx - 14, cy - 2, 28, 13, 4);
        setColor(cr, 0xD8333A);
        cairo_fill_preserve(cr);
        setColor(cr, 0x5A1010);
        cairo_stroke(cr);
        roundedRect(cr, cx - 16, cy - 12, 32, 8, 4);
        setColor(cr, 0xD8333A);
        cairo_fill_preserve(cr);
        setColor(cr, 0x5A1010);
        cairo_stroke(cr);
        break;
    case 3: // a meal
        cairo_arc(cr, cx, cy + 2, 14, 0, 2 * M_PI);
        setColor(cr, 0xFFFFFF);
        cairo_fill_preserve(cr);
        setColor(cr, 0x707070);
        cairo_stroke(cr);
        cairo_arc(cr, cx - 3, cy, 6, 0, 2 * M_PI);
        setColor(cr, 0xE0902A);
        cairo_fill(cr);
        cairo_arc(cr, cx + 5, cy + 5, 4, 0, 2 * M_PI);
        setColor(cr, 0x4E9A3A);
        cairo_fill(cr);
        break;
    default: // umbrella
        cairo_arc(cr, cx, cy + 2, 15, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        setColor(cr, 0x3A7BD5);
        cairo_fill_preserve(cr);
        setColor(cr, 0x15305A);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, cy + 2);
        cairo_line_to(cr, cx, cy + 14);
        cairo_arc_negative(cr, cx - 3, cy + 14, 3, 0, M_PI);
        cairo_stroke(cr);
        break;
    }
}

Canvas wishClouds() {
    Canvas c(400, 200);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 5; ++k) {
        const double x = 10 + (k % 3) * 130 + (k >= 3 ? 65 : 0), y = 10 + (k / 3) * 96;
        cloudShape(cr, x, y, 110, 72);
        cairo_save(cr);
        cairo_translate(cr, x + 55, y + 40);
        cairo_scale(cr, 1.5, 1.5);
        wishIcon(cr, k, 0, 0);
        cairo_restore(cr);
    }
    return c;
}

// The reception desk with its bell and a room key lifted over it: 1 desk, 2 guest.
Canvas deskAndKey() {
    Canvas c(300, 190);
    cairo_t* cr = c.cr();
    roundedRect(cr, 20, 90, 220, 80, 8);
    setVerticalGradient(cr, 90, 170, 0xC98A4B, 0x8A5426);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A200C);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 10, 78, 240, 18, 6);
    setVerticalGradient(cr, 78, 96, 0xE8B77A, 0xB57A3C);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A200C);
    cairo_stroke(cr);
    cairo_arc(cr, 60, 78, 13, M_PI, 2 * M_PI); // the bell
    setVerticalGradient(cr, 64, 78, 0xFFE98A, 0xD79A1A);
    cairo_fill_preserve(cr);
    setColor(cr, 0x6B3A0C);
    cairo_stroke(cr);
    // The key, tilted, with a golden glow.
    cairo_save(cr);
    cairo_translate(cr, 175, 45);
    cairo_rotate(cr, -0.5);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_rectangle(cr, 10, -4, 44, 8);
    cairo_rectangle(cr, 42, 4, 6, 10);
    cairo_rectangle(cr, 30, 4, 6, 8);
    setVerticalGradient(cr, -14, 14, 0xFFF1A0, 0xE0A020);
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    setColor(cr, 0xFFF8E6);
    cairo_fill(cr);
    cairo_restore(cr);
    // A curved arrow from the desk to where the guest stands.
    cairo_move_to(cr, 200, 70);
    cairo_curve_to(cr, 250, 20, 285, 60, 285, 110);
    setColor(cr, 0xC9761A);
    cairo_set_line_width(cr, 4);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, 276, 104);
    cairo_line_to(cr, 285, 122);
    cairo_line_to(cr, 294, 104);
    cairo_close_path(cr);
    cairo_fill(cr);
    return c;
}

// A coin stack and a heart: money and good mood.
Canvas coinsAndHeart() {
    Canvas c(220, 130);
    cairo_t* cr = c.cr();
    for (int k = 0; k < 5; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 60, 110 - k * 12);
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
        cairo_restore(cr);
        setVerticalGradient(cr, 90 - k * 12, 126 - k * 12, 0xFFE98A, 0xD08A10);
        cairo_fill_preserve(cr);
        setColor(cr, 0x6B3A0C);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 165, 105);
    cairo_curve_to(cr, 120, 75, 130, 30, 165, 50);
    cairo_curve_to(cr, 200, 30, 210, 75, 165, 105);
    setVerticalGradient(cr, 35, 105, 0xFF8A9A, 0xD8283E);
    cairo_fill_preserve(cr);
    setColor(cr, 0x6A0A18);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

// A calendar leaf with a gold star: the day's goal.
Canvas goalCalendar() {
    Canvas c(200, 200);
    cairo_t* cr = c.cr();
    roundedRect(cr, 20, 30, 160, 150, 12);
    setColor(cr, 0xFFFFFF);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5A3A20);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 20, 30, 160, 40, 12);
    setVerticalGradient(cr, 30, 70, 0xE85A4A, 0xB8281E);
    cairo_fill(cr);
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 5; ++col) {
            cairo_rectangle(cr, 34 + col * 28, 84 + r * 28, 18, 18);
            setColor(cr, (r * 5 + col) < 8 ? 0x7DC27A : 0xE8E0D0);
            cairo_fill(cr);
        }
    starPath(cr, 150, 150, 36, 16, 5, -M_PI / 2);
    setVerticalGradient(cr, 114, 186, 0xFFF3A0, 0xF0A010);
    cairo_fill_preserve(cr);
    setColor(cr, 0x8A4A00);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    return c;
}

struct Picture {
    std::string file;
    int x, y, frames, time;
    bool flip = false;
};

std::string character(const char* who, const char* strip) {
    return std::string("data/CHARACTERS/") + who + "/" + strip + ".tgaz";
}

void addPicture(IniBuilder& ini, int page, int index, const Picture& p) {
    ini.section("img_" + std::to_string(page) + "_" + std::to_string(index));
    ini.key("name", p.file).key("x", p.x).key("y", p.y);
    ini.key("lenght", p.frames).key("time", p.time).key("Flip", p.flip ? 1 : 0);
}

void addText(IniBuilder& ini, int page, int block, const std::string& key, int x, int y, int xalign,
             int step) {
    ini.section("Text" + std::to_string(page) + "." + std::to_string(block));
    // Left-aligned blocks keep to the text column, whose width the validator checks.
    ini.key("name", key).key("x", x).key("y", y).key("xs", xalign < 0 ? kTextColumn : 0);
    ini.key("ys", 0);
    ini.key("xalign", xalign).key("yalign", -1).key("ystep", step);
}

void controls(IniBuilder& ini) {
    ini.section("main").key("Pages", kPages);
    ini.section("text").key("type", "text").key("x", 212).key("y", 24).key("xs", 600);
    ini.key("ys", 60).key("name", "#HELP_TITLE");
    addSkinButton(ini, "back", 417, 680, 190, "#MENU_BACK");
    const std::string dir = kDir;
    for (const char* side : {"next", "last"}) {
        const bool next = side == std::string("next");
        ini.section(side).key("type", "ieButton").key("x", next ? 880 : 80).key("y", 676);
        ini.key("xs", kArrowSize).key("ys", kArrowSize);
        ini.key("ignore", dir + "arrow_p.tga").key("normal", dir + "arrow.tga");
        ini.key("active", dir + "arrow_a.tga").key("press", dir + "arrow_a.tga");
        if (!next)
            for (const char* st : {"ignore", "normal", "active", "press"})
                ini.key(std::string(st) + "_flip_x", 1);
        ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
    }
}

void makeHelpPages(Pack& pack) {
    const std::string dir = kDir;
    writeJpeg(pack, dir + "back_l.jpg", background(), 92);
    writeTgaWithMask(pack, dir + "arrow.tga", arrowButton(0xFFE574, 0xF2A81C, 0xA35A00));
    writeTgaWithMask(pack, dir + "arrow_a.tga", arrowButton(0xFFFBD8, 0xFFB41E, 0xC75A00));
    writeTgaWithMask(pack, dir + "arrow_p.tga", arrowButton(0xF3EEE2, 0xCDC3AE, 0xB0A690));
    writeTgaWithMask(pack, dir + "desk_key.tga", deskAndKey());
    writeTgaWithMask(pack, dir + "wishes.tga", wishClouds());
    writeTgaWithMask(pack, dir + "coins.tga", coinsAndHeart());
    writeTgaWithMask(pack, dir + "goal.tga", goalCalendar());

    // What each page shows beside its text.
    // Pictures keep right of the text column (x 90 to 550); a picture listed later
    // lies over an earlier one (the heroine stands behind her desk, which hides her
    // from the hips down).
    const std::vector<std::vector<Picture>> pictures = {
        {{character("mirra1", "BreatheAndWink"), 640, 440, 8, 2000},
         {dir + "desk_key.tga", 580, 470, 1, 1},
         {character("Elegant", "joyStand"), 840, 390, 8, 1600, true}},
        {{dir + "wishes.tga", 580, 190, 1, 1},
         {character("Housewife", "joyStand"), 640, 420, 8, 1600},
         {character("Audio_Boy", "joyStand"), 800, 420, 8, 1600, true}},
        {{character("MissThick", "joyStand"), 620, 220, 8, 1600},
         {character("Katrine", "angStand"), 800, 220, 8, 1600, true},
         {dir + "coins.tga", 660, 470, 1, 1}},
        {{character("Maid", "CleanRoom"), 640, 200, 8, 1000},
         {character("doorman", "repair"), 800, 420, 6, 800}},
        {{dir + "goal.tga", 680, 200, 1, 1},
         {character("mirra1", "P1LookToClocks"), 700, 420, 8, 2000}},
    };
    IniBuilder ini;
    controls(ini);
    for (int page = 1; page <= kPages; ++page) {
        const std::string p = "#HELP_PAGE_" + std::to_string(page);
        addText(ini, page, 1, p + "_TITLE", 512, 110, 0, 0);
        addText(ini, page, 2, p + "_TEXT", kTextX, kTextTop, -1, kLineStep);
        addText(ini, page, 3, p + "_MORE", kTextX, kTextTop + 4 * kLineStep + kParagraphGap, -1,
                kLineStep);
        int index = 1;
        for (const Picture& pic : pictures[static_cast<std::size_t>(page - 1)])
            addPicture(ini, page, index++, pic);
    }
    pack.writeText("data/help.ini", ini.text());
}

} // namespace
} // namespace content::pages

HOTEL_CONTENT_STEP("pages/help", content::pages::makeHelpPages);
