#pragma once
// The whole-game bot (`hotel --autoplay` without --level): it plays the game from the
// title page like a person, through the real input path. It creates a player on the
// player page, reads the comics, starts from the main menu, visits the shop and the
// school on the map and buys what it can afford (cheapest first), reads the loading
// screen, plays every working day with the day bot (game/level/bot.h), confirms the
// level-end screen, flies to each next episode and, once the story's last comic has
// been shown, leaves through the main menu's exit.
//
// Every finished day prints its `day ...` line (game/level/level_end.h); the end of a
// game prints `game finished score S days D`. A screen that holds the bot too long
// is a stall: it is reported on stderr and the run ends with exit code 3.
#include <cstdint>
#include <string>

struct GameBotOptions {
    bool on = false;
    int games = 1; // whole games to play; 0: play on until --steps ends the run
    // At the first map visit after every this many logic steps, a line `probe ...`
    // with the resident memory, open files and the sprite registry, and the sprite
    // and sound debug lists in gerr.log (0: never).
    uint64_t probeSteps = 0;
    int botSkill = 100; // how well the days are played (app/autoplay/bot_skill.h)
    uint32_t botSeed = 0;
    // With an episode: once the map stands at that episode and day, and the shop and
    // the school of that stop are done, the run ends instead of playing the day. The
    // player "Bot" stays in the profile, so the game started afterwards with the same
    // profile folder continues from that map as a person would (0: never stop).
    int stopEpisode = 0;
    int stopDay = 0;
};

// Prepares the bot (before the first frame).
void appStartGameBot(const GameBotOptions& options);
// Before each frame: the bot looks at the top screen and moves its hand.
void appGameBotStep();
// 0, or 3 when the bot stalled.
int appGameBotExitCode();
