#pragma once
// The progress record: the whole state of the current player's game between
// levels (episode and level, money, score and goal, popularity, owned objects,
// upgrades on offer, open staff trainings, tips switches, staff speeds and the
// sound volumes). One record for the process; every screen reads and writes it.
//
// It is kept in the player's section of the profile store, one key per field,
// and replaced there as a whole: a save, a new episode or a deletion reaches
// profile.ini as one atomic rewrite, so a crash leaves the old or the new
// progress, never a mix.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/profile_check.h"

inline constexpr std::size_t kPlayerNameChars = 10; // 9 characters and the terminator
inline constexpr std::size_t kProgressListChars = 1024;
inline constexpr std::size_t kTipsChars = 128;

inline constexpr const char* kBalanceFile = "data/balance.ini";
inline constexpr const char* kPersonalUpgradeFile = "data/balance_personal_upgrade.ini";
// The profile section that holds the window settings and the current player.
inline constexpr const char* kSettingsSection = "game.ini";

using ProgressList = std::array<char, kProgressListChars>;

struct cProgress {
    float soundVolume = 0.0f; // effects 0..1
    float musicVolume = 0.0f;
    int32_t money = 0;
    int32_t score = 0; // the episode's accumulated result
    int32_t EpizodeGoal = 0;
    int32_t epizode = 1; // 1..4
    int32_t level = 1;
    int32_t guestsPerDay = 0; // popularity / 5
    int32_t popularity = 0;
    int32_t fake_popularity = 0;
    float tipStep = 0.0f; // set by the level
    float untipStep = 0.0f;
    std::array<char, kPlayerNameChars> player{};
    ProgressList upgrades{};      // upgrades on offer in the shop
    ProgressList objects{};       // objects the player owns
    ProgressList maidTrainings{}; // trainings still open
    ProgressList mirraTrainings{};
    ProgressList doormanTrainings{};
    ProgressList newObjects{};           // bought since the last level
    std::array<char, kTipsChars> tips{}; // [0] tips on; [k] tip k still to show
    int32_t MirraSpeed = 0;
    int32_t maidSpeed = 0;
    int32_t doormanSpeed = 0;
    int32_t cleanTime = 0;    // ms
    int32_t wateringTime = 0; // ms
    int32_t repairTime = 0;   // ms
    int32_t photoPrice = 0;
    float tipsPenalty = 0.0f;
    float missedTaskPenalty = 0.0f;
    float flowerDrying = 0.0f;
    float breakdownRate = 0.0f;
    int32_t broke_interval = 0; // ms a broken object waits before it must be repaired

    cProgress(); // the start-of-program record: player "unknown", episode and level 1
};

// The one record.
cProgress& Progress();
// Back to the start-of-program record (tests).
void ResetProgress();

// Copies text into a fixed field, cut to fit (always zero-terminated).
template <std::size_t N> void SetProgressText(std::array<char, N>& field, std::string_view text) {
    const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < n; ++i)
        field[i] = text[i];
    field[n] = '\0';
}

// Reads the named player's progress from the profile store (the name is cut to
// 9 characters) and the episode's derived values from data/balance.ini.
void LoadProgress(const char* name);
// Gives every player section whose name is longer than 9 characters (a hand-edited
// profile) a name of at most 9, the first characters of the old one, made unique with
// a number at its end where that is taken; the player's progress and the record of the
// current player follow it (each renaming is logged). The record holds 9 characters, so
// such a player would otherwise be loaded and saved under a new, empty section.
void FitPlayerNames();
// What a profile's current player must hold for the profile to be taken whole: an
// episode of the game and a day from 1 (the profile store checks it at start-up).
std::vector<PrfRequiredKey> ProgressRequiredKeys();
// Writes the record into the current player's section (and the player's name
// into the settings section) as one replacement of profile.ini.
void SaveProgress();
// Banks a finished day: its profit joins the episode's score and the money, the next
// day becomes the current one, the objects bought before the day stop being new, and
// the profit is kept in the player's "score" group as level_N (N the finished day).
// All of it reaches profile.ini in one rewrite.
void BankDay(int32_t profit);
// Starts episode e afresh for the player (e = 1: a new game) and saves it.
void NewEpisode(const char* name, int episode);
// The lists a new episode e (1..4) starts with: the owned objects and the upgrades on
// offer; null outside 1..4. The data validator builds each hotel from them.
const char* NewEpisodeObjects(int episode);
const char* NewEpisodeUpgrades(int episode);
// The record of a player starting episode e afresh, without touching the profile
// (NewEpisode's numbers and lists; developer runs of a single day use it alone).
void SetNewEpisodeRecord(int episode);
