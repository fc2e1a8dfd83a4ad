#pragma once
// The numbers of one working day, derived at level set-up from the episode's
// section of data/balance.ini, the player's popularity and score, and the prices
// of the hotel's service objects.
//
// Money, goals and the guest count are 32-bit: generous balance data or many
// upgrades must not wrap the goal or cut it short.
#include <cstdint>

inline constexpr int kGuestPlaces = 30;

// The keys of one balance section (a missing key reads as 0).
struct sBalanceKeys {
    int32_t maximumActions = 0;      // client_maximum_action_count
    int32_t visitDelay = 0;          // next_client_visit_delay, ms
    int32_t wishDelay = 0;           // next_client_task_delay, ms
    int32_t patience = 0;            // average_whait_time, ms
    int32_t chairPercent = 0;        // additional_chair_percent
    int32_t goalPercent = 0;         // goal_percent
    int32_t expertPercent = 0;       // expert_percent
    int32_t tipsPerTaskRate = 0;     // Tips_per_task_rate
    float untipsPerTaskRate = 0;     // untips_per_task_rate
    int32_t barFullPricePercent = 0; // BarFullPricePercent
};

// What the hotel and the player bring to the rule.
struct sBalanceInputs {
    int32_t popularity = 0;
    int32_t serviceCount = 0;    // service objects that loaded
    float servicePriceSum = 0;   // their prices plus the reception's price
    int32_t chairsWithImage = 0; // armchairs that loaded (0..2)
    int32_t score = 0;           // the episode's result so far
    int32_t episodeGoal = 0;
};

struct sDayBalance {
    int32_t guestsToday = 5;
    int32_t wishesPerGuest = 5;
    int32_t visitDelay = 5000;
    int32_t wishDelay = 5000;
    int32_t patience = 60000;
    float averagePrice = 0;
    int32_t goal = 500;
    int32_t expertGoal = 1000;
    float tipStep = 0;
    float untipStep = 0;
    float barPriceFraction = 0;
};

// Reads section "1".."4" of data/balance.ini.
sBalanceKeys ReadBalanceKeys(int episode);

// The rule itself (no files):
// - guests today = popularity / 5, at most the 30 guest places;
// - wishes per guest = min(service count, maximum actions);
// - a score above two thirds of the episode goal (r > 0.66) shortens the wish
//   delay by 2000 ms and the patience by 5000 ms, above a third by 1000 and 2500;
// - goal and expert goal are whole multiples of 10;
// - the tip step is 0 when the tips-per-task quotient is 0 (no division by it).
sDayBalance ComputeDayBalance(const sBalanceKeys& keys, const sBalanceInputs& in);

// truncate(percent x guests x (wishes + 1) x average price / 100), rounded down to
// a multiple of 10.
int32_t GoalFor(float percent, int32_t guests, int32_t wishes, float averagePrice);
