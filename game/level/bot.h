#pragma once
// A bot that plays a working day through the real input path, like a person with
// a mouse: it reads the level's state, picks the most urgent piece of work (the
// desk guest's key, wishes in the clouds, a breakdown, dirty rooms, the cash on
// the desk, thirsty trees), selects the maid or the doorman on the panel when the
// work is theirs, and answers with one mouse move or click at a time.
#include <cstdint>

class cLevel;

// How a bot plays: the defaults are a brisk, attentive player who never misses a
// wish. app/autoplay/bot_skill.h turns a skill from 0 to 100 into these numbers.
struct sBotPace {
    int reactionSteps = 6;    // logic steps from one action to the next decision
    int idleLookSteps = 0;    // steps from a look that found nothing to the next look
    int jitterPercent = 0;    // each reaction drawn up to this much longer or shorter
    int busyQueue = 6;        // no new wish taken while the heroine has this many orders
    int overlookPercent = 0;  // a waiting wish (or the desk guest) passed over at a look
    int poorOrderPercent = 0; // a look that takes any wish it sees, not the oldest
};

inline constexpr int kBotNothing = 0;
inline constexpr int kBotMove = 1;  // move the mouse to (x, y)
inline constexpr int kBotClick = 2; // move there and click the left button

class cBot {
public:
    cBot() = default;
    // A bot with its own random sequence (the game's own draws stay untouched, so a
    // full-pace bot plays exactly as one without a pace).
    cBot(const sBotPace& pace, uint32_t seed);
    // A new working day: the counters start again, the pace and the sequence go on.
    void NewDay();

    // The next action in screen pixels; called before each logic step, or before
    // each drawn frame when a frame runs several steps (its pauses count steps).
    int Next(cLevel& level, int& x, int& y);

    int32_t wait = 0;   // steps until the next action
    int32_t clicks = 0; // clicks made today

    const sBotPace& Pace() const { return pace_; }
    int Draw(int below);      // 0 .. below - 1 from the bot's own sequence
    bool Chance(int percent); // true in that many of 100 draws; 0 draws nothing

    // A tree clicked again and again without effect (a seat, a parasol or a lamp in
    // front takes the click) is given up for the day, as a person would; otherwise
    // the staff never rest and the day never ends. The bot looks past it to the
    // rest of the work.
    bool Futile(int wx, int wy) const;

private:
    int Reaction();

    void NoteClick(int wx, int wy);
    static constexpr int kFutileRepeats = 5;
    static constexpr int kFutileSpots = 8;
    int32_t lastX = -1, lastY = -1, repeats = 0;
    int32_t futileX[kFutileSpots] = {}, futileY[kFutileSpots] = {};
    int futileCount = 0;

    int32_t seenStep = -1; // the level's step count at the last call
    sBotPace pace_;
    uint64_t random_ = 0;
};
