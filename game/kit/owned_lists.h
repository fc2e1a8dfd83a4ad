#pragma once
// Membership tests on the current player's name lists (the list format is in
// game/progress/name_list.h).

bool IsObjectOwned(const char* name);  // the "objects" list
bool IsObjectNew(const char* name);    // the "strNewObject" list
bool IsUpgradeOwned(const char* name); // the "upgrades" list (on offer in the shop)
