// The shop: its back wall with the panel and the wooden display shelf, the frame around the
// hotel's miniature, the five cells with their highlights and price tags, the posts
// of the conveyor, the arrow buttons and their housings, the bobbing corner marker,
// the watching eyes and the screen's layout (data/SHOP/menu.ini). The upgrades on
// offer and their pictures are the hotel steps'.
#include <cmath>
#include <string>

#include "content/core/core.h"
#include "content/map/map_art.h"

namespace content::upgrades {
namespace {

constexpr const char* kCut = "data/SHOP/CUT/";
constexpr const char* kSprites = "data/SHOP/CUT/sprites.ini";
constexpr const char* kMenu = "data/SHOP/menu.ini";

// The miniature's window and its frame.
constexpr int kWinX = 12, kWinY = 10, kWinW = 644, kWinH = 483;
constexpr int kFrame = 10, kCorner = 26;
// The side panel.
constexpr int kPanelX = 680, kPanelY = 12, kPanelW = 332, kPanelH = 480;
// The conveyor: five cells, each with its price tag below.
constexpr int kCellW = 110, kCellH = 100;
constexpr int kCellY = 530, kFirstCellX = 118, kCellStep = 160;
constexpr int kBeltY = 508, kBeltH = 176;
constexpr int kArrowW = 64, kArrowH = 64, kArrowY = 548;
constexpr int kLeftArrowX = 30, kRightArrowX = 1024 - 30 - kArrowW;
constexpr int kPostW = 18, kPostH = 160;
constexpr int kMarker = 26;

int cellX(int i) {
    return kFirstCellX + kCellStep * i;
}

Canvas backWall() {
    Canvas c(1024, 768);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, 768, 0xE9D2A6, 0xC99E68);
    cairo_paint(cr);
    // Wallpaper stripes.
    for (int x = 0; x < 1024; x += 32) {
        cairo_rectangle(cr, x, 0, 14, kBeltY);
        setColor(cr, 0xFFFFFF, 0.08);
        cairo_fill(cr);
    }
    // The dark recess the miniature sits in.
    cairo_rectangle(cr, kWinX, kWinY, kWinW, kWinH);
    setColor(cr, 0x23303A);
    cairo_fill(cr);
    // The parchment panel of numbers and descriptions.
    roundedRect(cr, kPanelX, kPanelY, kPanelW, kPanelH, 16);
    fillGradientOutline(cr, verticalGradient(kPanelY, kPanelY + kPanelH, 0xFFF6DC, 0xF0DDB0),
                        0x7A5A34, 4);
    // The display shelf the offers stand on: a wooden counter with a polished top rail
    // and a skirting rail, the same warm wood as the frame and the panel.
    cairo_rectangle(cr, 0, kBeltY, 1024, kBeltH);
    setVerticalGradient(cr, kBeltY, kBeltY + kBeltH, 0xC08A52, 0x94643A);
    cairo_fill(cr);
    for (int x = 0; x < 1024; x += 96) { // the counter's boards
        cairo_move_to(cr, x + 0.5, kBeltY + 12);
        cairo_line_to(cr, x + 0.5, kBeltY + kBeltH - 12);
    }
    setColor(cr, 0x5A3A1E, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {double(kBeltY), double(kBeltY + kBeltH - 12)}) {
        cairo_rectangle(cr, 0, y, 1024, 12);
        fillGradientOutline(cr, verticalGradient(y, y + 12, 0xE0B070, 0x9A6434), 0x5A3A1E, 1.5);
    }
    // Wooden floor below the belt.
    cairo_rectangle(cr, 0, kBeltY + kBeltH, 1024, 768 - kBeltY - kBeltH);
    setVerticalGradient(cr, kBeltY + kBeltH, 768, 0xA8784A, 0x7E5430);
    cairo_fill(cr);
    for (int x = 0; x < 1024; x += 128) {
        cairo_move_to(cr, x + 0.5, kBeltY + kBeltH);
        cairo_line_to(cr, x + 0.5, 768);
    }
    setColor(cr, 0x5A3A1E, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

// A piece of the brass frame around the miniature: a bar with a bevel.
Canvas frameBar(int w, int h) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, h);
    // Lit along the bar's short side.
    cairo_pattern_t* p = w > h ? linearGradient(0, 0, 0, h, 0xF3D27A, 0x9C6B1E)
                               : linearGradient(0, 0, w, 0, 0xF3D27A, 0x9C6B1E);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    setColor(cr, 0x5A3A10);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return c;
}

Canvas frameCorner() {
    Canvas c(kCorner, kCorner);
    cairo_t* cr = c.cr();
    cairo_arc(cr, kCorner / 2.0, kCorner / 2.0, kCorner / 2.0 - 2, 0, 2 * map::kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(9, 9, 2, kCorner / 2.0, kCorner / 2.0, 14);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.4, 0.1);
    fillGradientOutline(cr, p, 0x5A3A10, 2);
    return c;
}

// A knob on the frame's right side, as on an old television.
Canvas frameKnob() {
    Canvas c(22, 70);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 18, 66, 6);
    map::fillInk(cr, 0xB8862C, 2);
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 11, 20 + i * 30, 6, 0, 2 * map::kPi);
        map::fillInk(cr, 0x3A2A1A, 1.5);
    }
    return c;
}

Canvas cell() {
    Canvas c(kCellW, kCellH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, kCellW - 4, kCellH - 4, 12);
    fillGradientOutline(cr, verticalGradient(0, kCellH, 0xFFFBEE, 0xE6D6B4), 0x6A4A28, 3);
    return c;
}

// Added onto a cell: a warm glow, black (adding nothing) outside it.
Canvas cellGlow() {
    Canvas c(kCellW, kCellH);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kCellW, kCellH);
    setColor(cr, 0x000000);
    cairo_fill(cr);
    roundedRect(cr, 4, 4, kCellW - 8, kCellH - 8, 10);
    setColor(cr, 0x5A4410);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, kCellW - 4, kCellH - 4, 12);
    setColor(cr, 0xC08A20);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return c;
}

// A turned wooden post between the cells, with brass caps.
Canvas post() {
    Canvas c(kPostW, kPostH);
    cairo_t* cr = c.cr();
    roundedRect(cr, 3, 4, kPostW - 6, kPostH - 8, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kPostW, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.35, 0.18);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 0.86, 0.62, 0.38);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.3, 0.15);
    fillGradientOutline(cr, p, 0x3A200C, 2);
    for (int y : {0, kPostH - 10}) {
        roundedRect(cr, 1, y, kPostW - 2, 10, 4);
        fillGradientOutline(cr, verticalGradient(y, y + 10, 0xFFE08A, 0xB8862C), 0x5A3A10, 1.5);
    }
    return c;
}

// The round housing behind an arrow button, and the bracket that holds it.
Canvas arrowHousing() {
    Canvas c(kArrowW + 20, kArrowH + 20);
    cairo_t* cr = c.cr();
    cairo_arc(cr, (kArrowW + 20) / 2.0, (kArrowH + 20) / 2.0, kArrowW / 2.0 + 8, 0, 2 * map::kPi);
    fillGradientOutline(cr, verticalGradient(0, kArrowH + 20, 0xD8A870, 0x8A5A30), 0x3A200C, 3);
    return c;
}

Canvas arrowBracket() {
    Canvas c(40, 30);
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, 36, 26, 6);
    map::fillInk(cr, 0xD8A94A, 2);
    for (int x : {11, 29}) {
        cairo_arc(cr, x, 15, 3, 0, 2 * map::kPi);
        setColor(cr, 0x5A3A10);
        cairo_fill(cr);
    }
    return c;
}

// An arrow pointing right (mirrored for the left one) in the looks normal, hovered
// and pressed.
Canvas arrowButton(int look) {
    Canvas c(kArrowW, kArrowH);
    cairo_t* cr = c.cr();
    const double d = look == 2 ? 2 : 0;
    cairo_arc(cr, kArrowW / 2.0, kArrowH / 2.0 + d, kArrowW / 2.0 - 3, 0, 2 * map::kPi);
    map::fillInk(cr, look == 1 ? 0xFFD24A : 0xF2A03A, 2.5);
    cairo_move_to(cr, 46, 32 + d);
    cairo_line_to(cr, 24, 16 + d);
    cairo_line_to(cr, 24, 48 + d);
    cairo_close_path(cr);
    map::fillInk(cr, 0xFFFFFF, 2);
    return c;
}

// The corner of a bracket pointing at a cell's top-left corner; the shop mirrors it
// for the other three corners.
Canvas marker() {
    Canvas c(kMarker, kMarker);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 3, 3);
    cairo_line_to(cr, kMarker - 3, 3);
    cairo_line_to(cr, kMarker - 3, 11);
    cairo_line_to(cr, 11, 11);
    cairo_line_to(cr, 11, kMarker - 3);
    cairo_line_to(cr, 3, kMarker - 3);
    cairo_close_path(cr);
    map::fillInk(cr, 0xFF5A3C, 2);
    return c;
}

Canvas division() {
    Canvas c(kPanelW - 40, 14);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 10, 7);
    cairo_line_to(cr, kPanelW - 50, 7);
    setColor(cr, 0x7A5A34);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x : {10.0, (kPanelW - 40) / 2.0, kPanelW - 50.0}) {
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x + 6, 7);
        cairo_line_to(cr, x, 13);
        cairo_line_to(cr, x - 6, 7);
        cairo_close_path(cr);
        map::fillInk(cr, 0xE8B84A, 1.5);
    }
    return c;
}

// Two eyes peering from the dark, four frames: open, half, closed, half.
Canvas eyes() {
    constexpr int w = 60, h = 30, frames = 4;
    Canvas c(w, h * frames);
    cairo_t* cr = c.cr();
    const double open[frames] = {1.0, 0.5, 0.1, 0.5};
    for (int f = 0; f < frames; ++f)
        for (int e = 0; e < 2; ++e) {
            const double cx = 16 + e * 28, cy = h * f + h / 2.0;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 1, open[f]);
            cairo_arc(cr, 0, 0, 10, 0, 2 * map::kPi);
            cairo_restore(cr);
            map::fillInk(cr, 0xFFFFFF, 2);
            if (open[f] > 0.3) {
                cairo_arc(cr, cx + 2, cy, 4 * open[f], 0, 2 * map::kPi);
                setColor(cr, 0x1A1A1A);
                cairo_fill(cr);
            }
        }
    return c;
}

void sprite(IniBuilder& ini, const std::string& section, const std::string& file, int x, int y) {
    ini.section(section).key("name", file).key("x", x).key("y", y);
}

std::string cut(const char* name) {
    return std::string(kCut) + name;
}

void writeSprites(Pack& pack) {
    IniBuilder ini;
    writeJpeg(pack, cut("back.jpg"), backWall(), 90);
    sprite(ini, "back", cut("back.jpg"), 0, 0);

    writeTgaWithMask(pack, cut("arrow_housing.tga"), arrowHousing());
    writeTgaWithMask(pack, cut("arrow_bracket.tga"), arrowBracket());
    sprite(ini, "arrow_left_a", cut("arrow_housing.tga"), kLeftArrowX - 10, kArrowY - 10);
    sprite(ini, "arrow_left_p", cut("arrow_bracket.tga"), kLeftArrowX + 12, kArrowY + 78);
    sprite(ini, "arrow_right_a", cut("arrow_housing.tga"), kRightArrowX - 10, kArrowY - 10);
    sprite(ini, "arrow_right_p", cut("arrow_bracket.tga"), kRightArrowX + 12, kArrowY + 78);

    writeTgaWithMask(pack, cut("conveyor_border.tga"), post());
    for (int i = 0; i < 6; ++i) {
        // Between the cells, and at both ends of the row.
        const int x = i == 0 ? cellX(0) - 25 : cellX(i - 1) + kCellW + 25;
        sprite(ini, "conveyor_border_" + std::to_string(i + 1), cut("conveyor_border.tga"),
               x - kPostW / 2, kBeltY + 8);
    }

    writeTgaWithMask(pack, cut("cell.tga"), cell());
    writeTga(pack, cut("cell_a_add.tga"), cellGlow(), false);
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        sprite(ini, "cell_" + n, cut("cell.tga"), cellX(i), kCellY);
        sprite(ini, "cell_a_add_" + n, cut("cell_a_add.tga"), cellX(i), kCellY);
        // The tag (the school's, 98 x 44) centred on the price at (x + 55, y + 115).
        sprite(ini, "cell_price_" + n, cut("cell_price.tga"), cellX(i) + 6, kCellY + 93);
    }

    writeTgaWithMask(pack, cut("eyes.tga"), eyes(), 4);
    sprite(ini, "eyes_anim", cut("eyes.tga"), kPanelX + kPanelW - 80, kPanelY + 10);
    ini.key("lenght", 4).key("time", 2400);
    writeTgaWithMask(pack, cut("division.tga"), division());
    sprite(ini, "division", cut("division.tga"), kPanelX + 20, 150);

    // The frame around the miniature's window.
    const int left = kWinX - kFrame, top = kWinY - kFrame;
    const int right = kWinX + kWinW, bottom = kWinY + kWinH;
    const int barW = kWinW + 2 * kFrame - 2 * kCorner, barH = kWinH + 2 * kFrame - 2 * kCorner;
    writeTgaWithMask(pack, cut("frame_h.tga"), frameBar(barW, kFrame));
    writeTgaWithMask(pack, cut("frame_v.tga"), frameBar(kFrame, barH));
    writeTgaWithMask(pack, cut("frame_corner.tga"), frameCorner());
    writeTgaWithMask(pack, cut("frame_knob.tga"), frameKnob());
    const int edge = kCorner - kFrame; // how far a corner reaches past the bars
    sprite(ini, "screenframe_up", cut("frame_h.tga"), left + kCorner, top);
    sprite(ini, "screenframe_bottom", cut("frame_h.tga"), left + kCorner, bottom);
    sprite(ini, "screenframe_left", cut("frame_v.tga"), left, top + kCorner);
    sprite(ini, "screenframe_right", cut("frame_v.tga"), right, top + kCorner);
    sprite(ini, "screenframe_right_add", cut("frame_knob.tga"), right - 5, top + 200);
    sprite(ini, "screenframe_corner_up_left", cut("frame_corner.tga"), left - edge / 2,
           top - edge / 2);
    sprite(ini, "screenframe_corner_up_right", cut("frame_corner.tga"),
           right + kFrame - kCorner + edge / 2, top - edge / 2);
    sprite(ini, "screenframe_corner_bottom_left", cut("frame_corner.tga"), left - edge / 2,
           bottom + kFrame - kCorner + edge / 2);
    sprite(ini, "screenframe_corner_bottom_right", cut("frame_corner.tga"),
           right + kFrame - kCorner + edge / 2, bottom + kFrame - kCorner + edge / 2);
    pack.writeText(kSprites, ini.text());
}

void button(IniBuilder& ini, const char* section, const char* caption, int x) {
    ini.section(section).key("type", "sprite").key("name", caption);
    ini.key("x", x).key("y", 704).key("xs", 200).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void arrowControl(IniBuilder& ini, const char* section, bool left, int x) {
    const std::string file = cut(left ? "arrow_left_" : "arrow_right_");
    ini.section(section).key("type", "sprite").key("x", x).key("y", kArrowY);
    ini.key("normal", file + "n.tga").key("active", file + "a.tga").key("press", file + "p.tga");
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "shop_click");
}

// A caption of the side panel, and the place the shop draws its number beside it.
void statLine(IniBuilder& ini, const char* caption, const char* text, const char* number, int y) {
    ini.section(caption).key("type", "sprite").key("name", text);
    // Right-aligned captions end at the middle of their control.
    ini.key("font", "data/ifacefont.tga").key("x", kPanelX + 16).key("y", y).key("xs", 330);
    ini.key("ys", 34).key("xalign", 1).key("select", 3);
    ini.section(number).key("type", "sprite").key("name", "").key("x", kPanelX + 192);
    ini.key("y", y).key("xs", 126).key("ys", 34).key("select", 3);
}

void writeMenu(Pack& pack) {
    for (int look = 0; look < 3; ++look) {
        const char* suffix[] = {"n.tga", "a.tga", "p.tga"};
        Canvas right = arrowButton(look);
        writeTgaWithMask(pack, cut("arrow_right_") + suffix[look], right);
        writeTgaWithMask(pack, cut("arrow_left_") + suffix[look], mirrored(right));
    }
    writeTgaWithMask(pack, cut("arrow_allocation.tga"), marker());

    IniBuilder ini;
    arrowControl(ini, "left_arrow", true, kLeftArrowX);
    arrowControl(ini, "right_arrow", false, kRightArrowX);
    button(ini, "back", "#SHOP_BACK", 36);
    button(ini, "buy", "#SHOP_BUY", 788);
    statLine(ini, "txt_cash", "#SHOP_CASH", "cash", 30);
    statLine(ini, "txt_popularity", "#SHOP_POPULARITY", "popularity", 70);
    statLine(ini, "txt_clients", "#SHOP_CLIENTS", "clients", 110);
    // The description: the title centred, the lines below it; the extra lines (what the
    // upgrade brings) lower down.
    ini.section("txt_about").key("type", "sprite").key("name", "").key("x", kPanelX + 26);
    ini.key("y", 180).key("xs", kPanelW - 12).key("ys", 30).key("select", 3);
    ini.section("txt_about_add").key("type", "sprite").key("name", "").key("x", kPanelX + 26);
    ini.key("y", 330).key("xs", kPanelW - 12).key("ys", 30).key("select", 3);
    pack.writeText(kMenu, ini.text());
}

void makeShop(Pack& pack) {
    writeSprites(pack);
    writeMenu(pack);
}

} // namespace
} // namespace content::upgrades

HOTEL_CONTENT_STEP("upgrades/shop", content::upgrades::makeShop);
