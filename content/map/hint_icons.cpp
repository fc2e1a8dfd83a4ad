// The small drawings of the loading screen's hint cards, a painter for each.
#include "content/map/hint_icons.h"

#include <cmath>
#include <initializer_list>

#include "content/core/core.h"
#include "content/map/map_art.h"

namespace content::map {
namespace {

// Draws a gold disc with a darker ring stroked at 62% of the radius; paintCoins stacks three of
// these.
void coin(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillInk(cr, 0xF2C442, 2);
    cairo_arc(cr, x, y, r * 0.62, 0, 2 * kPi);
    setColor(cr, 0xC88A1A);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Draws a five-pointed star whose inner points sit at 45% of r; paintStars and paintMedal share
// it.
void star(cairo_t* cr, double x, double y, double r) {
    starPath(cr, x, y, r, r * 0.45, 5);
    fillInk(cr, 0xFFD24A, 2);
}

// Two small stars sit 0.55 r to either side, and a larger one above is drawn last so it overlaps
// them. With r = 52, the small radius is 23.4 and the large one 31.2.
void paintStars(cairo_t* cr, double x, double y, double r) {
    star(cr, x - r * 0.55, y + r * 0.2, r * 0.45);
    star(cr, x + r * 0.55, y + r * 0.2, r * 0.45);
    star(cr, x, y - r * 0.3, r * 0.6);
}

// The hands go straight up 0.6 r and to (0.45 r, 0.15 r), stroked together with round caps. The
// twelve dots step pi / 6 from angle 0, so the first is at three o'clock on a 0.7 r circle; they
// are drawn after the hands so they sit on top.
void paintClock(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r * 0.85, 0, 2 * kPi);
    fillInk(cr, 0xFFFFFF, 3);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - r * 0.6);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + r * 0.45, y + r * 0.15);
    setColor(cr, 0xD8402E);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_arc(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.7, 2, 0, 2 * kPi);
        setColor(cr, 0x3A2414);
        cairo_fill(cr);
    }
}

// The handle is stroked first, so the bristle quad filled after it covers the handle's lower end.
void paintBroom(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x + r * 0.6, y - r * 0.9);
    cairo_line_to(cr, x - r * 0.1, y + r * 0.3);
    setColor(cr, 0x8A5226);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, x - r * 0.3, y + r * 0.1);
    cairo_line_to(cr, x + r * 0.15, y + r * 0.4);
    cairo_line_to(cr, x - r * 0.3, y + r * 0.95);
    cairo_line_to(cr, x - r * 0.85, y + r * 0.6);
    cairo_close_path(cr);
    fillInk(cr, 0xE8C060, 2);
}

// Four feet sit at x - 0.9 r, -0.3 r, 0.3 r and 0.9 r, alternating 0.25 r below and above. Each
// ellipse is built in a scaled space and restored before filling, so the path stays stretched
// while the outline width does not. A red arrowhead from 0.65 r to 0.9 r points right.
void paintFootsteps(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 4; ++i) {
        const double fx = x - r * 0.9 + i * r * 0.6, fy = y + (i % 2 ? -r * 0.25 : r * 0.25);
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_scale(cr, 1.4, 0.8);
        cairo_arc(cr, 0, 0, r * 0.18, 0, 2 * kPi);
        cairo_restore(cr);
        fillInk(cr, 0x6E8AC8, 2);
    }
    cairo_move_to(cr, x + r * 0.9, y);
    cairo_line_to(cr, x + r * 0.65, y - r * 0.2);
    cairo_line_to(cr, x + r * 0.65, y + r * 0.2);
    cairo_close_path(cr);
    fillInk(cr, 0xD8402E, 2);
}

// The handle is stroked twice over one preserved path, dark at 0.34 r and then light at 0.24 r,
// leaving a 0.05 r dark edge on each side. With r = 34 the widths are 11.56 and 8.16.
void paintWrench(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r * 0.7, y + r * 0.7);
    cairo_line_to(cr, x + r * 0.35, y - r * 0.35);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, r * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, 0xB8C0CC);
    cairo_set_line_width(cr, r * 0.24);
    cairo_stroke(cr);
    cairo_arc(cr, x + r * 0.45, y - r * 0.45, r * 0.36, 0, 2 * kPi);
    fillInk(cr, 0xB8C0CC, 2);
    cairo_arc(cr, x + r * 0.6, y - r * 0.6, r * 0.16, 0, 2 * kPi);
    setColor(cr, 0xFFF6DC);
    cairo_fill(cr);
}

// The body is 1.2 r by 1.1 r; the handle is the upper half arc sitting on its top edge.
void paintBag(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.6, y - r * 0.35, r * 1.2, r * 1.1, 6);
    fillInk(cr, 0xD8402E, 2.5);
    cairo_arc(cr, x, y - r * 0.35, r * 0.35, kPi, 2 * kPi);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The board is a diamond 2 r wide with a rectangle band under it. The tassel is stroked from the
// board's centre to 0.8 r right, then down.
void paintCap(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r, y - r * 0.1);
    cairo_line_to(cr, x, y - r * 0.55);
    cairo_line_to(cr, x + r, y - r * 0.1);
    cairo_line_to(cr, x, y + r * 0.35);
    cairo_close_path(cr);
    fillInk(cr, 0x2A2A3A, 2.5);
    cairo_rectangle(cr, x - r * 0.45, y + r * 0.1, r * 0.9, r * 0.45);
    fillInk(cr, 0x2A2A3A, 2.5);
    cairo_move_to(cr, x, y - r * 0.1);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.2);
    cairo_line_to(cr, x + r * 0.8, y + r * 0.6);
    setColor(cr, 0xF2C442);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Two mirrored cubic curves run from the bottom tip at y + 0.8 r to the notch at y - 0.4 r and
// back.
void paintHeart(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x, y + r * 0.8);
    cairo_curve_to(cr, x - r * 1.4, y - r * 0.1, x - r * 0.6, y - r * 1.1, x, y - r * 0.4);
    cairo_curve_to(cr, x + r * 0.6, y - r * 1.1, x + r * 1.4, y - r * 0.1, x, y + r * 0.8);
    fillInk(cr, 0xE8445A, 3);
}

// The ribbon, a V notched up to y - 0.4 r, is filled first so the disc 0.35 r lower covers its
// point.
void paintMedal(cairo_t* cr, double x, double y, double r) {
    cairo_move_to(cr, x - r * 0.5, y - r);
    cairo_line_to(cr, x - r * 0.05, y);
    cairo_line_to(cr, x + r * 0.05, y);
    cairo_line_to(cr, x + r * 0.5, y - r);
    cairo_line_to(cr, x + r * 0.2, y - r);
    cairo_line_to(cr, x, y - r * 0.4);
    cairo_line_to(cr, x - r * 0.2, y - r);
    cairo_close_path(cr);
    fillInk(cr, 0x3E6AC8, 2);
    cairo_arc(cr, x, y + r * 0.35, r * 0.55, 0, 2 * kPi);
    fillInk(cr, 0xF2C442, 2.5);
    star(cr, x, y + r * 0.35, r * 0.3);
}

// The lens sits 0.1 r below the body's centre, and the viewfinder block rests on the body's top
// left.
void paintCamera(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.8, y - r * 0.4, r * 1.6, r * 1.0, 6);
    fillInk(cr, 0x4A4A58, 2.5);
    cairo_arc(cr, x, y + r * 0.1, r * 0.33, 0, 2 * kPi);
    fillInk(cr, 0x9ACCE8, 2.5);
    cairo_rectangle(cr, x - r * 0.6, y - r * 0.6, r * 0.4, r * 0.2);
    fillInk(cr, 0x4A4A58, 2);
}

// A gold ribbon 0.2 r wide runs down the middle. The two bow loops are stretched 1.6 times wide
// using the same save, scale and restore sequence as the footsteps.
void paintGift(cairo_t* cr, double x, double y, double r) {
    cairo_rectangle(cr, x - r * 0.6, y - r * 0.3, r * 1.2, r * 0.9);
    fillInk(cr, 0x8C6BE0, 2.5);
    cairo_rectangle(cr, x - r * 0.1, y - r * 0.3, r * 0.2, r * 0.9);
    setColor(cr, 0xF2C442);
    cairo_fill(cr);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, x + s * r * 0.22, y - r * 0.42);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, r * 0.14, 0, 2 * kPi);
        cairo_restore(cr);
        fillInk(cr, 0xF2C442, 2);
    }
}

// The hair is the arc from 1.05 pi to 1.95 pi, the top of the head in cairo's y, closed by a
// chord. The eyes are fixed 2.5 px dots, and the smile is the lower arc from 0.2 to pi - 0.2.
void paintMaid(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    fillInk(cr, 0xF6D0AE, 2.5);
    cairo_arc(cr, x, y - r * 0.1, r * 0.62, kPi * 1.05, kPi * 1.95);
    cairo_close_path(cr);
    fillInk(cr, 0x5A3018, 2);
    roundedRect(cr, x - r * 0.45, y - r * 0.85, r * 0.9, r * 0.25, 4);
    fillInk(cr, 0xFFFFFF, 2);
    for (int s : {-1, 1}) {
        cairo_arc(cr, x + s * r * 0.22, y + r * 0.05, 2.5, 0, 2 * kPi);
        setColor(cr, 0x3A2414);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y + r * 0.2, r * 0.2, 0.2, kPi - 0.2);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The handle is only stroked, above the body. The straps are 6 px wide, at 0.45 r either side of
// centre.
void paintSuitcase(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.85, y - r * 0.4, r * 1.7, r * 1.1, 8);
    fillInk(cr, 0xB8642A, 2.5);
    roundedRect(cr, x - r * 0.3, y - r * 0.7, r * 0.6, r * 0.35, 5);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int s : {-1, 1}) {
        cairo_rectangle(cr, x + s * r * 0.45 - 3, y - r * 0.4, 6, r * 1.1);
        setColor(cr, 0x6E3A18);
        cairo_fill(cr);
    }
}

// Each coin moves 0.35 r right and 0.3 r up and is drawn over the previous one, making a stack
// that rises to the right. With r = 44 the centres are (x - 15.4, y + 13.2), (x, y) and (x + 15.4,
// y - 13.2), each with radius 19.8.
void paintCoins(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 3; ++i)
        coin(cr, x - r * 0.35 + i * r * 0.35, y + r * 0.3 - i * r * 0.3, r * 0.45);
}

// A ring with a cream hole. The shaft and both teeth are three rectangles in one path, filled
// together.
void paintKey(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x - r * 0.5, y, r * 0.38, 0, 2 * kPi);
    fillInk(cr, 0xF2C442, 2.5);
    cairo_arc(cr, x - r * 0.5, y, r * 0.14, 0, 2 * kPi);
    setColor(cr, 0xFFF6DC);
    cairo_fill(cr);
    cairo_rectangle(cr, x - r * 0.15, y - r * 0.08, r * 1.0, r * 0.16);
    cairo_rectangle(cr, x + r * 0.55, y, r * 0.12, r * 0.3);
    cairo_rectangle(cr, x + r * 0.3, y, r * 0.12, r * 0.22);
    fillInk(cr, 0xF2C442, 2);
}

// Three green discs 0.7 r apart, each with a white tick stroked over it.
void paintChecks(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 3; ++i) {
        const double cx = x - r * 0.7 + i * r * 0.7;
        cairo_arc(cr, cx, y, r * 0.3, 0, 2 * kPi);
        fillInk(cr, 0x5EB85A, 2);
        cairo_move_to(cr, cx - r * 0.14, y);
        cairo_line_to(cr, cx - r * 0.02, y + r * 0.13);
        cairo_line_to(cr, cx + r * 0.16, y - r * 0.12);
        setColor(cr, 0xFFFFFF);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The spout is stroked dark at 7 px and then blue at 4 px, leaving a 1.5 px edge on each side. The
// drops step 4 px right and 9 px down from near the spout's tip.
void paintCan(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.5, y - r * 0.3, r * 0.9, r * 0.85, 6);
    fillInk(cr, 0x5EA8D8, 2.5);
    cairo_move_to(cr, x + r * 0.35, y);
    cairo_line_to(cr, x + r * 0.95, y - r * 0.5);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, 0x5EA8D8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x + r * 1.0 + i * 4, y - r * 0.3 + i * 9, 2.5, 0, 2 * kPi);
        setColor(cr, 0x2F7FBE);
        cairo_fill(cr);
    }
}

// Reuses the scenery's roundTree, with r / 12 as its third argument and its point at y + 0.9 r; r
// = 52 passes 4.33 and y + 46.8.
void paintTree(cairo_t* cr, double x, double y, double r) {
    roundTree(cr, x, y + r * 0.9, r / 12, 0x8AAA3A);
}

// A 6 px post from y - 0.2 r, a trapezoid shade over its top, and a base bar at y + 0.75 r.
void paintLamp(cairo_t* cr, double x, double y, double r) {
    cairo_rectangle(cr, x - 3, y - r * 0.2, 6, r);
    fillInk(cr, 0x6E4A2A, 2);
    cairo_move_to(cr, x - r * 0.5, y - r * 0.1);
    cairo_line_to(cr, x - r * 0.25, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.25, y - r * 0.8);
    cairo_line_to(cr, x + r * 0.5, y - r * 0.1);
    cairo_close_path(cr);
    fillInk(cr, 0xFFE07A, 2.5);
    cairo_rectangle(cr, x - r * 0.35, y + r * 0.75, r * 0.7, r * 0.12);
    fillInk(cr, 0x6E4A2A, 2);
}

// The second circle is traced the other way round, and the even-odd rule removes the overlap,
// leaving a crescent. drawIcon's restore puts the fill rule back afterwards.
void paintMoon(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    cairo_arc_negative(cr, x + r * 0.3, y - r * 0.2, r * 0.5, 2 * kPi, 0);
    setColor(cr, 0xF6E27A);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
}

// The canopy is the upper half disc of radius 0.9 r, closed across its base; the stick drops 0.9 r
// from its centre.
void paintUmbrella(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r * 0.9, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillInk(cr, 0x5EB85A, 2.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + r * 0.9);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Ten rays every 36 degrees run from 0.55 r to 0.85 r and are stroked in one go, then a 0.45 r
// disc is drawn inside them.
void paintSun(cairo_t* cr, double x, double y, double r) {
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        cairo_move_to(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55);
        cairo_line_to(cr, x + std::cos(a) * r * 0.85, y + std::sin(a) * r * 0.85);
    }
    setColor(cr, 0xF2A22A);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.45, 0, 2 * kPi);
    fillInk(cr, 0xFFD24A, 2.5);
}

// The back comes first, then a wider seat with arms over its lower part, a lighter cushion, and
// legs at 0.7 r either side.
void paintArmchair(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.7, y - r * 0.8, r * 1.4, r * 1.0, 10);
    fillInk(cr, 0xC8452E, 2.5);
    roundedRect(cr, x - r * 0.95, y - r * 0.2, r * 1.9, r * 0.75, 10);
    fillInk(cr, 0xD8584A, 2.5);
    roundedRect(cr, x - r * 0.55, y - r * 0.15, r * 1.1, r * 0.35, 6);
    fillInk(cr, 0xE87A62, 2);
    for (int s : {-1, 1}) {
        cairo_rectangle(cr, x + s * r * 0.7 - 3, y + r * 0.55, 6, r * 0.3);
        fillInk(cr, 0x6E3A18, 1.5);
    }
}

// Twelve cells in 3 rows of 4 sit under a red header 0.4 r tall; only row 1, column 2, counting
// from 0, is gold.
void paintCalendar(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.8, y - r * 0.7, r * 1.6, r * 1.5, 6);
    fillInk(cr, 0xFFFBEE, 2.5);
    cairo_rectangle(cr, x - r * 0.8, y - r * 0.7, r * 1.6, r * 0.4);
    fillInk(cr, 0xD8402E, 2.5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            cairo_rectangle(cr, x - r * 0.62 + col * r * 0.34, y - r * 0.15 + row * r * 0.3,
                            r * 0.2, r * 0.18);
            setColor(cr, row == 1 && col == 2 ? 0xF2C442 : 0xC8B090);
            cairo_fill(cr);
        }
}

// This sets the transform without its own save and relies on drawIcon's restore. The plane is
// drawn in a frame about 30 units each side of its centre, scaled by r / 30 and turned -0.35 rad
// so the nose points up. Cairo reads line widths in user space, so outline widths scale too.
void paintPlane(cairo_t* cr, double x, double y, double r) {
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, r / 30, r / 30);
    cairo_move_to(cr, -30, 0);
    cairo_curve_to(cr, -30, -6, -20, -6, -14, -6);
    cairo_line_to(cr, 26, -5);
    cairo_curve_to(cr, 34, -4, 34, 4, 26, 5);
    cairo_line_to(cr, -14, 6);
    cairo_curve_to(cr, -20, 6, -30, 6, -30, 0);
    cairo_close_path(cr);
    fillInk(cr, 0xFFFFFF, 2.5);
    cairo_move_to(cr, -2, -4);
    cairo_line_to(cr, 10, -26);
    cairo_line_to(cr, 16, -26);
    cairo_line_to(cr, 12, -4);
    cairo_close_path(cr);
    fillInk(cr, 0xD8E2EE, 2);
    cairo_move_to(cr, -2, 4);
    cairo_line_to(cr, 10, 26);
    cairo_line_to(cr, 16, 26);
    cairo_line_to(cr, 12, 4);
    cairo_close_path(cr);
    fillInk(cr, 0xD8E2EE, 2);
    cairo_move_to(cr, -30, -2);
    cairo_line_to(cr, -36, -14);
    cairo_line_to(cr, -24, -5);
    cairo_close_path(cr);
    fillInk(cr, 0xD8402E, 2);
}

// The inner fill is inset 3 px but is only 1.6 r long against the outer 2 r, so the bar shows
// partly full; with r = 44 the lengths are 88 and 70.4 px.
void paintBar(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r, y - r * 0.22, r * 2, r * 0.44, r * 0.22);
    fillInk(cr, 0x5A3A22, 2.5);
    roundedRect(cr, x - r + 3, y - r * 0.22 + 3, r * 1.6, r * 0.44 - 6, r * 0.18);
    setVerticalGradient(cr, y - r * 0.2, y + r * 0.2, 0x9AE26A, 0x3E9A3A);
    cairo_fill(cr);
}

// The handle is the right half arc from -pi / 2 to pi / 2. Both steam curves go into one path and
// are stroked once.
void paintCup(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.45, y - r * 0.35, r * 0.8, r * 0.8, 6);
    fillInk(cr, 0xFFFFFF, 2.5);
    cairo_arc(cr, x + r * 0.4, y, r * 0.2, -kPi / 2, kPi / 2);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, x - r * 0.15 + i * r * 0.3, y - r * 0.5);
        cairo_rel_curve_to(cr, -6, -8, 6, -12, 0, -22);
    }
    setColor(cr, 0x9A8A7A, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The plate is a circle squashed to 45% height, built while scaled and filled after the restore;
// the cloche is an upper half disc resting on it.
void paintPlate(cairo_t* cr, double x, double y, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y + r * 0.2);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, r * 0.85, 0, 2 * kPi);
    cairo_restore(cr);
    fillInk(cr, 0xFFFFFF, 2.5);
    cairo_arc(cr, x, y + r * 0.05, r * 0.42, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillInk(cr, 0xC8C8D0, 2);
}

// The handset arc is stroked dark at 8 px and then red at 5 px over the same path.
void paintPhone(cairo_t* cr, double x, double y, double r) {
    roundedRect(cr, x - r * 0.7, y - r * 0.1, r * 1.4, r * 0.7, 8);
    fillInk(cr, 0xD8402E, 2.5);
    cairo_move_to(cr, x - r * 0.8, y - r * 0.25);
    cairo_curve_to(cr, x - r * 0.6, y - r * 0.75, x + r * 0.6, y - r * 0.75, x + r * 0.8,
                   y - r * 0.25);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, 0xD8402E);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, x, y + r * 0.25, r * 0.2, 0, 2 * kPi);
    fillInk(cr, 0xFFFFFF, 2);
}

// A dome, a rim bar 1.6 r wide at its base, and a small knob 0.45 r above centre.
void paintBell(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y + r * 0.2, r * 0.6, kPi, 2 * kPi);
    cairo_close_path(cr);
    fillInk(cr, 0xF2C442, 2.5);
    cairo_rectangle(cr, x - r * 0.8, y + r * 0.2, r * 1.6, r * 0.18);
    fillInk(cr, 0xC88A1A, 2);
    cairo_arc(cr, x, y - r * 0.45, r * 0.1, 0, 2 * kPi);
    fillInk(cr, 0xF2C442, 2);
}

} // namespace

// Wraps every painter in save and restore, so the transforms, line caps and fill rule they set do
// not leak into the caller's later drawing. A value outside the listed cases draws nothing.
void drawIcon(cairo_t* cr, Icon icon, double x, double y, double r) {
    cairo_save(cr);
    switch (icon) {
    case Icon::Stars:
        paintStars(cr, x, y, r);
        break;
    case Icon::Clock:
        paintClock(cr, x, y, r);
        break;
    case Icon::Broom:
        paintBroom(cr, x, y, r);
        break;
    case Icon::Footsteps:
        paintFootsteps(cr, x, y, r);
        break;
    case Icon::Wrench:
        paintWrench(cr, x, y, r);
        break;
    case Icon::Bag:
        paintBag(cr, x, y, r);
        break;
    case Icon::Cap:
        paintCap(cr, x, y, r);
        break;
    case Icon::Heart:
        paintHeart(cr, x, y, r);
        break;
    case Icon::Medal:
        paintMedal(cr, x, y, r);
        break;
    case Icon::Camera:
        paintCamera(cr, x, y, r);
        break;
    case Icon::Gift:
        paintGift(cr, x, y, r);
        break;
    case Icon::Maid:
        paintMaid(cr, x, y, r);
        break;
    case Icon::Suitcase:
        paintSuitcase(cr, x, y, r);
        break;
    case Icon::Coins:
        paintCoins(cr, x, y, r);
        break;
    case Icon::Key:
        paintKey(cr, x, y, r);
        break;
    case Icon::Checks:
        paintChecks(cr, x, y, r);
        break;
    case Icon::Can:
        paintCan(cr, x, y, r);
        break;
    case Icon::Tree:
        paintTree(cr, x, y, r);
        break;
    case Icon::Lamp:
        paintLamp(cr, x, y, r);
        break;
    case Icon::Moon:
        paintMoon(cr, x, y, r);
        break;
    case Icon::Umbrella:
        paintUmbrella(cr, x, y, r);
        break;
    case Icon::Sun:
        paintSun(cr, x, y, r);
        break;
    case Icon::Armchair:
        paintArmchair(cr, x, y, r);
        break;
    case Icon::Calendar:
        paintCalendar(cr, x, y, r);
        break;
    case Icon::Plane:
        paintPlane(cr, x, y, r);
        break;
    case Icon::Bar:
        paintBar(cr, x, y, r);
        break;
    case Icon::Cup:
        paintCup(cr, x, y, r);
        break;
    case Icon::Plate:
        paintPlate(cr, x, y, r);
        break;
    case Icon::Phone:
        paintPhone(cr, x, y, r);
        break;
    case Icon::Bell:
        paintBell(cr, x, y, r);
        break;
    }
    cairo_restore(cr);
}

} // namespace content::map
