/*
 * Draws the hall's larger set pieces (fountains, statues, a shop window, a kitchen counter and
 * wall fittings), each onto its own Canvas. The fountain's helpers share one frame set by kFx,
 * kBasinY and kBowlY, so it can be drawn whole or as layers: basin water, ripples, top and falling
 * water. Animated layers stack frames vertically at multiples of kFountainH. Parts are drawn back
 * to front within each helper, and fixed Rng seeds keep random layouts the same on every call.
 */
#include "content/hotel/hall_pieces.h"

#include <cmath>

#include "content/core/effects.h"
#include "content/core/rng.h"
#include "content/hotel/things.h"

namespace content::hotel {

using chars::ellipsePath;
using chars::kPi;

namespace {

// All fountain layers share these constants, so a change moves that part in every layer alike;
// kBasinY is where the basin water, ripples and falling drops meet.
constexpr double kFx = kFountainW / 2.0, kBasinY = 170, kBasinRx = 92, kBasinRy = 30;
constexpr double kBowlY = 78, kBowlRx = 44, kBowlRy = 14;

const Rgb kWater = hex(0x6FC3E0);

void basinWalls(cairo_t* cr, Rgb stone, bool palace) {
    floorShadow(cr, kFx, kBasinY + 24, kBasinRx + 6, 14);
    // The basin's wall: the far rim, the front wall down to the floor.
    cairo_move_to(cr, kFx - kBasinRx, kBasinY);
    cairo_line_to(cr, kFx - kBasinRx, kBasinY + 18);
    cairo_save(cr);
    // Scaling by the radii makes the unit circle the basin ellipse; arc_negative from pi to 0
    // sweeps through pi/2, the lower half in y-down coordinates. The restore keeps the path.
    cairo_translate(cr, kFx, kBasinY + 18);
    cairo_scale(cr, kBasinRx, kBasinRy);
    cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, kFx + kBasinRx, kBasinY);
    cairo_close_path(cr);
    fill(cr, shade(stone, -0.1));
    // The rim ellipse is drawn over the top of the wall.
    ellipsePath(cr, {kFx, kBasinY}, kBasinRx, kBasinRy);
    fill(cr, stone, kInk, 0.5);
    if (!palace) return;
    // Carved panels along the front wall and a moulded lip inside the rim.
    for (int i = 1; i < 8; ++i) {
        const double a = kPi * i / 8;
        const double px = kFx - kBasinRx * std::cos(a), py = kBasinY + kBasinRy * std::sin(a);
        cairo_move_to(cr, px, py + 3);
        cairo_line_to(cr, px, py + 16);
    }
    chars::setRgb(cr, shade(stone, -0.3));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // An inner lip 4 and 3 pixels inside the rim.
    ellipsePath(cr, {kFx, kBasinY}, kBasinRx - 4, kBasinRy - 3);
    chars::setRgb(cr, shade(stone, -0.2), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void column(cairo_t* cr, Rgb stone, bool palace) {
    if (!palace) {
        // A plain straight shaft, 18 wide, from just under the bowl down to the basin rim.
        cairo_rectangle(cr, kFx - 9, kBowlY + 6, 18, kBasinY - kBowlY - 6);
        fill(cr, stone);
        return;
    }
    // A baluster: a slim neck under the bowl swelling to a round belly above a base ring.
    const double top = kBowlY + 6, bottom = kBasinY;
    // The outline goes down the left side, out over the belly, across the base and back up the
    // right in mirror image.
    cairo_move_to(cr, kFx - 7, top);
    cairo_curve_to(cr, kFx - 6, top + 30, kFx - 20, top + 46, kFx - 16, bottom - 14);
    cairo_line_to(cr, kFx - 13, bottom);
    cairo_line_to(cr, kFx + 13, bottom);
    cairo_line_to(cr, kFx + 16, bottom - 14);
    cairo_curve_to(cr, kFx + 20, top + 46, kFx + 6, top + 30, kFx + 7, top);
    cairo_close_path(cr);
    fill(cr, stone);
    // A lighter ring 12 pixels above the shaft's foot marks the base.
    ellipsePath(cr, {kFx, bottom - 12}, 17, 4);
    fill(cr, shade(stone, 0.1), 1.2);
}

void bowl(cairo_t* cr, Rgb stone, bool upgraded, bool palace) {
    // The underside is a shallow curve dipping below the rim between its ends.
    cairo_move_to(cr, kFx - kBowlRx, kBowlY);
    cairo_curve_to(cr, kFx - kBowlRx + 6, kBowlY + 26, kFx + kBowlRx - 6, kBowlY + 26,
                   kFx + kBowlRx, kBowlY);
    cairo_close_path(cr);
    fill(cr, shade(stone, -0.05));
    // Six flutes at sevenths of the bowl's width run from near the rim towards the centre, ending
    // at 45 percent of their distance from it.
    for (int i = 1; palace && i < 7; ++i) { // fluted underside
        const double u = i / 7.0, bx = kFx - kBowlRx + 2 * kBowlRx * u;
        cairo_move_to(cr, bx, kBowlY + 2 + 5 * std::sin(kPi * u));
        cairo_line_to(cr, kFx + (bx - kFx) * 0.45, kBowlY + 16 + 3 * std::sin(kPi * u));
    }
    chars::setRgb(cr, shade(stone, -0.3));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The rim ellipse covers the underside's top; the water sits 6 and 4 pixels inside it.
    ellipsePath(cr, {kFx, kBowlY}, kBowlRx, kBowlRy);
    fill(cr, stone, kInk, 0.5);
    ellipsePath(cr, {kFx, kBowlY + 1}, kBowlRx - 6, kBowlRy - 4);
    fill(cr, kWater, 1.2, 0.4);
    // The spout: a small column with a ball (a gilded fish when upgraded).
    cairo_rectangle(cr, kFx - 4, kBowlY - 36, 8, 36);
    fill(cr, stone, 1.4, 0.5);
    // When upgraded the gilded fish is drawn whatever palace is, so it takes the place of the pine
    // cone.
    if (upgraded) {
        ellipsePath(cr, {kFx, kBowlY - 44}, 11, 8, -0.5);
        fill(cr, hex(0xE8B83A));
        cairo_move_to(cr, kFx + 8, kBowlY - 48);
        cairo_line_to(cr, kFx + 18, kBowlY - 56);
        cairo_line_to(cr, kFx + 16, kBowlY - 42);
        cairo_close_path(cr);
        fill(cr, hex(0xE8B83A), 1.2, 0.5);
    } else if (palace) { // a pine cone finial
        ellipsePath(cr, {kFx, kBowlY - 42}, 7, 11);
        fill(cr, stone, 1.4, 1);
        // Three chevrons 6 pixels apart mark the cone's scales.
        for (int i = -1; i <= 1; ++i) {
            cairo_move_to(cr, kFx - 6, kBowlY - 46 + i * 6);
            cairo_line_to(cr, kFx, kBowlY - 42 + i * 6);
            cairo_line_to(cr, kFx + 6, kBowlY - 46 + i * 6);
        }
        chars::setRgb(cr, shade(stone, -0.3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    } else {
        ellipsePath(cr, {kFx, kBowlY - 40}, 8, 8);
        fill(cr, stone, 1.4, 1);
    }
}

} // namespace

Canvas fountainWhole(Rgb stone, bool upgraded, bool palace) {
    Canvas c(kFountainW, kFountainH);
    cairo_t* cr = c.cr();
    // Back to front: walls, basin water, column, bowl, the same shapes the layer functions below
    // draw separately.
    basinWalls(c.cr(), stone, palace);
    // The water sits 8 and 7 pixels inside the basin rim.
    ellipsePath(cr, {kFx, kBasinY + 1}, kBasinRx - 8, kBasinRy - 7);
    fill(cr, kWater, 1.4, 0.5);
    column(cr, stone, palace);
    bowl(cr, stone, upgraded, palace);
    return c;
}

Canvas fountainBasin(bool upgraded) {
    Canvas c(kFountainW, kFountainH);
    cairo_t* cr = c.cr();
    ellipsePath(cr, {kFx, kBasinY + 1}, kBasinRx - 8, kBasinRy - 7);
    fill(cr, upgraded ? hex(0x5FB8D8) : kWater, 1.4, 0.5);
    if (upgraded) // coins glinting under the water
        for (int i = 0; i < 6; ++i) {
            // Six coins 19 pixels apart, every other one 6 pixels lower.
            ellipsePath(cr, {kFx - 50 + i * 19.0, kBasinY + 4 + (i % 2) * 6}, 3, 1.6);
            fill(cr, hex(0xF0C03A), 0, 0);
        }
    return c;
}

Canvas fountainRipples() {
    Canvas c(kFountainW, kFountainH * kRippleFrames);
    cairo_t* cr = c.cr();
    for (int f = 0; f < kRippleFrames; ++f) {
        // t stays below 1, so the last frame leads back into the first.
        const double t = double(f) / kRippleFrames;
        for (int k = 0; k < 2; ++k) {
            // Two rings half a cycle apart; fmod wraps r so a ring that reaches full size restarts
            // small. At t = 0.75 the rings have r = 0.75 and 0.25; radius grows from 14 to 74 and
            // alpha falls from 0.7 to 0.
            const double r = std::fmod(t + k * 0.5, 1.0);
            ellipsePath(cr, {kFx, f * kFountainH + kBasinY + 1}, 14 + r * 60, 4 + r * 17);
            chars::setRgb(cr, hex(0xE6F6FA), 0.7 * (1 - r));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    return c;
}

Canvas fountainTop(Rgb stone, bool upgraded, bool palace) {
    Canvas c(kFountainW, kFountainH);
    column(c.cr(), stone, palace);
    bowl(c.cr(), stone, upgraded, palace);
    return c;
}

Canvas fountainWater() {
    Canvas c(kFountainW, kFountainH * kWaterFrames);
    cairo_t* cr = c.cr();
    for (int f = 0; f < kWaterFrames; ++f) {
        const double t = double(f) / kWaterFrames;
        for (int side : {-1, 1}) {
            // Drops leave the bowl's rim and fall in an arc into the basin.
            for (int k = 0; k < 3; ++k) {
                // Three drops per side, a third of a cycle apart, each wrapping back to the rim.
                const double u = std::fmod(t + k / 3.0, 1.0);
                // x moves out linearly, up to 26 pixels past the rim; y grows with u squared, so
                // at u = 0.5 a drop has fallen a quarter of its 84-pixel drop, 21 pixels.
                const double x = kFx + side * (kBowlRx - 4 + u * 26);
                const double y = f * kFountainH + kBowlY + 4 + u * u * (kBasinY - kBowlY - 8);
                ellipsePath(cr, {x, y}, 2.4, 3.6);
                chars::setRgb(cr, hex(0xCFEFFA), 0.9);
                cairo_fill(cr);
            }
        }
        // The jet above the spout.
        const double h = 10 + 4 * std::sin(t * 2 * kPi);
        ellipsePath(cr, {kFx, f * kFountainH + kBowlY - 52 - h / 2}, 3, h / 2 + 2);
        chars::setRgb(cr, hex(0xCFEFFA), 0.85);
        cairo_fill(cr);
    }
    return c;
}

Canvas knightStatue(bool gold) {
    Canvas c(kStatueW, kStatueH);
    cairo_t* cr = c.cr();
    const double x = kStatueW / 2.0;
    const Rgb steel = gold ? hex(0xE2B84A) : hex(0xB8C0CC);
    floorShadow(cr, x, kStatueH - 8, 40, 8);
    // A stone plinth under the figure; every body part is measured up from foot.
    box(cr, 8, kStatueH - 4, kStatueW - 16, 30, 24, hex(0x8E8A82));
    const double foot = kStatueH - 28 - 12;
    // Legs, body, arms, helmet with a plume, a sword held down in front.
    for (int s : {-1, 1}) {
        rrect(cr, x + s * 10 - 7, foot - 62, 14, 62, 5);
        fill(cr, steel);
    }
    cairo_move_to(cr, x - 24, foot - 120);
    cairo_line_to(cr, x + 24, foot - 120);
    cairo_line_to(cr, x + 18, foot - 58);
    cairo_line_to(cr, x - 18, foot - 58);
    cairo_close_path(cr);
    fill(cr, steel);
    // Arms hang at the torso's sides with shoulder pads at their tops.
    for (int s : {-1, 1}) {
        rrect(cr, x + s * 30 - 7, foot - 118, 14, 52, 6);
        fill(cr, shade(steel, -0.08));
        ellipsePath(cr, {x + s * 28.0, foot - 118}, 11, 8);
        fill(cr, steel);
    }
    // Helmet, a dark visor slit, then the plume curling right.
    rrect(cr, x - 15, foot - 156, 30, 36, 10);
    fill(cr, steel);
    cairo_rectangle(cr, x - 11, foot - 142, 22, 4);
    fill(cr, hex(0x2A2130), 0, 0);
    cairo_move_to(cr, x, foot - 156);
    cairo_curve_to(cr, x + 10, foot - 176, x + 26, foot - 170, x + 30, foot - 160);
    cairo_curve_to(cr, x + 18, foot - 164, x + 8, foot - 160, x, foot - 152);
    cairo_close_path(cr);
    fill(cr, gold ? hex(0xE5484D) : hex(0x4A6FB8));
    // Blade and crossguard go last so the sword lies in front of the body.
    cairo_rectangle(cr, x - 3, foot - 72, 6, 66);
    fill(cr, hex(0xDDE3EA), 1.4, 0.5);
    cairo_rectangle(cr, x - 12, foot - 76, 24, 6);
    fill(cr, hex(0x8A6A3A), 1.4, 0.5);
    return c;
}

Canvas marbleStatue(bool upgraded) {
    Canvas c(kStatueW, kStatueH);
    cairo_t* cr = c.cr();
    const double x = kStatueW / 2.0;
    const Rgb marble = upgraded ? hex(0xCFA86A) : hex(0xEDE8E0);
    floorShadow(cr, x, kStatueH - 8, 40, 8);
    box(cr, 8, kStatueH - 4, kStatueW - 16, 30, 40, hex(0x8E8A82));
    // foot is the top of the taller plinth, 40 above the canvas bottom.
    const double foot = kStatueH - 40;
    // A dancer on one leg, arms raised in a ring.
    cairo_move_to(cr, x - 4, foot);
    cairo_line_to(cr, x + 4, foot);
    cairo_line_to(cr, x + 6, foot - 70);
    cairo_line_to(cr, x - 6, foot - 70);
    cairo_close_path(cr);
    fill(cr, marble);
    cairo_move_to(cr, x + 4, foot - 62);
    cairo_line_to(cr, x + 34, foot - 84);
    cairo_line_to(cr, x + 30, foot - 90);
    cairo_line_to(cr, x, foot - 76);
    cairo_close_path(cr);
    fill(cr, marble);
    cairo_move_to(cr, x - 14, foot - 66);
    cairo_curve_to(cr, x - 18, foot - 100, x + 18, foot - 100, x + 14, foot - 66);
    cairo_close_path(cr);
    fill(cr, marble);
    ellipsePath(cr, {x, foot - 114}, 11, 13);
    fill(cr, marble);
    // The arms' ring is an arc over the head stroked twice: wide ink, then narrower marble on the
    // preserved path, leaving a 1.5-pixel outline each side.
    cairo_arc(cr, x, foot - 132, 20, kPi * 1.05, kPi * 1.95);
    chars::setRgb(cr, chars::kInk);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    chars::setRgb(cr, marble);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return c;
}

Canvas shopWindow() {
    Canvas c(kShopW, kShopH);
    cairo_t* cr = c.cr();
    floorShadow(cr, kShopW / 2.0, kShopH - 6, kShopW / 2.0, 9);
    const double ft = box2(cr, 4, kShopH - 4, kShopW - 8, 40, 170, hex(0x4E7A9C), hex(0x6C98B8));
    // Glass front with shelves of gifts, an awning above.
    rrect(cr, 14, ft + 12, kShopW - 28, 110, 4);
    fill(cr, hex(0xDDEFF6), 1.6, 0.3);
    // A fixed seed, so the gifts on the shelves are the same on every call.
    Rng rng("hotel/shopwindow");
    const Icon gifts[] = {Icon::Shop, Icon::Photo, Icon::Umbrella, Icon::Cocktail, Icon::Pillow};
    for (int row = 0; row < 2; ++row) {
        const double y = ft + 50 + row * 46;
        cairo_rectangle(cr, 16, y + 4, kShopW - 32, 4);
        fill(cr, hex(0x8A6A3A), 1.2, 0.3);
        for (int i = 0; i < 4; ++i)
            drawIcon(cr, gifts[(i + row * 2 + rng.range(0, 4)) % 5], 40 + i * 37.0, y - 10, 0.8);
    }
    // Six awning sections across the full width, each running up and across its top, then curving
    // back along a scalloped lower edge; all filled as one path.
    cairo_move_to(cr, 0, ft);
    for (int i = 0; i < 6; ++i) {
        const double x0 = i * kShopW / 6.0, x1 = (i + 1) * kShopW / 6.0;
        cairo_line_to(cr, x0, ft - 20);
        cairo_line_to(cr, x1, ft - 20);
        cairo_curve_to(cr, x1, ft + 2, x0, ft + 2, x0, ft);
    }
    cairo_close_path(cr);
    fill(cr, hex(0xE5484D));
    // Sections 0, 2 and 4 get a pale band over their top 20 pixels, striping the awning.
    for (int i = 0; i < 6; i += 2) {
        cairo_rectangle(cr, i * kShopW / 6.0, ft - 20, kShopW / 6.0, 20);
        chars::setRgb(cr, hex(0xF4F1E8), 0.9);
        cairo_fill(cr);
    }
    return c;
}

Canvas kitchenCounter(const Palette& p, bool upgraded) {
    Canvas c(kKitchenW, kKitchenH);
    cairo_t* cr = c.cr();
    floorShadow(cr, kKitchenW / 2.0, kKitchenH - 6, kKitchenW / 2.0, 8);
    // A hood on the wall behind, the stove counter, a pot and a plate ready to serve.
    cairo_move_to(cr, 20, 4), cairo_line_to(cr, 80, 4), cairo_line_to(cr, 92, 30),
        cairo_line_to(cr, 8, 30);
    cairo_close_path(cr);
    fill(cr, upgraded ? hex(0xC9CED6) : p.metal);
    const double ft = box2(cr, 3, kKitchenH - 4, kKitchenW - 6, 46, 64,
                           upgraded ? hex(0xF4F1E8) : p.wood, hex(0x6C6F78));
    // Two burners 34 pixels apart; the pot stands on the left one.
    for (int i = 0; i < 2; ++i) {
        ellipsePath(cr, {30.0 + i * 34, ft - 10}, 11, 4);
        fill(cr, hex(0x2F3138), 1.2, 0);
    }
    cylinder(cr, 30, ft - 12, 12, 18, hex(0xB8C0CC), hex(0xD8DEE6));
    // An oven door with a window that glows when upgraded.
    cairo_rectangle(cr, 14, ft + 12, 70, 34);
    fill(cr, hex(0x3B3B48), 1.4, 0.3);
    cairo_rectangle(cr, 20, ft + 18, 58, 22);
    fill(cr, upgraded ? hex(0xF7C66A) : hex(0x5A5A66), 1.2, 0.5);
    // A dish at the counter's right end, ready to serve.
    drawIcon(cr, Icon::Food, 116, ft - 10, 1.0);
    return c;
}

Canvas suitcasePicture() {
    Canvas c(kSuitcaseW, kSuitcaseH);
    drawIcon(c.cr(), Icon::Suitcase, kSuitcaseW / 2.0, kSuitcaseH / 2.0 + 1, 1.6);
    return c;
}

Canvas ladder(int height) {
    Canvas c(56, height);
    cairo_t* cr = c.cr();
    for (double x : {8.0, 40.0}) {
        // Rails span the whole height.
        cairo_rectangle(cr, x, 0, 8, height);
        fill(cr, hex(0x9C6B3F), 1.6, 0.6);
    }
    // Rungs start at 14 and repeat every 26, stopping 6 short of the bottom; a ladder 20 or less
    // tall has none.
    for (double y = 14; y < height - 6; y += 26) {
        cairo_rectangle(cr, 14, y, 28, 6);
        fill(cr, hex(0xB98A5A), 1.4, 0.4);
    }
    return c;
}

Canvas balcony(int w, Rgb wood) {
    const int h = 120;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // The balcony's floor edge seen from the front, on beams, with a railing on top.
    cairo_rectangle(cr, 0, 62, w, 22);
    fill(cr, shade(wood, -0.1));
    for (double x = 10; x < w; x += 60) {
        cairo_move_to(cr, x, 84), cairo_line_to(cr, x + 14, 84), cairo_line_to(cr, x + 4, 116),
            cairo_line_to(cr, x, 116);
        cairo_close_path(cr);
        fill(cr, shade(wood, -0.25), 1.4, 0.4);
    }
    // A top rail at 8 to 16 and balusters every 16 pixels fill the gap down to the floor edge.
    cairo_rectangle(cr, 0, 8, w, 8);
    fill(cr, wood, 1.6, 0.5);
    for (double x = 6; x < w - 4; x += 16) {
        cairo_rectangle(cr, x, 16, 6, 46);
        fill(cr, shade(wood, 0.1), 1.2, 0.4);
    }
    return c;
}

Canvas doorFrame(int w, int h, Rgb stone) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    // Under even-odd the arch-topped opening is cut out of the outer rectangle, leaving the stone
    // surround.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    cairo_move_to(cr, 16, h - 2);
    cairo_line_to(cr, 16, 40);
    // Radius w / 2 - 16 puts the arch's ends on the opening's sides at x 16 and w - 16.
    cairo_arc(cr, w / 2.0, 40, w / 2.0 - 16, kPi, 2 * kPi);
    cairo_line_to(cr, w - 16, h - 2);
    cairo_close_path(cr);
    fill(cr, stone);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Joint lines every 28 pixels on both jambs, stroked together.
    for (double y = 20; y < h; y += 28) {
        cairo_move_to(cr, 2, y), cairo_line_to(cr, 16, y);
        cairo_move_to(cr, w - 16, y), cairo_line_to(cr, w - 2, y);
    }
    chars::inkLine(cr, 1.2, 0.4);
    return c;
}

Canvas wallArch(int w, int h, Rgb stone, bool flowers) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // The outline goes up the left, over the outer arch, down the right, then back along an inner
    // arch 14 pixels in, making one band.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, w / 2.0);
    cairo_arc(cr, w / 2.0, w / 2.0, w / 2.0, kPi, 2 * kPi);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, w - 14, h);
    cairo_line_to(cr, w - 14, w / 2.0);
    cairo_arc_negative(cr, w / 2.0, w / 2.0, w / 2.0 - 14, 2 * kPi, kPi);
    cairo_line_to(cr, 14, h);
    cairo_close_path(cr);
    fill(cr, stone);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (flowers)
        for (int i = 0; i < 9; ++i) {
            // Nine flowers from pi to 2 * pi in steps of pi / 8, along the band's middle, 7 pixels
            // inside the outer edge.
            const double a = kPi + kPi * i / 8;
            ellipsePath(
                cr, {w / 2.0 + std::cos(a) * (w / 2.0 - 7), w / 2.0 + std::sin(a) * (w / 2.0 - 7)},
                5, 5);
            fill(cr, i % 2 ? hex(0xF27D9B) : hex(0xF6D25A), 1.0, 0.4);
        }
    return c;
}

Canvas curtains(int w, int h, Rgb cloth) {
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, w, 10);
    fill(cr, hex(0x8A6A3A), 1.4, 0.5);
    for (int s : {0, 1}) {
        // The left drape (s = 0) spans 4 to 0.36 w and the right one mirrors it; each inner edge
        // curves back to near its outer side at the foot.
        const double x0 = s ? w - 4 : 4, x1 = s ? w * 0.64 : w * 0.36;
        cairo_move_to(cr, x0, 10);
        cairo_line_to(cr, x1, 10);
        cairo_curve_to(cr, x1, h * 0.5, x0 + (s ? -14 : 14), h * 0.6, x0 + (s ? -10 : 10), h - 4);
        cairo_line_to(cr, x0, h - 4);
        cairo_close_path(cr);
        fill(cr, cloth);
    }
    return c;
}

Canvas sconce(bool upgraded) {
    Canvas c(40, 70);
    cairo_t* cr = c.cr();
    // The glow covers the whole canvas and fades to transparent at radius 20 around the flame.
    cairo_pattern_t* g = cairo_pattern_create_radial(20, 22, 2, 20, 22, 20);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    rrect(cr, 14, 40, 12, 26, 3);
    fill(cr, upgraded ? hex(0xE2B84A) : hex(0x6C6F78));
    cairo_move_to(cr, 20, 42), cairo_line_to(cr, 20, 30);
    chars::inkLine(cr, 2.4);
    ellipsePath(cr, {20, 22}, 6, 10);
    fill(cr, hex(0xFFB43A), 1.2, 1);
    ellipsePath(cr, {20, 25}, 3, 5);
    fill(cr, hex(0xFFF0A0), 0, 0);
    return c;
}

Canvas shield(Rgb field, Rgb charge) {
    Canvas c(60, 72);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 4, 4), cairo_line_to(cr, 56, 4), cairo_line_to(cr, 56, 34);
    cairo_curve_to(cr, 56, 54, 40, 64, 30, 70);
    cairo_curve_to(cr, 20, 64, 4, 54, 4, 34);
    cairo_close_path(cr);
    fill(cr, field);
    // Upright and crossbar are filled together as one cross.
    cairo_rectangle(cr, 26, 6, 8, 58);
    cairo_rectangle(cr, 6, 24, 48, 8);
    fill(cr, charge, 1.2, 0.5);
    return c;
}

Canvas armourStand() {
    Canvas c(70, 180);
    cairo_t* cr = c.cr();
    // The knight is drawn at full size, then painted scaled to 70 x 180; the two factors can
    // differ, stretching it unevenly.
    Canvas k = knightStatue(false);
    cairo_save(cr);
    cairo_scale(cr, 70.0 / kStatueW, 180.0 / kStatueH);
    cairo_set_source_surface(cr, k.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return c;
}

Canvas planter(int variant, Rgb pot) {
    Canvas c(70, 110);
    cairo_t* cr = c.cr();
    floorShadow(cr, 35, 104, 28, 6);
    box(cr, 12, 106, 46, 30, 34, pot);
    // The seed takes the variant number, so each variant has its own fixed leaf fan.
    Rng rng("hotel/planter" + std::to_string(variant));
    for (int i = 0; i < 9; ++i) {
        // Nine leaves fan 0.3 radians apart about straight up, spanning plus or minus 1.2 with up
        // to 0.1 of jitter.
        const double a = -kPi / 2 + (i - 4) * 0.3 + rng.between(-0.1, 0.1);
        leafPath(cr, {35, 70}, a, 50 + rng.between(-8, 8), 8);
        fill(cr, variant % 2 ? hex(0x4E9B4A) : hex(0x5FAE5A), 1.2, 0.5);
    }
    return c;
}

Canvas floorLamp(bool upgraded) {
    Canvas c(50, 190);
    cairo_t* cr = c.cr();
    floorShadow(cr, 25, 184, 16, 4);
    ellipsePath(cr, {25, 182}, 14, 5);
    fill(cr, hex(0x3B3B48), 1.4, 0.4);
    // The pole runs from the base up into the shade, which is drawn last and covers its top.
    cairo_rectangle(cr, 23, 50, 4, 132);
    fill(cr, upgraded ? hex(0xE2B84A) : hex(0x6C6F78), 1.2, 0.4);
    cairo_move_to(cr, 8, 52), cairo_line_to(cr, 14, 14), cairo_line_to(cr, 36, 14),
        cairo_line_to(cr, 42, 52);
    cairo_close_path(cr);
    fill(cr, upgraded ? hex(0xF7E3B0) : hex(0xE8D7B4));
    return c;
}

} // namespace content::hotel
