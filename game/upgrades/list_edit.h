#pragma once
// Edits of the player's name lists (owned objects, upgrades on offer, open
// trainings): names separated by blanks or semicolons, compared without regard
// to case, always whole items. Removing "walls_u" leaves "walls_u_old" alone and
// removing "stone_1" leaves "stone_10": a purchase must never cut a longer name.
#include <string>
#include <string_view>

#include "game/progress/progress.h"

// Calls f with every item of the list (split at blanks and semicolons), in order.
template <class F> void ForEachListItem(std::string_view list, F f) {
    std::size_t pos = 0;
    while (pos < list.size()) {
        const std::size_t begin = list.find_first_not_of(" ;", pos);
        if (begin == std::string_view::npos) return;
        std::size_t end = list.find_first_of(" ;", begin);
        if (end == std::string_view::npos) end = list.size();
        f(list.substr(begin, end - begin));
        pos = end;
    }
}

// The list's text up to its terminator.
std::string ListText(const ProgressList& list);

// Removes the first item equal to name, with the separators that followed it (or,
// for the last item, those before it). False when the name is absent (nothing
// changes).
bool RemoveListItem(std::string& list, std::string_view name);

// Removes each item of names (split at blanks and semicolons) once; absent ones
// are skipped.
void RemoveListItems(std::string& list, std::string_view names);

// Appends names and a closing ";" (nothing when names holds no item).
void AppendListItems(std::string& list, std::string_view names);

// True when the text fits a list field with its terminator.
bool FitsList(const std::string& text);
