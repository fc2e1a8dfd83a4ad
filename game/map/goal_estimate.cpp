#include "game/map/goal_estimate.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/level/owned_lists.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

namespace {

// The service objects whose price makes up the average.
constexpr const char* kPricedObjects[] = {
    "coffee",     "coffee_u",  "kitchen", "kitchen_u", "table_for_eat",  "table_for_eat_u",
    "phone",      "phone_u",   "news",    "news_u",    "vacuum_cleaner", "vacuum_cleaner_u",
    "pillow",     "dry_clean", "knight",  "knight_u",  "shopwindow",     "reception",
    "reception_u"};

bool ownsEither(const char* plain, const char* upgraded) {
    return IsObjectOwned(plain) || IsObjectOwned(upgraded);
}

} // namespace

int32_t EstimateDayGoal() {
    const cProgress& p = Progress();
    const std::string section = std::to_string(p.epizode);
    const char* s = section.c_str();
    int64_t sum = 0;
    int32_t count = 0;
    for (const char* name : kPricedObjects) {
        if (!IsObjectOwned(name)) continue;
        char key[64];
        std::snprintf(key, sizeof key, "price_%s", name);
        const int32_t price = BalanceInt(s, key);
        if (price <= 0) continue;
        sum += price;
        ++count;
    }
    if (count == 0) return 0; // nothing priced: no average to take
    const double average = static_cast<double>(sum) / count;
    const int32_t maxWishes = BalanceInt(s, "client_maximum_action_count");
    const int32_t wishes = count > maxWishes ? maxWishes + 1 : count;
    const float chairPercent = BalanceFloat(s, "additional_chair_percent");
    float chairBonus = 0;
    if (ownsEither("armchair_left", "armchair_left_u")) chairBonus += chairPercent;
    if (ownsEither("armchair_right", "armchair_right_u")) chairBonus += chairPercent;
    const double percent = chairBonus + BalanceFloat(s, "goal_percent");
    const double goal = std::trunc(percent * (wishes * (p.popularity / 5)) * average / 100.0);
    const int64_t whole = static_cast<int64_t>(goal);
    return static_cast<int32_t>(whole - whole % 10);
}
