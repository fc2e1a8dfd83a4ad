#include "app/dev_map.h"

#include <algorithm>
#include <cstdio>

#include "files/profile.h"
#include "game/map/calendar.h"
#include "game/progress/progress.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"

namespace {
constexpr const char* kTester = "MapTester";
}

bool appParseMapSpec(const std::string& text, int* episode, int* level, int* score) {
    *level = 1;
    *score = 0;
    char rest = 0;
    const int n = std::sscanf(text.c_str(), "%d:%d:%d%c", episode, level, score, &rest);
    if (n < 1 || n > 3 || *episode < 1 || *episode > 4 || *level < 1) {
        std::fprintf(stderr, "hotel: --map wants EPISODE[:LEVEL[:SCORE]] (episode 1 to 4)\n");
        return false;
    }
    return true;
}

std::vector<int> appMadeUpDayScores(int level, int score) {
    const int days = std::clamp(level - 1, 0, kDayScoreCount);
    std::vector<int> out(static_cast<size_t>(days), 0);
    if (days == 0 || score <= 0) return out;
    // Even shares with a little variety; the last day takes what is left, so the
    // variety never pushes it below zero.
    const int share = score / days;
    const int wobble = share >= 40 ? 10 : 0;
    int given = 0;
    for (int day = 1; day < days; ++day) {
        out[static_cast<size_t>(day - 1)] = share + wobble * (day % 3) - wobble;
        given += out[static_cast<size_t>(day - 1)];
    }
    out.back() = score - given;
    return out;
}

void appOpenMapForTesting(int episode, int level, int score) {
    uiLoadMenuResources(); // the first menu would have loaded the fonts and button skin
    NewEpisode(kTester, episode);
    cProgress& p = Progress();
    p.level = level;
    p.score = score;
    p.money = score;
    SaveProgress();
    // Made-up results for the days before, so the calendar has something to show.
    const std::vector<int> days = appMadeUpDayScores(level, score);
    int day = 0;
    for (int dayScore : days) {
        char key[24];
        std::snprintf(key, sizeof key, "level_%d", ++day);
        prfSetInt("score", key, dayScore);
    }
    navReplaceAll(kNavMap);
}
