/*
 * Paints the hotel's small shared pictures with cairo and writes them into the pack: the 36 x 36
 * task icons, the things carried in the hand, the money, the five dish stages and the smoke
 * animation. Each painter draws round a centre (cx, cy) at scale k, with later shapes over earlier
 * ones. drawIcon picks a painter from kIcons by the Icon value, and the makers write TGA files
 * plus their sections in data/sprites.ini. makeThings runs the five makers in turn, and the
 * "task_...", "hand_..." and "smoke" sections it writes are the names that services.cpp's object
 * sections refer to.
 */
#include "content/hotel/things.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "content/core/core.h"
#include "content/hotel/draw_kit.h"

namespace content::hotel {

using chars::ellipsePath;

namespace {

void cup(cairo_t* cr, double cx, double cy, double k) {
    ellipsePath(cr, {cx, cy + 5 * k}, 9 * k, 3 * k);
    fill(cr, hex(0xF3EFE6), 1.4, 0.4);
    cairo_move_to(cr, cx - 6 * k, cy - 5 * k);
    cairo_line_to(cr, cx + 6 * k, cy - 5 * k);
    cairo_line_to(cr, cx + 4.5 * k, cy + 4 * k);
    cairo_line_to(cr, cx - 4.5 * k, cy + 4 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xF7F4EE), 1.5, 0.6);
    cairo_arc(cr, cx + 6.5 * k, cy - 0.5 * k, 2.8 * k, -1.4, 1.4);
    chars::inkLine(cr, 1.6);
    ellipsePath(cr, {cx, cy - 5 * k}, 6 * k, 1.8 * k);
    fill(cr, hex(0x6B4029), 1.1, 0.2);
}

// The bowl is a downward triangle from the 16k wide rim to the stem at cy + k. The straw rises
// from the rim, and the yellow disc sits on the rim's left end.
void cocktail(cairo_t* cr, double cx, double cy, double k) {
    cairo_move_to(cr, cx - 8 * k, cy - 8 * k);
    cairo_line_to(cr, cx + 8 * k, cy - 8 * k);
    cairo_line_to(cr, cx + 1 * k, cy + 1 * k);
    cairo_line_to(cr, cx - 1 * k, cy + 1 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xF08A4B), 1.4, 0.8);
    cairo_rectangle(cr, cx - 1 * k, cy + 1 * k, 2 * k, 6 * k);
    fill(cr, hex(0xE8F4F8), 1.0, 0);
    ellipsePath(cr, {cx, cy + 7.5 * k}, 5 * k, 1.6 * k);
    fill(cr, hex(0xE8F4F8), 1.1, 0);
    cairo_move_to(cr, cx + 3 * k, cy - 8 * k);
    cairo_line_to(cr, cx + 7 * k, cy - 14 * k);
    chars::inkLine(cr, 1.4);
    chars::ellipsePath(cr, {cx - 5 * k, cy - 8.5 * k}, 2.6 * k, 2.6 * k);
    fill(cr, hex(0xF2D43C), 1.0, 0);
}

// The sheet is a skewed quad. The three text lines are 3.5k apart, each rising 1.2k from left to
// right, and are stroked together before the dark headline block.
void newspaper(cairo_t* cr, double cx, double cy, double k) {
    cairo_move_to(cr, cx - 10 * k, cy - 7 * k);
    cairo_line_to(cr, cx + 9 * k, cy - 9 * k);
    cairo_line_to(cr, cx + 10 * k, cy + 6 * k);
    cairo_line_to(cr, cx - 9 * k, cy + 8 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xF1EEE4), 1.5, 0.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 6 * k, cy + (-3 + 3.5 * i) * k);
        cairo_line_to(cr, cx + 6 * k, cy + (-4.2 + 3.5 * i) * k);
    }
    chars::inkLine(cr, 1.0, 0.6);
    cairo_rectangle(cr, cx - 7 * k, cy - 6.5 * k, 6 * k, 3 * k);
    fill(cr, hex(0x3A3A48), 0, 0);
}

// The handset is a band between two curves above the base, and the dial is drawn last on the
// base's front.
void phone(cairo_t* cr, double cx, double cy, double k) {
    rrect(cr, cx - 9 * k, cy - 2 * k, 18 * k, 10 * k, 3 * k);
    fill(cr, hex(0xC8423A), 1.5, 1);
    cairo_move_to(cr, cx - 11 * k, cy - 4 * k);
    cairo_curve_to(cr, cx - 6 * k, cy - 10 * k, cx + 6 * k, cy - 10 * k, cx + 11 * k, cy - 4 * k);
    cairo_line_to(cr, cx + 8 * k, cy - 1 * k);
    cairo_curve_to(cr, cx + 4 * k, cy - 5 * k, cx - 4 * k, cy - 5 * k, cx - 8 * k, cy - 1 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xA83230), 1.5, 1);
    ellipsePath(cr, {cx, cy + 3 * k}, 3 * k, 2.5 * k);
    fill(cr, hex(0xF3E9D2), 1.0, 0);
}

void plate(cairo_t* cr, double cx, double cy, double k) {
    ellipsePath(cr, {cx, cy}, 15 * k, 5.5 * k);
    fill(cr, hex(0xF4F2EC), 1.5, 0.5);
    ellipsePath(cr, {cx - 3 * k, cy - 3 * k}, 6 * k, 3.5 * k);
    fill(cr, hex(0xE08A3C), 1.2, 0.6);
    ellipsePath(cr, {cx + 4 * k, cy - 2 * k}, 4 * k, 2.5 * k);
    fill(cr, hex(0x6DAA4C), 1.1, 0.6);
}

// The bow is two circles filled with the even-odd rule, so the inner one becomes a hole. The rule
// is set back to winding straight away, so the shaft and any later fills on this context use the
// default. The shaft runs from cx - k to cx + 11k, with two teeth hanging below it.
void key(cairo_t* cr, double cx, double cy, double k) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, {cx - 6 * k, cy}, 5.5 * k, 5.5 * k);
    ellipsePath(cr, {cx - 6 * k, cy}, 2.2 * k, 2.2 * k);
    fill(cr, hex(0xE8B83A), 1.4, 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, cx - 1 * k, cy - 1.6 * k);
    cairo_line_to(cr, cx + 11 * k, cy - 1.6 * k);
    cairo_line_to(cr, cx + 11 * k, cy + 4.5 * k);
    cairo_line_to(cr, cx + 8.5 * k, cy + 4.5 * k);
    cairo_line_to(cr, cx + 8.5 * k, cy + 1.6 * k);
    cairo_line_to(cr, cx + 6 * k, cy + 1.6 * k);
    cairo_line_to(cr, cx + 6 * k, cy + 4 * k);
    cairo_line_to(cr, cx + 3.5 * k, cy + 4 * k);
    cairo_line_to(cr, cx + 3.5 * k, cy + 1.6 * k);
    cairo_line_to(cr, cx - 1 * k, cy + 1.6 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xE8B83A), 1.3, 1);
}

// The handle arc goes from pi round to 0 (cairo adds 2pi to the end angle), which in y-down
// coordinates is the upper half. It therefore arches above the case's top edge at cy - 9k. The two
// straps use the case colour darkened by shade.
void suitcase(cairo_t* cr, double cx, double cy, double k, Rgb colour) {
    cairo_arc(cr, cx, cy - 9 * k, 4 * k, chars::kPi, 0);
    chars::inkLine(cr, 2.2 * k);
    rrect(cr, cx - 13 * k, cy - 9 * k, 26 * k, 18 * k, 3 * k);
    fill(cr, colour, 1.5, 1);
    cairo_rectangle(cr, cx - 8 * k, cy - 9 * k, 3 * k, 18 * k);
    cairo_rectangle(cr, cx + 5 * k, cy - 9 * k, 3 * k, 18 * k);
    fill(cr, shade(colour, -0.3), 0, 0);
}

// A canister vacuum cleaner seen from the side: the body on its wheel, the hose
// rising to the grip, the straight wand down to the wide floor nozzle. The nozzle
// on the floor and the wheel are what tell it from other shapes at icon size.
void vacuum(cairo_t* cr, double cx, double cy, double k) {
    // The hose and the wand are each stroked twice along the same path: first a wider ink line,
    // then a narrower coloured one over it, so each shows an ink edge.
    cairo_move_to(cr, cx - 3 * k, cy + 1 * k);
    cairo_curve_to(cr, cx + 5 * k, cy - 1 * k, cx - 2 * k, cy - 11 * k, cx + 4 * k, cy - 12 * k);
    chars::inkLine(cr, 3.6 * k);
    cairo_move_to(cr, cx - 3 * k, cy + 1 * k);
    cairo_curve_to(cr, cx + 5 * k, cy - 1 * k, cx - 2 * k, cy - 11 * k, cx + 4 * k, cy - 12 * k);
    chars::setRgb(cr, hex(0x8A909C));
    cairo_set_line_width(cr, 1.8 * k);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + 4 * k, cy - 12 * k);
    cairo_line_to(cr, cx + 10 * k, cy + 8 * k);
    chars::inkLine(cr, 3.4 * k);
    cairo_move_to(cr, cx + 4 * k, cy - 12 * k);
    cairo_line_to(cr, cx + 10 * k, cy + 8 * k);
    chars::setRgb(cr, hex(0xD4D8E0));
    cairo_set_line_width(cr, 1.7 * k);
    cairo_stroke(cr);
    rrect(cr, cx + 1 * k, cy - 15 * k, 6 * k, 4.5 * k, 1.5 * k); // the grip
    fill(cr, hex(0x3B3B48), 1.0, 0);
    rrect(cr, cx + 4 * k, cy + 7 * k, 12 * k, 4.5 * k, 1.8 * k); // the floor nozzle
    fill(cr, hex(0x3B3B48), 1.3, 0.4);
    rrect(cr, cx - 15 * k, cy - 1 * k, 15 * k, 11 * k, 5 * k); // the body
    fill(cr, hex(0xE0524A), 1.5, 1);
    ellipsePath(cr, {cx - 7.5 * k, cy + 0.5 * k}, 5 * k, 1.6 * k); // the lid's shine
    fill(cr, hex(0xF6A39A), 0, 0);
    ellipsePath(cr, {cx - 10 * k, cy + 10 * k}, 3.4 * k, 3.4 * k); // the wheel
    fill(cr, hex(0x3B3B48), 1.2, 0);
    ellipsePath(cr, {cx - 10 * k, cy + 10 * k}, 1.2 * k, 1.2 * k);
    fill(cr, hex(0xC9CED6), 0, 0);
}

// The hook is an arc of 1.2 pi that starts at its left, passes over the top and curls down past
// the right.
void hanger(cairo_t* cr, double cx, double cy, double k) {
    cairo_move_to(cr, cx - 11 * k, cy - 5 * k);
    cairo_line_to(cr, cx + 11 * k, cy - 5 * k);
    cairo_line_to(cr, cx + 9 * k, cy + 11 * k);
    cairo_line_to(cr, cx - 9 * k, cy + 11 * k);
    cairo_close_path(cr);
    fill(cr, hex(0x8E6CC4), 1.5, 1);
    cairo_move_to(cr, cx - 12 * k, cy - 4 * k);
    cairo_line_to(cr, cx, cy - 10 * k);
    cairo_line_to(cr, cx + 12 * k, cy - 4 * k);
    chars::inkLine(cr, 1.8 * k);
    cairo_arc(cr, cx, cy - 13 * k, 3 * k, chars::kPi, 2.2 * chars::kPi);
    chars::inkLine(cr, 1.6 * k);
}

// Each side is a curve whose control points lie 3k inside the line between its corners, so all
// four edges bow inward.
void pillow(cairo_t* cr, double cx, double cy, double k) {
    cairo_move_to(cr, cx - 13 * k, cy - 8 * k);
    cairo_curve_to(cr, cx, cy - 5 * k, cx, cy - 5 * k, cx + 13 * k, cy - 8 * k);
    cairo_curve_to(cr, cx + 10 * k, cy, cx + 10 * k, cy, cx + 13 * k, cy + 8 * k);
    cairo_curve_to(cr, cx, cy + 5 * k, cx, cy + 5 * k, cx - 13 * k, cy + 8 * k);
    cairo_curve_to(cr, cx - 10 * k, cy, cx - 10 * k, cy, cx - 13 * k, cy - 8 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xF5F0FA), 1.5, 1);
}

// Eight rays at 45 degree steps run from radius 10k to 14k round the glass's centre (cx, cy - 3k)
// and are stroked in one go. The glass, radius 7k, leaves a gap before them.
void bulb(cairo_t* cr, double cx, double cy, double k) {
    for (int i = 0; i < 8; ++i) {
        const double a = i * chars::kPi / 4;
        cairo_move_to(cr, cx + std::cos(a) * 10 * k, cy - 3 * k + std::sin(a) * 10 * k);
        cairo_line_to(cr, cx + std::cos(a) * 14 * k, cy - 3 * k + std::sin(a) * 14 * k);
    }
    chars::setRgb(cr, hex(0xF2C230));
    cairo_set_line_width(cr, 2 * k);
    cairo_stroke(cr);
    ellipsePath(cr, {cx, cy - 3 * k}, 7 * k, 7 * k);
    fill(cr, hex(0xFFE37A), 1.4, 1);
    cairo_rectangle(cr, cx - 3.5 * k, cy + 4 * k, 7 * k, 5 * k);
    fill(cr, hex(0x9AA0AA), 1.2, 0.5);
}

void umbrella(cairo_t* cr, double cx, double cy, double k) {
    cairo_move_to(cr, cx, cy - 6 * k);
    cairo_line_to(cr, cx, cy + 12 * k);
    chars::inkLine(cr, 1.8 * k);
    cairo_move_to(cr, cx - 14 * k, cy - 2 * k);
    cairo_curve_to(cr, cx - 12 * k, cy - 14 * k, cx + 12 * k, cy - 14 * k, cx + 14 * k, cy - 2 * k);
    cairo_close_path(cr);
    fill(cr, hex(0xE25B4B), 1.5, 1);
    cairo_move_to(cr, cx, cy - 11 * k);
    cairo_line_to(cr, cx - 5 * k, cy - 2 * k);
    cairo_move_to(cr, cx, cy - 11 * k);
    cairo_line_to(cr, cx + 5 * k, cy - 2 * k);
    chars::inkLine(cr, 1.0, 0.6);
}

void camera(cairo_t* cr, double cx, double cy, double k) {
    rrect(cr, cx - 13 * k, cy - 7 * k, 26 * k, 16 * k, 3 * k);
    fill(cr, hex(0x3F4250), 1.5, 1);
    cairo_rectangle(cr, cx - 9 * k, cy - 11 * k, 8 * k, 4 * k);
    fill(cr, hex(0x3F4250), 1.2, 0);
    ellipsePath(cr, {cx + 1 * k, cy + 1 * k}, 6 * k, 6 * k);
    fill(cr, hex(0x9CC9E8), 1.4, 1);
    ellipsePath(cr, {cx + 9 * k, cy - 4 * k}, 1.8 * k, 1.8 * k);
    fill(cr, hex(0xF2D43C), 0, 0);
}

void gift(cairo_t* cr, double cx, double cy, double k) {
    cairo_rectangle(cr, cx - 11 * k, cy - 5 * k, 22 * k, 15 * k);
    fill(cr, hex(0x4BAE7A), 1.5, 1);
    cairo_rectangle(cr, cx - 2 * k, cy - 5 * k, 4 * k, 15 * k);
    fill(cr, hex(0xE5484D), 1.0, 0);
    for (int s : {-1, 1}) {
        ellipsePath(cr, {cx + s * 5 * k, cy - 8 * k}, 5 * k, 3 * k, s * 0.4);
        fill(cr, hex(0xE5484D), 1.2, 0);
    }
}

// Draws four puffs a quarter period apart, in pixels and not scaled. Each puff's t = (phase + i /
// 4) mod 1 lifts it from 10 to 70 px above bottom and grows its radius from 8 to 20. It also
// shifts the grey from dark to light and drops alpha from 0.85 towards 0.17. For phase 0.5, the
// second puff has t = 0.75: 55 px up, radius 17, alpha 0.34.
void smokePuffs(cairo_t* cr, double cx, double bottom, double phase) {
    for (int i = 0; i < 4; ++i) {
        const double t = std::fmod(phase + i * 0.25, 1.0);
        const double y = bottom - 10 - t * 60, r = 8 + t * 12;
        const double x = cx + std::sin((t + i) * 4.0) * 6;
        ellipsePath(cr, {x, y}, r, r * 0.85);
        chars::setRgb(cr, chars::mixRgb(hex(0x5C5C66), hex(0xB9B9C2), t), 0.85 * (1 - t * 0.8));
        cairo_fill(cr);
    }
}

} // namespace

namespace {

// Adapts suitcase to the four-argument painter signature with a fixed brown.
void luggageIcon(cairo_t* cr, double cx, double cy, double k) {
    suitcase(cr, cx, cy, k, hex(0xB5713A));
}

// Each icon's painter with the offset of its centre and its size, in icon units (k),
// so that every picture sits optically centred in the 36 x 36 cell.
struct IconPainter {
    void (*paint)(cairo_t* cr, double cx, double cy, double k);
    double dx, dy, size;
};

// The table is indexed by the Icon value, so entries must stay in the enum's order. The
// static_assert checks only that the count equals Suitcase + 1.
constexpr IconPainter kIcons[] = {
    {cup, -1, 1, 1.5},         // Coffee
    {cocktail, 0, 2, 1.3},     // Cocktail
    {newspaper, 0, 0, 1.35},   // News
    {phone, 0, 2, 1.3},        // Phone
    {plate, 0, 2, 1.05},       // Food
    {key, -1, 0, 1.3},         // Key
    {vacuum, 0, 1, 1.05},      // Vacuum
    {hanger, 0, 2, 1.0},       // DryClean
    {pillow, 0, 0, 1.15},      // Pillow
    {bulb, 0, 0, 1.05},        // Lamp
    {umbrella, 0, 1, 1.1},     // Umbrella
    {camera, 0, 1, 1.1},       // Photo
    {gift, 0, 1, 1.1},         // Shop
    {luggageIcon, 0, 2, 1.05}, // Suitcase
};
static_assert(std::size(kIcons) == static_cast<std::size_t>(Icon::Suitcase) + 1);

} // namespace

// icon must be one of the table's values, since it indexes kIcons directly. Example: Coffee at
// (18, 18) with k = 1 is painted at (17, 19) at scale 1.5.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double k) {
    const IconPainter& p = kIcons[static_cast<std::size_t>(icon)];
    p.paint(cr, cx + p.dx * k, cy + p.dy * k, p.size * k);
}

namespace {

// Every section written in this file goes into this one ini.
constexpr const char* kIni = "data/sprites.ini";

// Writes name, x and y, and adds the "lenght" and "time" keys only for more than one frame, so
// time is ignored for single pictures.
void section(Pack& pack, const std::string& s, const std::string& file, int x, int y,
             int frames = 1, int time = 0) {
    pack.addIni(kIni, s, "name", file);
    pack.addIni(kIni, s, "x", std::to_string(x));
    pack.addIni(kIni, s, "y", std::to_string(y));
    if (frames > 1) {
        pack.addIni(kIni, s, "lenght", std::to_string(frames));
        pack.addIni(kIni, s, "time", std::to_string(time));
    }
}

// Each icon is painted centred at (18, 18) on a 36 x 36 canvas at k = 1. Its section is "task_"
// plus its name, matching the TaskSprite keys that services.cpp uses.
void makeTaskIcons(Pack& pack) {
    const std::pair<const char*, Icon> icons[] = {
        {"coffee", Icon::Coffee}, {"cocktail", Icon::Cocktail},  {"news", Icon::News},
        {"phone", Icon::Phone},   {"food", Icon::Food},          {"key", Icon::Key},
        {"vacuum", Icon::Vacuum}, {"dry_clean", Icon::DryClean}, {"pillow", Icon::Pillow},
        {"lamp", Icon::Lamp},     {"umbrella", Icon::Umbrella},  {"photo", Icon::Photo},
        {"shop", Icon::Shop},     {"suitcase", Icon::Suitcase}};
    for (const auto& [name, icon] : icons) {
        Canvas c(36, 36);
        drawIcon(c.cr(), icon, 18, 18, 1.0);
        const std::string file = std::string("data/CHARACTERS/Task/task_") + name + ".tga";
        writeTgaWithMask(pack, file, c);
        // Same place in the cloud as the room-cleaning icon.
        section(pack, std::string("task_") + name, file, 19, 17);
    }
}

// A carried thing: drawn round its grip point, which the section puts on the hand.
template <typename Draw>
void handThing(Pack& pack, const char* name, int w, int h, int gx, int gy, Draw draw) {
    // The picture is drawn with the grip point at (gx, gy), and the section's offset (-gx, -gy)
    // moves that point onto the hand.
    Canvas c(w, h);
    draw(c.cr(), double(gx), double(gy));
    const std::string file = std::string("data/OBJECTS/HandObj/") + name + ".tga";
    writeTgaWithMask(pack, file, c);
    section(pack, std::string("hand_") + name, file, -gx, -gy);
}

// Each thing gets the section "hand_" plus its name, matching the ReturningObj keys of
// services.cpp.
void makeHandThings(Pack& pack) {
    handThing(pack, "cup", 26, 22, 12, 12,
              [](cairo_t* cr, double x, double y) { cup(cr, x, y, 1); });
    handThing(pack, "cocktail", 26, 32, 12, 18,
              [](cairo_t* cr, double x, double y) { cocktail(cr, x, y, 1); });
    handThing(pack, "newspaper", 28, 24, 14, 12,
              [](cairo_t* cr, double x, double y) { newspaper(cr, x, y, 1); });
    handThing(pack, "phone", 28, 24, 14, 12,
              [](cairo_t* cr, double x, double y) { phone(cr, x, y, 1); });
    handThing(pack, "plate", 36, 18, 18, 10,
              [](cairo_t* cr, double x, double y) { plate(cr, x, y, 1); });
    handThing(pack, "key", 30, 16, 15, 8,
              [](cairo_t* cr, double x, double y) { key(cr, x, y, 1); });
    // The case is drawn 12 px below the grip at scale 1.3. Its handle arc's centre, cy - 9k = 22 -
    // 11.7 = 10.3, therefore falls on the grip row 10.
    handThing(pack, "suitcase", 40, 34, 20, 10,
              [](cairo_t* cr, double x, double y) { suitcase(cr, x, y + 12, 1.3, hex(0xB5713A)); });
}

// The money pile on the reception desk: coins stack upwards, notes lie in two piles.
void makeMoney(Pack& pack) {
    // The coin and the note are each written with an outline file beside them (the "_a" names,
    // from outlineOf). No sections are written for them.
    Canvas gold(12, 7);
    ellipsePath(gold.cr(), {6, 3.5}, 5, 2.5);
    fill(gold.cr(), hex(0xF0C03A), 1.1, 1);
    writeTgaWithMask(pack, "data/OBJECTS/money/gold.tga", gold);
    writeTgaWithMask(pack, "data/OBJECTS/money/gold_a.tga", outlineOf(gold, 0, 1.5));
    Canvas note(20, 10);
    cairo_t* cr = note.cr();
    cairo_move_to(cr, 2, 3), cairo_line_to(cr, 15, 1), cairo_line_to(cr, 18, 7),
        cairo_line_to(cr, 5, 9);
    cairo_close_path(cr);
    fill(cr, hex(0x79B86A), 1.1, 1);
    ellipsePath(cr, {10, 5}, 2.2, 1.4);
    fill(cr, hex(0xCDE8B8), 0, 0);
    writeTgaWithMask(pack, "data/OBJECTS/money/money.tga", note);
    writeTgaWithMask(pack, "data/OBJECTS/money/money_a.tga", outlineOf(note, 0, 1.5));
}

// The five stages of a meal on one plate: full to empty. They share one mask (the
// plate's), so every stage keeps the plate's silhouette.
void makeDishes(Pack& pack) {
    // left falls through 1, 0.75, 0.5, 0.25 and 0 over the stages. The fixed parts of the food's
    // radii leave a small heap at 0.25 (3 by 1.675 for the orange one), and stage 4 shows the bare
    // plate. Only stage 0 is written with a mask; the others go to dish_st2 to dish_st5 without
    // one.
    for (int stage = 0; stage < 5; ++stage) {
        Canvas c(40, 20);
        cairo_t* cr = c.cr();
        ellipsePath(cr, {20, 11}, 18, 7.5);
        fill(cr, hex(0xF4F2EC), 1.5, 0.5);
        ellipsePath(cr, {20, 11}, 12, 4.5);
        fill(cr, hex(0xE6E2D8), 0, 0);
        const double left = 1.0 - stage / 4.0;
        if (left > 0) {
            ellipsePath(cr, {17, 10}, 8 * left + 1, 3.5 * left + 0.8);
            fill(cr, hex(0xE08A3C), 1.1, 0.6);
            ellipsePath(cr, {25, 10}, 5 * left + 0.5, 2.5 * left + 0.5);
            fill(cr, hex(0x6DAA4C), 1.0, 0.6);
        }
        if (stage == 0) {
            writeTgaWithMask(pack, "data/OBJECTS/HandObj/dish.tga", c);
        } else {
            writeTga(pack, "data/OBJECTS/HandObj/dish_st" + std::to_string(stage + 1) + ".tga", c,
                     false);
        }
    }
}

// Eight 64 x 90 frames are stacked in one 64 x 720 canvas. Each frame is clipped inside save and
// restore, so its puffs cannot spill into the next and the clip is undone. The phase steps by 1/8,
// so a ninth frame would repeat the first and the loop closes.
void makeSmoke(Pack& pack) {
    const int frames = 8, w = 64, h = 90;
    Canvas c(w, h * frames);
    for (int f = 0; f < frames; ++f) {
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), 0, f * h, w, h);
        cairo_clip(c.cr());
        smokePuffs(c.cr(), w / 2.0, f * h + h, f / double(frames));
        cairo_restore(c.cr());
    }
    writeTgaWithMask(pack, "data/OBJECTS/smoke.tga", c, frames);
    // x = -w centres the puffs on the object; the engine adds -70 to y.
    section(pack, "smoke", "data/OBJECTS/smoke.tga", -w, 0, frames, 1200);
}

void makeThings(Pack& pack) {
    makeTaskIcons(pack);
    makeHandThings(pack);
    makeMoney(pack);
    makeDishes(pack);
    makeSmoke(pack);
}

} // namespace

// Registers makeThings as the content step "hotel/things".
HOTEL_CONTENT_STEP("hotel/things", makeThings);

} // namespace content::hotel
