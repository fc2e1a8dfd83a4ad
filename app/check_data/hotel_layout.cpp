/*
 * Builds, outside the running game, the hotel one episode sets up, so the hotel checks can test
 * its points, pictures and counts. A Builder reads the episode's object file. For each owned name
 * with a section it records a HotelObject with its sprite rectangle and geometry; for an owned
 * name without one it notes the section as missing. loadObjects, loadRooms and loadDecorations
 * load in set-up order and count draw-list entries. buildHotelLayout totals these and adds the
 * fixed walk points and the desk's point, and fullyUpgraded gives the owned list after every
 * upgrade is bought, cheapest first.
 */
#include "app/check_data/hotel_layout.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "base/text.h"
#include "files/ini.h"
#include "files/res.h"
#include "game/actors/walk_grid.h"
#include "game/objects/object_geometry.h"
#include "game/progress/name_list.h"
#include "gfx/image.h"

namespace {

constexpr const char* kSprites = "data/sprites.ini";

// Width and height of an image file through the engine's readers (0 x 0 when it does
// not load); remembered, since many sections share pictures.
std::pair<int, int> imageSize(const std::string& file) {
    // The key is lowercased, so "A.tga" and "a.tga" share an entry. Failures are cached as 0 x 0
    // too, and the cache lives for the whole process.
    static std::map<std::string, std::pair<int, int>> cache;
    const auto it = cache.find(asciiToLower(file));
    if (it != cache.end()) return it->second;
    std::pair<int, int> size{0, 0};
    ResBuffer bytes;
    const std::size_t n = resLoad(file.c_str(), bytes);
    std::unique_ptr<cFileImage> img = n ? imgOpen(file.c_str()) : nullptr;
    // Only a LoadMemory result of 0 counts as loaded; any other result leaves 0 x 0.
    if (img && img->LoadMemory(std::move(bytes), n) == 0) size = {img->width, img->height};
    cache[asciiToLower(file)] = size;
    return size;
}

HotelRect rect(const sRect16s& r) {
    return {r.x1, r.y1, r.x2, r.y2};
}

class Builder {
public:
    Builder(int episode, const std::string& owned) : owned_(owned) {
        layout_.episode = episode;
        layout_.objectFile = "data/objects/epizode" + std::to_string(episode) + ".ini";
        // Section names are stored lowercased, so load matches them without regard to case.
        for (const std::string& s : iniSectionList(layout_.objectFile.c_str()))
            sections_.insert(asciiToLower(s));
    }

    bool owned(const std::string& name) const { return ListContains(owned_, name); }

    // Part of the set-up: returns true when the section loaded.
    bool load(const std::string& name) {
        // A name that is not owned is skipped quietly. An owned name without a section is recorded
        // in missingSections.
        if (!owned(name)) return false;
        if (!sections_.count(asciiToLower(name))) {
            layout_.missingSections.push_back(name);
            return false;
        }
        layout_.objects.push_back(read(name));
        return true;
    }

    // The base section, then the upgraded one; true when either loaded.
    bool pair(const std::string& name) {
        const bool a = load(name);
        // Both are tried regardless, so an owned base and an owned upgrade give two objects.
        const bool b = load(name + "_u");
        return a || b;
    }

    bool decoration(const std::string& name) {
        if (!owned(name)) return false;
        // Every owned decoration is counted, even one whose section is missing; only loaded ones
        // join the draw list.
        ++layout_.decorations;
        const bool ok = load(name);
        if (ok) ++layout_.drawList;
        return ok;
    }

    HotelLayout& layout() { return layout_; }

private:
    HotelObject read(const std::string& name) {
        const char* f = layout_.objectFile.c_str();
        const char* s = name.c_str();
        HotelObject o;
        o.name = name;
        std::string spriteFile = iniGetString(f, s, "path");
        // Without a "path" key the sprite section is looked up in data/sprites.ini.
        if (spriteFile.empty()) spriteFile = kSprites;
        const std::string spriteSection = iniGetString(f, s, "sprite");
        const std::string image =
            spriteSection.empty()
                ? std::string()
                : std::string(iniGetString(spriteFile.c_str(), spriteSection.c_str(), "name"));
        // Read before the picture test, so an object without a picture still counts as breakable.
        o.breakable = iniGetInt(f, s, "isBreakAble") == 1;
        // With no sprite section or no image name, the object is kept with hasSprite false and no
        // geometry.
        if (image.empty()) return o;
        const auto [iw, ih] = imageSize(image);
        const int frames = iniGetInt(spriteFile.c_str(), spriteSection.c_str(), "lenght");
        // Frames are stacked vertically: an image 300 high with lenght 3 gives 100 per frame, and
        // lenght 0 or 1 keeps the full height.
        const int w = iw, h = frames > 1 ? ih / frames : ih;
        int x = iniGetInt(spriteFile.c_str(), spriteSection.c_str(), "x");
        int y = iniGetInt(spriteFile.c_str(), spriteSection.c_str(), "y");
        o.hasSprite = true;
        o.image = image;
        const sObjectGeometry g = ReadObjectGeometry(f, s, x, y, w, h);
        o.area = rect(g.area);
        o.blocks = g.blocks;
        o.click = rect(g.click);
        o.accessX = g.accessX, o.accessY = g.accessY;
        o.hasAccess = g.hasAccess;
        o.addX = g.additionalX, o.addY = g.additionalY;
        o.hasAdditional = g.hasAdditional;
        o.hasRepair = o.breakable;
        o.repairX = g.repairX, o.repairY = g.repairY;
        // Called with the geometry of each object that has a picture, after buildHotelLayout has
        // set the walk grid's extent.
        BlockObjectFloor(g);
        // The parasol's picture moves to its open picture's place, its access with it.
        const std::string open = iniGetString(f, s, "open");
        // For "umbrella_" names with an "open" key, the open section's x and y are added to the
        // position and the access moves by their offset from it. E.g. x 100 and open x 130 move
        // accessX by 30, and x becomes 230.
        if (name.rfind("umbrella_", 0) == 0 && !open.empty()) {
            const int ox = iniGetInt(spriteFile.c_str(), open.c_str(), "x");
            const int oy = iniGetInt(spriteFile.c_str(), open.c_str(), "y");
            o.accessX += ox - x, o.accessY += oy - y;
            x += ox, y += oy;
        }
        o.sprite = {x, y, x + w, y + h};
        return o;
    }

    std::string owned_;
    std::set<std::string> sections_;
    HotelLayout layout_;
};

// The reception's side pieces, with the news stand (left) and the phone (right); the count
// loaded.
int loadReceptionSides(Builder& b) {
    // A side piece loads only when its service is owned, in either form.
    const bool newsOwned = b.owned("news") || b.owned("news_u");
    const bool phoneOwned = b.owned("phone") || b.owned("phone_u");
    // The base desk wins over "reception_u" when both are owned.
    const std::string sides = b.owned("reception")     ? "reception"
                              : b.owned("reception_u") ? "reception_u"
                                                       : "";
    if (sides.empty()) return 0;
    int loaded = 0;
    if (newsOwned) loaded += b.load(sides + "_left") ? 1 : 0;
    if (phoneOwned) loaded += b.load(sides + "_right") ? 1 : 0;
    return loaded;
}

struct EpisodePlaces {
    // callD is how far the doorman is called back from the door and the maid forward from her
    // post.
    int doorX, doorY, homeX, homeY, postX, postY, waitX, waitY, exitX, callD;
};
constexpr EpisodePlaces kPlaces[4] = {
    {1020, 580, 700, 580, 0, 580, 770, 580, 900, 100},
    {1020, 440, 1020, 440, 0, 440, 770, 440, 900, 50},
    {1020, 510, 1020, 510, 0, 510, 770, 510, 900, 100},
    {1410, 400, 1410, 400, 0, 400, 1200, 400, 1200, 100},
};

void addFixedPoints(HotelLayout& l) {
    // Indexed by episode - 1, so the episode must be 1 to 4.
    const EpisodePlaces& p = kPlaces[l.episode - 1];
    int entranceX = p.doorX;
    // In episode 4 the entrance lies at the background's width rounded down to a multiple of
    // kWalkCellPixels; a missing background gives 0.
    if (l.episode == 4) entranceX = l.backgroundWidth - l.backgroundWidth % kWalkCellPixels;
    auto add = [&](const char* what, int x, int y) { l.fixedPoints.push_back({what, x, y}); };
    add("door point (the doorman's start)", p.doorX, p.doorY);
    add("entrance", entranceX, p.doorY);
    add("doorman's home", p.homeX, p.homeY);
    // E.g. episode 1: 1020 - 100 = 920.
    add("doorman called forward", p.doorX - p.callD, p.doorY);
    add("maid's post", p.postX, p.postY);
    add("maid called forward", p.postX + p.callD, p.postY);
    add("waiting place", p.waitX, p.waitY);
    add("first exit point", p.exitX, p.doorY);
    add("last exit point", l.episode == 4 ? 1410 : 1020, p.doorY);
    l.start = {"entrance", entranceX, p.doorY};
    if (l.episode == 2) {
        // The passages at the ladders' feet: the ladders' own access points when the object
        // file gives them (checked with the ladders), the usual places otherwise.
        const auto ladder = [&](const char* name) {
            const HotelObject* o = l.find(name);
            return o && o->hasAccess && o->hasAdditional;
        };
        // The usual passage points are added only when the ladder lacks its access or additional
        // point.
        if (!ladder("ladder_bottom_left")) {
            add("left passage (40, 690)", 40, 690);
            add("left passage (150, 690)", 150, 690);
        }
        if (!ladder("ladder_bottom_right")) {
            add("right passage (870, 690)", 870, 690);
            add("right passage (980, 690)", 980, 690);
        }
        if (const HotelObject* r1 = l.find("room_1"); r1 && r1->hasAccess) {
            add("left annex point", r1->accessX, r1->accessY);
            // The annex starts lie at x 0 and x 1020, at the room's access height, and are
            // appended to the fixed points as well.
            l.otherStarts.push_back({"left annex entrance", 0, r1->accessY});
        }
        if (const HotelObject* r5 = l.find("room_5"); r5 && r5->hasAccess) {
            add("right annex point", r5->accessX, r5->accessY);
            l.otherStarts.push_back({"right annex entrance", 1020, r5->accessY});
        }
        for (const HotelPoint& s : l.otherStarts)
            l.fixedPoints.push_back(s);
    }
}

} // namespace

// Compared without regard to case. The last match wins, so a later load of a name stands for it;
// nullptr when there is none.
const HotelObject* HotelLayout::find(const std::string& name) const {
    const HotelObject* found = nullptr;
    for (const HotelObject& o : objects)
        if (asciiToLower(o.name) == asciiToLower(name)) found = &o;
    return found;
}

namespace {

// The objects of the fixed draw-list registration (set-up step 12) and the services; the
// count of those the draw list takes.
int loadObjects(Builder& b, HotelLayout& l) {
    int listed = 0;
    auto count = [&](bool loaded) { listed += loaded ? 1 : 0; };
    count(b.pair("reception"));
    const bool coffee = b.pair("coffee");
    count(coffee);
    const bool news = b.pair("news"), phone = b.pair("phone");
    count(news), count(phone);
    count(b.pair("armchair_left")), count(b.pair("armchair_right"));
    count(b.load("umbrella_1")), count(b.load("umbrella_2"));
    count(b.pair("table_for_eat"));
    const bool kitchen = b.pair("kitchen");
    count(kitchen);
    listed += loadReceptionSides(b);
    count(b.pair("fountain"));
    // The lamps exist only in episode 1.
    if (l.episode == 1) count(b.load("lamp_1")), count(b.load("lamp_2"));
    count(b.load("tree_left")), count(b.load("tree_right"));
    const bool vacuum = b.pair("vacuum_cleaner"), dry = b.pair("dry_clean"),
               pillow = b.pair("pillow");
    const bool knight = b.pair("knight"), shopwindow = b.load("shopwindow");
    count(knight), count(shopwindow), count(b.load("suitcase"));
    for (const char* n : {"door_jamb_left", "ladder_bottom_left", "ladder_top_left",
                          "door_jamb_right", "ladder_bottom_right", "ladder_top_right"})
        count(b.load(n));
    // Episode 2 picks its walls by whether "floor_u" is owned. Walls and floor are not counted
    // toward listed.
    if (l.episode == 2)
        b.load(b.owned("floor_u") ? "walls_u" : "walls_u_old");
    else
        b.load("walls_u");
    b.pair("floor");
    // Each flag adds at most 1, even when both a base and an upgrade loaded.
    l.serviceList = coffee + kitchen + phone + news + vacuum + dry + pillow + knight + shopwindow;
    return listed;
}

// The rooms, each with its bungalow and arch; the count of those the draw list takes.
int loadRooms(Builder& b, HotelLayout& l) {
    int listed = 0;
    // Each index adds its loaded room and upgraded room to the total, and the loop stops once the
    // total falls below the index. E.g. with room_1 and room_2 loaded and no room_3, the total 2 <
    // 3 ends the loop.
    for (int i = 1;; ++i) {
        const std::string n = std::to_string(i);
        l.rooms += b.load("room_" + n) ? 1 : 0;
        l.rooms += b.load("room_u_" + n) ? 1 : 0;
        if (l.rooms < i) break;
        // One draw-list entry per room index, not per room object.
        ++listed;
        b.decoration("bungalo_" + n);
        b.decoration("bungalo_u_" + n);
        if (b.load("arch_" + n)) ++l.arches, ++listed;
        // Index 9 is still loaded before this break, so there are at most nine indices.
        if (i > 8) break;
    }
    return listed;
}

void loadDecorations(Builder& b) {
    for (const char* n : {"arch_l", "arch_r", "jamb_arch_l", "jamb_arch_r", "flowers_arch_l",
                          "flowers_arch_r", "flowers_jamb_arch_l", "flowers_jamb_arch_r"})
        b.decoration(n);
    for (int j = 1; j <= 8; ++j) {
        const std::string n = std::to_string(j);
        b.decoration("flowers_" + n);
        b.decoration("torch_" + n);
        b.decoration("stone_" + n);
        // Palms are tried only when "palm_1" is owned.
        if (b.owned("palm_1")) b.decoration("palm_" + n);
        b.decoration("curtains_" + n);
    }
    for (int j = 9; j <= 11; ++j)
        b.decoration("stone_" + std::to_string(j));
    for (const char* n :
         {"armor_left", "armor_left_u", "armor_right", "armor_right_u", "shield_left",
          "shield_right", "lamp_left", "lamp_left_u", "lamp_right", "lamp_right_u", "magazine"})
        b.decoration(n);
}

} // namespace

HotelLayout buildHotelLayout(int episode, const std::string& owned) {
    Builder b(episode, owned);
    HotelLayout& l = b.layout();
    l.maxGridX = episode == 4 ? 142 : 103;
    // Set before any load, since read marks each object on the walk grid: 142 columns in episode
    // 4, 103 otherwise, and 77 rows.
    SetWalkGridExtent(l.maxGridX, 77);
    const std::string bg =
        iniGetString(kSprites, ("ep" + std::to_string(episode) + "_background").c_str(), "name");
    l.backgroundWidth = bg.empty() ? 0 : imageSize(bg).first;

    int listed = loadObjects(b, l); // objects of the fixed draw-list registration
    // Counted right after loadObjects, so breakable rooms and decorations loaded later are not
    // counted.
    for (const HotelObject& o : l.objects)
        if (o.breakable) ++l.breakables;
    listed += loadRooms(b, l);
    loadDecorations(b);
    l.drawList += listed + 3 + 30; // the heroine, the maid, the doorman and 30 guests
    // Added after loading, because episode 2's points depend on the loaded ladders and rooms.
    addFixedPoints(l);
    // A later load overwrites an earlier one: an owned upgraded desk is the desk.
    const HotelObject* desk = l.find("reception_u") ? l.find("reception_u") : l.find("reception");
    if (desk)
        l.fixedPoints.push_back(
            {"heroine's home (the desk's access point)", desk->accessX, desk->accessY});
    return l;
}

std::string fullyUpgraded(int episode, const std::string& owned, const std::string& upgrades) {
    const std::string shop = "data/SHOP/EP" + std::to_string(episode) + "/upgrades.ini";
    const std::string prices = "data/balance_hotel_upgrade_" + std::to_string(episode) + ".ini";
    std::vector<std::pair<int, std::string>> offer;
    std::string item;
    auto flush = [&] {
        if (!item.empty())
            offer.emplace_back(iniGetInt(prices.c_str(), item.c_str(), "price"), item);
        item.clear();
    };
    // Split on ';' or ' ' with empty items dropped: "a;;b c" gives a, b and c.
    for (char c : upgrades) {
        if (c == ';' || c == ' ')
            flush();
        else
            item += c;
    }
    flush();
    // Pairs sort by price, then by name.
    std::stable_sort(offer.begin(), offer.end());
    std::string objects = owned;
    for (const auto& [price, name] : offer) {
        (void)price;
        const std::string del = iniGetString(shop.c_str(), name.c_str(), "del");
        std::string d;
        auto remove = [&] {
            if (d.empty()) return;
            // Removes the first case-insensitive occurrence of each "del" item anywhere in the
            // list, as a substring.
            const std::size_t at = asciiToLower(objects).find(asciiToLower(d));
            if (at != std::string::npos) objects.erase(at, d.size());
            d.clear();
        };
        for (char c : del) {
            if (c == ';' || c == ' ')
                remove();
            else
                d += c;
        }
        remove();
        // The "add" value is appended wrapped in ';' separators.
        objects += ";" + std::string(iniGetString(shop.c_str(), name.c_str(), "add")) + ";";
    }
    return objects;
}
