#pragma once
// The trainings offered in the school: one record per open training of a staff
// member, read from data/school/upgrades.ini (picture, text, requirement, object
// edits) and data/balance_personal_upgrade.ini (price).
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "game/upgrades/purchase.h"
#include "gfx/held_sprite.h"

inline constexpr const char* kSchoolUpgradesFile = "data/school/upgrades.ini";
inline constexpr int kSchoolMaxOffers = 20;

struct sTrainingOffer {
    sListEdit edit; // edit.name is the training's section
    cHeldSprite image;
    int32_t price = 0;
    std::string about; // translated, 8-bit
    std::string requare;
};

// The offers of an open-training list: every name in turn, at most
// kSchoolMaxOffers, leaving out those whose required object the player lacks.
void LoadTrainingOffers(std::string_view openList, std::deque<sTrainingOffer>& offers);
