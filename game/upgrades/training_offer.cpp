#include "game/upgrades/training_offer.h"

#include <algorithm>

#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "gfx/sprite.h"

namespace {

std::string key(const std::string& section, const char* key) {
    return iniGetString(kSchoolUpgradesFile, section.c_str(), key);
}

} // namespace

void LoadTrainingOffers(std::string_view list, std::deque<sTrainingOffer>& offers) {
    offers.clear();
    std::size_t pos = 0;
    while (pos < list.size() && offers.size() < kSchoolMaxOffers) {
        const std::size_t begin = list.find_first_not_of(" ;", pos);
        if (begin == std::string_view::npos) break;
        std::size_t end = list.find_first_of(" ;", begin);
        if (end == std::string_view::npos) end = list.size();
        pos = end;
        const std::string name(list.substr(begin, std::min<std::size_t>(end - begin, 63)));
        const std::string requare = key(name, "requare");
        if (!requare.empty() && !IsObjectOwned(requare.c_str())) continue;

        sTrainingOffer& offer = offers.emplace_back();
        offer.edit = {name, key(name, "add"), key(name, "del")};
        offer.requare = requare;
        offer.about = NarrowIniText(kSchoolUpgradesFile, name.c_str(), "about");
        offer.price = iniGetInt(kPersonalUpgradeFile, name.c_str(), "price");
        const std::string sprite = key(name, "sprite");
        if (!sprite.empty()) offer.image.Reset(grLoadSprite(sprite.c_str()));
    }
}
