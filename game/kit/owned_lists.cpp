#include "game/kit/owned_lists.h"

#include <cstring>

#include "game/progress/progress.h"

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool inList(const ProgressList& list, const char* name) {
    return name && ListContains({list.data(), strnlen(list.data(), list.size())}, name);
}

} // namespace

bool ListContains(std::string_view list, std::string_view name) {
    constexpr std::string_view kDelimiters = " ;";
    std::size_t pos = 0;
    while (pos < list.size()) {
        const std::size_t begin = list.find_first_not_of(kDelimiters, pos);
        if (begin == std::string_view::npos) break;
        std::size_t end = list.find_first_of(kDelimiters, begin);
        if (end == std::string_view::npos) end = list.size();
        if (sameIgnoringCase(list.substr(begin, end - begin), name)) return true;
        pos = end;
    }
    return false;
}

bool IsObjectOwned(const char* name) {
    return inList(Progress().objects, name);
}
bool IsObjectNew(const char* name) {
    return inList(Progress().newObjects, name);
}
bool IsUpgradeOwned(const char* name) {
    return inList(Progress().upgrades, name);
}
