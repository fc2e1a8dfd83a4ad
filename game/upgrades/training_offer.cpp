/*
 * Fills the school's offer deque from a list of training names, in list order. Each training's
 * edits, requirement, picture and text come from the school upgrades file, and its price from the
 * personal upgrade balance file. The deque is cleared first, so no earlier offer remains.
 */
#include "game/upgrades/training_offer.h"

#include <algorithm>

#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/progress/name_list.h"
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
    ForEachListItem(list, [&](std::string_view item) {
        // Once kSchoolMaxOffers are held, the remaining items are skipped, though the walk still
        // visits them.
        if (offers.size() >= kSchoolMaxOffers) return;
        // Names longer than 63 characters are cut, and each cut name is used as its INI section.
        const std::string name(item.substr(0, std::min<std::size_t>(item.size(), 63)));
        const std::string requare = key(name, "requare");
        // A requirement the player does not own drops the offer; an empty requirement admits it.
        if (!requare.empty() && !IsObjectOwned(requare.c_str())) return;

        sTrainingOffer& offer = offers.emplace_back();
        offer.edit = {name, key(name, "add"), key(name, "del")};
        offer.requare = requare;
        offer.about = NarrowIniText(kSchoolUpgradesFile, name.c_str(), "about");
        offer.price = iniGetInt(kPersonalUpgradeFile, name.c_str(), "price");
        const std::string sprite = key(name, "sprite");
        if (!sprite.empty()) offer.image.Reset(grLoadSprite(sprite.c_str()));
    });
}
