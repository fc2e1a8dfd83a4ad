#pragma once
// The score of one working day: the money earned, the goals, the streak of
// satisfied services and the conversion of the mood bar into bonus money at
// closing. The level owns one sDayScore; the functions here hold the arithmetic
// so it can be checked without a hotel.
#include <cstdint>
#include <span>

#include "gfx/draw.h"

// Bar conversion states.
inline constexpr int kConversionIdle = 0;
inline constexpr int kConversionStart = 1;
inline constexpr int kConversionDraining = 2;
inline constexpr int kConversionWaiting = 3; // for the money counter to catch up
inline constexpr int kConversionDone = 100;

inline constexpr int kFloatingLife = 200;
inline constexpr int kFloatingRate = 120;

struct sDayScore {
    int32_t money = 0; // earned today
    int32_t goal = 500;
    int32_t expertGoal = 1000;
    float barPriceFraction = 0; // of the goal, paid per tenth of the mood bar
    uint8_t barFull = 0;        // the bar touched 1 today
    int32_t streak = 0;
    int32_t lastPraised = 0;
    int32_t conversion = kConversionIdle;
};

// Day results as the level-end screen and the bot report them.
inline constexpr int kResultLost = 0;
inline constexpr int kResultGoal = 1;
inline constexpr int kResultExpert = 2;
int GoalResult(int32_t money, int32_t goal, int32_t expertGoal);

// The praise text key for a streak: 4, 6, 8, and 10 or more have one; any other
// streak has none (null).
const char* PraiseKey(int streak);

// One step of the streak: a mood rise extends it (and returns the streak to
// praise, or 0 when it was praised already); money without a mood rise ends it.
// A mood loss keeps it.
int StreakStep(sDayScore& score, bool moodRose, bool moneyRose);

// One step of the bar conversion (ms elapsed). bar is the mood bar, drained here;
// shownMoney is the whole number the interface's counter shows; the conversion is
// done once it has reached the money. Returns the bonus paid in this step
// (0 when none): the bar pays max(1, fraction x goal) each time it comes down to
// within one step above one of its ten marks 0.9 .. 0.0.
int32_t ConversionStep(sDayScore& score, float& bar, int64_t shownMoney, int ms);

// One object's outcome as the accounting reads it (the level fills these from its
// objects and clears the objects' fields).
struct sPostedOutcome {
    float popularity = 0;
    int32_t money = 0;
    bool hasClient = false;
    int clientX = 0, clientY = 0; // the client's feet, world pixels
    int imageX = 0, imageY = 0, imageW = 0, imageH = 0;
};

struct sStepOutcomes {
    sPostedOutcome reception;                 // its popularity counts (check-in)
    std::span<const sPostedOutcome> services; // in service-list order
    std::span<const sPostedOutcome> trees;    // left, right: those with an image
    int32_t cash = 0;                         // cash collected from the desk
    int cashX = 0, cashY = 0;                 // top centre of the reception's image
};

// The step's accounting: money, the mood bar (clamped to 0..1), flying pops towards
// barEnd, floating numbers, the streak and its praise, the money sound. Returns
// true when the money changed.
bool AccountStep(sDayScore& score, float& moodBar, const sPointF* barEnd,
                 const sStepOutcomes& outcomes);
