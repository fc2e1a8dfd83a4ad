// The shop's data for each building: a section of data/SHOP/EP<e>/upgrades.ini for
// every upgrade a new episode offers, with a cell picture, a description, and add, del
// and requare lists naming objects of the episode's object file; a price in
// data/balance_hotel_upgrade_<e>.ini.
#include <algorithm>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "base/text.h"
#include "files/ini.h"
#include "game/progress/progress.h"

namespace {

// Splits a list on semicolons and blanks alike and drops empty items, so "a; b;;c" gives {"a",
// "b", "c"} and an empty string gives none. The appended ";" flushes the last item, which has no
// separator after it.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (char c : list + ";") {
        if (c == ';' || c == ' ') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return out;
}

// Matches section names case-insensitively against the file's section list, so an upgrade written
// "Bar" finds a section [bar]. A file with no sections matches nothing.
bool isSection(const std::string& file, const std::string& name) {
    for (const std::string& s : iniSectionList(file.c_str()))
        if (asciiEqualNoCase(s.c_str(), name.c_str())) return true;
    return false;
}

void checkEpisodeShop(CheckReport& report, int episode) {
    const std::string e = std::to_string(episode);
    const std::string objects = "data/objects/epizode" + e + ".ini";
    const std::string shop = "data/SHOP/EP" + e + "/upgrades.ini";
    const std::string prices = "data/balance_hotel_upgrade_" + e + ".ini";
    report.checked(2);
    for (const std::string& u : split(NewEpisodeUpgrades(episode))) {
        const std::string where = shop + " [" + u + "]";
        // Without a section every key below would read empty and add errors of its own, so the
        // upgrade is reported once and skipped.
        if (!isSection(shop, u)) {
            report.error(shop, "the upgrade " + u + " a new episode offers has no section");
            continue;
        }
        if (!isSection(objects, u))
            report.error(where, "the shop's miniature has no picture of it: " + objects +
                                    " holds no section [" + u + "]");
        const std::string sprite = iniGetString(shop.c_str(), u.c_str(), "sprite");
        if (sprite.empty())
            report.error(where, "no cell picture (sprite)");
        else
            checkSprite(report, sprite, MaskRule::Optional);
        const std::string about = iniGetString(shop.c_str(), u.c_str(), "about");
        // The description must be a translation key beginning with '#'. The key must then
        // translate to non-empty text, since a null or empty result means the translation file
        // lacks it.
        if (about.empty() || about[0] != '#')
            report.error(where, "no translated description (about)");
        else if (const char16_t* t = iniTranslate("data/translation.ini", about.c_str()); !t || !*t)
            report.error(where, "the description " + about + " is not in data/translation.ini");
        // The requirement is one name, not a list, so it is looked up whole without splitting.
        const std::string req = iniGetString(shop.c_str(), u.c_str(), "requare");
        if (!req.empty() && !isSection(objects, req))
            report.error(where, "requare names " + req + ", which is no object of " + objects);
        for (const char* key : {"add", "del"})
            for (const std::string& n : split(iniGetString(shop.c_str(), u.c_str(), key)))
                if (!isSection(objects, n))
                    report.error(where, std::string(key) + " names " + n +
                                            ", which is no object of " + objects);
        // An upgrade with an empty add list changes nothing the player can see, even when its del
        // list removes objects.
        if (split(iniGetString(shop.c_str(), u.c_str(), "add")).empty())
            report.error(where, "adds nothing");
        // Any price of zero or below counts as no price. The error goes under the prices file, not
        // the shop file.
        if (iniGetInt(prices.c_str(), u.c_str(), "price") <= 0)
            report.error(prices, "[" + u + "] has no price");
    }
}

// Episodes whose object file has no sections are left out here; checkHotels already reports that
// file.
void checkShopData(CheckReport& report) {
    for (int e = 1; e <= 4; ++e)
        if (!iniSectionList(("data/objects/epizode" + std::to_string(e) + ".ini").c_str()).empty())
            checkEpisodeShop(report, e);
}

} // namespace

HOTEL_DATA_CHECK("hotel_shop", checkShopData);
