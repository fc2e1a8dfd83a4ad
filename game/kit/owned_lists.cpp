/*
 * Answers whether a name is in one of the current player's progress lists; a null name is in none.
 */
#include "game/kit/owned_lists.h"

#include <cstring>

#include "game/progress/name_list.h"
#include "game/progress/progress.h"

namespace {

bool inList(const ProgressList& list, const char* name) {
    // The list's text ends at its first NUL or at the array's end, whichever comes first.
    return name && ListContains({list.data(), strnlen(list.data(), list.size())}, name);
}

} // namespace

bool IsObjectOwned(const char* name) {
    return inList(Progress().objects, name);
}
bool IsObjectNew(const char* name) {
    return inList(Progress().newObjects, name);
}
bool IsUpgradeOwned(const char* name) {
    return inList(Progress().upgrades, name);
}
