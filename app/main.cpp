// Entry point: the command line, the data folder, then the shell (app/startup.h).
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/autoplay/game_bot.h"
#include "app/check_data/check_data.h"
#include "app/data_folder.h"
#include "app/dev_map.h"
#include "app/hotel_views.h"
#include "app/startup.h"

#ifndef HOTEL_INSTALLED_DATA
#define HOTEL_INSTALLED_DATA ""
#endif

namespace {

// "EPISODE:DAY" for --stop-at.
bool parseStopAt(const std::string& text, GameBotOptions& bot) {
    // rest catches anything after the day: "2:5" gives n = 2 and passes, while "2:5x" gives n = 3
    // and is rejected.
    char rest = 0;
    const int n = std::sscanf(text.c_str(), "%d:%d%c", &bot.stopEpisode, &bot.stopDay, &rest);
    if (n != 2 || bot.stopEpisode < 1 || bot.stopEpisode > 4 || bot.stopDay < 1) {
        std::fprintf(stderr, "hotel: --stop-at wants EPISODE:DAY (episode 1 to 4, day from 1)\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"A hotel time-management game."};
    // HOTEL_VERSION has no fallback here, so the build must define it.
    cli.set_version_flag("--version", std::string("hotel ") + HOTEL_VERSION);
    AppOptions options;
    std::string data;
    bool windowed = false, fullscreen = false;
    cli.add_option("--data", data, "folder holding game.ini and data/");
    auto* w = cli.add_flag("--windowed", windowed, "start in a window");
    // Giving both flags is a parse error; giving neither leaves windowMode at the AppOptions
    // default.
    cli.add_flag("--fullscreen", fullscreen, "start in full screen")->excludes(w);
    cli.add_option("--seed", options.seed, "fixed random seed (reproducible runs)");
    cli.add_flag("--headless", options.headless, "no display and no sound device");
    cli.add_option("--steps", options.steps, "stop after N logic steps of 25 ms");
    cli.add_option("--script", options.scriptFile, "input events keyed to logic steps")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.recordFile, "write this run's input as a script");
    bool checkData = false;
    cli.add_flag("--check-data", checkData,
                 "check the content pack in the data folder, print every problem, exit 1 if any");
    std::string hotelViews;
    cli.add_option("--hotel-views", hotelViews,
                   "write a picture of each episode's hotel, new and upgraded, into DIR");
    std::vector<std::string> shots;
    cli.add_option("--screenshot", shots,
                   "STEP:FILE.png, the picture after that step (repeatable)");
    std::string mapSpec;
    cli.add_option("--map", mapSpec,
                   "EPISODE[:LEVEL[:SCORE]], developer: the episode map for a throwaway player");
    cli.add_option("--level", options.levelRun.episode,
                   "play one day of EPISODE with a throwaway player (developer option)");
    cli.add_option("--day", options.levelRun.day, "the day (level number) of --level");
    cli.add_option("--events", options.levelRun.eventsFile, "write the day's events to FILE");
    cli.add_flag("--autoplay", options.levelRun.autoplay,
                 "the bot plays the day (with --level) or the whole game");
    cli.add_option("--games", options.gameBot.games,
                   "with --autoplay: whole games to play (0: until --steps ends the run)");
    cli.add_option("--probe", options.gameBot.probeSteps,
                   "with --autoplay: memory, files and debug lists every N steps");
    int botSkill = 100;
    cli.add_option("--bot-skill", botSkill,
                   "with --autoplay: how well the bot plays, 0 to 100 (default 100)")
        ->check(CLI::Range(0, 100));
    std::string stopAt;
    cli.add_option("--stop-at", stopAt,
                   "EPISODE:DAY, with the whole-game bot: end the run on the map before that day");
    cli.add_flag("--tips", options.levelRun.tips, "show the tutorial tips in a --level day");
    // Returns from main on a parse error, and also for --help and --version.
    CLI11_PARSE(cli, argc, argv);
    // A malformed option ends the run with exit code 2, the same as the checks below.
    if (!mapSpec.empty() &&
        !appParseMapSpec(mapSpec, &options.mapEpisode, &options.mapLevel, &options.mapScore))
        return 2;

    if (!stopAt.empty() && !parseStopAt(stopAt, options.gameBot)) return 2;

    // "300:a.png" gives colon 3, and strtoull stops exactly at the colon, so step is 300 and the
    // file is "a.png". "x:a.png" fails because end stays at the start, and "300:" fails because
    // nothing follows the colon.
    for (const std::string& shot : shots) {
        const size_t colon = shot.find(':');
        char* end = nullptr;
        const unsigned long long step =
            colon == std::string::npos ? 0 : std::strtoull(shot.c_str(), &end, 10);
        if (colon == std::string::npos || end != shot.c_str() + colon || colon + 1 == shot.size()) {
            std::fprintf(stderr, "hotel: --screenshot wants STEP:FILE.png, not %s\n", shot.c_str());
            return 2;
        }
        options.screenshots.emplace_back(step, shot.substr(colon + 1));
    }

    // Tells an explicit "--seed 0" apart from the default value.
    options.seedGiven = cli.count("--seed") > 0;
    options.levelRun.botSkill = options.gameBot.botSkill = botSkill;
    // With --level the bot plays only that day; the whole-game bot runs only when --autoplay comes
    // without --level.
    options.gameBot.on = options.levelRun.autoplay && options.levelRun.episode == 0;
    if (windowed) options.windowMode = 0;
    if (fullscreen) options.windowMode = 1;

    // The game runs inside the data folder: files named on the command line are taken
    // from where the command was given.
    auto absolute = [](std::string& path) {
        if (!path.empty()) path = std::filesystem::absolute(path).string();
    };
    // Must happen before chdir below, or relative paths would resolve inside the data folder.
    absolute(options.scriptFile);
    absolute(options.recordFile);
    absolute(options.levelRun.eventsFile);
    for (auto& shot : options.screenshots)
        absolute(shot.second);

    // The candidates are passed in this order: the --data option, the executable's path, the
    // installed data folder and the run folder.
    const std::string folder = appChooseDataFolder(
        {data, appExecutablePath(argv[0]), HOTEL_INSTALLED_DATA, HOTEL_RUN_DIR});
    // These two modes work from the folder path without entering it, and their own results become
    // the exit code.
    if (checkData) return runCheckData(folder.c_str());
    if (!hotelViews.empty()) return writeHotelViews(folder.c_str(), hotelViews.c_str());
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "hotel: cannot enter the data folder %s\n", folder.c_str());
        return 0;
    }
    return appRun(options);
}
