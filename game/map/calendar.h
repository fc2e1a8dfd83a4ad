#pragma once
// The map's calendar: this week's finished days with their scores, the week's sum,
// the sum of every finished day and the episode's goal.
//
// Days are the levels of the episode. The week shown for the next level L holds
// levels 1..5 while L is at most 6, then 6..10 (L = 7..11), 11..15, 16..20, 21..25,
// and from level 26 on (L = 27 and above) the last week, which keeps growing.
#include <array>
#include <cstdint>

inline constexpr int kDayScoreCount = 31; // profile keys score/level_1 .. level_31
inline constexpr int kCalendarRows = 5;

using DayScores = std::array<int32_t, kDayScoreCount>;

// The number "week %d" shows: (level - 2) / 5 + 1, truncating towards zero.
int MapWeekNumber(int level);
// The first level of the week the calendar shows before playing `level`.
int CalendarWeekStart(int level);
// The score of a finished level, 0 for levels that have no stored entry.
int32_t DayScore(const DayScores& scores, int level);

struct sCalendar {
    std::array<int32_t, kCalendarRows> rows{}; // the week's days in order; 0 = nothing shown
    int32_t weekSum = 0;                       // every finished day of the week
    int32_t totalSum = 0;                      // every finished day of the episode
};
// The calendar before playing `level`.
sCalendar MakeCalendar(const DayScores& scores, int level);
// The day scores of the current player's profile (missing keys read as 0).
DayScores ReadDayScores();
