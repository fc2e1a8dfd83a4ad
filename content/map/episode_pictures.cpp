// Each episode's picture in the map's inner frame (data/MAP/<e>/back.jpg), the shop and
// school pictures that stand on it as buttons, and each episode's data/MAP/<e>/menu.ini
// placing those buttons and the two text buttons under the picture.
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/core/core.h"
#include "content/map/map_art.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

constexpr double W = kPictureW, H = kPictureH;

// One row per episode in kScenes, read as episode - 1 both when painting and when writing
// menu.ini, so a button's shadow in the picture and its position in the ini come from the same
// numbers.
struct EpisodeScene {
    uint32_t skyTop, skyBottom, groundTop, groundBottom;
    double horizon;                     // y of the far ground line
    // Subtracting kPictureX and kPictureY turns these into picture coordinates.
    int shopX, shopY, schoolX, schoolY; // screen positions of the picture buttons
};

// For example, episode 2 has its horizon at y 330, its shop at (326, 450) and its school at (850,
// 448).
constexpr EpisodeScene kScenes[4] = {
    {0x7CC8F4, 0xD8F0FF, 0xF4E2AC, 0xE0C27E, 300, 330, 446, 846, 452},
    {0x5EA8E8, 0xE6F2FF, 0xE8F0F8, 0xA8C8A0, 330, 326, 450, 850, 448},
    {0xF2A868, 0xFFE2B8, 0xB8B4AC, 0x8A8680, 340, 336, 452, 842, 456},
    {0x4FB4EC, 0xCFEFFF, 0xF4DFA0, 0xE2C07A, 350, 330, 448, 848, 452},
};

// Paints the sky over the whole canvas, because later layers cover its lower part, then four
// clouds with y from 40 to horizon - 120, e.g. 40 to 180 for episode 1. These are the generator's
// first draws, so changing them shifts every later random placement in the scene.
void sky(cairo_t* cr, const EpisodeScene& s, Rng& rng) {
    setVerticalGradient(cr, 0, s.horizon, s.skyTop, s.skyBottom);
    cairo_paint(cr);
    for (int i = 0; i < 4; ++i)
        cloud(cr, rng.between(60, W - 60), rng.between(40, s.horizon - 120), rng.between(1.2, 2.0),
              0.85);
}

// Fills from a wavy horizon line to the bottom edge. The gradient starts at horizon - 30, the
// highest control point, and the curve cannot rise above its control points. Scenes call this
// after their backdrop so it hides the backdrop's foot.
void ground(cairo_t* cr, const EpisodeScene& s) {
    cairo_move_to(cr, 0, s.horizon);
    cairo_curve_to(cr, W * 0.3, s.horizon - 30, W * 0.6, s.horizon + 20, W, s.horizon - 10);
    cairo_line_to(cr, W, H);
    cairo_line_to(cr, 0, H);
    cairo_close_path(cr);
    setVerticalGradient(cr, s.horizon - 30, H, s.groundTop, s.groundBottom);
    cairo_fill(cr);
}

// A path across the ground from the hotel's door to the front edge.
void path(cairo_t* cr, double x, double y, uint32_t rgb) {
    // The band is 40 px wide at (x, y) and widens to 160 px at the bottom edge, from x - 150 to x
    // + 10, so it bends left as it comes forward.
    cairo_move_to(cr, x - 20, y);
    cairo_curve_to(cr, x - 40, y + 80, x - 120, y + 140, x - 150, H);
    cairo_line_to(cr, x + 10, H);
    cairo_curve_to(cr, x + 10, y + 140, x + 30, y + 80, x + 20, y);
    cairo_close_path(cr);
    setColor(cr, rgb);
    cairo_fill(cr);
}

void lagoonBeach(cairo_t* cr, const EpisodeScene& s, Rng& rng) {
    // The sea behind a beach of sand, palms, and the bungalow on its stilts.
    cairo_rectangle(cr, 0, s.horizon - 50, W, 80);
    setVerticalGradient(cr, s.horizon - 50, s.horizon + 30, 0x3FA8DE, 0x7FD4EE);
    cairo_fill(cr);
    ground(cr, s);
    // The path starts at the point where the bungalow is drawn last, so the building covers the
    // path's top end.
    path(cr, W / 2, s.horizon + 100, 0xFFF2CC);
    for (double x : {50.0, 150.0, 560.0, 660.0})
        palmTree(cr, x, s.horizon + rng.between(30, 80), 3.0);
    beachBungalow(cr, W / 2, s.horizon + 100, 3.6);
}

void mountains(cairo_t* cr, const EpisodeScene& s, Rng& rng) {
    mountain(cr, 140, s.horizon + 20, 360, 260, true);
    mountain(cr, 420, s.horizon + 20, 420, 300, true);
    mountain(cr, 640, s.horizon + 20, 320, 220, true);
    ground(cr, s);
    path(cr, W / 2, s.horizon + 110, 0xD0C4B0);
    for (int i = 0; i < 12; ++i)
        pineTree(cr, rng.between(10, W - 10), s.horizon + rng.between(0, 60),
                 rng.between(2.2, 3.2));
    hillCastle(cr, W / 2, s.horizon + 110, 3.6);
}

void city(cairo_t* cr, const EpisodeScene& s, Rng& rng) {
    // A skyline behind.
    for (double x = -10; x < W; x += rng.between(50, 80)) {
        const double h = rng.between(90, 220), w = rng.between(44, 70);
        cairo_rectangle(cr, x, s.horizon - h, w, h + 20);
        setColor(cr, 0x8A7A9A, 0.75);
        cairo_fill(cr);
        // Rows step 18 px while above horizon - 10, and columns step 14 px while 10 px short of
        // the right wall. With h = 90 and w = 44 that gives rows at horizon - 80, -62, -44 and -26
        // and two columns: eight windows.
        for (double wy = s.horizon - h + 10; wy < s.horizon - 10; wy += 18)
            for (double wx = x + 8; wx < x + w - 10; wx += 14) {
                cairo_rectangle(cr, wx, wy, 6, 9);
                setColor(cr, 0xFFE7A0, 0.8);
                cairo_fill(cr);
            }
    }
    ground(cr, s);
    // Street and pavement.
    cairo_rectangle(cr, 0, s.horizon + 140, W, 60);
    setColor(cr, 0x5A5A62);
    cairo_fill(cr);
    for (double x = 20; x < W; x += 80) {
        cairo_rectangle(cr, x, s.horizon + 168, 40, 5);
        setColor(cr, 0xF4F4E8);
        cairo_fill(cr);
    }
    for (double x : {60.0, 200.0, 500.0, 650.0})
        roundTree(cr, x, s.horizon + 126, 2.0, 0x4E9E3A);
    cityHotel(cr, W / 2, s.horizon + 120, 3.2);
}

void seaside(cairo_t* cr, const EpisodeScene& s, Rng& rng) {
    cairo_rectangle(cr, 0, s.horizon - 60, W, 80);
    setVerticalGradient(cr, s.horizon - 60, s.horizon + 20, 0x2F8FCE, 0x5FC2E8);
    cairo_fill(cr);
    // These are set once, because cairo keeps the colour and the width across all 30 wave strokes.
    setColor(cr, 0xFFFFFF, 0.6);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 30; ++i) {
        const double x = rng.between(0, W), y = rng.between(s.horizon - 55, s.horizon + 10);
        cairo_move_to(cr, x, y);
        cairo_rel_curve_to(cr, 6, -4, 12, -4, 18, 0);
        cairo_stroke(cr);
    }
    ground(cr, s);
    path(cr, W / 2, s.horizon + 100, 0xFFF0C8);
    for (double x : {40.0, 120.0, 600.0, 680.0})
        palmTree(cr, x, s.horizon + rng.between(40, 90), 3.0);
    seasidePalace(cr, W / 2, s.horizon + 100, 3.4);
}

// episode must be 1 to 4, the rows of kScenes. After the scene, each button gets a shadow 60% of
// its width, centred at its screen x minus the picture origin plus half its width, and 6 px above
// its lower edge.
void makeEpisodePicture(Pack& pack, int episode) {
    const EpisodeScene& s = kScenes[episode - 1];
    Canvas c(kPictureW, kPictureH);
    cairo_t* cr = c.cr();
    // sky and the scene painter draw from this one generator, in call order.
    Rng rng("map/episode" + std::to_string(episode));
    sky(cr, s, rng);
    // Any value other than 1 to 3 gets the seaside.
    switch (episode) {
    case 1:
        lagoonBeach(cr, s, rng);
        break;
    case 2:
        mountains(cr, s, rng);
        break;
    case 3:
        city(cr, s, rng);
        break;
    default:
        seaside(cr, s, rng);
        break;
    }
    // Soft ground under the two picture buttons, so they stand on the scene.
    for (const auto& [bx, by, bw, bh] :
         {std::array<int, 4>{s.shopX, s.shopY, kShopW, kShopH},
          std::array<int, 4>{s.schoolX, s.schoolY, kSchoolW, kSchoolH}})
        groundShadow(cr, bx - kPictureX + bw / 2.0, by - kPictureY + bh - 6, bw * 0.6, 12);
    writeJpeg(pack, "data/MAP/" + std::to_string(episode) + "/back.jpg", c, 90);
}

// The shop: a little store with a striped awning and a shopping bag on its sign.
Canvas shopPicture(int look) {
    // look 0 is plain, 1 adds a yellow glow, and 2 is pressed: drawn 2 px lower with a darker
    // wall.
    Canvas c(kShopW, kShopH);
    cairo_t* cr = c.cr();
    if (look == 1) {
        // The glow is blurred on its own canvas and pasted first, so the shop is painted over it
        // and the blur does not smear the shop.
        Canvas halo(kShopW, kShopH);
        roundedRect(halo.cr(), 10, 10, kShopW - 20, kShopH - 16, 20);
        setColor(halo.cr(), 0xFFF2A0, 0.95);
        cairo_fill(halo.cr());
        blur(halo, 12);
        c.paste(halo, 0, 0);
    }
    const double d = look == 2 ? 2 : 0;
    cairo_translate(cr, 0, d);
    // The insets and the base 10 px above the bottom leave room for the 2 px pressed shift.
    const double x0 = 22, x1 = kShopW - 22, base = kShopH - 10;
    cairo_rectangle(cr, x0, 50, x1 - x0, base - 50);
    fillInk(cr, look == 2 ? 0xE8D4B0 : 0xFFF0D0, 2);
    // Awning.
    const int stripes = 7;
    // Seven stripes span the wall plus 8 px on each side. Each stripe ends in an arc from 0 to pi,
    // which is the lower half in cairo's downward y, giving a scalloped edge. Even i is red, so
    // both end stripes are red.
    const double sw = (x1 - x0 + 16) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double sx = x0 - 8 + i * sw;
        cairo_move_to(cr, sx, 42);
        cairo_line_to(cr, sx + sw, 42);
        cairo_line_to(cr, sx + sw, 64);
        cairo_arc(cr, sx + sw / 2, 64, sw / 2, 0, kPi);
        cairo_close_path(cr);
        fillInk(cr, i % 2 ? 0xFFFFFF : 0xD8402E, 1.5);
    }
    // Sign with a bag.
    roundedRect(cr, kShopW / 2.0 - 34, 6, 68, 34, 8);
    fillInk(cr, 0x3E6AC8, 2);
    roundedRect(cr, kShopW / 2.0 - 11, 16, 22, 18, 3);
    fillInk(cr, 0xFFD24A, 1.5);
    // An arc from pi to 2 pi is the upper half, so this draws the bag's handle.
    cairo_arc(cr, kShopW / 2.0, 17, 6, kPi, 2 * kPi);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Window with goods and a door.
    cairo_rectangle(cr, x0 + 10, 76, 64, 36);
    fillInk(cr, 0xBFE6FA, 1.5);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x0 + 22 + i * 20, 104, 7, kPi, 2 * kPi);
        fillInk(cr, i == 1 ? 0xE89A24 : 0x8C6BE0, 1);
    }
    cairo_rectangle(cr, x1 - 44, 76, 30, base - 76);
    fillInk(cr, 0x8A5226, 1.5);
    cairo_arc(cr, x1 - 20, base - 22, 2.5, 0, 2 * kPi);
    setColor(cr, 0xFFD24A);
    cairo_fill(cr);
    return c;
}

// The school: a schoolhouse with a bell tower and a graduation cap over the door.
Canvas schoolPicture(int look) {
    Canvas c(kSchoolW, kSchoolH);
    cairo_t* cr = c.cr();
    if (look == 1) {
        Canvas halo(kSchoolW, kSchoolH);
        roundedRect(halo.cr(), 8, 8, kSchoolW - 16, kSchoolH - 12, 18);
        setColor(halo.cr(), 0xFFF2A0, 0.95);
        cairo_fill(halo.cr());
        blur(halo, 10);
        c.paste(halo, 0, 0);
    }
    cairo_translate(cr, 0, look == 2 ? 2 : 0);
    const double x0 = 14, x1 = kSchoolW - 14, base = kSchoolH - 10;
    cairo_rectangle(cr, x0, 58, x1 - x0, base - 58);
    fillInk(cr, look == 2 ? 0xD8A890 : 0xF2B89A, 2);
    // The roof reaches 6 px past each wall at y 60, just over the wall top at 58, and rises to the
    // tower's foot at y 30.
    cairo_move_to(cr, x0 - 6, 60);
    cairo_line_to(cr, kSchoolW / 2.0, 30);
    cairo_line_to(cr, x1 + 6, 60);
    cairo_close_path(cr);
    fillInk(cr, 0x3E6AC8, 2);
    cairo_rectangle(cr, kSchoolW / 2.0 - 9, 8, 18, 22);
    fillInk(cr, 0xFFF0D0, 1.6);
    cairo_arc(cr, kSchoolW / 2.0, 22, 5, kPi, 2 * kPi);
    cairo_line_to(cr, kSchoolW / 2.0 + 5, 24);
    cairo_line_to(cr, kSchoolW / 2.0 - 5, 24);
    cairo_close_path(cr);
    fillInk(cr, 0xF2C442, 1.2);
    cairo_move_to(cr, kSchoolW / 2.0 - 13, 8);
    cairo_line_to(cr, kSchoolW / 2.0, 0.5);
    cairo_line_to(cr, kSchoolW / 2.0 + 13, 8);
    cairo_close_path(cr);
    fillInk(cr, 0x3E6AC8, 1.4);
    // Cap over the door.
    cairo_move_to(cr, kSchoolW / 2.0 - 16, 70);
    cairo_line_to(cr, kSchoolW / 2.0, 63);
    cairo_line_to(cr, kSchoolW / 2.0 + 16, 70);
    cairo_line_to(cr, kSchoolW / 2.0, 77);
    cairo_close_path(cr);
    fillInk(cr, 0x2A2A3A, 1.2);
    cairo_rectangle(cr, kSchoolW / 2.0 - 12, 82, 24, base - 82);
    fillInk(cr, 0x8A5226, 1.5);
    // The window at x1 - 22 is 16 px wide, so it ends 6 px from the wall, matching the left
    // window's inset.
    for (double wx : {x0 + 6, x1 - 22}) {
        cairo_rectangle(cr, wx, 84, 16, 16);
        fillInk(cr, 0xBFE6FA, 1.3);
    }
    return c;
}

// k is both the look and the file suffix (n, a, p). The files are shared by all episodes and named
// the way pictureButton writes them into menu.ini.
void pictureButtons(Pack& pack) {
    const char* looks[] = {"n", "a", "p"};
    for (int k = 0; k < 3; ++k) {
        writeTgaWithMask(pack, std::string("data/MAP/shop_") + looks[k] + ".tga", shopPicture(k));
        writeTgaWithMask(pack, std::string("data/MAP/school_") + looks[k] + ".tga",
                         schoolPicture(k));
    }
}

void pictureButton(IniBuilder& ini, const char* section, const char* image, int x, int y) {
    ini.section(section).key("type", "sprite").key("x", x).key("y", y);
    ini.key("normal", std::string("data/MAP/") + image + "_n.tga");
    ini.key("active", std::string("data/MAP/") + image + "_a.tga");
    ini.key("press", std::string("data/MAP/") + image + "_p.tga");
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void textButton(IniBuilder& ini, const char* section, const char* caption, int x) {
    ini.section(section).key("type", "sprite").key("name", caption);
    ini.key("x", x).key("y", 690).key("xs", 200).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

// A fresh IniBuilder for each episode keeps earlier sections out of later files; only the picture
// buttons' positions differ between episodes.
void makeEpisodes(Pack& pack) {
    pictureButtons(pack);
    for (int e = 1; e <= 4; ++e) {
        makeEpisodePicture(pack, e);
        const EpisodeScene& s = kScenes[e - 1];
        IniBuilder ini;
        pictureButton(ini, "button_shop", "shop", s.shopX, s.shopY);
        pictureButton(ini, "button_school", "school", s.schoolX, s.schoolY);
        textButton(ini, "shop_but", "#MAP_SHOP", 300);
        textButton(ini, "school_but", "#MAP_SCHOOL", 524);
        pack.writeText("data/MAP/" + std::to_string(e) + "/menu.ini", ini.text());
    }
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/episodes", content::map::makeEpisodes);
