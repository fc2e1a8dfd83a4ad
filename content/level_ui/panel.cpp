// The in-level panel along the bottom of the screen: the cash box with the goal, the
// mood bar, the menu button with the guest counter, and the two staff corners (the
// maid bottom left, the doorman bottom right) with their portraits and skill icons.
// Writes data/INTERFACE/interface.ini and data/INTERFACE/menu.ini.
//
// The engine places the panel's texts itself (money right-aligned at x 295, goal at
// 220/752, menu caption centred on 790/727, guest counter at 680/753) and tests the
// corners as circles of radius 148 around (26, 744) and (998, 744): the art below is
// laid out around those fixed points.
#include <cmath>
#include <string>

#include "content/characters/bust.h"
#include "content/characters/draw_style.h"
#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/characters/look.h"
#include "content/characters/rig_math.h"
#include "content/core/core.h"
#include "content/level_ui/panel_icons.h"

namespace content {
namespace {

constexpr const char* kIni = "data/INTERFACE/interface.ini";
constexpr const char* kDir = "data/INTERFACE/";

constexpr uint32_t kCream = 0xFFF3D6, kCreamDark = 0xEED7A8, kWood = 0x8A5427, kWoodDark = 0x5A3414,
                   kGold = 0xE9B440, kInk = 0x4A2A10;

void inkStroke(cairo_t* cr, double width) {
    setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void softShadow(Canvas& c, void (*shape)(cairo_t*, const Canvas&)) {
    Canvas s(c.width(), c.height());
    shape(s.cr(), c);
    setColor(s.cr(), 0, 0.35);
    cairo_fill(s.cr());
    blur(s, 3);
    c.paste(s, 0, 2);
}

// A rounded wooden tray with a cream inlay and a gold trim line.
void tray(Canvas& c, double inset) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    softShadow(c, [](cairo_t* k, const Canvas& cv) {
        roundedRect(k, 3, 3, cv.width() - 6, cv.height() - 4, 14);
    });
    roundedRect(cr, 3, 3, w - 6, h - 6, 14);
    setVerticalGradient(cr, 0, h, 0xA86A34, kWoodDark);
    cairo_fill_preserve(cr);
    inkStroke(cr, 2.5);
    roundedRect(cr, 3 + inset, 3 + inset, w - 6 - 2 * inset, h - 6 - 2 * inset, 10);
    setVerticalGradient(cr, 0, h, kCream, kCreamDark);
    cairo_fill_preserve(cr);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The two layout files belong to this step alone: written whole at its end.
IniBuilder& interfaceIni() {
    thread_local IniBuilder ini;
    return ini;
}

void addSprite(Pack&, const char* section, const std::string& file, int x, int y, int flip = 0) {
    IniBuilder& ini = interfaceIni();
    ini.section(section).key("name", file).key("x", x).key("y", y).key("lenght", 1).key("time", 1);
    if (flip) ini.key("Flip", 1);
}

void writeSprite(Pack& pack, const char* section, const Canvas& c, int x, int y, int flip = 0) {
    const std::string file = std::string(kDir) + section + ".tga";
    writeTgaWithMask(pack, file, c);
    addSprite(pack, section, file, x, y, flip);
}

// The cash box: a coin beside the money, room for the goal line below.
void makeCash(Pack& pack) {
    Canvas c(270, 72);
    tray(c, 6);
    cairo_t* cr = c.cr();
    // Coin stack at the left of the money figure.
    for (int i = 2; i >= 0; --i) {
        cairo_save(cr);
        cairo_translate(cr, 32, 28 - i * 5);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
        cairo_restore(cr);
        setVerticalGradient(cr, 14, 40, 0xFFE27A, 0xD89A1A);
        cairo_fill_preserve(cr);
        inkStroke(cr, 1.5);
    }
    // The goal line sits on a darker ribbon.
    roundedRect(cr, 20, 46, 232, 20, 8);
    setColor(cr, kWood, 0.85);
    cairo_fill(cr);
    writeSprite(pack, "cash", c, 178, 696);
}

// The guest counter under the menu button.
void makeClients(Pack& pack) {
    Canvas c(230, 72);
    tray(c, 6);
    cairo_t* cr = c.cr();
    roundedRect(cr, 14, 46, 202, 20, 8);
    setColor(cr, kWood, 0.85);
    cairo_fill(cr);
    // A little bell at the right end of the counter.
    cairo_arc(cr, 204, 57, 7, M_PI, 2 * M_PI);
    cairo_line_to(cr, 212, 60);
    cairo_line_to(cr, 196, 60);
    cairo_close_path(cr);
    setVerticalGradient(cr, 48, 60, 0xFFE27A, 0xD89A1A);
    cairo_fill(cr);
    writeSprite(pack, "menu_clients", c, 664, 696);
}

// The mood bar: a frame with a frown at the empty end and a smile at the full end, a
// red-to-green filling, and a star marking where it ends.
constexpr int kBarX = 468, kBarY = 722, kBarW = 170, kBarH = 18;

void face(cairo_t* cr, double cx, double cy, bool happy) {
    cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
    setColor(cr, happy ? 0x9BE070 : 0xF08A70);
    cairo_fill_preserve(cr);
    inkStroke(cr, 1.5);
    setColor(cr, kInk);
    cairo_arc(cr, cx - 4, cy - 3, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, cx + 4, cy - 3, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    if (happy)
        cairo_arc(cr, cx, cy + 1, 5, 0.15 * M_PI, 0.85 * M_PI);
    else
        cairo_arc(cr, cx, cy + 8, 5, 1.2 * M_PI, 1.8 * M_PI);
    inkStroke(cr, 1.6);
}

void makeBar(Pack& pack) {
    const int fx = kBarX - 30, fy = kBarY - 14; // the frame's corner on the screen
    Canvas frame(kBarW + 60, kBarH + 28);
    tray(frame, 5);
    cairo_t* cr = frame.cr();
    roundedRect(cr, 29, 13, kBarW + 2, kBarH + 2, 6);
    setColor(cr, 0x6A4A30);
    cairo_fill(cr);
    face(cr, 15, 23, false);
    face(cr, kBarW + 45, 23, true);
    writeSprite(pack, "bar_filled", frame, fx, fy);

    Canvas fill(kBarW, kBarH);
    cairo_t* f = fill.cr();
    roundedRect(f, 0, 0, kBarW, kBarH, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kBarW, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.93, 0.33, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1.0, 0.82, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.82, 0.3);
    cairo_set_source(f, g);
    cairo_fill(f);
    cairo_pattern_destroy(g);
    roundedRect(f, 2, 2, kBarW - 4, 5, 3); // gloss
    setColor(f, 0xFFFFFF, 0.45);
    cairo_fill(f);
    writeSprite(pack, "bar_full", fill, kBarX, kBarY);

    Canvas mark(22, 22);
    starPath(mark.cr(), 11, 11, 10, 4.5, 5);
    setVerticalGradient(mark.cr(), 0, 22, 0xFFF6B0, kGold);
    cairo_fill_preserve(mark.cr());
    inkStroke(mark.cr(), 1.5);
    // Drawn at the bar's end plus this offset: centred on the end, on the bar's middle.
    writeSprite(pack, "bar_index", mark, -11, kBarH / 2 - 11);
}

// A corner panel: a quarter of a wooden disc around the corner's centre.
constexpr int kCornerCx = 26, kCornerCy = 744, kCornerR = 150, kPortraitR = 52;
constexpr int kCornerW = kCornerCx + kCornerR + 8, kCornerH = 768 - (kCornerCy - kCornerR) + 0;
constexpr int kCornerTop = kCornerCy - kCornerR - 4;

void cornerDisc(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, kCornerR, 0, 2 * M_PI);
}

Canvas cornerPanel(bool right) {
    Canvas c(kCornerW, 768 - kCornerTop);
    const double cx = right ? kCornerW - 1 - kCornerCx : kCornerCx, cy = kCornerCy - kCornerTop;
    cairo_t* cr = c.cr();
    cornerDisc(cr, cx, cy);
    setVerticalGradient(cr, 0, c.height(), 0xA86A34, kWoodDark);
    cairo_fill_preserve(cr);
    inkStroke(cr, 3);
    cairo_arc(cr, cx, cy, kCornerR - 9, 0, 2 * M_PI);
    setVerticalGradient(cr, 0, c.height(), kCream, kCreamDark);
    cairo_fill_preserve(cr);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    (void)kCornerH;
    return c;
}

// Where the portrait's centre sits, relative to the corner's centre.
constexpr int kPortraitDx = 22, kPortraitDy = -26;
// The portrait picture: the disc with room round it for the glow of the lit one.
constexpr int kPortraitSize = 2 * kPortraitR + 16;

Canvas portrait(const char* lookName, bool glow) {
    const int size = kPortraitSize;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    const double mid = size / 2.0;
    if (glow) {
        Canvas g(size, size);
        cairo_arc(g.cr(), mid, mid, kPortraitR + 2, 0, 2 * M_PI);
        setColor(g.cr(), 0xFFE060, 1.0);
        cairo_set_line_width(g.cr(), 7);
        cairo_stroke(g.cr());
        blur(g, 2);
        c.paste(g, 0, 0);
        cairo_arc(cr, mid, mid, kPortraitR + 1, 0, 2 * M_PI);
        setColor(cr, 0xFFF2A0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        return c;
    }
    cairo_arc(cr, mid, mid, kPortraitR, 0, 2 * M_PI);
    setVerticalGradient(cr, 0, size, 0xE6F0FA, 0xB8CCE4);
    cairo_fill(cr);
    if (const chars::Look* look = chars::findLook(lookName)) {
        chars::Pose p = chars::standPose(*look, 0.5);
        p.yaw = 18;
        p.headYaw = -6;
        chars::drawBust(c.surface(), *look, p, chars::Extras{}, {mid, mid}, kPortraitR);
    }
    cairo_arc(cr, mid, mid, kPortraitR, 0, 2 * M_PI);
    inkStroke(cr, 2.5);
    return c;
}

// Skill icons ride the corner's rim at these angles (degrees up from the bottom edge).
constexpr int kIconSize = 40;
constexpr double kIconOrbit = 112;
constexpr double kIconAngles[4] = {84, 60, 36, 12};

void iconPlace(int slot, bool right, int& x, int& y) {
    const double a = kIconAngles[slot] * M_PI / 180.0;
    const double cx = kCornerCx + kIconOrbit * std::cos(a);
    const double cy = kCornerCy - kIconOrbit * std::sin(a);
    x = static_cast<int>(std::lround((right ? 1023 - cx : cx) - kIconSize / 2.0));
    y = static_cast<int>(std::lround(cy - kIconSize / 2.0));
}

void makeCorners(Pack& pack) {
    writeSprite(pack, "left_part", cornerPanel(false), 0, kCornerTop);
    writeSprite(pack, "right_part", cornerPanel(true), 1024 - kCornerW, kCornerTop);

    const int size = kPortraitSize;
    const int py = kCornerCy + kPortraitDy - size / 2;
    const int lx = kCornerCx + kPortraitDx - size / 2;
    const int rx = 1023 - kCornerCx - kPortraitDx - size / 2;
    writeSprite(pack, "parlourmaid", portrait("Maid", false), lx, py);
    writeSprite(pack, "parlourmaid_a", portrait("Maid", true), lx, py);
    writeSprite(pack, "porter", portrait("doorman", false), rx, py);
    writeSprite(pack, "porter_a", portrait("doorman", true), rx, py);

    for (int i = 0; i < 8; ++i) {
        const bool right = i >= 4;
        int x = 0, y = 0;
        iconPlace(i % 4, right, x, y);
        const IconKind kind = static_cast<IconKind>(i);
        writeSprite(pack, iconSection(kind), skillIcon(kind, kIconSize), x, y);
        const std::string stroke = "stroke_" + std::to_string(i);
        writeSprite(pack, stroke.c_str(), iconStroke(kIconSize + 10), x - 5, y - 5);
    }
}

// The menu button: a small wooden plaque; the engine writes "Menu" over it.
void makeMenuButton(Pack& pack) {
    IniBuilder menu;
    menu.section("menu_but").key("type", "sprite").key("x", 734).key("y", 710).key("xs", 112);
    menu.key("ys", 34).key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
    const char* states[] = {"normal", "active", "press"};
    const uint32_t tops[] = {0xFFE9A8, 0xFFF6D0, 0xE8C070};
    const uint32_t bottoms[] = {0xE0A840, 0xF0C060, 0xB88028};
    for (int s = 0; s < 3; ++s) {
        Canvas c(112, 34);
        cairo_t* cr = c.cr();
        roundedRect(cr, 2, s == 2 ? 4 : 2, 108, 28, 12);
        setVerticalGradient(cr, 0, 34, tops[s], bottoms[s]);
        cairo_fill_preserve(cr);
        inkStroke(cr, 2);
        const std::string file = std::string(kDir) + "menu_" + states[s] + ".tga";
        writeTgaWithMask(pack, file, c);
        menu.key(states[s], file);
    }
    pack.writeText("data/INTERFACE/menu.ini", menu.text());
}

void makePanel(Pack& pack) {
    interfaceIni() = IniBuilder{};
    makeCash(pack);
    makeClients(pack);
    makeBar(pack);
    makeCorners(pack);
    makeMenuButton(pack);
    pack.writeText(kIni, interfaceIni().text());
}

} // namespace
} // namespace content

HOTEL_CONTENT_STEP("level_ui/panel", content::makePanel);
