// The yes/no dialog (data/dlgwnd.ini): a cream panel with a golden edge and a service
// bell on top, its question texts in the calendar face and its two buttons.
#include <cmath>
#include <string>

#include "content/core/core.h"
#include "content/menus/menu_art.h"

namespace content::menus {
namespace {

constexpr int kPanelX = 232, kPanelY = 214, kPanelW = 560, kPanelH = 340;
constexpr int kTextX = kPanelX + 40, kTextW = kPanelW - 80;
constexpr int kButtonsY = kPanelY + kPanelH - 92;
constexpr const char* kTextFont = "data/calendar.tga";
// Wide enough for the longest caption ("Hierbleiben") with room inside the rounded ends.
constexpr int kButtonW = 232;

// The panel with a bell standing on its top edge.
Canvas dialogPanel() {
    Canvas c(kPanelW + 12, kPanelH + 56);
    cairo_t* cr = c.cr();
    paintPanel(cr, 2, 48, kPanelW, kPanelH, 28);
    const double cx = kPanelW / 2.0 + 2, base = 56;
    // The bell: a golden dome on a small plate, with a button on top.
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, 1.0, 0.3);
    cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
    cairo_restore(cr);
    setVerticalGradient(cr, base - 14, base + 14, 0xF8E6B0, 0xB8862A);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5E2F08);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, base - 4, 36, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 14, base - 28, 4, cx, base - 10, 44);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.82);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.52, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    cairo_arc(cr, cx, base - 44, 7, 0, 2 * M_PI);
    setColor(cr, 0xE9A53A);
    cairo_fill_preserve(cr);
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    return c;
}

void button(IniBuilder& ini, const char* section, const char* caption, int x, int w) {
    ini.section(section).key("type", "ieButton").key("name", caption);
    ini.key("x", x).key("y", kButtonsY).key("xs", w).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void text(IniBuilder& ini, const char* section, const char* caption, int y) {
    ini.section(section).key("type", "text").key("name", caption).key("font", kTextFont);
    ini.key("x", kTextX).key("y", y).key("xs", kTextW).key("ys", 30);
}

void makeDialogs(Pack& pack) {
    const std::string frame = "data/MENU/DlgWnd/frame.tga";
    writeTgaWithMask(pack, frame, dialogPanel());
    IniBuilder ini;
    ini.section("frame").key("name", frame).key("x", kPanelX - 2).key("y", kPanelY - 48);
    const int left = kPanelX + 40, right = kPanelX + kPanelW - 40 - kButtonW;
    button(ini, "yes", "#MENU_YES", left, kButtonW);
    button(ini, "no", "#MENU_NO", right, kButtonW);
    text(ini, "txt_abort", "#DLG_ABORT", kPanelY + 115);
    text(ini, "txt_exit", "#DLG_EXIT", kPanelY + 115);
    button(ini, "stay", "#DLG_STAY", left, kButtonW);
    button(ini, "next_ep", "#DLG_NEXT_EPISODE", right, kButtonW);
    text(ini, "txt_new_episode_1", "#DLG_NEW_EPISODE_1", kPanelY + 90);
    text(ini, "txt_new_episode_2", "#DLG_NEW_EPISODE_2", kPanelY + 150);
    pack.writeText("data/dlgwnd.ini", ini.text());
}

} // namespace
} // namespace content::menus

HOTEL_CONTENT_STEP("menus/dialogs", content::menus::makeDialogs);
