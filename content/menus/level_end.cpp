// The level-end screen (data/levelend.ini): the day's title on a ribbon, gold stars,
// the heroine's portrait card (cheering, or crying on a failed day), the gold and
// silver medals, the captions of the money figures and the two buttons.
#include <cmath>
#include <cstdio>
#include <string>

#include "content/core/core.h"
#include "content/menus/menu_art.h"
#include "content/texts/languages.h"

namespace content::menus {
namespace {

// Every level-end picture and ini entry sits under this folder.
const std::string kDir = "data/MENU/levelend/";
constexpr int kFrameX = 170, kFrameY = 40, kFrameW = 670, kFrameH = 680;
constexpr int kCardX = 214, kCardY = 190, kCardW = 232, kCardH = 300;
constexpr const char* kTextFont = "data/calendar.tga";
// The portrait shows her from the knees up: large, with her feet below the card.
constexpr double kPortraitScale = 2.5;
// The foot point sits 150 px below the card's bottom. The figure canvas is 300 + 2 * 150 = 600 px
// tall, with the foot at y 450. Everything below y 300 falls outside the card and is cut off,
// which leaves her shown from the knees up.
constexpr double kPortraitFootBelow = 150;

// A framed portrait of the heroine from the knees up.
Canvas portrait(bool happy) {
    Canvas c(kCardW, kCardH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 22);
    if (happy)
        setVerticalGradient(cr, 0, kCardH, 0x8ED4FF, 0xFFF3C8);
    else
        setVerticalGradient(cr, 0, kCardH, 0x5C6E96, 0x9AA8C4);
    cairo_fill(cr);
    chars::Extras ex;
    ex.face = happy ? chars::Face::Joy : chars::Face::Blink;
    const chars::Pose pose = happy ? heroineCheering(-10) : heroineCrying(-5);
    const chars::V2 foot{kCardW / 2.0, kCardH + kPortraitFootBelow};
    Canvas figure = heroineLarge(pose, ex, chars::Layer::All, kPortraitScale, kCardW,
                                 kCardH + 2 * kPortraitFootBelow, foot);
    // The clip lasts until the restore below, so the figure, rain and tears stay inside the
    // rounded card, while the border drawn afterwards is not clipped.
    cairo_save(cr);
    roundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 22);
    cairo_clip(cr);
    c.paste(figure, 0, 0);
    if (!happy) {
        // Rain streaks, and a tear running down from each eye.
        for (int k = 0; k < 14; ++k) {
            // The streaks step 16 px in x, from 14 to 222. (k * 37) % 60 staggers their tops: k =
            // 1 gives y 47, and k = 2 gives y 24. All 14 streaks are stroked together once.
            const double x = 14 + k * 16, y = 10 + (k * 37) % 60;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - 6, y + 26);
        }
        setColor(cr, 0xDDE8FF, 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The eyes come from the same pose, scale and foot as the figure, so the tears land under
        // the drawn eyes. Each drop starts 8 * 2.5 = 20 px below an eye and is 22 px long and 14
        // px wide.
        for (const chars::V2 eye : heroineEyes(pose, kPortraitScale, foot)) {
            const double x = eye.x, y = eye.y + 8 * kPortraitScale;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x - 7, y + 12, x - 7, y + 20, x, y + 22);
            cairo_curve_to(cr, x + 7, y + 20, x + 7, y + 12, x, y);
            setColor(cr, 0x7CC8FF);
            cairo_fill_preserve(cr);
            setColor(cr, 0x2A4A7A);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    roundedRect(cr, 3, 3, kCardW - 6, kCardH - 6, 22);
    cairo_set_line_width(cr, 8);
    setColor(cr, 0xE9A53A);
    // The 8 px golden stroke keeps its path for the 2.5 px dark line drawn along its middle.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    return c;
}

// A medal on a ribbon: gold for the goal, a bigger shining one for the expert goal.
Canvas medal(bool expert) {
    const int w = 140, h = 190;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // side -1 is the blue left tail and side +1 the red right one. Both reach y 96, under the disc
    // drawn later, whose top is at y 82 or 76.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, w / 2.0 + side * 8, 0);
        cairo_line_to(cr, w / 2.0 + side * 44, 0);
        cairo_line_to(cr, w / 2.0 + side * 18, 96);
        cairo_line_to(cr, w / 2.0 - side * 6, 96);
        cairo_close_path(cr);
        setColor(cr, side < 0 ? 0x2E6FD0 : 0xD0342E);
        cairo_fill_preserve(cr);
        setColor(cr, 0x1A1A2A);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    const double cx = w / 2.0, cy = 130, r = expert ? 54 : 48;
    const uint32_t light = expert ? 0xFFF6C0 : 0xFFF1B0, dark = expert ? 0xD08A10 : 0xC89020;
    if (expert) {
        starPath(cr, cx, cy, r + 12, r + 2, 16);
        setColor(cr, 0xFFD84A);
        cairo_fill_preserve(cr);
        setColor(cr, 0x5E2F08);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 4, cx, cy, r);
    // Splits each 0xRRGGBB value into channels from 0 to 1. For example, 0xFFF6C0 gives 1.0, about
    // 0.965 and about 0.753.
    cairo_pattern_add_color_stop_rgb(g, 0, ((light >> 16) & 255) / 255.0,
                                     ((light >> 8) & 255) / 255.0, (light & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((dark >> 16) & 255) / 255.0,
                                     ((dark >> 8) & 255) / 255.0, (dark & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, 0x5E2F08);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 9, 0, 2 * M_PI);
    setColor(cr, 0x8A5A10, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paintStar(cr, cx, cy + 2, r * 0.55, expert ? 0xFFFFFF : 0xFFF6D0, expert ? 0xF0A020 : 0xD89A30);
    return c;
}

Canvas star(double r) {
    // The canvas is 2r + 8 square, leaving 4 px round the star. For r = 30 it is 68 px.
    const int size = static_cast<int>(r * 2 + 8);
    Canvas c(size, size);
    paintStar(c.cr(), size / 2.0, size / 2.0 + 1, r, 0xFFF6B0, 0xF0A020);
    return c;
}

// The day's title on a ribbon banner; the banner itself is the "feature" piece.
Canvas ribbon() {
    const int w = 620, h = 110;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        // The tails start 250 px either side of the centre and reach 58 px further, so they span x
        // 2 to 618 of the 620 px canvas. The arched body covers ±260.
        const double x = w / 2.0 + side * 250;
        cairo_move_to(cr, x, 36);
        cairo_line_to(cr, x + side * 58, 40);
        cairo_line_to(cr, x + side * 40, 66);
        cairo_line_to(cr, x + side * 58, 94);
        cairo_line_to(cr, x, 90);
        cairo_close_path(cr);
        setColor(cr, 0xB8322A);
        cairo_fill_preserve(cr);
        setColor(cr, 0x4A0E0A);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, w / 2.0 - 260, 24);
    cairo_curve_to(cr, w / 2.0 - 90, 8, w / 2.0 + 90, 8, w / 2.0 + 260, 24);
    cairo_line_to(cr, w / 2.0 + 260, 84);
    cairo_curve_to(cr, w / 2.0 + 90, 68, w / 2.0 - 90, 68, w / 2.0 - 260, 84);
    cairo_close_path(cr);
    setVerticalGradient(cr, 8, 84, 0xF0564A, 0xB82A22);
    cairo_fill_preserve(cr);
    setColor(cr, 0x4A0E0A);
    cairo_stroke(cr);
    return c;
}

Canvas title(const std::string& text, uint32_t top, uint32_t bottom) {
    Canvas c(560, 90);
    // Centred at x 280, the middle of the 560 px canvas.
    letter(c, text, letterSize(text, 54, 4, 540), 280, 62, top, bottom, 0x3A1466, 4);
    return c;
}

void describe(IniBuilder& ini, const char* section, const std::string& file, int x, int y) {
    ini.section(section).key("name", file).key("x", x).key("y", y);
    ini.key("lenght", 1).key("time", 1).key("Flip", 0);
}

// A label left of its number, which the screen prints right-aligned at x = 730: the
// label's place starts just right of the portrait card and reaches there, so label and
// number share it.
void label(IniBuilder& ini, const char* section, const char* caption, int y) {
    // kLabelX = 214 + 232 + 8 = 454, so each label is 730 - 454 = 276 px wide.
    constexpr int kLabelX = kCardX + kCardW + 8, kNumbersRight = 730;
    ini.section(section).key("type", "text").key("name", caption).key("font", kTextFont);
    ini.key("x", kLabelX).key("y", y).key("xs", kNumbersRight - kLabelX).key("ys", 30);
    ini.key("xalign", -1);
}

void button(IniBuilder& ini, const char* section, const char* caption, int x, int w) {
    ini.section(section).key("type", "ieButton").key("name", caption);
    // Buttons sit at y 40 + 680 - 100 = 620.
    ini.key("x", x).key("y", kFrameY + kFrameH - 100).key("xs", w).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void makeLevelEnd(Pack& pack) {
    IniBuilder ini;
    ini.section("frame").key("x", kFrameX).key("y", kFrameY).key("xs", kFrameW).key("ys", kFrameH);

    writeTgaWithMask(pack, kDir + "ribbon.tga", ribbon());
    // The ribbon's centre lands at 215 + 310 = 525. The titles at 245 + 280 = 525 share that
    // centre.
    describe(ini, "feature", kDir + "ribbon.tga", 512 - 310 + 13, kFrameY + 24);
    struct Title {
        const char* section;
        const char* key;
        uint32_t top, bottom;
    };
    constexpr Title kTitles[] = {{"gameover", "#LEVELEND_TITLE_LOST", 0xE8F0FF, 0xA8B8D8},
                                 {"goal", "#LEVELEND_TITLE_GOAL", 0xFFFDF0, 0xFFC93A},
                                 {"expert", "#LEVELEND_TITLE_EXPERT", 0xFFFFFF, 0xFFD84A}};
    for (const Title& t : kTitles) {
        const std::string file = kDir + t.section + ".tga";
        // The title is words in a picture: each language gets its own.
        for (const LanguageInfo& l : packLanguages())
            writeTgaWithMask(pack, languagePicture(l, file),
                             title(languageText(l, t.key), t.top, t.bottom));
        describe(ini, t.section, file, 512 - 280 + 13, kFrameY + 22);
    }
    // Six stars scattered over the panel's free corner under the figures.
    const double radii[6] = {30, 22, 16, 30, 22, 16};
    const int starX[6] = {620, 560, 700, 770, 676, 600};
    const int starY[6] = {470, 530, 540, 490, 420, 410};
    for (int i = 0; i < 6; ++i) {
        // i % 3 + 1 gives star1 to star3. Only the first three pictures are written, and stars 4
        // to 6 reuse them, because the radii repeat.
        const std::string file = kDir + "star" + std::to_string(i % 3 + 1) + ".tga";
        if (i < 3) writeTgaWithMask(pack, file, star(radii[i]));
        char section[8];
        // The longest name is "6star", 5 characters plus the terminator, which fits in 8.
        std::snprintf(section, sizeof section, "%dstar", i + 1);
        // The star's centre is at r + 4 inside its canvas, so the top-left corner is its centre
        // minus r + 4. For star 1 that is (620 - 34, 470 - 34) = (586, 436).
        describe(ini, section, file, starX[i] - static_cast<int>(radii[i]) - 4,
                 starY[i] - static_cast<int>(radii[i]) - 4);
    }
    writeTgaWithMask(pack, kDir + "mirra.tga", portrait(true));
    writeTgaWithMask(pack, kDir + "mirra_cries.tga", portrait(false));
    // Both portraits sit at the card's place. Which one shows is left to the screen reading the
    // ini.
    describe(ini, "mirra", kDir + "mirra.tga", kCardX, kCardY);
    describe(ini, "mirra_cries", kDir + "mirra_cries.tga", kCardX, kCardY);
    writeTgaWithMask(pack, kDir + "medal_goal.tga", medal(false));
    writeTgaWithMask(pack, kDir + "medal_expert.tga", medal(true));
    // Both medals share one corner, (376, 400). Their 140 by 190 canvas overhangs the card by 70
    // px to the right and 100 px below.
    describe(ini, "medal_goal", kDir + "medal_goal.tga", kCardX + kCardW - 70,
             kCardY + kCardH - 90);
    describe(ini, "medal_expert", kDir + "medal_expert.tga", kCardX + kCardW - 70,
             kCardY + kCardH - 90);

    // The goal and expert captions share y 200, like the two medals share a place.
    label(ini, "txt_goal", "#LEVELEND_GOAL", 200);
    label(ini, "txt_expert", "#LEVELEND_EXPERT", 200);
    label(ini, "txt_profit", "#LEVELEND_PROFIT", 250);
    label(ini, "txt_grand_total", "#LEVELEND_GRAND_TOTAL", 300);
    label(ini, "txt_bank_debt", "#LEVELEND_BANK_DEBT", 350);
    button(ini, "ok", "#MENU_OK", 290, 200);
    button(ini, "restart", "#MENU_RESTART", 530, 220);
    pack.writeText("data/levelend.ini", ini.text());
}

} // namespace
} // namespace content::menus

// Registered with a cost of 2, as the exit page is.
HOTEL_CONTENT_STEP_COST("menus/level_end", content::menus::makeLevelEnd, 2);
