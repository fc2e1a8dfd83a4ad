#pragma once
// A bot that plays a working day through the real input path, like a person with
// a mouse: it reads the level's state, picks the most urgent piece of work (the
// desk guest's key, wishes in the clouds, a breakdown, dirty rooms, the cash on
// the desk, thirsty trees), selects the maid or the doorman on the panel when the
// work is theirs, and answers with one mouse move or click at a time.
#include <cstdint>

class cLevel;

inline constexpr int kBotNothing = 0;
inline constexpr int kBotMove = 1;  // move the mouse to (x, y)
inline constexpr int kBotClick = 2; // move there and click the left button

class cBot {
public:
    // The next action in screen pixels; called before each logic step, or before
    // each drawn frame when a frame runs several steps (its pauses count steps).
    int Next(cLevel& level, int& x, int& y);

    int32_t wait = 0;   // steps until the next action
    int32_t clicks = 0; // clicks made today

private:
    int32_t seenStep = -1; // the level's step count at the last call
};
