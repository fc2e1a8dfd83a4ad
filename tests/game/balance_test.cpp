/*
 * Checks ComputeDayBalance, which turns one episode's keys and the hotel's state into a day's
 * guests, goals, difficulty and tip steps. It also checks ReadBalanceKeys, which reads those keys
 * from the episode's section of data/balance.ini. Each test starts from the fixed keys() and
 * inputs() and changes one or two fields, so the worked figures in the comments follow from these
 * values.
 */
#include "game/level/balance.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace {

sBalanceKeys keys() {
    sBalanceKeys k;
    k.maximumActions = 4;
    k.visitDelay = 12000;
    k.wishDelay = 6000;
    k.patience = 40000;
    k.chairPercent = 5;
    k.goalPercent = 60;
    k.expertPercent = 85;
    k.tipsPerTaskRate = 10;
    k.untipsPerTaskRate = 0.25f;
    k.barFullPricePercent = 3;
    return k;
}

sBalanceInputs inputs() {
    sBalanceInputs in;
    in.popularity = 40; // 8 guests
    in.serviceCount = 6;
    // The sum is of seven prices, so the average of 33 comes from dividing by 7, not by
    // serviceCount.
    in.servicePriceSum = 7 * 33.0f; // average 33
    in.chairsWithImage = 2;
    return in;
}

TEST(DayBalance, GoalsAreWholeTensOfTheAverageDay) {
    const sDayBalance b = ComputeDayBalance(keys(), inputs());
    EXPECT_EQ(b.guestsToday, 8);
    EXPECT_EQ(b.wishesPerGuest, 4); // min(6 services, 4 actions)
    EXPECT_FLOAT_EQ(b.averagePrice, 33.0f);
    // (5 x 2 + 60) % x 8 guests x 5 tasks x 33 = 924 -> 920; expert 95 % -> 1254 -> 1250.
    EXPECT_EQ(b.goal, 920);
    EXPECT_EQ(b.expertGoal, 1250);
    EXPECT_EQ(b.goal % 10, 0);
    EXPECT_FLOAT_EQ(b.tipStep, 1.0f / 4); // 10 x 5 x 8 / 100 = 4
    EXPECT_FLOAT_EQ(b.untipStep, 0.25f);
    EXPECT_FLOAT_EQ(b.barPriceFraction, 0.03f);
}

// Popularity 1000 asks for 200 guests but is capped at kGuestPlaces. The goal 0.70 x 30 x 5 x 4000
// = 420000 must survive unclipped.
TEST(DayBalance, GuestsAreCappedAtTheThirtyPlacesAndGoalsStay32Bit) {
    sBalanceInputs in = inputs();
    in.popularity = 1000;             // 200 guests asked for
    in.servicePriceSum = 7 * 4000.0f; // a very rich hotel
    const sDayBalance b = ComputeDayBalance(keys(), in);
    EXPECT_EQ(b.guestsToday, kGuestPlaces);
    // 70 % x 30 x 5 x 4000 = 420000: far beyond 16 bits.
    EXPECT_EQ(b.goal, 420000);
    EXPECT_GT(b.expertGoal, b.goal);
}

TEST(DayBalance, DifficultyStepsAreStrictlyAboveTheirRatios) {
    struct Case {
        int score;
        int wishDelay, patience;
    };
    // Episode goal 300: 198 is exactly 0.66, 99 exactly 0.33.
    const Case cases[] = {
        {0, 6000, 40000},   {99, 6000, 40000},  {100, 5000, 37500},
        {198, 5000, 37500}, {199, 4000, 35000}, {300, 4000, 35000},
    };
    // With a score strictly above 0.33 of the episode goal, wishDelay drops by 1000 and patience
    // by 2500. Strictly above 0.66, they drop by 2000 and 5000. At exactly 99 and 198 no step is
    // taken.
    for (const Case& c : cases) {
        sBalanceInputs in = inputs();
        in.score = c.score;
        in.episodeGoal = 300;
        const sDayBalance b = ComputeDayBalance(keys(), in);
        SCOPED_TRACE(c.score);
        EXPECT_EQ(b.wishDelay, c.wishDelay);
        EXPECT_EQ(b.patience, c.patience);
    }
}

// A zero integer quotient gives a tip step of 0 rather than a division by zero. No guests gives a
// goal of 0.
TEST(DayBalance, ZeroTipQuotientGivesNoTipStep) {
    sBalanceKeys k = keys();
    k.tipsPerTaskRate = 1; // 1 x 5 x 8 / 100 = 0 in integers
    EXPECT_EQ(ComputeDayBalance(k, inputs()).tipStep, 0.0f);
    sBalanceInputs none = inputs();
    none.popularity = 0;
    const sDayBalance b = ComputeDayBalance(keys(), none);
    EXPECT_EQ(b.guestsToday, 0);
    EXPECT_EQ(b.tipStep, 0.0f);
    EXPECT_EQ(b.goal, 0);
}

// Each episode reads only its own numbered section, so a key set in [1] reads 0 in [2], and the
// reverse.
TEST(DayBalance, KeysComeFromTheEpisodeSectionAndMissingOnesReadZero) {
    TempFolder folder("balance_keys");
    folder.Write("data/balance.ini", "[1]\ngoal_percent=70\n[2]\nclient_maximum_action_count=3\n"
                                     "next_client_visit_delay=9000\nuntips_per_task_rate=0.5\n"
                                     "BarFullPricePercent=4\n");
    const sBalanceKeys one = ReadBalanceKeys(1);
    EXPECT_EQ(one.goalPercent, 70);
    EXPECT_EQ(one.maximumActions, 0);
    const sBalanceKeys two = ReadBalanceKeys(2);
    EXPECT_EQ(two.goalPercent, 0);
    EXPECT_EQ(two.maximumActions, 3);
    EXPECT_EQ(two.visitDelay, 9000);
    EXPECT_FLOAT_EQ(two.untipsPerTaskRate, 0.5f);
    EXPECT_EQ(two.barFullPricePercent, 4);
}

} // namespace
