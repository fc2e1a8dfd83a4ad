#pragma once
// The loading screen's figure for what a good day earns: the goal the day will set,
// worked out before the day from the player's progress with the level's own balance
// rule (game/level/balance.h). The hotel's service objects are the owned ones, an
// owned upgrade in place of its plain piece as the level loads them; the dining
// table's price adds to the kitchen's; the reception's price adds to the sum; an owned
// armchair brings its bonus.
#include <cstdint>

// The goal for the current progress record; 0 when the player owns no service object.
int32_t EstimateDayGoal();
