#include "app/dev_map.h"

#include <cstdio>

#include "files/profile.h"
#include "game/map/calendar.h"
#include "game/progress/progress.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"

namespace {
constexpr const char* kTester = "MapTester";
}

bool appParseMapSpec(const std::string& spec, int* episode, int* level, int* score) {
    *level = 1;
    *score = 0;
    char rest = 0;
    const int n = std::sscanf(spec.c_str(), "%d:%d:%d%c", episode, level, score, &rest);
    if (n < 1 || n > 3 || *episode < 1 || *episode > 4 || *level < 1) {
        std::fprintf(stderr, "hotel: --map wants EPISODE[:LEVEL[:SCORE]] (episode 1 to 4)\n");
        return false;
    }
    return true;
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
    for (int day = 1; day < level && day <= kDayScoreCount; ++day) {
        char key[16];
        std::snprintf(key, sizeof key, "level_%d", day);
        prfSetInt("score", key, score > 0 ? score / (level - 1) + 10 * (day % 3) : 0);
    }
    navReplaceAll(kNavMap);
}
