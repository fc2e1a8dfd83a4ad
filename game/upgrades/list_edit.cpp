/*
 * Edits name lists whose items are separated by blanks or semicolons, always matching whole items
 * and ignoring ASCII case. Every scan works the same way: skip separators to find an item's start,
 * then look for the next separator to find its end. RemoveListItems splits its names and hands
 * each one to RemoveListItem, and AppendListItems trims the outer separators off its names before
 * adding them. ListText and FitsList convert between a plain string and the fixed-size list field.
 */
#include "game/upgrades/list_edit.h"

#include <cstring>

#include "base/text.h"

namespace {

// A blank and a semicolon both end an item, and a run of them counts as a single gap.
constexpr std::string_view kSeparators = " ;";

// The lengths must match first, so "stone_1" never matches "stone_10".
bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

} // namespace

std::string ListText(const ProgressList& list) {
    // strnlen stops at the first NUL or at the field's size, so a field filled to the brim without
    // a terminator still yields at most list.size() characters.
    return {list.data(), strnlen(list.data(), list.size())};
}

bool RemoveListItem(std::string& list, std::string_view name) {
    if (name.empty()) return false;
    std::size_t pos = 0;
    while (pos < list.size()) {
        const std::size_t begin = list.find_first_not_of(kSeparators, pos);
        if (begin == std::string::npos) return false;
        std::size_t end = list.find_first_of(kSeparators, begin);
        if (end == std::string::npos) end = list.size();
        if (sameNoCase(std::string_view(list).substr(begin, end - begin), name)) {
            // after is where the next item starts. Erasing [begin, after) takes the item together
            // with the separators after it: "a;b;c;" minus "b" gives "a;c;".
            std::size_t after = list.find_first_not_of(kSeparators, end);
            if (after == std::string::npos) {
                // The last item: its leading separators go, so no stray ";" piles up.
                std::size_t from = begin;
                // Example: "a;b;" minus "b" has begin 2, and from walks back to 1, leaving "a",
                // then "a;". Removing the only item of "a;" leaves "" with no ";" added.
                while (from > 0 && kSeparators.find(list[from - 1]) != std::string_view::npos)
                    --from;
                list.erase(from);
                if (!list.empty()) list += ';';
            } else {
                list.erase(begin, after - begin);
            }
            return true;
        }
        // Resumes at the separator after a non-matching item; find_first_not_of then skips the
        // gap.
        pos = end;
    }
    return false;
}

// A name given twice removes two occurrences, because each call removes the first match still
// left.
void RemoveListItems(std::string& list, std::string_view names) {
    std::size_t pos = 0;
    while (pos < names.size()) {
        const std::size_t begin = names.find_first_not_of(kSeparators, pos);
        if (begin == std::string_view::npos) break;
        std::size_t end = names.find_first_of(kSeparators, begin);
        if (end == std::string_view::npos) end = names.size();
        RemoveListItem(list, names.substr(begin, end - begin));
        pos = end;
    }
}

void AppendListItems(std::string& list, std::string_view names) {
    const std::size_t begin = names.find_first_not_of(kSeparators);
    if (begin == std::string_view::npos) return;
    const std::size_t last = names.find_last_not_of(kSeparators);
    // A ";" goes in only when the list ends in an item. Example: "a" plus " b;c " gives "a;b;c;",
    // while "a;" plus "b" gives "a;b;".
    if (!list.empty() && kSeparators.find(list.back()) == std::string_view::npos) list += ';';
    list.append(names.substr(begin, last - begin + 1));
    list += ';';
}

bool FitsList(const std::string& text) {
    // Strictly less, so one character of the field stays free for the terminator.
    return text.size() < kProgressListChars;
}
