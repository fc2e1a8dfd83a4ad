// The hotels: every episode's object file, built as a level builds it from the lists a
// new episode starts with and again with every upgrade bought. Each access, additional
// access and repair point and each fixed point the characters use must lie on a free
// cell inside the grid and be reachable from the entrance (in episode 2 the annexes
// from their passages) with the engine's own path search; pictures and click boxes lie
// inside the world; the level's lists stay inside their capacities; every sprite section
// an object names exists.
#include <algorithm>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/hotel_checks.h"
#include "app/check_data/hotel_layout.h"
#include "app/check_data/image_checks.h"
#include "base/text.h"
#include "files/ini.h"
#include "game/actors/walk_grid.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/progress/progress.h"
#include "gfx/sprite.h"

namespace {

constexpr const char* kSprites = "data/sprites.ini";

// The object whose area covers the point, for a clearer message.
std::string blockerOf(const HotelLayout& l, int x, int y) {
    for (const HotelObject& o : l.objects)
        if (o.blocks) {
            const int cx = x / kWalkCellPixels, cy = y / kWalkCellPixels;
            const int x1 = std::min(o.area.x1, o.area.x2) / kWalkCellPixels,
                      x2 = std::max(o.area.x1, o.area.x2) / kWalkCellPixels;
            const int y1 = std::min(o.area.y1, o.area.y2) / kWalkCellPixels,
                      y2 = std::max(o.area.y1, o.area.y2) / kWalkCellPixels;
            if (cx >= x1 && cx <= x2 && cy >= y1 && cy <= y2) return o.name;
        }
    return {};
}

bool reachable(const HotelLayout& l, int x, int y) {
    std::vector<HotelPoint> starts{l.start};
    starts.insert(starts.end(), l.otherStarts.begin(), l.otherStarts.end());
    for (const HotelPoint& s : starts)
        if (FindPath(s.x / kWalkCellPixels, s.y / kWalkCellPixels, x / kWalkCellPixels,
                     y / kWalkCellPixels))
            return true;
    return false;
}

void checkPoint(CheckReport& report, const HotelLayout& l, const std::string& where,
                const std::string& what, int x, int y) {
    const std::string at = what + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (x < 0 || y < 0 || x / kWalkCellPixels > l.maxGridX || y / kWalkCellPixels > l.maxGridY) {
        report.error(where, at + " lies outside the walk grid");
        return;
    }
    if (IsCellBlocked(x / kWalkCellPixels, y / kWalkCellPixels)) {
        const std::string by = blockerOf(l, x, y);
        report.error(where, at + " lies on a blocked cell" +
                                (by.empty() ? std::string() : " (the area of " + by + ")"));
        return;
    }
    if (!reachable(l, x, y)) report.error(where, at + " cannot be reached from the entrance");
}

void checkInsideWorld(CheckReport& report, const std::string& where, const std::string& what,
                      const HotelRect& r) {
    if (r.empty()) return;
    if (r.x1 < 0 || r.y1 < 0 || r.x2 > kWorldWidth || r.y2 > kWorldHeight)
        report.error(where, what + " (" + std::to_string(r.x1) + ", " + std::to_string(r.y1) +
                                ")-(" + std::to_string(r.x2) + ", " + std::to_string(r.y2) +
                                ") leaves the " + std::to_string(kWorldWidth) + " x " +
                                std::to_string(kWorldHeight) + " world");
}

// The picture's opaque points, every other pixel of its first frame (the whole
// rectangle's corners when it has no alpha plane).
std::vector<std::pair<int, int>> opaquePoints(const HotelObject& o) {
    std::vector<std::pair<int, int>> points;
    const int w = o.sprite.x2 - o.sprite.x1, h = o.sprite.y2 - o.sprite.y1;
    sSprite* s = grLoadSprite(o.image.c_str());
    if (s && s->alpha && s->width == w && s->height >= h) {
        for (int y = 0; y < h; y += 2)
            for (int x = 0; x < w; x += 2)
                if (s->alpha[y * w + x] > 64) points.emplace_back(o.sprite.x1 + x, o.sprite.y1 + y);
    } else {
        for (int y = o.sprite.y1; y < o.sprite.y2; y += 2)
            for (int x = o.sprite.x1; x < o.sprite.x2; x += 2)
                points.emplace_back(x, y);
    }
    grRelease(s);
    return points;
}

// Whether some view of the hotel shows the picture whole on the screen and clear of the
// panel's staff corners (the wide hotel may be scrolled to show it; a view that has
// scrolled the picture off the screen shows nothing).
bool seenClearOfCorners(const HotelLayout& l, const HotelObject& o) {
    const int lastScroll = std::max(0, l.backgroundWidth - kLevelViewWidth);
    const HotelRect& r = o.sprite;
    std::vector<std::pair<int, int>> points;
    // The part of the picture inside the hotel (a palm may lean out of it) must be seen.
    const int seenX1 = std::max(r.x1, 0), seenX2 = std::min(r.x2, lastScroll + kLevelViewWidth);
    for (int s = 0;; s = std::min(lastScroll, s + 4)) {
        const bool onScreen =
            (seenX1 - s >= 0 && seenX2 - s <= kLevelViewWidth) || seenX2 - seenX1 > kLevelViewWidth;
        if (!onScreen) {
            if (s == lastScroll) return false;
            continue;
        }
        if (!RectOnCornerPanel(r.x1 - s, r.y1, r.x2 - s, r.y2)) return true;
        if (points.empty()) points = opaquePoints(o);
        const bool covered = std::any_of(points.begin(), points.end(), [&](const auto& p) {
            return RectOnCornerPanel(p.first - s, p.second, p.first - s + 1, p.second + 1);
        });
        if (!covered) return true;
        if (s == lastScroll) return false;
    }
}

// The floor and the walls lie under everything; every other picture must be seen whole:
// a seat or a parasol under a corner hides the guests who use it, and nothing a player
// buys may vanish under the interface.
void checkClearOfPanel(CheckReport& report, const HotelLayout& l, const std::string& where,
                       const std::string& who, const HotelObject& o) {
    if (o.name.rfind("floor", 0) == 0 || o.name.rfind("walls", 0) == 0) return;
    if (seenClearOfCorners(l, o)) return;
    report.error(where, who + " picture (" + std::to_string(o.sprite.x1) + ", " +
                            std::to_string(o.sprite.y1) + ")-(" + std::to_string(o.sprite.x2) +
                            ", " + std::to_string(o.sprite.y2) +
                            ") lies under a staff corner of the panel");
}

// Keys whose values name sprite sections, and where those sections live.
struct SpriteKey {
    const char* key;
    bool ownFile; // in the object's sprite file (else always data/sprites.ini)
};
constexpr SpriteKey kSpriteKeys[] = {
    {"sprite", true},         {"stroke", true},
    {"TaskSprite", false},    {"smoke", true},
    {"ReturningObj", false},  {"light", false},
    {"dnd", false},           {"sqr", false},
    {"chair", false},         {"sprite2", false},
    {"sprite3", false},       {"part_up", false},
    {"basis_up", false},      {"anim", false},
    {"wave", false},          {"wither", true},
    {"leaves_green", true},   {"leaves_orange", true},
    {"leaves_green_2", true}, {"leaves_orange_2", true},
    {"shadow", true},         {"active", true},
    {"open", true},           {"open_a", true},
};

void checkSections(CheckReport& report, const std::string& file) {
    for (const std::string& s : iniSectionList(file.c_str())) {
        std::string spriteFile = iniGetString(file.c_str(), s.c_str(), "path");
        if (spriteFile.empty()) spriteFile = kSprites;
        const std::string where = file + " [" + s + "]";
        for (const SpriteKey& k : kSpriteKeys) {
            const std::string v = iniGetString(file.c_str(), s.c_str(), k.key);
            if (v.empty()) continue;
            const std::string in = k.ownFile ? spriteFile : kSprites;
            if (std::string(iniGetString(in.c_str(), v.c_str(), "name")).empty())
                report.error(where, std::string(k.key) + " names [" + v + "], which " + in +
                                        " does not hold");
        }
        for (int i = 1;; ++i) {
            const std::string key = "shop_spr_" + std::to_string(i);
            const std::string v = iniGetString(file.c_str(), s.c_str(), key.c_str());
            if (v.empty()) break;
            if (std::string(iniGetString(spriteFile.c_str(), v.c_str(), "name")).empty())
                report.error(where,
                             key + " names [" + v + "], which " + spriteFile + " does not hold");
        }
        const std::string type = iniGetString(file.c_str(), s.c_str(), "ReturningType");
        static const char* const kTypes[] = {"key",       "phone",  "suitcase", "vacuum_cleaner",
                                             "dry_clean", "pillow", "photo",    "shop"};
        bool known = type.empty();
        for (const char* t : kTypes)
            known = known || type == t;
        if (!known) report.error(where, "ReturningType \"" + type + "\" is none the game knows");
    }
}

} // namespace

void checkHotelLayout(CheckReport& report, const HotelLayout& l, const std::string& label) {
    const std::string& where = l.objectFile;
    for (const std::string& m : l.missingSections)
        report.error(where, label + ": the owned object " + m + " has no section");
    for (const HotelObject& o : l.objects) {
        const std::string who = label + ": " + o.name;
        if (!o.hasSprite && asciiToLower(o.name).rfind("room_", 0) == 0)
            report.error(where, who + " has no picture (key \"sprite\"): the game leaves it out");
        if (o.hasSprite) {
            checkInsideWorld(report, where, who + " picture", o.sprite);
            checkInsideWorld(report, where, who + " click box", o.click);
            checkClearOfPanel(report, l, where, who, o);
        }
        if (o.hasAccess) checkPoint(report, l, where, who + " access point", o.accessX, o.accessY);
        if (o.hasAdditional)
            checkPoint(report, l, where, who + " additional access point", o.addX, o.addY);
        if (o.hasRepair) checkPoint(report, l, where, who + " repair point", o.repairX, o.repairY);
    }
    for (const HotelPoint& p : l.fixedPoints)
        checkPoint(report, l, where, label + ": " + p.what, p.x, p.y);
    auto cap = [&](bool ok, const std::string& what) {
        if (!ok) report.error(where, label + ": " + what);
    };
    cap(l.drawList < 100,
        "the draw list holds " + std::to_string(l.drawList) + " items with 30 guests (limit 99)");
    cap(l.serviceList < 15, std::to_string(l.serviceList) + " service objects (limit 14)");
    cap(l.breakables < 100, std::to_string(l.breakables) + " breakable objects (limit 99)");
    cap(l.decorations <= 50, std::to_string(l.decorations) + " decorations (limit 50)");
    cap(l.rooms <= 8, std::to_string(l.rooms) + " rooms (limit 8)");
    cap(l.arches <= 8, std::to_string(l.arches) + " arches (limit 8)");
    if (l.rooms == 0) report.error(where, label + ": no room loads, so no guest can come");
    if (!l.find("reception") && !l.find("reception_u"))
        report.error(where, label + ": no reception desk loads");
}

void checkHotelEpisode(CheckReport& report, int episode) {
    const std::string file = "data/objects/epizode" + std::to_string(episode) + ".ini";
    report.checked();
    const std::string bg = "ep" + std::to_string(episode) + "_background";
    if (std::string(iniGetString(kSprites, bg.c_str(), "name")).empty())
        report.error(kSprites, "[" + bg + "] is missing");
    checkSections(report, file);
    const std::string owned = NewEpisodeObjects(episode);
    const std::string offer = NewEpisodeUpgrades(episode);
    const HotelLayout fresh = buildHotelLayout(episode, owned);
    checkHotelLayout(report, fresh, "new episode");
    checkHotelWalks(report, fresh, "new episode");
    const HotelLayout full = buildHotelLayout(episode, fullyUpgraded(episode, owned, offer));
    checkHotelLayout(report, full, "fully upgraded");
    checkHotelWalks(report, full, "fully upgraded");
}

namespace {

void checkHotels(CheckReport& report) {
    for (int e = 1; e <= 4; ++e) {
        const std::string file = "data/objects/epizode" + std::to_string(e) + ".ini";
        if (iniSectionList(file.c_str()).empty()) {
            report.error(file, "missing or without sections: the episode has no building");
            continue;
        }
        checkHotelEpisode(report, e);
    }
    if (std::string(iniGetString(kSprites, "ep1_sky", "name")).empty())
        report.error(kSprites, "[ep1_sky] is missing");
    for (const char* s : {"ep1_sky", "ep1_clouds_1", "ep1_clouds_2", "ep1_dark"})
        if (std::string(iniGetString(kSprites, s, "name")).empty())
            report.error(kSprites, std::string("[") + s + "] is missing");
    for (const char* f : {"data/OBJECTS/money/gold.tga", "data/OBJECTS/money/money.tga",
                          "data/OBJECTS/money/gold_a.tga", "data/OBJECTS/money/money_a.tga"})
        checkSprite(report, f, MaskRule::Optional);
    checkSprite(report, "data/OBJECTS/HandObj/dish.tga", MaskRule::Required);
    for (int i = 2; i <= 5; ++i)
        checkSprite(report, "data/OBJECTS/HandObj/dish_st" + std::to_string(i) + ".tga",
                    MaskRule::Optional, "data/OBJECTS/HandObj/_dish.tga");
    ResetWalkGrid();
}

} // namespace

HOTEL_DATA_CHECK("hotel_objects", checkHotels);
