#pragma once
// A developer's single working day (`--level EPISODE [--day N]`): a throwaway
// player with the episode's new-episode lists plays one day and the run ends
// with it; nobody's saved progress is read or written. With `--autoplay` the
// bot clicks through the real input path.
#include <cstdint>
#include <string>

struct LevelRunOptions {
    int episode = 0; // 0: no developer day
    int day = 1;
    std::string eventsFile;
    bool autoplay = false;
    bool tips = false;  // the tutorial tips show as for a new player
    int botSkill = 100; // --bot-skill (app/autoplay/bot_skill.h)
    uint32_t botSeed = 0;
};

// Prepares the record and shows the level; false (with a message on stderr) when
// the episode is outside 1..4 or the event log cannot be written.
bool appStartLevelRun(const LevelRunOptions& options);
// Before each frame of an autoplay run: the bot's next click, delivered as mouse
// messages through the window procedure.
void appAutoplayStep();
void appEndLevelRun();
