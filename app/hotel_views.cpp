/*
 * Renders each episode's hotel into off-screen sprites and writes one PNG per episode: the layout
 * of the objects owned at the start on top, the fully upgraded and lively layout below. drawHotel
 * draws in a fixed order: the background, then floors and walls at once, the first episode's sky,
 * then every other object and person as an Item sorted by depth, and last the first episode's
 * dusk. Depths come from each object's ini entries, then applyDepthRules overrides a few, and
 * addPeople adds staff and guests with their foot line as depth. writeHotelViews moves the working
 * directory to the data directory so the relative data paths resolve, and moves it back at the
 * end.
 */
#include "app/hotel_views.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/check_data/hotel_layout.h"
#include "app/screenshot.h"
#include "base/key_codes.h"
#include "files/ini.h"
#include "game/actors/walk_grid.h"
#include "game/level/level.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

namespace {

// Relative path, so it resolves against the data directory that writeHotelViews makes current.
constexpr const char* kSprites = "data/sprites.ini";

// One thing to draw at a depth: an object's pictures or a standing character.
struct Item {
    // Sort key; lower depths are drawn first. Objects use yPriority plus the sprite's y plus its
    // frame height, and people use their standing y.
    int depth = 0;
    std::vector<cIniSprite> sprites; // drawn in order with DrawIniSprite
    // When set, body, x, y and the foot offsets are drawn instead of sprites.
    bool person = false;
    cIniSprite body;
    int x = 0, y = 0, footX = 0, footY = 0;
};

// An empty section name leaves the sprite default-constructed, with nothing loaded.
cIniSprite load(const std::string& section, const std::string& file = kSprites) {
    cIniSprite s;
    if (!section.empty()) LoadIniSprite(s, section.c_str(), file.c_str());
    return s;
}

// Zero when nothing loaded, so an unloaded object's depth is just yPriority plus y.
int frameH(const cIniSprite& s) {
    return s.sprite ? s.sprite->height : 0;
}

// Works on a copy; the sum is narrowed to int16_t like the sprite's own fields.
cIniSprite moved(cIniSprite s, int dx, int dy) {
    s.x = static_cast<int16_t>(s.x + dx);
    s.y = static_cast<int16_t>(s.y + dy);
    return s;
}

// Depth equals y, so a character sorts against objects by where it stands; the foot offsets come
// from the character's own ini "offsets" section.
Item person(const char* who, int x, int y, const char* anim = "stay") {
    Item it;
    it.person = true;
    const std::string ini = std::string("data/CHARACTERS/") + who + "/sprites.ini";
    it.body = load(anim, ini);
    it.x = x, it.y = y, it.depth = y;
    it.footX = iniGetInt(ini.c_str(), "offsets", "foots_offset_x");
    it.footY = iniGetInt(ini.c_str(), "offsets", "foots_offset_y");
    return it;
}

// True only for a listed base name whose "_u" section exists, e.g. "coffee" with "coffee_u"
// present; both drawing loops then skip the base, and "coffee_u" itself is never in the list.
bool isUpgradedOf(const HotelLayout& l, const std::string& name) {
    // A base section overwritten by its owned "_u" section (the level keeps the last).
    static const char* const kPairs[] = {
        "reception",      "coffee",        "news",    "phone",    "armchair_left",
        "armchair_right", "table_for_eat", "kitchen", "fountain", "vacuum_cleaner",
        "dry_clean",      "pillow",        "knight",  "floor"};
    for (const char* p : kPairs)
        if (name == p && l.find(std::string(p) + "_u")) return true;
    return false;
}

// The pictures of one object, as its kind draws them. `lively`: lamps lit, parasols
// open, doors of the first room open (to show the upgraded look in use).
Item objectItem(const HotelLayout& l, const HotelObject& o, bool lively) {
    const char* f = l.objectFile.c_str();
    const char* n = o.name.c_str();
    Item it;
    cIniSprite s = load(iniGetString(f, n, "sprite"));
    // The main sprite's place before any change; the extra pictures of chairs, lamps and fountains
    // are shifted by it.
    const int ox = s.x, oy = s.y;
    // Example: yPriority 10, sprite y 200 and frame height 50 give depth 260.
    it.depth = iniGetInt(f, n, "yPriority") + s.y + frameH(s);
    const std::string name = o.name;
    // rfind(prefix, 0) == 0 tests for a prefix. The sprite2 picture goes behind the machine, then
    // two cups at offsets that differ for the first episode.
    if (name.rfind("coffee", 0) == 0) {
        it.sprites.push_back(load(iniGetString(f, n, "sprite2")));
        it.sprites.push_back(s);
        const cIniSprite cup = load(iniGetString(f, n, "sprite3"));
        const bool ep1 = l.episode == 1;
        it.sprites.push_back(moved(cup, ep1 ? 8 : 16, 0));
        it.sprites.push_back(moved(cup, ep1 ? -7 : -4, 3));
    } else if (name.rfind("room_", 0) == 0) {
        // Rooms are shown at clock time - 1; only the lively first room is reset to 0, with its
        // light pushed before it so it is drawn underneath.
        s.clock = s.time - 1;
        if (lively && (name == "room_1" || name == "room_u_1")) {
            s.clock = 0;
            it.sprites.push_back(load(iniGetString(f, n, "light")));
        }
        it.sprites.push_back(s);
    } else if (name.rfind("lamp_", 0) == 0 && lively && l.episode == 1) {
        it.sprites.push_back(moved(load(iniGetString(f, n, "active")), ox, oy));
    } else if (name.rfind("umbrella_", 0) == 0) {
        const cIniSprite open = load(iniGetString(f, n, "open"));
        // Closed parasols are shifted by the open picture's offsets so both stand at the same
        // place.
        it.sprites.push_back(lively ? open : moved(s, open.x, open.y));
    } else if (name.rfind("table_for_eat", 0) == 0) {
        it.sprites.push_back(moved(load(iniGetString(f, n, "chair")), ox, oy));
        it.sprites.push_back(s);
    } else if (name.rfind("fountain", 0) == 0) {
        it.sprites.push_back(s);
        for (const char* k : {"basis_up", "wave", "part_up", "anim"})
            it.sprites.push_back(moved(load(iniGetString(f, n, k)), ox, oy));
    } else if (name == "suitcase") {
        // Three copies 8 pixels apart: y offsets -16, -8, then 0, so the lowest one is drawn last
        // and on top.
        for (int i = 2; i >= 0; --i)
            it.sprites.push_back(moved(s, 0, -8 * i));
    } else {
        it.sprites.push_back(s);
    }
    return it;
}

// First match wins; a name that is absent gives 0.
int depthOf(const std::vector<std::pair<std::string, int>>& d, const std::string& name) {
    for (const auto& [n, v] : d)
        if (n == name) return v;
    return 0;
}

// The first hotel's evening sky behind everything: the sky strip and two rows of clouds.
void drawSky(bool lively) {
    cIniSprite sky = load("ep1_sky"), c1 = load("ep1_clouds_1"), c2 = load("ep1_clouds_2");
    // Clock 3 when lively, 1 otherwise; the same choice is used for the dusk.
    sky.clock = lively ? 3 : 1;
    // Eleven tiles side by side, each one the strip's width further right.
    for (int i = 0; i <= 10; ++i)
        DrawIniSprite(moved(sky, i * (sky.sprite ? sky.sprite->width : 0), 0));
    for (int k = 0; k < 5; ++k) {
        // 250 * k never reaches 1500 for k below 5, so the modulo leaves it unchanged: the far
        // clouds start at x -210 and the near ones at -460, both stepping 250.
        DrawIniSprite(moved(c2, (250 * k) % 1500 - 300 + 90, 0));
        DrawIniSprite(moved(c1, (250 * k) % 1500 - 500 + 40, 50));
    }
}

// The first hotel's dusk laid over the finished picture.
void drawDusk(bool lively) {
    cIniSprite dark = load("ep1_dark");
    dark.clock = lively ? 3 : 1;
    for (int k = 0; k <= 10; ++k)
        DrawIniSprite(moved(dark, k * (dark.sprite ? dark.sprite->width : 0), 0));
}

bool isFloorOrWalls(const std::string& name) {
    // Prefix test, so "floor_u" and similar sections count too.
    return name.rfind("floor", 0) == 0 || name.rfind("walls", 0) == 0;
}

// The level's own depth rules for the desk's neighbours, the parasols and the arches;
// items are in the order of the drawn objects.
void applyDepthRules(const HotelLayout& l, std::vector<Item>& items,
                     const std::vector<std::pair<std::string, int>>& depths) {
    const std::string desk = l.find("reception_u") ? "reception_u" : "reception";
    // i walks items in step with the objects, so the skip test below must match the one drawHotel
    // used when it filled items, or the depths land on the wrong items.
    std::size_t i = 0;
    for (const HotelObject& o : l.objects) {
        if (isUpgradedOf(l, o.name) || !o.hasSprite || isFloorOrWalls(o.name)) continue;
        const std::string& n = o.name;
        const bool deskSide =
            n.rfind("reception", 0) == 0 &&
            (n.find("_left") != std::string::npos || n.find("_right") != std::string::npos);
        // The desk's neighbours end up ordered desk, then its sides at desk + 1, then news and
        // phone at desk + 2.
        if (n.rfind("news", 0) == 0 || n.rfind("phone", 0) == 0)
            items[i].depth = depthOf(depths, desk) + 2;
        if (deskSide) items[i].depth = depthOf(depths, desk) + 1;
        // A missing armchair gives depth 0, so the parasol gets -1.
        if (n == "umbrella_1") items[i].depth = depthOf(depths, "armchair_left") - 1;
        if (n == "umbrella_2") items[i].depth = depthOf(depths, "armchair_right") - 1;
        // Only "arch_" followed by a digit, e.g. "arch_2"; depth 1 draws it behind nearly
        // everything, except in the fourth episode.
        if (n.rfind("arch_", 0) == 0 && n.size() > 5 &&
            std::isdigit(static_cast<unsigned char>(n[5])) && l.episode != 4)
            items[i].depth = 1;
        ++i;
    }
}

// The staff at their places and guests where they wait and are served.
void addPeople(const HotelLayout& l, std::vector<Item>& items) {
    for (const HotelPoint& p : l.fixedPoints) {
        if (p.what.rfind("heroine", 0) == 0) items.push_back(person("mirra1", p.x, p.y));
        if (p.what.rfind("maid called", 0) == 0) items.push_back(person("Maid", p.x, p.y));
        if (p.what.rfind("doorman called", 0) == 0) items.push_back(person("doorman", p.x, p.y));
        if (p.what.rfind("waiting", 0) == 0) items.push_back(person("Katrine", p.x, p.y));
    }
    // Guests are taken in turn by g % 5, so the sixth guest repeats the first.
    const char* guests[] = {"LoverBoy", "Elegant", "English_Man", "MissThick", "Housewife"};
    int g = 0;
    for (const HotelObject& o : l.objects) {
        if (isUpgradedOf(l, o.name)) continue;
        // The prefix also catches the reception's sides and upgraded desk when they have an extra
        // point.
        if (o.name.rfind("reception", 0) == 0 && o.hasAdditional)
            items.push_back(person(guests[g++ % 5], o.addX, o.addY));
        // Rooms whose names end in '2', knights and the shop window get a guest at the extra point
        // when there is one, else at the access point.
        if ((o.name.rfind("room_", 0) == 0 && (o.name.back() == '2')) ||
            o.name.rfind("knight", 0) == 0 || o.name == "shopwindow")
            items.push_back(person(guests[g++ % 5], o.hasAdditional ? o.addX : o.accessX,
                                   o.hasAdditional ? o.addY : o.accessY));
    }
}

void drawHotel(const HotelLayout& l, bool lively) {
    const std::string e = std::to_string(l.episode);
    DrawIniSprite(load("ep" + e + "_background"));
    std::vector<Item> items;
    std::vector<std::pair<std::string, int>> depths;
    for (const HotelObject& o : l.objects) {
        if (isUpgradedOf(l, o.name) || !o.hasSprite) continue;
        Item it = objectItem(l, o, lively);
        // Floors and walls are drawn straight away, under everything sorted later, and no depth is
        // recorded for them.
        if (isFloorOrWalls(o.name)) {
            for (const cIniSprite& s : it.sprites)
                DrawIniSprite(s);
            continue;
        }
        // These are the depths before the rules, and applyDepthRules looks them up from here.
        depths.emplace_back(o.name, it.depth);
        items.push_back(std::move(it));
    }
    if (l.episode == 1) drawSky(lively);
    applyDepthRules(l, items, depths);
    addPeople(l, items);
    // Stable, so equal depths keep the object order, and people, who were appended last, are drawn
    // after objects of the same depth.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
    for (const Item& it : items) {
        if (it.person) {
            DrawIniSpriteShaded(it.body, 0, 255, packPoint(it.x, it.y), it.footX, it.footY, 0);
            continue;
        }
        for (const cIniSprite& s : it.sprites)
            DrawIniSprite(s);
    }
    // Laid over the people too.
    if (l.episode == 1) drawDusk(lively);
}

} // namespace

int writeHotelViews(const char* dataDir, const char* outDir) {
    std::error_code ec;
    // Made absolute before the working directory changes, so a relative outDir stays relative to
    // the starting directory.
    const std::filesystem::path out = std::filesystem::absolute(outDir, ec);
    std::filesystem::create_directories(out, ec);
    const std::filesystem::path previous = std::filesystem::current_path(ec);
    // With no dataDir the current directory is used.
    std::filesystem::current_path(dataDir ? dataDir : ".", ec);
    int failures = 0;
    for (int e = 1; e <= 4; ++e) {
        const std::string file = "data/objects/epizode" + std::to_string(e) + ".ini";
        // Episodes with no sections in their objects file are skipped.
        if (iniSectionList(file.c_str()).empty()) continue;
        const std::string owned = NewEpisodeObjects(e);
        const HotelLayout base = buildHotelLayout(e, owned);
        // At least kLevelViewWidth wide, wider when the background is.
        const int w = std::max(kLevelViewWidth, base.backgroundWidth);
        // Twice the world's height: the starting layout goes in the top half and the upgraded one
        // in the bottom half.
        sSprite* view = grCreateSprite(w, kWorldHeight * 2, "hotel view");
        if (!view) return 1;
        sSprite* top = grCreateSprite(kWorldWidth, kWorldHeight, "hotel world");
        for (int half = 0; half < 2; ++half) {
            const HotelLayout l =
                half == 0 ? base
                          : buildHotelLayout(e, fullyUpgraded(e, owned, NewEpisodeUpgrades(e)));
            grSetTarget(top);
            drawHotel(l, half == 1);
            // w * 2 bytes per row, two bytes a pixel as the 565 PNG writer expects; half 1 lands
            // kWorldHeight rows lower.
            for (int y = 0; y < kWorldHeight; ++y)
                std::copy_n(reinterpret_cast<uint8_t*>(top->pixels) + y * top->pitch, w * 2,
                            reinterpret_cast<uint8_t*>(view->pixels) +
                                (y + half * kWorldHeight) * view->pitch);
        }
        const std::string png = (out / ("hotel_ep" + std::to_string(e) + ".png")).string();
        // A failed write is counted and the run goes on; a written path is printed on stdout.
        if (!appWritePng565(png.c_str(), view->pixels, w, kWorldHeight * 2, view->pitch))
            ++failures;
        else
            std::printf("%s\n", png.c_str());
        // The target is reset before the sprites it may point at are released.
        grSetTarget(nullptr);
        grRelease(top);
        grRelease(view);
    }
    // Resets the walk grid and releases ini state once all episodes are done, then returns to the
    // starting directory.
    ResetWalkGrid();
    iniRelease();
    std::filesystem::current_path(previous, ec);
    return failures ? 1 : 0;
}
