/*
 * Turns an episode's balance section into keys, and keys plus the day's inputs into the day's
 * numbers. ReadBalanceKeys names the section by the episode number. ComputeDayBalance applies the
 * rule and calls GoalFor twice, once with the goal percent and once with the expert percent, both
 * raised by the armchair bonus.
 */
#include "game/level/balance.h"

#include <algorithm>
#include <string>

#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

namespace {
// Score ratios above which the day gets harder (compared in single precision, so a
// ratio of exactly 0.66 stays below the upper step).
constexpr float kHardRatio = 0.66f;
constexpr float kMediumRatio = 0.33f;
} // namespace

sBalanceKeys ReadBalanceKeys(int episode) {
    const std::string section = std::to_string(episode);
    const char* s = section.c_str();
    sBalanceKeys k;
    k.maximumActions = BalanceInt(s, "client_maximum_action_count");
    k.visitDelay = BalanceInt(s, "next_client_visit_delay");
    k.wishDelay = BalanceInt(s, "next_client_task_delay");
    k.patience = BalanceInt(s, "average_whait_time");
    k.chairPercent = BalanceInt(s, "additional_chair_percent");
    k.goalPercent = BalanceInt(s, "goal_percent");
    k.expertPercent = BalanceInt(s, "expert_percent");
    k.tipsPerTaskRate = BalanceInt(s, "Tips_per_task_rate");
    k.untipsPerTaskRate = BalanceFloat(s, "untips_per_task_rate");
    k.barFullPricePercent = BalanceInt(s, "BarFullPricePercent");
    return k;
}

int32_t GoalFor(float percent, int32_t guests, int32_t wishes, float averagePrice) {
    // Computed in double so the four-factor product cannot overflow an integer before the clamp;
    // e.g. percent 60, 10 guests, 3 wishes, price 25: 60 x 10 x 4 x 25 / 100 = 600.
    const double raw = static_cast<double>(percent) * guests * (wishes + 1) * averagePrice / 100.0;
    const int64_t whole = static_cast<int64_t>(raw);
    const int64_t clamped = std::clamp<int64_t>(whole, 0, INT32_MAX);
    // After the clamp the value is 0 or more, so subtracting % 10 rounds down: 1237 becomes 1230,
    // and a negative product gives 0.
    return static_cast<int32_t>(clamped - clamped % 10);
}

sDayBalance ComputeDayBalance(const sBalanceKeys& k, const sBalanceInputs& in) {
    sDayBalance b;
    // Popularity 47 gives 9 guests; negative popularity gives 0, and 150 or more gives 30.
    b.guestsToday = std::clamp(in.popularity / 5, 0, kGuestPlaces);
    b.wishesPerGuest = std::min(in.serviceCount, k.maximumActions);
    b.visitDelay = k.visitDelay;
    b.wishDelay = k.wishDelay;
    b.patience = k.patience;
    if (in.episodeGoal != 0) {
        // Skipped when the episode goal is 0, so there is no division by zero; e.g. score 700 of
        // goal 1000 gives r 0.7 and the harder step.
        const float r = static_cast<float>(in.score) / static_cast<float>(in.episodeGoal);
        if (r > kHardRatio) {
            b.wishDelay -= 2000;
            b.patience -= 5000;
        } else if (r > kMediumRatio) {
            b.wishDelay -= 1000;
            b.patience -= 2500;
        }
    }
    // The +1 counts the reception, whose price is in the sum; e.g. sum 120 with 3 services gives
    // 30.
    b.averagePrice = in.servicePriceSum / static_cast<float>(in.serviceCount + 1);
    // Each armchair that loaded adds chairPercent to both goal percentages.
    const float chairBonus = static_cast<float>(k.chairPercent * in.chairsWithImage);
    b.goal = GoalFor(chairBonus + static_cast<float>(k.goalPercent), b.guestsToday,
                     b.wishesPerGuest, b.averagePrice);
    b.expertGoal = GoalFor(chairBonus + static_cast<float>(k.expertPercent), b.guestsToday,
                           b.wishesPerGuest, b.averagePrice);
    // In 64 bits, truncated; e.g. rate 50, 4 wishes, 10 guests: 50 x 5 x 10 / 100 = 25, so the tip
    // step is 0.04.
    const int64_t tipQuotient =
        static_cast<int64_t>(k.tipsPerTaskRate) * (b.wishesPerGuest + 1) * b.guestsToday / 100;
    b.tipStep = tipQuotient != 0 ? 1.0f / static_cast<float>(tipQuotient) : 0.0f;
    b.untipStep = k.untipsPerTaskRate;
    b.barPriceFraction = static_cast<float>(k.barFullPricePercent) / 100.0f;
    return b;
}
