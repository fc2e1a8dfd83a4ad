// The balance files' numbers against the game's sane ranges (game/progress/balance_values.h):
// a value outside is held to the range by the game, so the pack does not play as written.
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "files/res.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"

namespace {

// The keys of one section, in file order (the INI reader offers no key list).
std::vector<std::string> keysOf(const std::string& text, const std::string& section) {
    std::vector<std::string> keys;
    bool inside = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (line[0] == '[') {
            const std::size_t close = line.find(']');
            inside = close != std::string::npos && line.compare(1, close - 1, section) == 0;
        } else if (const std::size_t equals = line.find('=');
                   inside && equals != std::string::npos) {
            std::string key = line.substr(0, equals);
            key.erase(key.find_last_not_of(" \t") + 1);
            keys.push_back(key);
        }
    }
    return keys;
}

void checkBalanceRanges(CheckReport& report) {
    for (const char* file : {kBalanceFile, kPersonalUpgradeFile}) {
        ResBuffer bytes;
        const std::size_t size = resLoad(file, bytes);
        if (size == 0) continue; // named by the check of named files
        report.checked();
        const std::string text(reinterpret_cast<const char*>(bytes.get()), size);
        for (const std::string& section : iniSectionList(file))
            for (const std::string& key : keysOf(text, section)) {
                const std::string problem = BalanceValueProblem(file, section.c_str(), key.c_str());
                if (!problem.empty()) report.error(file, problem);
            }
    }
}

} // namespace

HOTEL_DATA_CHECK("balance_ranges", checkBalanceRanges);
