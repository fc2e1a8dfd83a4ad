/*
 * Maps a skill to the day bot's pace, scaled by the points missing below 100.
 */
#include "app/autoplay/bot_skill.h"

#include <algorithm>

sBotPace BotPaceForSkill(int skill) {
    sBotPace pace; // the full-skill player
    // Out-of-range skills are clamped first, so 150 plays as 100 and -5 as 0.
    const int missing = kBotFullSkill - std::clamp(skill, 0, kBotFullSkill);
    if (missing == 0) return pace;
    pace.reactionSteps += missing * 6 / 5;
    pace.jitterPercent = 33;
    pace.idleLookSteps = pace.reactionSteps;
    pace.busyQueue = std::max(1, pace.busyQueue - missing / 20);
    pace.overlookPercent = missing / 3;
    pace.poorOrderPercent = missing / 2;
    return pace;
}
