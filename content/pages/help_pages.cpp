// The help pages (data/help.ini): seven illustrated pages that teach a day at the inn.
// The background is half a page (data/help/back_l.jpg) that the engine draws twice,
// the second time mirrored, so its border frames the whole screen. The pictures are
// the game's own people, animated as they are in the hotel, and a few drawings of
// what the text explains.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/characters/task_sprites.h"
#include "content/hotel/things.h"
#include "content/pages/page_controls.h"

namespace content::pages {
namespace {

constexpr const char* kDir = "data/help/";
constexpr int kPages = 7;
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

// The level's wish cloud, drawn from the level's own pictures so the page teaches
// exactly what a guest shows: the cloud, the patience ring filled and tinted as the
// level fills and tints it once the guest has waited a share `waited` of its
// patience, and the wished thing's icon. From the last warning on the level shows
// the ring alone, red.
constexpr double kLastWarning = 0.85;
constexpr int kIconX = 19, kIconY = 17, kIconSize = 36; // the icon's place in the cloud
constexpr int kRingX = 4, kRingY = 5;                   // the ring's place in the cloud
constexpr int kCloudPitchX = 120, kCloudPitchY = 130;   // clouds in a grid, room for captions
constexpr int kCaptionDy = 88;                          // caption top below a cloud's top

uint32_t ringTint(double waited) {
    if (waited >= kLastWarning) return 0xFF0000;
    const double half = kLastWarning / 2;
    const int red = waited <= half ? static_cast<int>(waited / kLastWarning * 510) : 255;
    const int green =
        waited <= half ? 255 : static_cast<int>(255 - (waited - half) / kLastWarning * 510);
    return static_cast<uint32_t>(std::clamp(red, 0, 255) << 16 | std::clamp(green, 0, 255) << 8);
}

// One frame of the white ring, multiplied by the tint (the level's tint material).
Canvas tintedRingFrame(const Canvas& ring, int frame, uint32_t tint) {
    Canvas out(chars::kRingW, chars::kRingH);
    out.paste(ring, 0, -frame * chars::kRingH);
    cairo_surface_flush(out.surface());
    unsigned char* data = cairo_image_surface_get_data(out.surface());
    const int stride = cairo_image_surface_get_stride(out.surface());
    const uint32_t tr = tint >> 16 & 0xFF, tg = tint >> 8 & 0xFF, tb = tint & 0xFF;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            uint32_t& p = reinterpret_cast<uint32_t*>(data + y * stride)[x];
            const uint32_t r = (p >> 16 & 0xFF) * tr / 255, g = (p >> 8 & 0xFF) * tg / 255;
            const uint32_t b = (p & 0xFF) * tb / 255;
            p = (p & 0xFF000000u) | r << 16 | g << 8 | b;
        }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

void wishCloud(Canvas& target, double x, double y, hotel::Icon icon, double waited) {
    if (waited < kLastWarning) target.paste(chars::taskCloudPicture(), x, y);
    const int frame = std::clamp(static_cast<int>(waited * chars::kRingFrames / kLastWarning), 0,
                                 chars::kRingFrames - 1);
    target.paste(tintedRingFrame(chars::ringPicture(), frame, ringTint(waited)), x + kRingX,
                 y + kRingY);
    hotel::drawIcon(target.cr(), icon, x + kIconX + kIconSize / 2.0, y + kIconY + kIconSize / 2.0,
                    1.0);
}

// A cloud of the grid, with the text under it.
struct CloudCell {
    hotel::Icon icon;
    double waited;
    const char* caption; // a translation key
};

// Clouds in rows of `columns`, each cell kCloudPitchX x kCloudPitchY, the cloud at
// the top of its cell.
Canvas cloudGrid(const std::vector<CloudCell>& cells, int columns) {
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    Canvas c(columns * kCloudPitchX, (rows - 1) * kCloudPitchY + chars::kCloudH);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        wishCloud(c, col * kCloudPitchX + (kCloudPitchX - chars::kCloudW) / 2.0, row * kCloudPitchY,
                  cells[i].icon, cells[i].waited);
    }
    return c;
}

// A broken object's cloud: the cloud, the ring (white, as the repair starts) and the wrench.
Canvas repairCloud() {
    Canvas c(chars::kCloudW, chars::kCloudH);
    c.paste(chars::taskCloudPicture(), 0, 0);
    c.paste(tintedRingFrame(chars::ringPicture(), 2, 0xFFFFFF), kRingX, kRingY);
    c.paste(chars::repairIconPicture(), kRingX + 2, kRingY);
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

// The cash pile as it lies on the reception after a few check-outs, twice the size
// of the level's coins and notes and in their colours, on a strip of the desk.
Canvas cashPile() {
    Canvas c(250, 110);
    cairo_t* cr = c.cr();
    roundedRect(cr, 10, 62, 230, 44, 8);
    setVerticalGradient(cr, 62, 106, 0xC98A4B, 0x8A5426);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A200C);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, 2, 52, 246, 16, 6);
    setVerticalGradient(cr, 52, 68, 0xE8B77A, 0xB57A3C);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    const int coins[] = {8, 5, 3};
    for (int stack = 0; stack < 3; ++stack)
        for (int i = 0; i < coins[stack]; ++i) {
            cairo_save(cr);
            cairo_translate(cr, 50 + stack * 26, 58 - i * 5);
            cairo_scale(cr, 1, 0.5);
            cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
            cairo_restore(cr);
            setVerticalGradient(cr, 50 - i * 5, 64 - i * 5, 0xFFE27A, 0xD89A1A);
            cairo_fill_preserve(cr);
            setColor(cr, 0x6B3A0C);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    for (int pile = 0; pile < 2; ++pile)
        for (int i = 0; i < 3; ++i) {
            const double x = 140 + pile * 46, y = 56 - i * 4;
            cairo_move_to(cr, x, y - 6);
            cairo_line_to(cr, x + 30, y - 10);
            cairo_line_to(cr, x + 36, y + 2);
            cairo_line_to(cr, x + 6, y + 6);
            cairo_close_path(cr);
            setColor(cr, 0x79B86A);
            cairo_fill_preserve(cr);
            setColor(cr, 0x2E5A24);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, x + 18, y - 2);
            cairo_scale(cr, 1, 0.6);
            cairo_arc(cr, 0, 0, 4.5, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, 0xCDE8B8);
            cairo_fill(cr);
        }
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
    int x, y, frames = 1, time = 1;
    bool flip = false;
};

// A centred text under a picture (a translation key).
struct Caption {
    const char* key;
    int x, y;
};

struct Page {
    std::vector<Picture> pictures;
    std::vector<Caption> captions;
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

// A grid of clouds written as one picture at (x, y), with a caption under each cloud.
void addCloudGrid(Pack& pack, Page& page, const std::string& file, int x, int y,
                  const std::vector<CloudCell>& cells, int columns) {
    writeTgaWithMask(pack, file, cloudGrid(cells, columns));
    page.pictures.push_back({file, x, y});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        page.captions.push_back({cells[i].caption, x + col * kCloudPitchX + kCloudPitchX / 2,
                                 y + row * kCloudPitchY + kCaptionDy});
    }
}

// The in-level mood bar from the interface's own pictures, full, with its star.
void addMoodBar(Page& page, int x, int y) {
    const std::string dir = "data/INTERFACE/";
    constexpr int kFillDx = 30, kFillDy = 14, kFillW = 170, kFillH = 18, kStar = 22;
    page.pictures.push_back({dir + "bar_filled.tga", x, y});
    page.pictures.push_back({dir + "bar_full.tga", x + kFillDx, y + kFillDy});
    page.pictures.push_back({dir + "bar_index.tga", x + kFillDx + kFillW - kStar / 2,
                             y + kFillDy + kFillH / 2 - kStar / 2});
}

using hotel::Icon;

// What each page shows beside its text. Pictures keep right of the text column
// (x 90 to 560); a picture listed later lies over an earlier one (the heroine stands
// behind her desk, which hides her from the hips down). Clouds, ring, icons, the cash
// pile and the mood bar are the level's own pictures or drawn by the same painters.
std::vector<Page> pages(Pack& pack) {
    const std::string dir = kDir;
    std::vector<Page> p(kPages);
    p[0].pictures = {{character("mirra1", "BreatheAndWink"), 640, 440, 8, 2000},
                     {dir + "desk_key.tga", 580, 470},
                     {character("Elegant", "joyStand"), 840, 390, 8, 1600, true}};

    addCloudGrid(pack, p[1], dir + "wishes.tga", 590, 170,
                 {{Icon::Coffee, 0.1, "#HELP_WISH_COFFEE"},
                  {Icon::News, 0.1, "#HELP_WISH_NEWS"},
                  {Icon::Phone, 0.1, "#HELP_WISH_PHONE"},
                  {Icon::Food, 0.1, "#HELP_WISH_FOOD"},
                  {Icon::Lamp, 0.1, "#HELP_WISH_LAMP"},
                  {Icon::Umbrella, 0.1, "#HELP_WISH_PARASOL"}},
                 3);
    p[1].pictures.push_back({character("Housewife", "joyStand"), 660, 450, 8, 1600});
    p[1].pictures.push_back({character("Audio_Boy", "joyStand"), 820, 450, 8, 1600, true});

    addCloudGrid(pack, p[2], dir + "patience.tga", 590, 190,
                 {{Icon::Coffee, 0.1, "#HELP_RING_NEW"},
                  {Icon::Coffee, 0.55, "#HELP_RING_HURRY"},
                  {Icon::Coffee, 0.95, "#HELP_RING_LEAVING"}},
                 3);
    p[2].pictures.push_back({character("Katrine", "angStand"), 800, 360, 8, 1600, true});

    writeTgaWithMask(pack, dir + "cash.tga", cashPile());
    p[3].pictures.push_back({dir + "cash.tga", 600, 180});
    p[3].captions.push_back({"#HELP_CASH_PILE", 725, 300});
    addMoodBar(p[3], 610, 400);
    p[3].captions.push_back({"#HELP_MOOD_BAR", 725, 456});

    writeTgaWithMask(pack, dir + "repair_cloud.tga", repairCloud());
    p[4].pictures = {{"data/OBJECTS/EP1/coffee_back.tgaz", 600, 304},
                     {"data/OBJECTS/EP1/coffee.tgaz", 612, 280},
                     {"data/OBJECTS/smoke.tga", 616, 200, 8, 1200},
                     {dir + "repair_cloud.tga", 700, 250},
                     {character("doorman", "repair"), 820, 300, 6, 800}};
    p[4].captions = {{"#HELP_BROKEN", 660, 410}, {"#HELP_REPAIRING", 862, 460}};

    addCloudGrid(pack, p[5], dir + "staff_tasks.tga", 590, 170,
                 {{Icon::Vacuum, 0.1, "#HELP_TASK_CLEAN"},
                  {Icon::DryClean, 0.1, "#HELP_TASK_LAUNDRY"},
                  {Icon::Pillow, 0.1, "#HELP_TASK_PILLOW"},
                  {Icon::Suitcase, 0.1, "#HELP_TASK_SUITCASE"},
                  {Icon::Photo, 0.1, "#HELP_TASK_PHOTO"},
                  {Icon::Shop, 0.1, "#HELP_TASK_GIFT"}},
                 3);
    p[5].pictures.push_back({character("Maid", "CleanRoom"), 640, 450, 8, 1000});
    p[5].pictures.push_back({character("doorman", "repair"), 820, 480, 6, 800});

    p[6].pictures = {{dir + "goal.tga", 680, 200},
                     {character("mirra1", "P1LookToClocks"), 700, 420, 8, 2000}};
    return p;
}

void makeHelpPages(Pack& pack) {
    const std::string dir = kDir;
    writeJpeg(pack, dir + "back_l.jpg", background(), 92);
    writeTgaWithMask(pack, dir + "arrow.tga", arrowButton(0xFFE574, 0xF2A81C, 0xA35A00));
    writeTgaWithMask(pack, dir + "arrow_a.tga", arrowButton(0xFFFBD8, 0xFFB41E, 0xC75A00));
    writeTgaWithMask(pack, dir + "arrow_p.tga", arrowButton(0xF3EEE2, 0xCDC3AE, 0xB0A690));
    writeTgaWithMask(pack, dir + "desk_key.tga", deskAndKey());
    writeTgaWithMask(pack, dir + "goal.tga", goalCalendar());

    IniBuilder ini;
    controls(ini);
    const std::vector<Page> all = pages(pack);
    for (int page = 1; page <= kPages; ++page) {
        const Page& content = all[static_cast<std::size_t>(page - 1)];
        const std::string p = "#HELP_PAGE_" + std::to_string(page);
        addText(ini, page, 1, p + "_TITLE", 512, 110, 0, 0);
        addText(ini, page, 2, p + "_TEXT", kTextX, kTextTop, -1, kLineStep);
        addText(ini, page, 3, p + "_MORE", kTextX, kTextTop + 4 * kLineStep + kParagraphGap, -1,
                kLineStep);
        int block = 4;
        for (const Caption& c : content.captions)
            addText(ini, page, block++, c.key, c.x, c.y, 0, 0);
        int index = 1;
        for (const Picture& pic : content.pictures)
            addPicture(ini, page, index++, pic);
    }
    pack.writeText("data/help.ini", ini.text());
}

} // namespace
} // namespace content::pages

HOTEL_CONTENT_STEP("pages/help", content::pages::makeHelpPages);
