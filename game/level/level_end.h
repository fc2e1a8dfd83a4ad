#pragma once
// The end of a working day: its outcome is recorded and printed as one line
// ("day EPISODE LEVEL money M goal G expert X result R") for scripts and tests,
// and the level-end screen takes over.
#include <cstdint>

class cLevel;

struct sDayOutcome {
    int32_t episode = 0, level = 0;
    int32_t money = 0, goal = 0, expert = 0;
    int32_t result = -1; // -1: no day has ended
};

const sDayOutcome& LastDayOutcome();
void ResetDayOutcome();
// Whether a finished day closes the level and leaves no screen (the developer's
// single-day runs) instead of showing the level-end screen.
void SetSingleDayRun(bool on);
void OnLevelFinished(cLevel& level);
