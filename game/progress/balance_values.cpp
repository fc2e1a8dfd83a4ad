/*
 * Holds the table of sane ranges for balance keys and reads balance values through it. Each read
 * fetches the text from the ini file, parses it and passes the number to heldValue, which finds
 * its range with FindBalanceRange and clamps it. BalanceValueProblem uses the same ranges without
 * clamping and describes a stored value that falls outside them.
 */
#include "game/progress/balance_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>

#include "files/ini.h"
#include "files/log.h"
#include "game/progress/progress.h"

namespace {

// Today's largest values are in the comments.
const std::vector<BalanceRange> kRanges = {
    {kBalanceFile, "start_client_count", 0, 100},             // 9
    {kBalanceFile, "client_maximum_action_count", 0, 20},     // 5
    {kBalanceFile, "next_client_visit_delay", 500, 300000},   // 14000 ms
    {kBalanceFile, "next_client_task_delay", 0, 300000},      // 9000 ms
    {kBalanceFile, "average_whait_time", 1000, 1000000},      // 46000 ms
    {kBalanceFile, "goal_percent", 0, 500},                   // 60
    {kBalanceFile, "expert_percent", 0, 500},                 // 90
    {kBalanceFile, "additional_chair_percent", 0, 100},       // 6
    {kBalanceFile, "Tips_per_task_rate", 0, 1000},            // 60
    {kBalanceFile, "untips_per_task_rate", 0, 10},            // 0.08
    {kBalanceFile, "BarFullPricePercent", 0, 100},            // 2
    {kBalanceFile, "client_leave_tips_penalty", -1000, 1000}, // 14
    {kBalanceFile, "client_miss_task", -1000, 1000},          // -10
    {kBalanceFile, "flower_dry", -1000, 1000},                // -7
    {kBalanceFile, "object_broke", 0, 1000},                  // 45
    {kBalanceFile, "broke_interval", 1000, 1000000},          // 20000 ms
    {kBalanceFile, "epizode_score", 1, 1000000},              // 10000
    {kBalanceFile, "tree_life_time", 1000, 3000000},          // 60000 ms
    {kBalanceFile, "tree_penalty_time", 0, 1000000},          // 15000 ms
    {kBalanceFile, "price_", 0, 10000},                       // 48
    {kBalanceFile, "whait_time_", 0, 1000000},                // 30000 ms
    {kPersonalUpgradeFile, "mirra_base_speed", 1, 2000},      // 200
    {kPersonalUpgradeFile, "maid_base_speed", 1, 2000},       // 180
    {kPersonalUpgradeFile, "doorman_base_speed", 1, 2000},    // 180
};

// A pattern ending in '_' matches any key that starts with it, so "price_" matches "price_3" but
// not "average_price"; any other pattern must equal the key exactly, with case counting.
bool keyMatches(const char* pattern, const char* key) {
    const std::size_t n = std::strlen(pattern);
    if (n > 0 && pattern[n - 1] == '_') return std::strncmp(pattern, key, n) == 0;
    return std::strcmp(pattern, key) == 0;
}

// The stored value held to its range (said once in gerr.log when it was outside).
double heldValue(const char* file, const char* section, const char* key, double value) {
    // A key with no range passes through unchanged, whatever its value.
    const BalanceRange* r = FindBalanceRange(file, key);
    if (!r || (value >= r->minimum && value <= r->maximum)) return value;
    // Remembers for the whole process which file/section/key values were already reported, so a
    // value read again and again is logged once.
    static std::set<std::string> told;
    if (told.insert(std::string(file) + "/" + section + "/" + key).second)
        errPrint("%s [%s] %s = %.10g is outside %g..%g; %g is used\n", file, section, key, value,
                 r->minimum, r->maximum, std::clamp(value, r->minimum, r->maximum));
    // NaN fails both comparisons above and would come out of std::clamp unchanged, so it becomes
    // the minimum; any other value goes to its nearer end, e.g. a goal_percent of 900 becomes 500.
    return std::isnan(value) ? r->minimum : std::clamp(value, r->minimum, r->maximum);
}

} // namespace

const std::vector<BalanceRange>& BalanceRanges() {
    return kRanges;
}

// Scans the table in order and returns the first entry whose file equals the given one as text and
// whose key pattern matches, so callers must pass the same file spelling as the table's constants.
const BalanceRange* FindBalanceRange(const char* file, const char* key) {
    for (const BalanceRange& r : kRanges)
        if (std::strcmp(r.file, file) == 0 && keyMatches(r.key, key)) return &r;
    return nullptr;
}

int32_t BalanceFileInt(const char* file, const char* section, const char* key) {
    const std::string text = iniGetString(file, section, key);
    // An empty or missing value returns 0 before any range check, even where the range's minimum
    // is above 0, as for next_client_visit_delay.
    if (text.empty()) return 0;
    // The integer is checked as a double; every bound in the table fits int32_t, so the cast back
    // holds the clamped value.
    return static_cast<int32_t>(heldValue(file, section, key, iniParseInt(text.c_str())));
}

int32_t BalanceInt(const char* section, const char* key) {
    return BalanceFileInt(kBalanceFile, section, key);
}

float BalanceFloat(const char* section, const char* key) {
    const std::string text = iniGetString(kBalanceFile, section, key);
    if (text.empty()) return 0.0f;
    return static_cast<float>(heldValue(kBalanceFile, section, key, iniParseFloat(text.c_str())));
}

std::string BalanceValueProblem(const char* file, const char* section, const char* key) {
    const BalanceRange* r = FindBalanceRange(file, key);
    const std::string text = iniGetString(file, section, key);
    if (!r || text.empty()) return {};
    const double value = iniParseFloat(text.c_str());
    if (value >= r->minimum && value <= r->maximum) return {};
    char what[160];
    std::snprintf(what, sizeof what, "[%s] %s = %s is outside the sane range %g..%g", section, key,
                  text.c_str(), r->minimum, r->maximum);
    return what;
}
