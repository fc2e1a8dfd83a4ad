/*
 * Turns the profile's stored level scores into the map calendar. ReadDayScores fills the array
 * from the profile, and MakeCalendar sums it and places the shown week's days using
 * CalendarWeekStart.
 */
#include "game/map/calendar.h"

#include <algorithm>
#include <cstdio>

#include "files/profile.h"

namespace {
constexpr int kLastWeekStart = 26;
constexpr int kDaysPerWeek = 5;
constexpr int32_t kScoreLimit = 1048575;
} // namespace

int MapWeekNumber(int level) {
    return (level - 2) / kDaysPerWeek + 1;
}

int CalendarWeekStart(int level) {
    // Level 12 gives (12-2)/5 = 2 and starts at 11; levels below 2 start at 1; level 40 gives 36,
    // which is held at 26.
    const int week = (std::max(level, 2) - 2) / kDaysPerWeek;
    return std::min(week * kDaysPerWeek + 1, kLastWeekStart);
}

int32_t DayScore(const DayScores& scores, int level) {
    if (level < 1 || level > kDayScoreCount) return 0;
    return scores[static_cast<std::size_t>(level - 1)];
}

sCalendar MakeCalendar(const DayScores& scores, int level) {
    sCalendar c;
    const int first = CalendarWeekStart(level);
    for (int day = 1; day < level && day <= kDayScoreCount; ++day) {
        const int32_t score = DayScore(scores, day);
        c.totalSum += score;
        if (day < first) continue;
        c.weekSum += score;
        const int row = day - first;
        // The last week can hold more days than rows; days without a row still count in both sums.
        if (row < kCalendarRows) c.rows[static_cast<std::size_t>(row)] = score;
    }
    return c;
}

DayScores ReadDayScores() {
    DayScores scores{};
    for (int day = 1; day <= kDayScoreCount; ++day) {
        char key[16];
        std::snprintf(key, sizeof key, "level_%d", day);
        // Each key is read with the range plus or minus kScoreLimit and a default of 0.
        prfGetInt("score", key, &scores[static_cast<std::size_t>(day - 1)], -kScoreLimit,
                  kScoreLimit, 0);
    }
    return scores;
}
