#pragma once
// The table of best results: ten default entries kept in the settings section of the
// profile store, plus one entry per player (the running episode's score and the
// total of the finished ones), sorted from the highest score down.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kScoreDefaults = 10;
inline constexpr int kScoreEntries = 30;    // the table holds no more
inline constexpr int kScoreNameChars = 127; // a name is cut to this
inline constexpr int kScoreRowsShown = 10;

struct cScoreEntry {
    std::string name;
    int32_t score = 0;
};

// Reads the defaults and every player from the profile store (which is left on the
// player that was current before). At most kScoreEntries entries, in reading order.
std::vector<cScoreEntry> ReadScoreTable();
// The current player's own entry (the same sum the table holds for them), or none
// when no player is current.
std::optional<cScoreEntry> ReadOwnScore();
// For each place from the first on, every later entry whose score is at least the
// one in that place is swapped into it: highest first, and among equal scores the
// entry read later goes first.
void SortScoreTable(std::vector<cScoreEntry>& table);
