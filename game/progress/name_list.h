#pragma once
// The player's name lists (owned objects, new objects, upgrades on offer, open
// trainings): names separated by blanks or semicolons, compared without regard to
// case, always as whole items. Every reader and editor of such a list splits it
// here. Removing "walls_u" leaves "walls_u_old" alone and removing "stone_1" leaves
// "stone_10": a purchase must never cut a longer name.
#include <cstddef>
#include <string>
#include <string_view>

#include "game/progress/progress.h"

// Where the first item at or after pos lies in the list: [begin, end); begin is
// npos when no item is left.
struct sListItemPlace {
    std::size_t begin = std::string_view::npos;
    std::size_t end = std::string_view::npos;
};
sListItemPlace NextListItem(std::string_view list, std::size_t pos);

// Calls f with every item of the list, in order.
template <class F> void ForEachListItem(std::string_view list, F f) {
    for (sListItemPlace at = NextListItem(list, 0); at.begin != std::string_view::npos;
         at = NextListItem(list, at.end))
        f(list.substr(at.begin, at.end - at.begin));
}

// Two names equal without regard to case.
bool SameListName(std::string_view a, std::string_view b);

// An item of the list equals the name.
bool ListContains(std::string_view list, std::string_view name);

// An item of the list starts with the prefix (numbered levels: "waterclean_speed_1"
// starts with "waterclean_speed").
bool ListHasItemStartingWith(std::string_view list, std::string_view prefix);

// The list's text up to its terminator.
std::string ListText(const ProgressList& list);

// Removes the first item equal to name, with the separators that followed it (or,
// for the last item, those before it). False when the name is absent (nothing
// changes).
bool RemoveListItem(std::string& list, std::string_view name);

// Removes each item of names once; absent ones are skipped.
void RemoveListItems(std::string& list, std::string_view names);

// Appends names and a closing ";" (nothing when names holds no item).
void AppendListItems(std::string& list, std::string_view names);

// True when the text fits a list field with its terminator.
bool FitsList(const std::string& text);
