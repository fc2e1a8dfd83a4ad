/*
 * Applies shop and school purchases to cProgress. Each purchase first checks the money, then
 * builds the edited lists as local strings and checks their sizes. Only after that does it write
 * the lists back and change the numbers, so a refusal leaves the progress as it was. editedObjects
 * is the owned-list edit that both purchases share, OpenTrainings chooses the staff member's list,
 * and ReadTrainingAmounts supplies a training's amounts from the balance file.
 */
#include "game/upgrades/purchase.h"

#include "files/ini.h"
#include "game/progress/name_list.h"

namespace {

// The owned-object edit both purchases share: deletions first, so a name that is
// both deleted and added ends up owned.
std::string editedObjects(const cProgress& progress, const sListEdit& edit) {
    // Example: owned "a;b;" with del "b" and add "c" becomes "a;", then "a;c;".
    std::string objects = ListText(progress.objects);
    RemoveListItems(objects, edit.del);
    AppendListItems(objects, edit.add);
    return objects;
}

} // namespace

// kDoorman, and any value outside the enum, falls through to the doorman's list.
ProgressList& OpenTrainings(cProgress& progress, Staff staff) {
    switch (staff) {
    case Staff::kMaid:
        return progress.maidTrainings;
    case Staff::kMirra:
        return progress.mirraTrainings;
    case Staff::kDoorman:
        break;
    }
    return progress.doormanTrainings;
}

BuyResult BuyUpgrade(cProgress& progress, const sListEdit& upgrade, const sUpgradeCost& cost) {
    // Money is checked before any list is built.
    if (progress.money < cost.price) return BuyResult::kTooPoor;
    std::string fresh = ListText(progress.newObjects);
    AppendListItems(fresh, upgrade.add);
    const std::string objects = editedObjects(progress, upgrade);
    std::string offer = ListText(progress.upgrades);
    // An upgrade missing from the offer is not an error; the offer is written back unchanged.
    RemoveListItem(offer, upgrade.name);
    // No field is written until all three lists fit.
    if (!FitsList(fresh) || !FitsList(objects) || !FitsList(offer)) return BuyResult::kListsFull;

    SetProgressText(progress.newObjects, fresh);
    SetProgressText(progress.objects, objects);
    SetProgressText(progress.upgrades, offer);
    progress.money -= cost.price;
    progress.popularity += cost.pop;
    progress.fake_popularity += cost.fakePop;
    return BuyResult::kBought;
}

BuyResult BuyTraining(cProgress& progress, Staff staff, const sListEdit& training, int32_t price,
                      const sTrainingAmounts& amounts) {
    if (progress.money < price) return BuyResult::kTooPoor;
    const std::string objects = editedObjects(progress, training);
    ProgressList& openList = OpenTrainings(progress, staff);
    std::string open = ListText(openList);
    RemoveListItem(open, training.name);
    // Only the owned list's size is checked here before anything changes.
    if (!FitsList(objects)) return BuyResult::kListsFull;

    // Each amount is added as read; a key missing from the file adds 0.
    progress.MirraSpeed += amounts.MirraSpeed;
    progress.maidSpeed += amounts.MaidSpeed;
    progress.doormanSpeed += amounts.DoormanSpeed;
    progress.cleanTime += amounts.WatercleanSpeed;
    progress.wateringTime += amounts.WateringcanSpeed;
    progress.repairTime += amounts.RepairSpeed;
    progress.photoPrice += amounts.PhotoPrice;
    progress.money -= price;
    // The lists are written after the numbers, but still only after the size check.
    SetProgressText(progress.objects, objects);
    SetProgressText(openList, open);
    return BuyResult::kBought;
}

sTrainingAmounts ReadTrainingAmounts(const char* training) {
    auto get = [training](const char* key) {
        return iniGetInt(kPersonalUpgradeFile, training, key);
    };
    sTrainingAmounts a;
    a.MirraSpeed = get("MirraSpeed");
    a.MaidSpeed = get("MaidSpeed");
    a.DoormanSpeed = get("DoormanSpeed");
    a.WatercleanSpeed = get("WatercleanSpeed");
    a.WateringcanSpeed = get("WateringcanSpeed");
    a.RepairSpeed = get("RepairSpeed");
    a.PhotoPrice = get("PhotoPrice");
    return a;
}
