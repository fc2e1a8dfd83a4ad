#pragma once
// Reading the balance files through one table of sane ranges. A number outside its
// range (a damaged or hand-edited pack) is brought to the nearest end, and said once
// in gerr.log; --check-data names it as an error. A missing key still reads as 0.
//
// The ranges are wide: several times the largest value a pack uses today, so that
// rebalancing never meets them, while values that would stall or overflow a day
// (a goal percent of 2^31, a visit delay of 0) cannot reach the game.
#include <cstdint>
#include <string>
#include <vector>

struct BalanceRange {
    const char* file;
    const char* key; // a key, or the start of a family of keys when it ends in '_'
    double minimum;
    double maximum;
};

// Every range, in one table (balance_values.cpp).
const std::vector<BalanceRange>& BalanceRanges();
// The range of a key of that file, or null.
const BalanceRange* FindBalanceRange(const char* file, const char* key);

// Reads of data/balance.ini (section = the episode) and of other balance files.
int32_t BalanceInt(const char* section, const char* key);
float BalanceFloat(const char* section, const char* key);
int32_t BalanceFileInt(const char* file, const char* section, const char* key);

// The problem with one stored value ("" when it is fine or missing).
std::string BalanceValueProblem(const char* file, const char* section, const char* key);
