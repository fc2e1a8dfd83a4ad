#pragma once
// A developer's way onto the episode map without playing up to it (--map): a throwaway
// player "MapTester" starts the given episode afresh at the given level and score, and
// the map opens. It writes that player into the profile, so run it with a scratch
// XDG_DATA_HOME.
#include <string>
#include <vector>

// text: "EPISODE[:LEVEL[:SCORE]]". False (with a message on stderr) when it does not parse.
bool appParseMapSpec(const std::string& text, int* episode, int* level, int* score);
// Made-up results of the days before the given level, which add up to the score, so the
// calendar's week and episode sums agree with the score shown beside them.
std::vector<int> appMadeUpDayScores(int level, int score);
// Sets up the player and replaces every screen with the map.
void appOpenMapForTesting(int episode, int level, int score);
