#pragma once
// The hotel upgrades offered in the shop: one record per name of the player's offer
// list, read from data/SHOP/EP<e>/upgrades.ini (cell picture, text, requirement,
// object edits) and data/balance_hotel_upgrade_<e>.ini (price and popularity).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/upgrades/purchase.h"
#include "gfx/held_sprite.h"

inline constexpr int kShopMaxOffers = 100;

struct sUpgradeOffer {
    sListEdit edit; // edit.name is the upgrade's section
    cHeldSprite image;
    bool mirror = false; // "flip" = 1
    sUpgradeCost cost;
    std::string about; // translated, 8-bit
    std::string requare;
};

using UpgradeOffers = std::vector<std::unique_ptr<sUpgradeOffer>>;

// The order an exchange sort by ascending price leaves the items in: for each
// position i, each later position j that is cheaper swaps with it. Items of equal
// price may change places; the result is exactly this procedure's.
std::vector<int> PriceOrder(std::span<const int32_t> prices);

// The offers of the episode for the offer list: every name in turn, at most 100,
// leaving out those whose required object the player lacks, cheapest first.
UpgradeOffers LoadUpgradeOffers(int episode, std::string_view offerList);
