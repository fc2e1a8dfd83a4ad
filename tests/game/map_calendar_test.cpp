// The map's calendar: which week is shown, the finished days in it, the sums, and day
// scores beyond the 31 stored ones.
#include <gtest/gtest.h>

#include "game/map/calendar.h"

namespace {

TEST(MapCalendar, WeeksOfFiveDaysWithTheFirstAndLastWeeksLonger) {
    struct Case {
        int level, week, firstDay;
    };
    const Case cases[] = {{1, 1, 1},   {6, 1, 1},   {7, 2, 6},   {11, 2, 6},  {12, 3, 11},
                          {26, 5, 21}, {27, 6, 26}, {33, 7, 26}, {60, 12, 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(MapWeekNumber(c.level), c.week) << c.level;
        EXPECT_EQ(CalendarWeekStart(c.level), c.firstDay) << c.level;
    }
}

DayScores numbered() {
    DayScores s{};
    for (int i = 0; i < kDayScoreCount; ++i)
        s[static_cast<std::size_t>(i)] = 10 * (i + 1); // day d scored 10 d
    return s;
}

TEST(MapCalendar, ShowsTheWeeksFinishedDaysAndSumsSkippingNothingElse) {
    const sCalendar c = MakeCalendar(numbered(), 9); // week of days 6..10, 6..8 played
    EXPECT_EQ(c.rows[0], 60);
    EXPECT_EQ(c.rows[1], 70);
    EXPECT_EQ(c.rows[2], 80);
    EXPECT_EQ(c.rows[3], 0); // not played yet
    EXPECT_EQ(c.weekSum, 210);
    EXPECT_EQ(c.totalSum, 360); // days 1..8
    const sCalendar first = MakeCalendar(numbered(), 1);
    EXPECT_EQ(first.weekSum, 0);
    EXPECT_EQ(first.totalSum, 0);
}

TEST(MapCalendar, DaysBeyondTheStoredThirtyOneCountAsNothing) {
    DayScores s = numbered();
    const sCalendar c = MakeCalendar(s, 40);
    EXPECT_EQ(c.totalSum, 10 * 31 * 32 / 2);
    EXPECT_EQ(c.weekSum, 10 * (26 + 27 + 28 + 29 + 30 + 31));
    EXPECT_EQ(c.rows[4], 300); // only five rows: days 26..30
    EXPECT_EQ(DayScore(s, 32), 0);
    EXPECT_EQ(DayScore(s, 0), 0);
}

} // namespace
