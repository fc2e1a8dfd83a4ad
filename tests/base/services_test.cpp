// Typed-word history, trigonometric tables, timer and random generator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/random.h"
#include "base/timer.h"
#include "base/trig.h"
#include "base/typed.h"

namespace {

// Feeds each character of s into the typed history, one at a time.
void type(const std::string& s) {
    for (char c : s)
        appTypeChar(c);
}

// A word matches only at the very end of the history, and letters match in either case. So after
// "abc", "bc" matches but "ab" does not, and an empty or null word never matches.
TEST(Typed, HistoryKeepsTheLastThirtyOneCharacters) {
    appTypedReset();
    EXPECT_EQ(appTyped(""), 0);
    EXPECT_EQ(appTyped(nullptr), 0);
    type("abc");
    EXPECT_EQ(appTyped("ABC"), 1);
    EXPECT_EQ(appTyped("bc"), 1);
    EXPECT_EQ(appTyped("ab"), 0);
    const std::string word31(31, 'q');
    type(word31);
    EXPECT_EQ(appTyped(word31.c_str()), 1);
    // 32 characters is more than the history keeps, so the match fails.
    EXPECT_EQ(appTyped(("a" + word31).c_str()), 0); // longer than the history
    type("[");
    EXPECT_EQ(appTyped("{"), 0); // only letters fold
}

TEST(Trig, TablesAreTruncatedFixedPoint) {
    EXPECT_EQ(sinTable[0], 0);
    EXPECT_EQ(cosTable[0], 4096);
    EXPECT_EQ(sinTable[256], 4096);
    EXPECT_EQ(cosTable[512], -4096);
    // The tables use 4096 as one and 1024 steps per turn. Each sample is checked against the same
    // float formula, with pi written as 3.14159 and truncated by the cast. A step of 37 covers the
    // table unevenly.
    for (int i = 0; i < kTrigSteps; i += 37) {
        const float a = static_cast<float>(i) * 2.0f * 3.14159f / 1024.0f;
        EXPECT_EQ(sinTable[i], static_cast<int32_t>(std::sin(a) * 4096.0f)) << i;
    }
}

uint64_t g_ticks = 0;
uint64_t ticks() {
    return g_ticks;
}

TEST(Timer, DeltaIsMillisecondsSinceTheLastCall) {
    // 10000 ticks per second makes one tick 0.1 ms. From tick 5 to tick 255 is 250 ticks, which is
    // 25 ms, and a second call with no new ticks gives 0.
    tmSetCounter({ticks, 10000}); // 0.1 ms per tick
    g_ticks = 5;
    tmInit();
    g_ticks = 255;
    EXPECT_FLOAT_EQ(tmDelta(), 25.0f);
    EXPECT_FLOAT_EQ(tmDelta(), 0.0f);
    tmUsePlatformCounter();
    tmInit();
    EXPECT_GE(tmDelta(), 0.0f);
}

TEST(Random, FixedSeedReplaysInRange) {
    appSrand(7);
    int first[5];
    for (int& v : first)
        v = appRand();
    appSrand(7);
    for (int v : first)
        EXPECT_EQ(appRand(), v);
    appSrand(1);
    EXPECT_EQ(appRand(), 41); // the classic runtime sequence
    // Every value must stay in the range 0 to kAppRandMax.
    for (int i = 0; i < 1000; ++i) {
        const int v = appRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kAppRandMax);
    }
}

} // namespace
