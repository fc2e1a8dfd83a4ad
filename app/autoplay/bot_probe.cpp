#include "app/autoplay/bot_probe.h"

#include <dirent.h>

#include <cstdio>

#include "app/shell.h"
#include "gfx/display.h"
#include "gfx/sprite.h"

namespace {

// Resident pages of this process, in kilobytes (0 when /proc cannot tell).
long residentKb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return n == 2 ? resident * 4 : 0;
}

// Open file descriptors (the folder listing's own one left out).
int openFiles() {
    DIR* d = opendir("/proc/self/fd");
    if (!d) return 0;
    int count = 0;
    while (const dirent* e = readdir(d))
        if (e->d_name[0] != '.') ++count;
    closedir(d);
    return count - 1;
}

// Sprites held in the registry now (its slot count is a high-water mark).
int liveSprites() {
    int live = 0;
    for (int i = 0; i < grRegistryCount(); ++i)
        if (grRegistrySlot(i)) ++live;
    return live;
}

} // namespace

void BotProbeStart() {
    grSetLogSwitch(true);
}

void BotProbe(uint64_t step) {
    const double hours = static_cast<double>(step) * kLogicStepMs / 3600000.0;
    std::printf("probe step %llu hours %.3f rss_kb %ld files %d sprites %d\n",
                static_cast<unsigned long long>(step), hours, residentKb(), openFiles(),
                liveSprites());
    std::fflush(stdout);
    if (appEngines().graphicsDump) appEngines().graphicsDump();
    if (appEngines().soundDump) appEngines().soundDump();
}
