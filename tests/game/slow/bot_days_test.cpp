// The bot plays whole days of the generated hotels: it reaches the goal on the
// first three days of every hotel, replays a day exactly from its seed, and a day
// that nobody plays is lost.
#include <gtest/gtest.h>

#include "day_fixture.h"
#include "game/level/day_runner.h"

namespace {

// Each test plays on the generated pack (see PackDayTest).
class BotDays : public PackDayTest {};

sBotDayOptions options(int episode, int day = 1, int32_t score = 0, uint32_t seed = 7) {
    sBotDayOptions o;
    o.episode = episode;
    o.day = day;
    o.score = score;
    o.seed = seed;
    return o;
}

TEST_F(BotDays, TheBotReachesTheGoalOnTheFirstThreeDaysOfEveryHotel) {
    for (int episode = 1; episode <= 4; ++episode) {
        int32_t score = 0; // each day's profit counts towards the next day's difficulty
        for (int day = 1; day <= 3; ++day) {
            SCOPED_TRACE(testing::Message() << "episode " << episode << " day " << day);
            const sBotDayResult r = PlayBotDay(options(episode, day, score));
            ASSERT_TRUE(r.finished);
            EXPECT_GE(r.money, r.goal);
            EXPECT_GE(r.result, 1);
            score += r.money;
        }
    }
}

TEST_F(BotDays, ADayReplaysExactlyFromItsSeed) {
    const sBotDayResult a = PlayBotDay(options(3, 1, 0, 11));
    const sBotDayResult b = PlayBotDay(options(3, 1, 0, 11));
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.clicks, b.clicks);
}

TEST_F(BotDays, ASlowCarelessBotReplaysExactlyFromItsSeed) {
    sBotDayOptions o = options(3, 1, 0, 5);
    // Slow (a decision about every 2 s), jittery, with few orders ahead; overlooks and
    // mixes up wishes. At 0.75 s a decision the day's wish order decided more than the
    // pace: on some seeds such a player out-earned the full-pace bot.
    o.pace = {.reactionSteps = 90,
              .idleLookSteps = 90,
              .jitterPercent = 33,
              .busyQueue = 3,
              .overlookPercent = 15,
              .poorOrderPercent = 25};
    const sBotDayResult a = PlayBotDay(o);
    const sBotDayResult b = PlayBotDay(o);
    ASSERT_TRUE(a.finished);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.clicks, b.clicks);
    // The same day at full pace earns more.
    const sBotDayResult brisk = PlayBotDay(options(3, 1, 0, 5));
    EXPECT_LT(a.money, brisk.money);
}

TEST_F(BotDays, ADayThatNobodyPlaysIsLost) {
    for (int episode : {1, 4}) {
        SCOPED_TRACE(episode);
        sBotDayOptions idle = options(episode);
        idle.idle = true;
        const sBotDayResult r = PlayBotDay(idle);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.result, 0);
        EXPECT_LT(r.money, r.goal);
    }
}

} // namespace
