#pragma once
// The loading screen's estimate of what a good day earns: the average price of the
// priced service objects the player owns, times the wishes a guest may have, times the
// guests of the day, scaled by the episode's goal percentage and the armchair bonus,
// rounded down to tens. Prices and percentages come from section = episode of
// data/balance.ini.
#include <cstdint>

// The goal for the current progress record; 0 when the player owns no priced object.
int32_t EstimateDayGoal();
