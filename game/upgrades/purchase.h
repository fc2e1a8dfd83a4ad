#pragma once
// What buying a hotel upgrade or a staff training does to the player's progress.
// Both are all-or-nothing: when the player's money is short, or when a list would
// no longer fit its field, nothing at all changes.
#include <cstdint>
#include <string>

#include "game/progress/progress.h"

enum class BuyResult { kBought, kTooPoor, kListsFull };

// The list part of an upgrade or a training: its own name (taken off the offer or
// the open list) and the object names it adds to and removes from the owned ones.
struct sListEdit {
    std::string name;
    std::string add;
    std::string del;
};

struct sUpgradeCost {
    int32_t price = 0;
    int32_t pop = 0;     // added to popularity
    int32_t fakePop = 0; // added to fake_popularity
};

// The amounts a training adds to the staff parameters (missing keys are 0).
struct sTrainingAmounts {
    int32_t MirraSpeed = 0;
    int32_t MaidSpeed = 0;
    int32_t DoormanSpeed = 0;
    int32_t WatercleanSpeed = 0;
    int32_t WateringcanSpeed = 0;
    int32_t RepairSpeed = 0;
    int32_t PhotoPrice = 0;
};

enum class Staff { kMaid, kMirra, kDoorman };

// The staff member's list of open trainings in the progress.
ProgressList& OpenTrainings(cProgress& progress, Staff staff);

// Shop purchase: the added names are marked new and owned, the deleted ones leave
// the owned list, the upgrade leaves the offer; money, popularity and
// fake_popularity change by the cost.
BuyResult BuyUpgrade(cProgress& progress, const sListEdit& upgrade, const sUpgradeCost& cost);

// School purchase: the amounts go onto the staff parameters, the owned list is
// edited as for an upgrade and the training leaves the staff member's open list.
BuyResult BuyTraining(cProgress& progress, Staff staff, const sListEdit& training, int32_t price,
                      const sTrainingAmounts& amounts);

// The amounts of the training's section of data/balance_personal_upgrade.ini.
sTrainingAmounts ReadTrainingAmounts(const char* training);
