#pragma once
// A whole working day played by the bot without the game's shell: a throwaway
// player with the episode's starting lists, the level on a root window of its
// own, the bot's moves and clicks delivered to it as the window procedure would,
// and a frame drawn every few logic steps (the draw sets the click rectangles the
// bot aims at). Deterministic for a seed. For tests and benchmarks; the game's own
// `--level --autoplay` runs through the real shell.
#include <cstdint>
#include <memory>
#include <string>

#include "game/level/bot.h"

class cLevel;
class UIWnd;
struct sSprite;

struct sBotDayOptions {
    int episode = 1;
    int day = 1;
    int32_t score = 0; // the player's score before the day (it sets the difficulty)
    uint32_t seed = 7;
    bool idle = false;        // nobody plays: the guests are left to themselves
    int stepsPerDraw = 4;     // logic steps of 25 ms between two drawn frames
    int stepLimit = 48000;    // 20 minutes of game time
    std::string extraObjects; // owned besides the starting list ("a;b;c")
    sBotPace pace;            // how the bot plays (the default: at full pace)
};

struct sBotDayResult {
    bool finished = false; // the day ended within the step limit
    int32_t money = 0, goal = 0, expert = 0;
    int32_t result = -1; // 0 lost, 1 goal, 2 expert
    int32_t steps = 0;   // logic steps played
    int32_t clicks = 0;  // the bot's clicks
};

class cBotDay {
public:
    explicit cBotDay(const sBotDayOptions& options);
    ~cBotDay();
    cBotDay(const cBotDay&) = delete;
    cBotDay& operator=(const cBotDay&) = delete;

    cLevel& Level() { return *level_; }
    // The bot's next move or click, the steps of one frame, the frame's drawing.
    void Frame();
    // One logic step of the whole window tree; one drawing of it.
    void Step();
    void Draw();
    bool Done() const;
    sBotDayResult Result() const;

private:
    sBotDayOptions options_;
    std::unique_ptr<UIWnd> root_;
    std::unique_ptr<cBot> bot_;
    cLevel* level_ = nullptr;
    UIWnd* previousRoot_ = nullptr;
    sSprite* previousTarget_ = nullptr;
    sSprite* screen_ = nullptr;
    bool ownCursor_ = false;
    int32_t steps_ = 0;
};

sBotDayResult PlayBotDay(const sBotDayOptions& options);
