/*
 * Keeps the last day's outcome and the single-day flag in function-local statics, so both outlive
 * any level. OnLevelFinished copies the level's score and result into the outcome, prints it as
 * one line and flushes stdout at once, then pushes the level-end screen with money, goal and
 * expert as values and the level as owner.
 */
#include "game/level/level_end.h"

#include <cstdio>

#include "game/level/level.h"
#include "ui/navigation.h"

namespace {
sDayOutcome& outcome() {
    static sDayOutcome outcome;
    return outcome;
}
bool& singleDay() {
    static bool single = false;
    return single;
}
} // namespace

const sDayOutcome& LastDayOutcome() {
    return outcome();
}

// Back to the defaults, where result -1 means no day has ended yet.
void ResetDayOutcome() {
    outcome() = {};
}

void SetSingleDayRun(bool on) {
    singleDay() = on;
}

bool SingleDayRun() {
    return singleDay();
}

void OnLevelFinished(cLevel& level) {
    sDayOutcome& o = outcome();
    o.episode = level.episode;
    o.level = level.levelNumber;
    o.money = level.score.money;
    o.goal = level.score.goal;
    o.expert = level.score.expertGoal;
    o.result = level.Result();
    std::printf("day %d %d money %d goal %d expert %d result %d\n", static_cast<int>(o.episode),
                static_cast<int>(o.level), static_cast<int>(o.money), static_cast<int>(o.goal),
                static_cast<int>(o.expert), static_cast<int>(o.result));
    std::fflush(stdout);
    // Without a level-end screen (a day played outside the game's shell) the
    // outcome above is all there is.
    if (!navKnows(kNavLevelEnd)) return;
    NavArgs args;
    args.values[0] = o.money;
    args.values[1] = o.goal;
    args.values[2] = o.expert;
    args.owner = &level;
    navPush(kNavLevelEnd, args);
}
