// The main menu: its button layout (data/mainmenu.ini) and its animated scene
// (data/MENU/main/sprites.ini): the courtyard behind the logo, the hotel the logo rises
// from, a pool whose water scrolls, a splashing fountain, the heroine waving beside the
// pool, and the pieces other pages share (night sky, hands, birds, clouds, bushes).
#include <cmath>
#include <string>
#include <vector>

#include "content/core/core.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_art_crop.h"

namespace content::menus {
namespace {

// Screen size in pixels; every full-screen canvas below is made at this size, so a piece cut from
// one needs no origin offset.
constexpr int kW = 1024, kH = 768;
// Folder for every file this scene writes; kSprites is the same folder with sprites.ini added.
const std::string kDir = "data/MENU/main/";
const std::string kSprites = "data/MENU/main/sprites.ini";

// Where the pool's water shows through its rim.
constexpr int kWaveX = 362, kWaveY = 570, kWaveW = 312, kWaveH = 100;
// The screen pixel that heroineLarge places at her feet; every heroine layer uses this point,
// scale and yaw, so the layers line up when stacked.
constexpr int kHeroineFootX = 196, kHeroineFootY = 752;
constexpr double kHeroineScale = 2.45;
constexpr double kHeroineYaw = -18; // turned a little towards the menu
// Number of fountain frames drawn. The call that writes the fountain names four frames by index,
// so this count and that list go together.
constexpr int kWaveFrames = 4;
// The roof's ridge: the logo comes to rest just above the chimney.
constexpr int kHotelTop = 222;

// One sprite entry: its ini section, its image file, its screen position, its frame count and its
// frame time. section points at a literal, so it lives as long as the program.
struct Piece {
    const char* section;
    std::string file;
    int x, y, frames, time;
};

// Writes one sprite section with the key names exactly as given. Flip is always 0.
void describe(IniBuilder& ini, const Piece& p) {
    ini.section(p.section).key("name", p.file).key("x", p.x).key("y", p.y);
    ini.key("lenght", p.frames).key("time", p.time).key("Flip", 0);
}

// Writes the frames cut to their common box as one piece placed on the screen.
Piece cutPiece(Pack& pack, const char* section, const std::vector<const Canvas*>& frames, int time,
               int originX = 0, int originY = 0) {
    // One box shared by all frames, so every frame is cut the same way and stays aligned when the
    // frames play in turn.
    const Box box = visibleBox(frames);
    const std::string file = kDir + section + ".tga";
    // The frames are stacked into one image, and the frame count is passed so the reader can split
    // it again.
    writeTgaWithMask(pack, file, stackFrames(frames, box), static_cast<int>(frames.size()));
    // The box offset is added to the origin, so the piece lands where it was drawn. For example, a
    // bush drawn at (0, 588) whose visible box starts at (20, 40) is placed at (20, 628).
    return {section, file, originX + box.x, originY + box.y, static_cast<int>(frames.size()), time};
}

// Water: light ripples on blue, seamless from bottom to top since it scrolls down.
Canvas water() {
    Canvas c(kWaveW, kWaveH);
    cairo_t* cr = c.cr();
    setVerticalGradient(cr, 0, kWaveH, 0x3FA9E0, 0x2A86C8);
    cairo_paint(cr);
    // Nine ripple lines, spaced kWaveH / 9, about 11.1 px apart.
    for (int k = 0; k < 9; ++k) {
        const double y0 = k * kWaveH / 9.0;
        // Each ripple is also drawn one tile height above and below. The k = 0 line at y ≈ 0 is
        // half cut off by the top edge, and its copy at y ≈ 100 shows that half at the bottom, so
        // the tile wraps without a seam.
        for (int copy = -1; copy <= 1; ++copy) {
            const double y = y0 + copy * kWaveH;
            cairo_move_to(cr, 0, y);
            // 312 is a multiple of 8, so the last point falls exactly on the right edge.
            for (int x = 0; x <= kWaveW; x += 8)
                cairo_line_to(cr, x, y + 3 * std::sin(x * 0.05 + k * 1.3));
        }
        // Every third ripple is thicker and brighter.
        cairo_set_line_width(cr, k % 3 == 0 ? 3 : 1.6);
        setColor(cr, 0xDFF6FF, k % 3 == 0 ? 0.55 : 0.35);
        cairo_stroke(cr);
    }
    return c;
}

// The stone rim of the pool; its inside is open so the water shows.
Canvas poolRim() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The rim reaches 22 px left of and 24 px above the water box. Here l = 340, t = 546, w = 344
    // and h = 144.
    const double l = kWaveX - 22, t = kWaveY - 24, w = kWaveW - 12 + 44, h = kWaveH + 44;
    // A dark copy, offset (4, 8), lies under the stone as its shadow.
    roundedRect(cr, l + 4, t + 8, w, h, 40);
    setColor(cr, 0x000000, 0.2);
    cairo_fill(cr);
    // Even-odd filling turns the inner rounded rectangle into a hole in the stone.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, l, t, w, h, 40);
    // The hole spans 364..660 by 572..666, inside the 362..674 by 570..670 water tile, so the
    // tile's edges stay hidden under stone.
    roundedRect(cr, kWaveX + 2, kWaveY + 2, kWaveW - 16, kWaveH - 6, 26);
    setVerticalGradient(cr, t, t + h, 0xF4EBDA, 0xC9B896);
    // The path is kept, so the dark outline traces both the outer edge and the hole.
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Joints between the rim's stones.
    setColor(cr, 0x8A7A5C, 0.8);
    cairo_set_line_width(cr, 2);
    // Seven joints at each eighth of the width, as short ticks at the top (22 px) and bottom (20
    // px) of the rim.
    for (int k = 1; k < 8; ++k) {
        const double x = l + w * k / 8.0;
        cairo_move_to(cr, x, t);
        cairo_line_to(cr, x, t + 22);
        cairo_move_to(cr, x, t + h - 20);
        cairo_line_to(cr, x, t + h);
    }
    cairo_stroke(cr);
    return c;
}

// The fountain: a bowl on a column, its jet rising and falling in four frames.
Canvas fountainFrame(int frame) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The fountain stands at the screen centre, x = 512. Its column runs from y = 570 to 640, and
    // the bowl sits just above it.
    const double cx = kW / 2.0, base = 640;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_rectangle(cr, cx - 14, base - 70, 28, 70);
    setVerticalGradient(cr, base - 70, base, 0xF2E8D6, 0xB8A684);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 60, base - 78);
    cairo_curve_to(cr, cx - 50, base - 52, cx + 50, base - 52, cx + 60, base - 78);
    cairo_close_path(cr);
    setVerticalGradient(cr, base - 80, base - 56, 0xFFF8EA, 0xC8B690);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_stroke(cr);
    // Water: a jet with arcs falling to both sides; the frames pulse the height.
    const double lift = 12 * std::sin(frame * M_PI / 2);
    const double top = base - 150 - lift;
    // Three arcs on each side fan out wider with k, and each ends on the bowl rim at base − 70 +
    // 4k.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, cx, top + 8);
            cairo_curve_to(cr, cx + side * (20 + k * 14), top - 10, cx + side * (40 + k * 16),
                           top + 20, cx + side * (46 + k * 12), base - 70 + k * 4);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    setColor(cr, 0x2C7FC0, 0.5);
    // A wide, half-clear blue stroke goes under a thinner light one on the same kept path, which
    // gives each stream an outline.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, 0xE8F8FF, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, base - 76);
    cairo_line_to(cr, cx, top + 8);
    cairo_set_line_width(cr, 9);
    setColor(cr, 0x2C7FC0, 0.5);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5);
    setColor(cr, 0xF4FCFF, 0.95);
    cairo_stroke(cr);
    // Drops that move with the frame.
    for (int k = 0; k < 8; ++k) {
        // Angle, spread (30..59 px) and drop depth (0..39 px below the jet top) all mix k and
        // frame, so the drops jump about between frames.
        const double a = k * 0.8 + frame * 0.4;
        const double dx = std::cos(a) * (30 + (k * 7 + frame * 9) % 30);
        const double dy = top + 10 + ((k * 13 + frame * 11) % 40);
        cairo_arc(cr, cx + dx, dy, 2.5, 0, 2 * M_PI);
        setColor(cr, 0xF4FCFF, 0.9);
        cairo_fill(cr);
    }
    return c;
}

// Draws one layer of the waving pose at the given phase, with a joyful face, on a full-screen
// canvas.
Canvas heroineLayer(chars::Layer layer, double phase) {
    chars::Extras ex;
    ex.face = chars::Face::Joy;
    ex.armsInBody = false;
    return heroineLarge(heroineWaving(kHeroineYaw, phase), ex, layer, kHeroineScale, kW, kH,
                        {kHeroineFootX, kHeroineFootY});
}

// The heroine without her waving arm: the body with the left arm hanging.
Canvas heroineBody() {
    // Both layers use phase 0. The left arm is pasted first so the body covers its shoulder. The
    // right arm is left out because it is written frame by frame as hand2.
    Canvas body = heroineLayer(chars::Layer::Body, 0);
    Canvas left = heroineLayer(chars::Layer::ArmL, 0);
    Canvas out(kW, kH);
    out.paste(left, 0, 0);
    out.paste(body, 0, 0);
    return out;
}

Canvas birdFrame(int frame) {
    // wing = 14·sin(frame·π/2) gives 0, 14, 0, −14, so the wing tips rise, level and dip. Each
    // side mirrors the other about x = 32.
    Canvas c(64, 40);
    cairo_t* cr = c.cr();
    const double wing = std::sin(frame * M_PI / 2) * 14;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 32, 22);
        cairo_curve_to(cr, 32 + side * 10, 14 - wing, 32 + side * 20, 12 - wing, 32 + side * 28,
                       18 - wing);
        cairo_curve_to(cr, 32 + side * 18, 20 - wing * 0.4, 32 + side * 10, 24, 32, 26);
        cairo_close_path(cr);
        setColor(cr, 0x3A3A5A);
        cairo_fill_preserve(cr);
        setColor(cr, 0x1A1A2A);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 32, 23, 4, 0, 2 * M_PI);
    setColor(cr, 0x3A3A5A);
    cairo_fill(cr);
    return c;
}

Canvas bush(bool right) {
    Canvas c(280, 180);
    cairo_t* cr = c.cr();
    const Palette& p = dayPalette();
    for (int k = 0; k < 3; ++k)
        paintTree(cr, p, (right ? 200 : 80) + (right ? -1 : 1) * k * 60, 176, 56 - k * 8, 0);
    for (int k = 0; k < 9; ++k) {
        // Flower spots come from fixed modular steps, so both bushes get the same pattern
        // mirrored, alternating between two colours.
        const double x = (right ? 200 : 80) + (right ? -1 : 1) * (k * 21 % 150) - 40 + k * 3;
        const double y = 70 + (k * 37 % 70);
        cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
        setColor(cr, k % 2 ? 0xF06A8A : 0xB48CF0);
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    return c;
}

Canvas cloud(int w, int h) {
    Canvas c(w, h);
    paintCloud(c.cr(), w / 2.0, h * 0.55, w * 0.62, 1.0);
    return c;
}

void makeMainScene(Pack& pack) {
    IniBuilder sprites;
    // The logo section comes first and has only its name; its picture is not drawn here.
    sprites.section("logo").key("name", "data/MENU/main/logo.jpg");
    std::vector<Piece> pieces;

    Canvas day(kW, kH);
    paintCourtyard(day, dayPalette());
    // The day background is full-screen and opaque, so it is written as JPEG at (0, 0) with no
    // cut.
    writeJpeg(pack, kDir + "back.jpg", day, 90);
    pieces.push_back({"back", kDir + "back.jpg", 0, 0, 1, 1});

    // The hotel is painted on its own transparent canvas so it can be written as a masked layer,
    // separate from the background.
    Canvas hotel(kW, kH);
    paintHotel(hotel, dayPalette(), kW / 2.0, kHotelTop);
    for (int k = 0; k < 4; ++k) // bushes at the hotel's feet hide the logo's start
        paintTree(hotel.cr(), dayPalette(), 330 + k * 120, kHotelTop + 312, 34, 0);
    pieces.push_back(cutPiece(pack, "back_mask_c", {&hotel}, 1));

    // The water tile is written uncut at its own size and placed at the pool box; the rim piece
    // after it covers its edges.
    writeTgaWithMask(pack, kDir + "wave.tga", water());
    pieces.push_back({"wave", kDir + "wave.tga", kWaveX, kWaveY, 1, 1});
    const Canvas rim = poolRim();
    pieces.push_back(cutPiece(pack, "pool", {&rim}, 1));

    std::vector<Canvas> spray;
    for (int f = 0; f < kWaveFrames; ++f)
        spray.push_back(fountainFrame(f));
    pieces.push_back(cutPiece(pack, "fountain", {&spray[0], &spray[1], &spray[2], &spray[3]}, 480));

    const Canvas body = heroineBody();
    pieces.push_back(cutPiece(pack, "mirra", {&body}, 1));
    std::vector<Canvas> waving;
    // Six arm frames at phases 0, 1/6 … 5/6 cover one full sway cycle, so the loop repeats
    // smoothly.
    for (int f = 0; f < 6; ++f)
        waving.push_back(heroineLayer(chars::Layer::ArmR, f / 6.0));
    // Pointers are taken only once waving is complete, because further push_back calls could move
    // its elements.
    std::vector<const Canvas*> wavingFrames;
    for (const Canvas& f : waving)
        wavingFrames.push_back(&f);
    pieces.push_back(cutPiece(pack, "hand2", wavingFrames, 1200));

    // At night the courtyard and the hotel share one opaque JPEG.
    Canvas night(kW, kH);
    paintCourtyard(night, nightPalette());
    paintHotel(night, nightPalette(), kW / 2.0, kHotelTop);
    writeJpeg(pack, kDir + "back_night.jpg", night, 90);
    pieces.push_back({"back_night", kDir + "back_night.jpg", 0, 0, 1, 1});

    const Canvas leftArm = heroineLayer(chars::Layer::ArmL, 0);
    pieces.push_back(cutPiece(pack, "hand1", {&leftArm}, 1));

    const Canvas bushL = bush(false), bushR = bush(true);
    // Each bush canvas is 280 × 180 and is anchored to a bottom corner: (0, 588) and (744, 588).
    pieces.push_back(cutPiece(pack, "back_mask_l", {&bushL}, 1, 0, kH - 180));
    pieces.push_back(cutPiece(pack, "back_mask_r", {&bushR}, 1, kW - 280, kH - 180));
    std::vector<Canvas> wings;
    for (int f = 0; f < 4; ++f)
        wings.push_back(birdFrame(f));
    pieces.push_back(
        cutPiece(pack, "bird", {&wings[0], &wings[1], &wings[2], &wings[3]}, 400, 640, 110));
    const Canvas big = cloud(280, 130), small = cloud(160, 80);
    pieces.push_back(cutPiece(pack, "clouds_big", {&big}, 1, 560, 30));
    pieces.push_back(cutPiece(pack, "clouds_small", {&small}, 1, 110, 160));

    // Sections are written in the order the pieces were pushed, after the logo.
    for (const Piece& p : pieces)
        describe(sprites, p);
    pack.writeText(kSprites, sprites.text());
}

// The buttons down the right side; they slide in from beyond the right edge.
void makeMainMenuLayout(Pack& pack) {
    struct Button {
        const char* section;
        const char* caption;
    };
    // The button sections appear in this order down the screen.
    constexpr Button kButtons[] = {
        {"start", "#MENU_MAIN_START"},   {"options", "#MENU_MAIN_OPTIONS"},
        {"scores", "#MENU_MAIN_SCORES"}, {"player", "#MENU_MAIN_PLAYER"},
        {"help", "#MENU_MAIN_HELP"},     {"exit", "#MENU_MAIN_EXIT"},
    };
    IniBuilder ini;
    // The page section is a sprite at (0, 0); each button section follows it.
    ini.section("mainmenu").key("type", "sprite").key("x", 0).key("y", 0);
    // With a 64 px step, the tops are at 262, 326, 390, 454, 518 and 582. The last 52 px button
    // ends at 634.
    int y = 262;
    for (const Button& b : kButtons) {
        ini.section(b.section)
            .key("type", "ieButton")
            .key("name", b.caption)
            .key("x", 716)
            .key("y", y)
            .key("xs", 292)
            .key("ys", 52)
            .key("sndNormalActive", "menu_over")
            .key("sndActivePress", "menu_click");
        y += 64;
    }
    pack.writeText("data/mainmenu.ini", ini.text());
}

} // namespace
} // namespace content::menus

// The scene's layers and animation frames are full-screen canvases (about 32 MB).
HOTEL_CONTENT_STEP_MEMORY("menus/main_scene", content::menus::makeMainScene, 4, 32);
HOTEL_CONTENT_STEP("menus/main_layout", content::menus::makeMainMenuLayout);
