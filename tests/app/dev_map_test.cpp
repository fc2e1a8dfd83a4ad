// The developer's map: the made-up results of the days before must add up to the
// score, or the calendar's sums disagree with the score printed beside them.
#include <gtest/gtest.h>

#include <numeric>

#include "app/dev_map.h"

TEST(DevMap, MadeUpDayScoresAddUpToTheScoreAndNoneIsNegative) {
    struct Case {
        int level, score;
        size_t days;
    };
    for (const Case c : {Case{3, 900, 2}, Case{2, 500, 1}, Case{7, 2500, 6}, Case{5, 7, 4},
                         Case{32, 100, 31}, Case{40, 9000, 31}, Case{1, 900, 0}, Case{4, 0, 3}}) {
        SCOPED_TRACE(std::to_string(c.level) + ":" + std::to_string(c.score));
        const std::vector<int> days = appMadeUpDayScores(c.level, c.score);
        ASSERT_EQ(days.size(), c.days);
        if (!days.empty()) {
            EXPECT_EQ(std::accumulate(days.begin(), days.end(), 0), c.score);
        }
        for (int d : days)
            EXPECT_GE(d, 0);
    }
}
