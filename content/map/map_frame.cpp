// The map's frame pieces (a carved wooden frame with a gold lining, drawn twice: around
// the screen and around the episode picture) and the three panels of the left column:
// the logo plaque, the calendar page and the purse.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/core/core.h"
#include "content/interface/logo_art.h"
#include "content/map/map_art.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

constexpr int E = kFrameEdge;

// The moulding across its thickness: t = 0 outside, 1 inside.
void moulding(cairo_t* cr, double x, double y, double w, double h, bool vertical, bool flip) {
    cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(x, 0, x + w, 0)
                                  : cairo_pattern_create_linear(0, y, 0, y + h);
    auto stop = [&](double t, uint32_t rgb) {
        const double at = flip ? 1 - t : t;
        cairo_pattern_add_color_stop_rgb(p, at, ((rgb >> 16) & 255) / 255.0,
                                         ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
    };
    stop(0.0, 0x4A2A14);
    stop(0.12, 0x8A5428);
    stop(0.45, 0xB4783C);
    stop(0.62, 0x7A4620);
    stop(0.70, 0xF2C45A);
    stop(0.82, 0xFFE8A0);
    stop(0.92, 0xC88A2A);
    stop(1.0, 0x4A2A14);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void rosette(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_arc(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.38, 0, 2 * kPi);
        fillInk(cr, 0xE9B048, 1.2);
    }
    cairo_arc(cr, x, y, r * 0.5, 0, 2 * kPi);
    fillInk(cr, 0xD8402E, 1.4);
    cairo_arc(cr, x - r * 0.15, y - r * 0.15, r * 0.16, 0, 2 * kPi);
    setColor(cr, 0xFFFFFF, 0.6);
    cairo_fill(cr);
}

// The top-left corner: the two mouldings meeting at a mitre, a rosette on top.
Canvas corner() {
    Canvas c(kFrameCorner, kFrameCorner);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kFrameCorner, 0);
    cairo_line_to(cr, kFrameCorner, E);
    cairo_line_to(cr, E, E);
    cairo_close_path(cr);
    cairo_clip(cr);
    moulding(cr, 0, 0, kFrameCorner, E, false, false);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, E, E);
    cairo_line_to(cr, E, kFrameCorner);
    cairo_line_to(cr, 0, kFrameCorner);
    cairo_close_path(cr);
    cairo_clip(cr);
    moulding(cr, 0, 0, E, kFrameCorner, true, false);
    cairo_restore(cr);
    rosette(cr, E * 0.75, E * 0.75, 13);
    return c;
}

Canvas flippedVertically(const Canvas& src) {
    Canvas c(src.width(), src.height());
    cairo_t* cr = c.cr();
    cairo_translate(cr, 0, src.height());
    cairo_scale(cr, 1, -1);
    cairo_set_source_surface(cr, src.surface(), 0, 0);
    cairo_paint(cr);
    return c;
}

void framePieces(Pack& pack) {
    const Canvas lu = corner();
    writeTgaWithMask(pack, "data/MAP/1/framework_l_u.tga", lu);
    writeTgaWithMask(pack, "data/MAP/1/framework_l_b.tga", flippedVertically(lu));
    Canvas left(E, kFrameSpan);
    moulding(left.cr(), 0, 0, E, kFrameSpan, true, false);
    writeTgaWithMask(pack, "data/MAP/1/framework_l.tga", left);
    Canvas top(kFrameSpan, E);
    moulding(top.cr(), 0, 0, kFrameSpan, E, false, false);
    writeTgaWithMask(pack, "data/MAP/1/framework_u.tga", top);
    Canvas bottom(kFrameSpan, E);
    moulding(bottom.cr(), 0, 0, kFrameSpan, E, false, true);
    writeTgaWithMask(pack, "data/MAP/1/framework_b.tga", bottom);
}

// A panel board: cream paper on a wooden backing with a shadow.
void board(cairo_t* cr, double w, double h, uint32_t paperTop, uint32_t paperBottom) {
    roundedRect(cr, 4, 6, w - 8, h - 8, 14);
    setColor(cr, 0x000000, 0.25);
    cairo_fill(cr);
    roundedRect(cr, 2, 2, w - 8, h - 8, 14);
    setVerticalGradient(cr, 2, h, 0x9A5E2C, 0x6A3A18);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 9, 9, w - 22, h - 22, 9);
    setVerticalGradient(cr, 9, h - 13, paperTop, paperBottom);
    cairo_fill_preserve(cr);
    setColor(cr, 0x7A4A22);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void logoPanel(Pack& pack) {
    Canvas c(kPanelW, kLogoH);
    cairo_t* cr = c.cr();
    board(cr, kPanelW, kLogoH, 0xBFE6FA, 0x7EC0E8);
    // The game's logo, as on the title page and the menus, fitted inside the board.
    const Canvas logo = logoArt();
    const double scale = std::min((kPanelW - 24.0) / logo.width(), (kLogoH - 24.0) / logo.height());
    cairo_save(cr);
    cairo_translate(cr, (kPanelW - logo.width() * scale) / 2, (kLogoH - logo.height() * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, logo.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    writeTgaWithMask(pack, "data/MAP/logo.tga", c);
}

// The calendar page; rows line up with the day numbers the map prints (screen rows
// 263 + 24 k, sums at 397, 421 and 445, the last well inside the page's border).
void calendarPanel(Pack& pack) {
    Canvas c(kPanelW, kCalendarH);
    cairo_t* cr = c.cr();
    board(cr, kPanelW, kCalendarH, 0xFFFBEE, 0xF4E8C8);
    auto row = [](int screenY) { return screenY - kCalendarY; };
    // Title band for the week.
    roundedRect(cr, 14, row(198), kPanelW - 32, 26, 6);
    setVerticalGradient(cr, row(198), row(224), 0xE4553E, 0xB8322A);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {
        const double y = row(263 + 24 * k) - 11;
        cairo_rectangle(cr, 16, y, kPanelW - 36, 22);
        setColor(cr, k % 2 ? 0xF6EAC8 : 0xFFF6DC);
        cairo_fill(cr);
    }
    // Column rule between the day numbers and the scores.
    cairo_move_to(cr, 148 - kPanelX, row(228));
    cairo_line_to(cr, 148 - kPanelX, row(371));
    setColor(cr, 0xC8A878);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The totals under a double rule.
    for (double dy : {0.0, 4.0}) {
        cairo_move_to(cr, 18, row(373) + dy);
        cairo_line_to(cr, kPanelW - 22, row(373) + dy);
    }
    setColor(cr, 0x7A4A22);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        roundedRect(cr, 170 - kPanelX, row(397 + 24 * k) - 10, 84, 20, 5);
        setColor(cr, k == 2 ? 0xFFE7A8 : 0xF2E6C6);
        cairo_fill(cr);
    }
    writeTgaWithMask(pack, "data/MAP/calendar.tga", c);
}

void balancePanel(Pack& pack) {
    Canvas c(kPanelW, kBalanceH);
    cairo_t* cr = c.cr();
    board(cr, kPanelW, kBalanceH, 0xFFF6DC, 0xF2E2B8);
    // Two ruled lines under the money and the score.
    for (int y : {55, 91}) {
        cairo_move_to(cr, 24, y);
        cairo_line_to(cr, kPanelW - 36, y);
    }
    setColor(cr, 0xC8A878);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    writeTgaWithMask(pack, "data/MAP/balance.tga", c);
}

void makeMapFrame(Pack& pack) {
    framePieces(pack);
    logoPanel(pack);
    calendarPanel(pack);
    balancePanel(pack);
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/frame", content::map::makeMapFrame);
