/*
 * Reads an episode's hotel upgrade offers and orders them by price. LoadUpgradeOffers builds each
 * record from the episode's shop file and its balance file in list order. It then takes PriceOrder
 * of the prices and moves the records into that order.
 */
#include "game/upgrades/upgrade_offer.h"

#include <cstdio>
#include <numeric>
#include <utility>

#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/progress/name_list.h"
#include "game/upgrades/about_text.h"
#include "gfx/sprite.h"

std::vector<int> PriceOrder(std::span<const int32_t> prices) {
    std::vector<int> order(prices.size());
    std::iota(order.begin(), order.end(), 0);
    // For prices {30, 10, 20}: at i=0, j=1 swaps to {1,0,2}, and j=2 leaves it, since 20 is not
    // below 10; at i=1, j=2 swaps to {1,2,0}. The result reads 10, 20, 30.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (prices[order[j]] < prices[order[i]]) std::swap(order[i], order[j]);
    return order;
}

UpgradeOffers LoadUpgradeOffers(int episode, std::string_view list) {
    char shopFile[64], balanceFile[64];
    std::snprintf(shopFile, sizeof shopFile, "data/SHOP/EP%d/upgrades.ini", episode);
    std::snprintf(balanceFile, sizeof balanceFile, "data/balance_hotel_upgrade_%d.ini", episode);
    UpgradeOffers read;
    ForEachListItem(list, [&](std::string_view item) {
        // Past kShopMaxOffers the remaining items are skipped.
        if (read.size() >= kShopMaxOffers) return;
        // substr clamps its count, so shorter names are kept whole and longer ones cut to 63
        // characters.
        const std::string name(item.substr(0, 63));
        const char* section = name.c_str();
        const std::string requare = iniGetString(shopFile, section, "requare");
        // A required object the player lacks drops the offer; an empty requirement admits it.
        if (!requare.empty() && !IsObjectOwned(requare.c_str())) return;

        auto offer = std::make_unique<sUpgradeOffer>();
        // Each read is copied before the next: the INI reader shares one result buffer.
        offer->edit.name = name;
        offer->edit.add = iniGetString(shopFile, section, "add");
        offer->edit.del = iniGetString(shopFile, section, "del");
        offer->requare = requare;
        offer->mirror = iniGetInt(shopFile, section, "flip") == 1;
        offer->about = NarrowIniText(shopFile, section, "about");
        // The price, popularity and fake popularity come from the balance file, under the same
        // section as the shop entry.
        offer->cost = {iniGetInt(balanceFile, section, "price"),
                       iniGetInt(balanceFile, section, "pop"),
                       iniGetInt(balanceFile, section, "fake_pop")};
        const std::string sprite = iniGetString(shopFile, section, "sprite");
        if (!sprite.empty()) offer->image.Reset(grLoadSprite(sprite.c_str()));
        read.push_back(std::move(offer));
    });
    std::vector<int32_t> prices;
    for (const auto& o : read)
        prices.push_back(o->cost.price);
    UpgradeOffers sorted;
    for (int i : PriceOrder(prices))
        sorted.push_back(std::move(read[i]));
    return sorted;
}
