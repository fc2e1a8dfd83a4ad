// game.ini: the window name and the default window settings.
#include <filesystem>
#include <string>
#include <system_error>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "files/res.h"

namespace {

void checkGameIni(CheckReport& report) {
    report.checked();
    // A missing data/ folder is reported, but the check still goes on to game.ini.
    if (std::error_code ec; !std::filesystem::is_directory("data", ec))
        report.error("data", "missing: the pack has no data/ folder");
    ResBuffer bytes;
    // A load of 0 bytes covers both a missing and an empty file, and the keys are then not read.
    if (resLoad("game.ini", bytes) == 0) {
        report.error("game.ini", "missing or empty");
        return;
    }
    if (std::string(iniGetString("game.ini", "main", "name")).empty())
        report.error("game.ini", "[main] name is missing: the game would open no window");
    const int xs = iniGetInt("game.ini", "main", "xs");
    const int ys = iniGetInt("game.ini", "main", "ys");
    // One error covers either size; e.g. xs 800 with ys 0 fails.
    if (xs <= 0 || ys <= 0) report.error("game.ini", "[main] xs and ys must give the window size");
}

} // namespace

HOTEL_DATA_CHECK("game_ini", checkGameIni);
