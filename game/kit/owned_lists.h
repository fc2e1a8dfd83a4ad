#pragma once
// Membership tests on the player's name lists (names separated by blanks or
// semicolons, compared without regard to case).
#include <string_view>

bool IsObjectOwned(const char* name);  // the "objects" list
bool IsObjectNew(const char* name);    // the "strNewObject" list
bool IsUpgradeOwned(const char* name); // the "upgrades" list (on offer in the shop)

// The same test on any list.
bool ListContains(std::string_view list, std::string_view name);
