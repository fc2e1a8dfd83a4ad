/*
 * Splits blank- or semicolon-separated name lists into items and edits them as strings.
 * NextListItem finds one item's bounds, and the other functions walk a list with it, directly or
 * through ForEachListItem, comparing items case-insensitively through SameListName.
 */
#include "game/progress/name_list.h"

#include <cstring>

#include "base/text.h"

namespace {

constexpr std::string_view kSeparators = " ;";

bool isSeparator(char c) {
    return kSeparators.find(c) != std::string_view::npos;
}

} // namespace

// Example: in "a; b;" pos 0 gives [0,1), pos 1 gives [3,4) and pos 4 gives npos, since only
// separators remain.
sListItemPlace NextListItem(std::string_view list, std::size_t pos) {
    const std::size_t begin =
        pos < list.size() ? list.find_first_not_of(kSeparators, pos) : std::string_view::npos;
    if (begin == std::string_view::npos) return {};
    const std::size_t end = list.find_first_of(kSeparators, begin);
    return {begin, end == std::string_view::npos ? list.size() : end};
}

bool SameListName(std::string_view a, std::string_view b) {
    // Unequal lengths fail at once, which is what keeps "stone_1" from matching "stone_10".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

bool ListContains(std::string_view list, std::string_view name) {
    bool found = false;
    ForEachListItem(list,
                    [&](std::string_view item) { found = found || SameListName(item, name); });
    return found;
}

bool ListHasItemStartingWith(std::string_view list, std::string_view prefix) {
    bool found = false;
    ForEachListItem(list, [&](std::string_view item) {
        found = found || (item.size() >= prefix.size() &&
                          SameListName(item.substr(0, prefix.size()), prefix));
    });
    return found;
}

std::string ListText(const ProgressList& list) {
    // strnlen stops at the field's end, so a field with no terminator yields all 1024 characters.
    return {list.data(), strnlen(list.data(), list.size())};
}

bool RemoveListItem(std::string& list, std::string_view name) {
    if (name.empty()) return false;
    for (sListItemPlace at = NextListItem(list, 0); at.begin != std::string::npos;
         at = NextListItem(list, at.end)) {
        if (!SameListName(std::string_view(list).substr(at.begin, at.end - at.begin), name))
            continue;
        // Example: removing "b" from "a;b;c;" erases from the b up to the c, giving "a;c;"; only
        // the first equal item goes, and a duplicate stays.
        const std::size_t after = list.find_first_not_of(kSeparators, at.end);
        if (after != std::string::npos) {
            list.erase(at.begin, after - at.begin);
            return true;
        }
        // The last item: its leading separators go, so no stray ";" piles up.
        std::size_t from = at.begin;
        // Removing "c" from "a;b;c;" walks back over the ";" before it, cuts to "a;b" and closes
        // it with ";"; removing the only item leaves an empty string.
        while (from > 0 && isSeparator(list[from - 1]))
            --from;
        list.erase(from);
        if (!list.empty()) list += ';';
        return true;
    }
    return false;
}

void RemoveListItems(std::string& list, std::string_view names) {
    ForEachListItem(names, [&](std::string_view name) { RemoveListItem(list, name); });
}

void AppendListItems(std::string& list, std::string_view names) {
    // Leading and trailing separators of names are trimmed, those between items are copied as they
    // are, and no duplicate check is made: "a" plus " b;c; " gives "a;b;c;".
    const std::size_t begin = names.find_first_not_of(kSeparators);
    if (begin == std::string_view::npos) return;
    const std::size_t last = names.find_last_not_of(kSeparators);
    if (!list.empty() && !isSeparator(list.back())) list += ';';
    list.append(names.substr(begin, last - begin + 1));
    list += ';';
}

bool FitsList(const std::string& text) {
    // Strictly less, so the field keeps one byte for the terminator.
    return text.size() < kProgressListChars;
}
