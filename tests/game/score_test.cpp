/*
 * Tests the day's scoring: praise keys for service streaks, AccountStep turning posted outcomes
 * into money, bar movement and on-screen pops, ConversionStep draining a full bar into bonus
 * money, GoalResult thresholds, typed words that change the day, and the praise text's
 * shake-and-fade timing. Effects and praise live in shared pools, so the fixture empties both
 * before and after each test. A translation file gives the praise keys readable text. Each test
 * builds its own sDayScore and drives the functions step by step with 25 ms frames.
 */
#include "game/level/score.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/typed.h"
#include "game/kit/effects.h"
#include "game/level/falling_text.h"
#include "game/level/praise_text.h"
#include "game/level/typed_words.h"
#include "tests/support/temp_folder.h"

namespace {

class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEffects();
        ResetPraise();
        // The written translation makes #GAME_GOOD show as "Good!", which the streak test checks.
        folder.Write("data/translation.ini",
                     "#GAME_GOOD=Good!\n#GAME_EXCELLENT=Excellent!\n#GAME_IMPRESSIVE=Wow\n"
                     "#GAME_INCREDIBLE=Incredible!\n");
    }
    void TearDown() override {
        ResetEffects();
        ResetPraise();
    }

    // Counts pool slots not in the kPraiseFree state, i.e. praises currently on screen.
    int PraisesShown() const {
        int n = 0;
        for (const cPraiseText& p : PraiseTexts())
            n += p.state != kPraiseFree;
        return n;
    }

    TempFolder folder{"score"};
    sDayScore score;
    float bar = 0.5f;
    // Passed as the bar's end point to every AccountStep call; the bar starts half full.
    sPointF barEnd{500, 730};
};

// One satisfied service: money and a mood rise from a guest.
sPostedOutcome servedOutcome(int money, float mood) {
    sPostedOutcome o;
    o.money = money;
    o.popularity = mood;
    o.hasClient = true;
    o.clientX = 300;
    o.clientY = 500;
    return o;
}

// The span does not own the outcomes, so the array passed in must outlive the returned value;
// every caller passes a local array that lives through the call.
sStepOutcomes only(std::span<const sPostedOutcome> services) {
    sStepOutcomes out;
    out.services = services;
    return out;
}

TEST_F(ScoreTest, StreakPraisesAtFourSixEightAndTenOnly) {
    // Indexed by streak minus one: only streaks 4, 6, 8 and 10 get new keys, and 11 still maps to
    // Incredible.
    const char* expected[] = {nullptr,           nullptr,
                              nullptr,           "#GAME_GOOD",
                              nullptr,           "#GAME_EXCELLENT",
                              nullptr,           "#GAME_IMPRESSIVE",
                              nullptr,           "#GAME_INCREDIBLE",
                              "#GAME_INCREDIBLE"};
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const char* key = PraiseKey(n);
        if (expected[n - 1])
            EXPECT_STREQ(key, expected[n - 1]);
        else
            EXPECT_EQ(key, nullptr);
    }
}

TEST_F(ScoreTest, AStreakOfFourShowsGoodOnceAndMoneyWithoutMoodEndsIt) {
    const sPostedOutcome served[] = {servedOutcome(20, 0.01f)};
    // Each step has money and a mood rise, so the streak counts up to 4. lastPraised records the
    // streak already praised, so step 5 spawns nothing.
    for (int i = 0; i < 4; ++i)
        AccountStep(score, bar, &barEnd, only(served));
    EXPECT_EQ(score.streak, 4);
    EXPECT_EQ(score.lastPraised, 4);
    ASSERT_EQ(PraisesShown(), 1);
    EXPECT_STREQ(PraiseTexts()[0].text.data(), "Good!");
    // 325 is clientX 300 plus 25; the next line's 300 is clientY 500 minus 200.
    EXPECT_EQ(PraiseTexts()[0].homeX, 325); // 25 right of the guest, 200 above the feet
    EXPECT_EQ(PraiseTexts()[0].homeY, 300);

    AccountStep(score, bar, &barEnd, only(served)); // 5: nothing new
    EXPECT_EQ(PraisesShown(), 1);

    const sPostedOutcome angry[] = {servedOutcome(0, -0.05f)}; // a loss keeps the streak
    AccountStep(score, bar, &barEnd, only(angry));
    EXPECT_EQ(score.streak, 5);

    const sPostedOutcome tipless[] = {servedOutcome(15, 0)}; // money without a mood rise
    AccountStep(score, bar, &barEnd, only(tipless));
    EXPECT_EQ(score.streak, 0);
}

TEST_F(ScoreTest, AccountingAddsMoneyClampsTheBarAndSendsPops) {
    sPostedOutcome lobby; // no client: from the object's picture
    lobby.money = 7;
    lobby.popularity = 0.9f;
    lobby.imageX = 100;
    lobby.imageY = 200;
    lobby.imageW = 40;
    lobby.imageH = 60;
    const sPostedOutcome services[] = {servedOutcome(30, 0.2f), lobby};
    sStepOutcomes out = only(services);
    out.cash = 55;
    out.cashX = 600;
    out.cashY = 380;
    EXPECT_TRUE(AccountStep(score, bar, &barEnd, out));
    // 92 is the served 30, the lobby 7 and the step's cash 55.
    EXPECT_EQ(score.money, 92);
    EXPECT_EQ(bar, 1.0f); // 0.5 + 1.1, clamped
    EXPECT_EQ(score.barFull, 1);
    std::vector<std::pair<int, int>> pops;
    for (const cFlyingPop& p : FlyingPops())
        if (p.active) pops.emplace_back(static_cast<int>(p.startX), static_cast<int>(p.startY));
    // The guest's pop starts 115 above its feet (500 to 385). The lobby's starts at its picture's
    // far corner: 100+40, 200+60.
    EXPECT_EQ(pops, (std::vector<std::pair<int, int>>{{300, 385}, {140, 260}}));
    std::vector<std::pair<int, int>> numbers;
    for (const cFloatingNumber& n : FloatingNumbers())
        if (n.life > 0) numbers.emplace_back(static_cast<int>(n.x), static_cast<int>(n.y));
    // The guest's number is 150 above its feet. The lobby's is at the picture's top centre:
    // 100+40/2, 200. The cash number is at cashX/cashY.
    EXPECT_EQ(numbers, (std::vector<std::pair<int, int>>{{300, 350}, {120, 200}, {600, 380}}));

    const sPostedOutcome sad[] = {servedOutcome(0, -3.0f)};
    EXPECT_FALSE(AccountStep(score, bar, &barEnd, only(sad)));
    EXPECT_EQ(bar, 0.0f);
}

TEST_F(ScoreTest, AFullBarPaysTenBonusesWhileDrainingInFourSeconds) {
    score.goal = 1000;
    // A mark is goal 1000 times 0.05 = 50, so ten marks pay 500.
    score.barPriceFraction = 0.05f; // 50 per mark
    score.conversion = kConversionStart;
    float full = 1.0f;
    std::vector<int> paidAtStep;
    int steps = 0;
    while (score.conversion != kConversionWaiting && steps < 400) {
        ++steps;
        if (ConversionStep(score, full, 0, 25) > 0) paidAtStep.push_back(steps);
    }
    // 160 steps × 25 ms = 4000 ms: draining 0.5 per 2000 ms empties a bar of 1.0 in 4 s.
    EXPECT_EQ(steps, 160); // 0.5 / 2000 per ms: 4 s
    EXPECT_EQ(paidAtStep.size(), 10u);
    EXPECT_EQ(score.money, 500);
    EXPECT_EQ(paidAtStep.back(), 159); // the last one just before the bar is empty
    // The conversion waits until the counter shows the money.
    EXPECT_EQ(ConversionStep(score, full, 499, 25), 0);
    EXPECT_EQ(score.conversion, kConversionWaiting);
    ConversionStep(score, full, 500, 25);
    EXPECT_EQ(score.conversion, kConversionDone);
}

TEST_F(ScoreTest, EmptyBarFinishesAtOnceAndSmallGoalsStillPayOne) {
    float empty = 0;
    score.conversion = kConversionStart;
    // With nothing to drain, Start goes straight to Done and pays nothing.
    EXPECT_EQ(ConversionStep(score, empty, 0, 25), 0);
    EXPECT_EQ(score.conversion, kConversionDone);

    sDayScore tiny;
    tiny.goal = 10;
    tiny.barPriceFraction = 0.01f; // 0.1 of a coin per mark: at least 1
    tiny.conversion = kConversionStart;
    float tenth = 0.1f;
    int paid = ConversionStep(tiny, tenth, 0, 25);
    // Sums payments until the conversion leaves the draining state, so the total covers the whole
    // drain.
    while (tiny.conversion == kConversionDraining)
        paid += ConversionStep(tiny, tenth, 0, 25);
    EXPECT_EQ(paid, 1);
}

TEST_F(ScoreTest, ResultsAtTheirExactBoundaries) {
    struct Case {
        int money, result;
    };
    // Below 500 is a loss; 500 to 999 reaches the goal; 1000 upward is expert.
    const Case cases[] = {{0, kResultLost},   {499, kResultLost},    {500, kResultGoal},
                          {999, kResultGoal}, {1000, kResultExpert}, {40000, kResultExpert}};
    for (const Case& c : cases)
        EXPECT_EQ(GoalResult(c.money, 500, 1000), c.result) << c.money;
}

TEST_F(ScoreTest, TypedWordsShortenTheDay) {
    struct Case {
        const char* typed;
        int money, phase, conversion, cash;
        int finalState;
    };
    // In order: qxcash adds 50. qxdaydone closes the day with its final text ended. qxlosing
    // closes it without starting the text. qxhalf sets money to 750, midway between goal and
    // expert, and clears cash. Each qxbonus adds 10000. Upper case works the same. An unfinished
    // word changes nothing.
    const Case cases[] = {
        {"qxcash", 150, kPhaseDay, kConversionIdle, 80, kTextNotStarted},
        {"qxdaydone", 100, kPhaseClosing, kConversionDone, 80, kTextEnded},
        {"qxlosing", 100, kPhaseClosing, kConversionDone, 80, kTextNotStarted},
        {"qxhalf", 750, kPhaseClosing, kConversionDone, 0, kTextNotStarted},
        {"qxbonusqxbonusqxbonus", 30100, kPhaseDay, kConversionIdle, 80, kTextNotStarted},
        {"QXCASH", 150, kPhaseDay, kConversionIdle, 80, kTextNotStarted},
        {"qxcas", 100, kPhaseDay, kConversionIdle, 80, kTextNotStarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the typed buffer so one case's letters cannot complete another case's word.
        appTypedReset();
        sDayScore day;
        day.money = 100;
        day.goal = 500;
        day.expertGoal = 1000;
        int32_t phase = kPhaseDay, cash = 80;
        cFallingText finalText;
        for (const char* ch = c.typed; *ch; ++ch) {
            appTypeChar(*ch);
            // Called after every character, so a word takes effect as soon as its last letter is
            // typed.
            ApplyTypedWords({day, phase, finalText, cash});
        }
        EXPECT_EQ(day.money, c.money);
        EXPECT_EQ(phase, c.phase);
        EXPECT_EQ(day.conversion, c.conversion);
        EXPECT_EQ(cash, c.cash);
        EXPECT_EQ(finalText.state, c.finalState);
    }
    appTypedReset();
}

TEST_F(ScoreTest, PraiseShakesStandsAndFadesWithinAboutOnePointThreeSeconds) {
    SpawnPraise("#GAME_GOOD", 400, 300);
    cPraiseText& p = PraiseTexts()[0];
    int stillAt = -1, fadingAt = -1, freeAt = -1;
    for (int step = 1; step <= 80 && freeAt < 0; ++step) {
        UpdatePraise(25);
        if (p.state == kPraiseShaking) {
            // While shaking, the text stays within 4 pixels of its home point.
            EXPECT_LE(std::abs(p.x - 400), 4);
            EXPECT_LE(std::abs(p.y - 300), 4);
        }
        if (p.state == kPraiseStill && stillAt < 0) stillAt = step;
        if (p.state == kPraiseFading && fadingAt < 0) fadingAt = step;
        if (p.state == kPraiseFree) freeAt = step;
    }
    EXPECT_EQ(stillAt, 25); // eight shakes, 75 ms apart, then the check one step later
    EXPECT_EQ(p.x, 400);
    EXPECT_EQ(fadingAt, 33); // 225 ms after the last shake (t = 600)
    EXPECT_EQ(freeAt, 53);   // 500 ms of fading
}

TEST_F(ScoreTest, AFullPraisePoolDropsThePraise) {
    // Five more spawns than the pool holds.
    for (int i = 0; i < kPraiseCount + 5; ++i)
        SpawnPraise("#GAME_GOOD", i, 0);
    EXPECT_EQ(PraisesShown(), kPraiseCount);
    // The last slot holds the last accepted spawn, so the extra spawns were dropped rather than
    // overwriting shown praise.
    EXPECT_EQ(PraiseTexts()[kPraiseCount - 1].homeX, kPraiseCount - 1);
}

} // namespace
