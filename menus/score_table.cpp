/*
 * Reads the best-results table from the profile store and orders it. The ten defaults come from
 * the scoretable group of the settings section. Each player section then adds its name with score
 * plus totalscore. add caps the table and cuts names, and SortScoreTable orders the result.
 */
#include "menus/score_table.h"

#include <string>
#include <utility>

#include "base/text.h"
#include "files/profile.h"
#include "game/progress/progress.h"

namespace {

// The range progress values are read in; a sum of two stays inside 32 bits.
constexpr int32_t kScoreLimit = 1048575;

int32_t readScore(const char* group, const char* key) {
    int32_t value = 0;
    // Each value is read within ±kScoreLimit with 0 as the default, so the sum of two reads is at
    // most 2097150.
    prfGetInt(group, key, &value, -kScoreLimit, kScoreLimit, 0);
    return value;
}

void add(std::vector<cScoreEntry>& table, std::string name, int32_t score) {
    // Entries past 30 are dropped without notice, and a name longer than 127 bytes is cut to its
    // first 127.
    if (static_cast<int>(table.size()) >= kScoreEntries) return;
    if (name.size() > kScoreNameChars) name.resize(kScoreNameChars);
    table.push_back({std::move(name), score});
}

} // namespace

std::vector<cScoreEntry> ReadScoreTable() {
    std::vector<cScoreEntry> table;
    // Selecting a section rewrites its name key: one save at the end, not one per player.
    const PrfSectionScope settings(kSettingsSection);
    for (int i = 1; i <= kScoreDefaults; ++i) {
        const std::string nameKey = "name_" + std::to_string(i);
        const std::string scoreKey = "score_" + std::to_string(i);
        char name[kScoreNameChars + 1] = {};
        prfGetString("scoretable", nameKey.c_str(), name, sizeof name);
        add(table, name, readScore("scoretable", scoreKey.c_str()));
    }
    const int sections = prfCount();
    // Player sections are read until the table holds 30 entries; the settings section and sections
    // prfSelect refuses are skipped.
    for (int i = 0; i < sections && static_cast<int>(table.size()) < kScoreEntries; ++i) {
        char section[kPrfNameChars + 1] = {};
        prfName(i, section, sizeof section);
        if (asciiEqualNoCase(section, kSettingsSection) || !prfSelect(section)) continue;
        add(table, section, readScore("main", "score") + readScore("main", "totalscore"));
    }
    return table;
}

std::optional<cScoreEntry> ReadOwnScore() {
    const std::string name = prfCurrent();
    // No current section, or the settings section being current, gives no entry.
    if (name.empty() || asciiEqualNoCase(name.c_str(), kSettingsSection)) return std::nullopt;
    cScoreEntry own{name.substr(0, kScoreNameChars),
                    readScore("main", "score") + readScore("main", "totalscore")};
    return own;
}

void SortScoreTable(std::vector<cScoreEntry>& table) {
    // For scores 5, 7a, 7b in reading order, place 0 takes 7a and then 7b, giving 7b, 5, 7a; place
    // 1 then takes 7a, ending 7b, 7a, 5.
    for (std::size_t place = 0; place < table.size(); ++place)
        for (std::size_t later = place + 1; later < table.size(); ++later)
            if (table[later].score >= table[place].score) std::swap(table[later], table[place]);
}
