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
// A developer's single-day run: the level-end screen shows as usual, but its "ok"
// ends the run instead of banking the day and going on to the map.
void SetSingleDayRun(bool on);
bool SingleDayRun();
void OnLevelFinished(cLevel& level);
