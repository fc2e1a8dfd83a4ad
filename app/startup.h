#pragma once
// Start-up, the message loop and shutdown of the game.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/game_bot.h"
#include "app/level_run.h"

struct AppOptions {
    int windowMode = -1; // -1 as saved/configured, 0 windowed, 1 full screen
    bool seedGiven = false;
    uint32_t seed = 0;
    bool headless = false;  // dummy video and audio drivers; message boxes only logged
    uint64_t steps = 0;     // stop after this many logic steps (0 = run until quit)
    std::string scriptFile; // input events keyed to step numbers (app/input_script.h)
    std::string recordFile; // writes the run's input as such a script
    std::vector<std::pair<uint64_t, std::string>> screenshots; // after step N: PNG file
    int mapEpisode = 0; // --map: open the episode map for a throwaway player (0 = off)
    int mapLevel = 1, mapScore = 0;
    LevelRunOptions levelRun; // --level, --day, --events, --autoplay
    GameBotOptions gameBot;   // --autoplay without --level: the whole game
};

// Runs the game in the current folder (game.ini, data/ and gerr.log are relative to
// it). Returns the process exit code.
int appRun(const AppOptions& options);
