// The balance files' numbers against the game's sane ranges (game/progress/balance_values.h):
// a value outside is held to the range by the game, so the pack does not play as written.
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

namespace {

void checkBalanceRanges(CheckReport& report) {
    for (const char* file : {kBalanceFile, kPersonalUpgradeFile}) {
        const std::vector<std::string> sections = iniSectionList(file);
        if (sections.empty()) continue; // named by the check of named files
        report.checked();
        for (const std::string& section : sections)
            for (const std::string& key : iniKeyList(file, section.c_str())) {
                const std::string problem = BalanceValueProblem(file, section.c_str(), key.c_str());
                if (!problem.empty()) report.error(file, problem);
            }
    }
}

} // namespace

HOTEL_DATA_CHECK("balance_ranges", checkBalanceRanges);
