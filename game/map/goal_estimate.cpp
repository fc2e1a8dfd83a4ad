/*
 * Gathers the balance inputs from the owned service objects and the progress record, then runs the
 * level's balance computation and keeps only its goal. Prices come from the balance section named
 * by the episode number, such as "2".
 */
#include "game/map/goal_estimate.h"

#include <algorithm>
#include <string>

#include "game/kit/owned_lists.h"
#include "game/level/balance.h"
#include "game/level/served_objects.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

namespace {

// The price of the owned piece (the upgrade wins), or -1 when neither is owned.
int32_t ownedPrice(const std::string& section, const std::string& base) {
    // The upgrade name is tried first, so when both pieces are owned the upgrade's price counts.
    for (const std::string& name : {base + "_u", base})
        if (IsObjectOwned(name.c_str()))
            return BalanceInt(section.c_str(), ("price_" + name).c_str());
    return -1;
}

bool ownsEither(const std::string& base) {
    return IsObjectOwned(base.c_str()) || IsObjectOwned((base + "_u").c_str());
}

} // namespace

int32_t EstimateDayGoal() {
    const cProgress& p = Progress();
    const std::string section = std::to_string(p.epizode);
    sBalanceInputs in;
    for (const sServedObject& served : ServedObjects()) {
        const std::string name = served.name;
        int32_t price = ownedPrice(section, name);
        if (price < 0) continue;
        // The max with 0 keeps a kitchen without a table from losing 1 to the -1 result.
        if (name == "kitchen") price += std::max(0, ownedPrice(section, "table_for_eat"));
        in.servicePriceSum += static_cast<float>(price);
        ++in.serviceCount;
    }
    if (in.serviceCount == 0) return 0; // no service: no wish to earn from
    // The reception adds a price but no service, and it is added after the check, so a reception
    // alone still gives 0.
    in.servicePriceSum += static_cast<float>(std::max(0, ownedPrice(section, "reception")));
    in.popularity = p.popularity;
    in.chairsWithImage =
        (ownsEither("armchair_left") ? 1 : 0) + (ownsEither("armchair_right") ? 1 : 0);
    in.score = p.score;
    in.episodeGoal = p.EpizodeGoal;
    return ComputeDayBalance(ReadBalanceKeys(p.epizode), in).goal;
}
