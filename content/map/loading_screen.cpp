// The loading screen: a lobby wall with two notice boards between velvet curtains, the
// heroine beside them, the bar that fills while the day gets ready, and
// data/loading.ini placing it all. The hints themselves are hint_pictures.cpp.
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/characters/draw_style.h"
#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/characters/look.h"
#include "content/core/core.h"
#include "content/map/hint_table.h"
#include "content/map/map_art.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

// data/loading.ini is written last by writeIni. It places every picture made in this file and the
// texts over the boards.
constexpr const char* kFile = "data/loading.ini";
constexpr int kCurtainW = 120;
// The day's board spans y 250 to 362, and the hint board starts 10 pixels lower, ending at 654.
constexpr int kInfoY = 250, kInfoH = 112; // the day's board
constexpr int kHintY = 372, kHintH = 282; // the hint board
// background() cuts an 8-pixel groove around this rectangle, giving 362 to 878 by 680 to 722.
// progressBar() draws both fills at exactly 500 by 26, and writeIni places them at (370, 688).
// These three must change together.
constexpr int kBarX = 370, kBarY = 688, kBarW = 500, kBarH = 26;
constexpr int kMirraW = 300, kMirraH = 470;

// writeIni adds each key, with its default English text, to data/translation.ini.
struct Text {
    const char* key;
    const char* text;
};
constexpr Text kTexts[] = {
    {"#LOADING_LEVEL", "Working day "},
    {"#LOADING_GOAL", "A good day earns about $"},
    {"#LOADING_DEBT", "Episode score: %d of %d"},
    {"#LOADING_CLIENTS", "The guests are on their way!"},
    {"#LOADING_HINT_TITLE", "Hint of the day"},
};

// Layers are drawn in order, each covering the last: a shadow offset by (5, 7), the wooden frame
// with its outline, a paper insert 10 pixels in on every side with a thinner rim, and two pins 24
// pixels in from the sides and 22 down.
void noticeBoard(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x + 5, y + 7, w, h, 16);
    setColor(cr, 0x000000, 0.3);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 16);
    setVerticalGradient(cr, y, y + h, 0xA8683A, 0x70401E);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, x + 10, y + 10, w - 20, h - 20, 10);
    setVerticalGradient(cr, y + 10, y + h - 10, 0xFFFBEE, 0xF2E4C2);
    cairo_fill_preserve(cr);
    setColor(cr, 0x8A5A2A);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double px : {x + 24, x + w - 24}) {
        cairo_arc(cr, px, y + 22, 5, 0, 2 * kPi);
        fillInk(cr, 0xD8402E, 1.2);
    }
}

// The whole backdrop is baked into one opaque 1024 by 768 JPEG at quality 90, boards and bar
// groove included. Only the sprites and texts named in the ini are drawn over it.
void background(Pack& pack) {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    // Striped wallpaper over a wainscot and a wooden floor.
    setVerticalGradient(cr, 0, 600, 0xF6E3B8, 0xEACD94);
    cairo_paint(cr);
    // Translucent stripes, 20 pixels wide, repeat every 48 pixels down to y 600.
    for (int x = 0; x < 1024; x += 48) {
        cairo_rectangle(cr, x, 0, 20, 600);
        setColor(cr, 0xE8C888, 0.45);
        cairo_fill(cr);
    }
    for (int x = 24; x < 1024; x += 96)
        for (int y = 40; y < 560; y += 96) {
            // (x / 96 % 2) shifts every other column of stars down by 48, half the row spacing.
            // The column at x = 24 stays in place and the one at x = 120 drops, so the stars sit
            // staggered.
            starPath(cr, x + 10, y + (x / 96 % 2) * 48, 7, 3, 4);
            setColor(cr, 0xC89A4A, 0.5);
            cairo_fill(cr);
        }
    cairo_rectangle(cr, 0, 600, 1024, 168);
    setVerticalGradient(cr, 600, 768, 0xA86A3A, 0x6E3E1C);
    cairo_fill(cr);
    // Each floorboard seam slants 40 pixels left between y 604 and the bottom. All the seams are
    // collected into one path and stroked once.
    for (int x = 0; x < 1024; x += 90) {
        cairo_move_to(cr, x, 604);
        cairo_line_to(cr, x - 40, 768);
    }
    setColor(cr, 0x4A2810, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // This strip, 592 to 604, straddles the line where the wall and the floor gradients meet at
    // 600.
    cairo_rectangle(cr, 0, 592, 1024, 12);
    fillInk(cr, 0x8A5226, 2);
    noticeBoard(cr, kBoardX, kInfoY, kBoardW, kInfoH);
    noticeBoard(cr, kBoardX, kHintY, kBoardW, kHintH);
    // The bar's groove.
    roundedRect(cr, kBarX - 8, kBarY - 8, kBarW + 16, kBarH + 16, 12);
    setColor(cr, 0x3A2414, 0.55);
    cairo_fill(cr);
    writeJpeg(pack, "data/loading/back.jpg", c, 90);
}

// There is only one curtain picture. writeIni uses it twice, the right copy placed at 1024 - 120
// with Flip set.
void curtain(Pack& pack) {
    Canvas c(kCurtainW, 768);
    cairo_t* cr = c.cr();
    // Folds: darker and lighter bands, gathered by a gold rope at two thirds.
    for (int i = 0; i < 5; ++i) {
        // Bands start 22 pixels apart and widen towards the floor. Band 1, for example, spans 22
        // to 48 at the top and 34 to 64 at the bottom, so neighbouring bands overlap and each
        // later band covers the previous one.
        const double x = i * 22.0;
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 10, 300, x - 6, 480, x + 6 + i * 6, 768);
        cairo_line_to(cr, x + 34 + i * 8, 768);
        cairo_curve_to(cr, x + 20, 480, x + 32, 300, x + 26, 0);
        cairo_close_path(cr);
        // The horizontal gradient is dark at both edges and lighter in the middle.
        // cairo_set_source takes its own reference, so the pattern can be destroyed straight after
        // the fill.
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 26, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.45, 0.05, 0.10);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.78, 0.16, 0.20);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.50, 0.06, 0.11);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColor(cr, 0x3A0810);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, kCurtainW, 26);
    fillInk(cr, 0xC88A2A, 2);
    // The tie-back sits at y 500 to 514, about two thirds of 768, with a round knot at its free
    // end.
    roundedRect(cr, 0, 500, 104, 14, 7);
    fillInk(cr, 0xF2C442, 1.6);
    cairo_arc(cr, 100, 520, 9, 0, 2 * kPi);
    fillInk(cr, 0xF2C442, 1.6);
    writeTgaWithMask(pack, "data/loading/curtain.tga", c);
}

// kMirraX and kMirraY are the top-left corner of her picture on the screen. pointingFist adds them
// too, so moving her also moves the hand sprite.
constexpr int kMirraX = 30, kMirraY = 262; // where the page puts her picture
// kMirraFoot is the y at which the figure is recorded. kMirraScale is applied when the recording
// is replayed. heroine() and pointingFist both use these two values.
constexpr double kMirraFoot = 200, kMirraScale = 2.55;

// Her pose on the page: turned a little towards the boards, her left arm stretched out
// to the hint board (the hand is the page's pointing-hand picture, drawn over her fist).
chars::Pose pointingPose(const chars::Look& look) {
    // The left hand's target is set from the look's measures, so the reach scales with the figure.
    // Its first coordinate is the shoulder width plus 0.3 m.T, negated, and its second sits 0.06
    // m.T from shoulder height.
    const chars::Measures m = chars::measure(look);
    chars::Pose pose = chars::standPose(look, 0.5);
    pose.yaw = -20;
    pose.headYaw = -14;
    pose.headTilt = -4;
    pose.handL[0] = -(m.shoulderW + 0.3 * m.T);
    pose.handL[1] = m.shoulderY - 0.06 * m.T;
    pose.handL[2] = 0.1 * m.T;
    pose.elbowL = 0.7;
    pose.gripL = 1;
    return pose;
}

// Where her pointing fist lands on the screen.
chars::V2 pointingFist(const chars::Look& look) {
    // This solves the same pose heroine() draws, so the fist found here matches the picture.
    const chars::Skeleton k = chars::solve(look, pointingPose(look));
    const chars::V2 h = chars::project(k.hand[0]);
    // The rig's fist reaches a little past its hand point, along the arm.
    return {kMirraX + kMirraW / 2.0 + h.x * kMirraScale + 9,
            kMirraY + kMirraH - 12 + h.y * kMirraScale};
}

// The heroine drawn at the loading screen's size: her figure is recorded as vector
// drawing and replayed scaled up, so her lines stay crisp.
void heroine(Pack& pack) {
    // If the look is missing, the error is reported and the blank canvas is still written.
    // mirra.tga therefore exists either way.
    const chars::Look* look = chars::findLook("mirra1");
    Canvas c(kMirraW, kMirraH);
    if (look) {
        // The recording surface has no extents, so nothing is cut away before the drawing is
        // scaled up.
        cairo_surface_t* figure =
            cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        chars::Extras extras;
        extras.face = chars::Face::Joy;
        chars::drawFigure(figure, {0, kMirraFoot}, *look, pointingPose(*look), extras,
                          chars::Layer::All, false);
        cairo_t* cr = c.cr();
        groundShadow(cr, kMirraW / 2.0, kMirraH - 14, 90, 14);
        cairo_save(cr);
        // With a foot line of 200 and a scale of 2.55, the origin moves to y = 470 - 12 - 510 =
        // -52. The recorded feet then come out at 458, just below the ground shadow's centre at
        // 456.
        cairo_translate(cr, kMirraW / 2.0, kMirraH - 12 - kMirraFoot * kMirraScale);
        cairo_scale(cr, kMirraScale, kMirraScale);
        cairo_set_source_surface(cr, figure, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The recording has been painted by this point and can be destroyed. The contour is traced
        // afterwards, on the finished, scaled pixels.
        cairo_surface_destroy(figure);
        chars::outerContour(c.surface(), 2.6);
    } else {
        pack.error("loading screen: the heroine's look \"mirra1\" is missing");
    }
    writeTgaWithMask(pack, "data/loading/mirra.tga", c);
}

// Her hand pointing right, at the hint board: a fist with the index finger out, in her
// skin colour, drawn over the fist of her outstretched arm. (kHandX, kHandY) is the
// fist's middle in the picture.
constexpr int kHandW = 68, kHandH = 46;
// writeIni subtracts (kHandX, kHandY) from the fist's screen point, so this point of the picture
// lands on her fist.
constexpr double kHandX = 20, kHandY = 24;

void pointingHand(Pack& pack) {
    Canvas c(kHandW, kHandH);
    cairo_t* cr = c.cr();
    // A fixed skin colour is used when the look is missing. Otherwise the look's 0..1 channels are
    // packed as 0xRRGGBB, so an r of 1.0 becomes 255 in the top byte.
    uint32_t skin = 0xF6D2B8;
    if (const chars::Look* look = chars::findLook("mirra1"))
        skin = uint32_t(std::lround(look->skin.r * 255)) << 16 |
               uint32_t(std::lround(look->skin.g * 255)) << 8 |
               uint32_t(std::lround(look->skin.b * 255));
    // The index finger, then the fist over its root, the thumb folded across.
    roundedRect(cr, kHandX + 4, kHandY - 10, 38, 12, 6);
    fillInk(cr, skin, 2.4);
    roundedRect(cr, kHandX - 14, kHandY - 15, 32, 31, 11);
    fillInk(cr, skin, 2.4);
    // Two knuckle creases and the thumb's curve share one path and are stroked together at 232.
    for (double y : {kHandY + 2.0, kHandY + 8.0}) {
        cairo_move_to(cr, kHandX + 2, y);
        cairo_line_to(cr, kHandX + 12, y);
    }
    cairo_move_to(cr, kHandX - 8, kHandY - 3);
    cairo_curve_to(cr, kHandX - 2, kHandY - 1, kHandX + 6, kHandY - 2, kHandX + 10, kHandY - 6);
    setColor(cr, 0x8A5A48);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    writeTgaWithMask(pack, "data/loading/hand1.tga", c);
}

void progressBar(Pack& pack) {
    // Two same-sized pictures are made, the empty groove fill and the full one. The ini's progress
    // section refers to them as 0 and 1.
    for (const bool full : {false, true}) {
        Canvas c(kBarW, kBarH);
        cairo_t* cr = c.cr();
        // The fill is inset by one pixel, so the 2-wide outline stays inside the canvas. A radius
        // of half the height minus one makes both ends fully round.
        roundedRect(cr, 1, 1, kBarW - 2, kBarH - 2, kBarH / 2.0 - 1);
        if (full)
            setVerticalGradient(cr, 0, kBarH, 0xFFE27A, 0xE8902A);
        else
            setVerticalGradient(cr, 0, kBarH, 0x5A3A22, 0x7A5234);
        cairo_fill_preserve(cr);
        setColor(cr, 0x3A2414);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (full) {
            roundedRect(cr, 8, 4, kBarW - 16, 6, 3);
            setColor(cr, 0xFFFFFF, 0.45);
            cairo_fill(cr);
        }
        writeTgaWithMask(pack, full ? "data/loading/bar_full.tga" : "data/loading/bar_empty.tga",
                         c);
    }
}

// Writes a sprite section whose name is the caption's translation key. The font key is added only
// when one is given.
void text(IniBuilder& ini, const char* section, const char* caption, int x, int y, int xs, int ys,
          const char* font = nullptr) {
    ini.section(section).key("type", "sprite").key("name", caption);
    ini.key("x", x).key("y", y).key("xs", xs).key("ys", ys);
    if (font) ini.key("font", font);
}

void writeIni(Pack& pack) {
    IniBuilder ini;
    ini.section("main").key("hintscount", static_cast<int>(HintCount()));
    ini.section("back").key("name", "data/loading/back.jpg").key("x", 0).key("y", 0);
    ini.section("frame_left").key("name", "data/loading/curtain.tga").key("x", 0).key("y", 0);
    ini.section("frame_right").key("name", "data/loading/curtain.tga");
    // The right curtain starts at 1024 - 120 = 904, so its edge meets the screen's right side.
    ini.key("x", 1024 - kCurtainW).key("y", 0).key("Flip", 1);
    ini.section("mirra").key("name", "data/loading/mirra.tga").key("x", kMirraX).key("y", kMirraY);
    // The hand's position comes from the rig, so the hand1 section is written only when the look
    // exists, even though hand1.tga itself is always made.
    if (const chars::Look* look = chars::findLook("mirra1")) {
        const chars::V2 fist = pointingFist(*look);
        ini.section("hand1").key("name", "data/loading/hand1.tga");
        // For example, a fist at (260, 400) puts the hand picture's corner at (240, 376).
        ini.key("x", int(std::lround(fist.x - kHandX))).key("y", int(std::lround(fist.y - kHandY)));
    }
    ini.section("logo").key("type", "sprite").key("ignore", "data/MENU/main/logo.jpg");
    // This centres a 560-wide logo over the boards, starting 24 pixels above the screen's top.
    ini.key("x", kBoardX + (kBoardW - 560) / 2).key("y", -24);

    ini.section("progress").key("type", "progress").key("x", kBarX).key("y", kBarY);
    ini.key("xs", kBarW).key("ys", kBarH).key("0", "bar_empty").key("1", "bar_full");
    // Each bar image gets its own section at the bar's rectangle, with all four states pointing to
    // the same file.
    for (const char* part : {"bar_empty", "bar_full"}) {
        const std::string image = std::string("data/loading/") + part + ".tga";
        ini.section(part).key("x", kBarX).key("y", kBarY).key("xs", kBarW).key("ys", kBarH);
        for (const char* state : {"ignore", "normal", "active", "press"})
            ini.key(state, image);
    }
    // The boards' texts may reach to just inside their rims.
    const int mid = kBoardX + 14, width = kBoardW - 28;
    text(ini, "txt_level", "#LOADING_LEVEL", mid, kInfoY + 14, width, 36);
    text(ini, "txt_goal", "#LOADING_GOAL", mid, kInfoY + 50, width, 24, "data/calendar.tga");
    text(ini, "txt_debt", "#LOADING_DEBT", mid, kInfoY + 76, width, 24, "data/calendar.tga");
    text(ini, "txt_total", "#LOADING_HINT_TITLE", mid, kHintY + 12, width, 30);
    text(ini, "txt_clients", "#LOADING_CLIENTS", mid, 652, width, 30);
    text(ini, "txt_press", "#LOADING_PRESS", mid, 724, width, 36);

    // Every hint picture shares one spot: centred on the hint board, 46 pixels below its top,
    // under the title line.
    const int pictureX = kBoardX + (kBoardW - kHintPicW) / 2, pictureY = kHintY + 46;
    // Sections are numbered from 1, while the index i starts at 0. Hint 1 therefore uses IMG_1,
    // TXT_1 and HintKey(0).
    for (std::size_t i = 0; i < HintCount(); ++i) {
        const std::string n = std::to_string(i + 1);
        ini.section("IMG_" + n).key("name", "data/loading/hint_" + n + ".tga");
        ini.key("x", pictureX).key("y", pictureY);
        ini.section("TXT_" + n).key("name", HintKey(i)).key("x", kBoardX + kBoardW / 2);
        ini.key("y", pictureY + kHintPicH + 22).key("xalign", 0).key("yalign", 0);
        ini.key("ystep", 24);
        // The episodes key is written only for a non-null result, so a hint without it applies to
        // every hotel.
        if (const char* episodes = HintEpisodes(i)) ini.key("episodes", episodes);
    }
    // Once the ini is saved, the default texts of the five loading keys are added to the shared
    // translation file.
    pack.writeText(kFile, ini.text());
    for (const Text& t : kTexts)
        pack.addIni("data/translation.ini", "", t.key, t.text);
}

void makeLoadingScreen(Pack& pack) {
    background(pack);
    curtain(pack);
    heroine(pack);
    pointingHand(pack);
    progressBar(pack);
    writeIni(pack);
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/loading", content::map::makeLoadingScreen);
