/*
 * Moves the progress record between the profile store and memory, and builds the record of a new
 * episode. Tables of member pointers name the keys that are read, written and bounded, so the
 * load, the save and the clamping loops walk shared lists. Each function that writes opens a
 * PrfBatch first, so its selections and sets reach the file as one rewrite; writeProgress has no
 * batch of its own and is only called inside one. Derived values such as the penalties and guests
 * per day are computed from data/balance.ini on load and never written.
 */
#include "game/progress/progress.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text.h"
#include "files/log.h"
#include "files/profile.h"
#include "game/progress/balance_values.h"
#include "game/progress/staff_start.h"
#include "sound/sound.h"

namespace {

// A reference to the one record, so every function here reads and edits it in place.
cProgress& record = Progress();

// Bounds handed to every integer read from the profile.
constexpr int32_t kStoredMin = -1048575;
constexpr int32_t kStoredMax = 1048575;
constexpr int32_t kEpisodes = 4;

// What a loaded value may be; anything else (a hand-edited or damaged profile) is
// brought to the nearest end, so no screen meets an episode 0, a day 0 or a
// staff member who never moves.
struct ValueRange {
    int32_t cProgress::*field;
    int32_t minimum;
    int32_t maximum;
};
// Applied by LoadProgress after all reads: an epizode of 0 becomes 1 and one of 7 becomes 4. money
// and score have no entry here, so they keep whatever the read gave.
constexpr ValueRange kValueRanges[] = {
    {&cProgress::epizode, 1, kEpisodes},
    {&cProgress::level, 1, kStoredMax},
    {&cProgress::popularity, 0, kStoredMax},
    {&cProgress::fake_popularity, 0, kStoredMax},
    {&cProgress::EpizodeGoal, 0, kStoredMax},
    {&cProgress::MirraSpeed, 0, INT16_MAX}, // the walkers hold their speed in 16 bits
    {&cProgress::maidSpeed, 0, INT16_MAX},
    {&cProgress::doormanSpeed, 0, INT16_MAX},
    {&cProgress::cleanTime, 0, kStoredMax},
    {&cProgress::wateringTime, 0, kStoredMax},
    {&cProgress::repairTime, 0, kStoredMax},
    {&cProgress::photoPrice, 0, kStoredMax},
};

struct IntKey {
    const char* group;
    const char* key;
    int32_t cProgress::*field;
};
struct ListKey {
    const char* key; // group "upgrades"
    ProgressList cProgress::*field;
};

// Loaded in this order (the lists of the group "upgrades" follow the main numbers).
constexpr IntKey kMainInts[] = {
    {"main", "level", &cProgress::level},
    {"main", "epizode", &cProgress::epizode},
    {"main", "money", &cProgress::money},
    {"main", "score", &cProgress::score},
    {"main", "EpizodeGoal", &cProgress::EpizodeGoal},
    {"main", "popularity", &cProgress::popularity},
    {"main", "fake_popularity", &cProgress::fake_popularity},
};
// The order differs from kSavedLists; only the key names tie a saved list to its field.
constexpr ListKey kLoadedLists[] = {
    {"strNewObject", &cProgress::newObjects}, {"objects", &cProgress::objects},
    {"upgrades", &cProgress::upgrades},       {"maid", &cProgress::maidTrainings},
    {"mirra", &cProgress::mirraTrainings},    {"doorman", &cProgress::doormanTrainings},
};
// The maid's speed key is spelled "spped" in every existing profile.
constexpr IntKey kStaffInts[] = {
    {"mirra", "speed", &cProgress::MirraSpeed},
    {"maid", "spped", &cProgress::maidSpeed},
    {"maid", "treespeed", &cProgress::wateringTime},
    {"maid", "cleanspeed", &cProgress::cleanTime},
    {"doorman", "speed", &cProgress::doormanSpeed},
    {"doorman", "photoprice", &cProgress::photoPrice},
    {"doorman", "repairspeed", &cProgress::repairTime},
};

// Written in this order.
constexpr ListKey kSavedLists[] = {
    {"objects", &cProgress::objects},
    {"upgrades", &cProgress::upgrades},
    {"strNewObject", &cProgress::newObjects},
};
// Written after TipsString, which writeProgress sets between kSavedLists and these.
constexpr ListKey kSavedTrainings[] = {
    {"maid", &cProgress::maidTrainings},
    {"mirra", &cProgress::mirraTrainings},
    {"doorman", &cProgress::doormanTrainings},
};
// level and epizode are absent because writeProgress writes them first, before the lists.
constexpr IntKey kSavedInts[] = {
    {"main", "money", &cProgress::money},
    {"main", "score", &cProgress::score},
    {"main", "EpizodeGoal", &cProgress::EpizodeGoal},
    {"main", "popularity", &cProgress::popularity},
    {"main", "fake_popularity", &cProgress::fake_popularity},
    {"mirra", "speed", &cProgress::MirraSpeed},
    {"maid", "spped", &cProgress::maidSpeed},
    {"doorman", "speed", &cProgress::doormanSpeed},
    {"doorman", "photoprice", &cProgress::photoPrice},
    {"doorman", "repairspeed", &cProgress::repairTime},
    {"maid", "treespeed", &cProgress::wateringTime},
    {"maid", "cleanspeed", &cProgress::cleanTime},
};

// A staff member whose speed is missing walks at the base speed a new episode gives.
struct BaseSpeed {
    int32_t cProgress::*field;
    const char* key; // of section "base" of the staff balance file
};
// LoadProgress takes a speed from here only when it is 0 after clamping; SetNewEpisodeRecord
// always does.
constexpr BaseSpeed kBaseSpeeds[] = {
    {&cProgress::MirraSpeed, "mirra_base_speed"},
    {&cProgress::doormanSpeed, "doorman_base_speed"},
    {&cProgress::maidSpeed, "maid_base_speed"},
};

struct EpisodeLists {
    const char* objects;
    const char* upgrades;
    const char* maid;
    const char* mirra;
    const char* doorman;
};
constexpr const char* kLateMaid = "maid_speed_4;waterclean_speed_4;wateringcan_speed_4;";
constexpr const char* kLateMirra = "mirra_speed_4;";
constexpr const char* kLateDoorman = "doorman_speed_4;photo_price_4;repair_speed_4;";
// One entry per episode, indexed by the episode minus one; episodes 3 and 4 share the kLate
// trainings lists.
constexpr EpisodeLists kEpisodeLists[4] = {
    {"palm_4;reception_left;reception_right;vacuum_cleaner;floor;arch_l;arch_r;jamb_arch_l;"
     "jamb_arch_r;bungalo_2;bungalo_3;bungalo_1;bungalo_4;room_1;room_2;room_3;room_4;reception;"
     "coffee;",
     "lamp_1;tree_left;palm_1;stone_1;torch_1;phone;news;bungalo_u_1;coffee_u;flowers_jamb_arch_r;"
     "armchair_left;armchair_right;",
     "maid_speed_1;waterclean_speed_1;wateringcan_speed_1;", "mirra_speed_1;",
     "doorman_speed_1;photo_price_1;repair_speed_1"},
    {"fountain;coffee;news;reception;vacuum_cleaner;armchair_left;room_1;room_2;room_3;room_4;"
     "room_5;ladder_bottom_left;ladder_top_left;ladder_bottom_right;ladder_top_right;doorman;maid;"
     "mirra;client;reception_left;reception_right;reception_u_left;reception_u_right;floor;"
     "door_jamb_left;door_jamb_right;",
     "lamp_left_u;phone;arch_1;armchair_right;armor_left;knight;knight_u;shield_left;coffee_u;"
     "fountain_u;news_u;reception_u;table_for_eat;table_for_eat_u;phone_u;tree_left;floor_u;"
     "walls_u_old;",
     "maid_speed_2;waterclean_speed_2;wateringcan_speed_2;", "mirra_speed_2;",
     "doorman_speed_2;photo_price_2;repair_speed_2"},
    {"suitcase;kitchen;table_for_eat;coffee;news;phone;reception;reception_left;reception_right;"
     "reception_u_left;reception_u_right;floor;room_1;room_2;room_3;room_4;room_5;dry_clean;"
     "vacuum_cleaner;doorman;maid;mirra;client;",
     "floor_u;lamp_left;tree_left;stone_1;stone_9;stone_10;armchair_right;armchair_left;knight;"
     "knight_u;kitchen_u;table_for_eat_u;coffee_u;news_u;phone_u;reception_u",
     kLateMaid, kLateMirra, kLateDoorman},
    {"suitcase;fountain;reception;reception_left;reception_right;reception_u_left;"
     "reception_u_right;dry_clean;pillow;news;phone;coffee;armchair_right;armchair_left;kitchen;"
     "table_for_eat;floor;vacuum_cleaner;room_1;room_2;room_3;room_4;room_5;room_6;doorman;maid;"
     "mirra;client;reception_left;reception_right;reception_u_left;reception_u_right;"
     "door_jamb_left;door_jamb_right;",
     "fountain_u;tree_left;stone_1;arch_1;curtains_1;reception_u;lamp_left;floor_u;walls_u;"
     "shopwindow;knight;knight_u;armchair_left_u;news_u;phone_u;table_for_eat_u;kitchen_u",
     kLateMaid, kLateMirra, kLateDoorman},
};
// Tips on, and each of the 36 tips still to show.
constexpr const char* kNewGameTips = "1111111111111111111111111111111111111";

// The last argument, 0, is the default for a missing key; a speed left at 0 is later replaced by
// the base speed.
void readInts(const IntKey* keys, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        prfGetInt(keys[i].group, keys[i].key, &(record.*keys[i].field), kStoredMin, kStoredMax, 0);
}

// capacity counts the terminator: kProgressListChars for the lists, kTipsChars for the tips.
void readList(const char* key, char* out, std::size_t capacity) {
    prfGetString("upgrades", key, out, capacity);
}

// Values of the episode's section of data/balance.ini (missing keys read as 0).
void loadBalanceValues(int episode) {
    // The section is the episode number as text: episode 2 reads section "2".
    char section[16];
    std::snprintf(section, sizeof section, "%d", episode);
    // The file holds whole percents: a flower_dry of -7 becomes -0.07.
    auto percent = [&](const char* key) { return BalanceFloat(section, key) / 100.0f; };
    record.tipsPenalty = percent("client_leave_tips_penalty");
    record.missedTaskPenalty = percent("client_miss_task");
    record.flowerDrying = percent("flower_dry");
    record.breakdownRate = percent("object_broke");
    record.broke_interval = BalanceInt(section, "broke_interval");
}

// The writes of one save, without the batch around them.
void writeProgress() {
    // An empty name selects no player, so nothing is written, not even the settings.
    if (record.player[0] == '\0') return; // no section to write into
    // The settings section learns the current player even when the player's own section cannot be
    // selected below.
    prfSelect(kSettingsSection);
    prfSetString("main", "player", record.player.data());
    if (!prfSelect(record.player.data())) return;
    prfSetInt("main", "level", record.level);
    prfSetInt("main", "epizode", record.epizode);
    for (const ListKey& k : kSavedLists)
        prfSetString("upgrades", k.key, (record.*k.field).data());
    prfSetString("upgrades", "TipsString", record.tips.data());
    for (const ListKey& k : kSavedTrainings)
        prfSetString("upgrades", k.key, (record.*k.field).data());
    for (const IntKey& k : kSavedInts)
        prfSetInt(k.group, k.key, record.*k.field);
    prfSetFloat("main", "snd", record.soundVolume);
    prfSetFloat("main", "mus", record.musicVolume);
}

void setEpisodeLists(int episode) {
    // Guards the index into kEpisodeLists; outside 1..4 the record keeps the lists it held.
    if (episode < 1 || episode > 4) return; // an unknown episode keeps its lists
    const EpisodeLists& lists = kEpisodeLists[episode - 1];
    SetProgressText(record.objects, lists.objects);
    SetProgressText(record.upgrades, lists.upgrades);
    SetProgressText(record.maidTrainings, lists.maid);
    SetProgressText(record.mirraTrainings, lists.mirra);
    SetProgressText(record.doormanTrainings, lists.doorman);
    // Only a new game turns every tip back on; later episodes keep which tips the player has
    // already seen.
    if (episode == 1) SetProgressText(record.tips, kNewGameTips);
}

} // namespace

void LoadProgress(const char* name) {
    // A null name is treated as empty; a longer name is cut to 9 characters by the 10-byte field.
    SetProgressText(record.player, name ? name : "");
    // When the player has no section, only the name changes: every other field keeps its previous
    // value and nothing below runs.
    if (!prfSelect(record.player.data())) return;
    readInts(kMainInts, std::size(kMainInts));
    for (const ListKey& k : kLoadedLists)
        readList(k.key, (record.*k.field).data(), kProgressListChars);
    readList("TipsString", record.tips.data(), kTipsChars);
    readInts(kStaffInts, std::size(kStaffInts));
    prfGetFloat("main", "snd", &record.soundVolume, 0.0f, 1.0f, 1.0f);
    prfGetFloat("main", "mus", &record.musicVolume, 0.0f, 1.0f, 0.7f);
    // Clamping comes before the base-speed fill, so a stored speed of -5 becomes 0 and then the
    // base speed from data/balance_personal_upgrade.ini.
    for (const ValueRange& r : kValueRanges)
        record.*r.field = std::clamp(record.*r.field, r.minimum, r.maximum);
    for (const BaseSpeed& b : kBaseSpeeds)
        if (record.*b.field == 0)
            record.*b.field = BalanceFileInt(kPersonalUpgradeFile, "base", b.key);
    // Uses the clamped episode, so a damaged epizode still reads one of the sections 1..4.
    loadBalanceValues(record.epizode);
    // Integer division: a popularity of 47 gives 9 guests.
    record.guestsPerDay = record.popularity / 5;
}

std::vector<PrfRequiredKey> ProgressRequiredKeys() {
    // The same bounds as the epizode and level entries of kValueRanges.
    return {{"main", "epizode", 1, kEpisodes}, {"main", "level", 1, kStoredMax}};
}

void SaveProgress() {
    // The batch lives until the function returns, so every write of writeProgress goes into one
    // rewrite.
    const PrfBatch batch;
    writeProgress();
}

void BankDay(int32_t profit) {
    const PrfBatch batch;
    // The day number is taken before the increment: finishing day 3 with a profit of 120 stores
    // level_3 = 120, adds 120 to score and money, and makes day 4 current.
    const int32_t finished = record.level;
    record.level += 1;
    record.score += profit;
    record.money += profit;
    // Clearing the first byte empties the list of new objects.
    record.newObjects[0] = '\0';
    char key[24];
    std::snprintf(key, sizeof key, "level_%d", finished);
    // Written before writeProgress, which selects its sections again itself.
    if (prfSelect(record.player.data())) prfSetInt("score", key, profit);
    writeProgress();
}

void SetNewEpisodeRecord(int episode) {
    char section[16];
    std::snprintf(section, sizeof section, "%d", episode);
    record.epizode = episode;
    record.level = 1;
    record.money = 0;
    record.score = 0;
    record.fake_popularity = 0;
    record.EpizodeGoal = BalanceInt(section, "epizode_score");
    setEpisodeLists(episode);
    // A start_client_count of 9 gives a popularity of 45 and so 9 guests per day.
    record.popularity = BalanceInt(section, "start_client_count") * 5;
    loadBalanceValues(episode);
    record.guestsPerDay = record.popularity / 5;

    // Unlike LoadProgress, every staff speed is reset to its base value, and the three times to
    // kNewEpisodeStaffTime.
    for (const BaseSpeed& b : kBaseSpeeds)
        record.*b.field = BalanceFileInt(kPersonalUpgradeFile, "base", b.key);
    record.photoPrice = 0;
    record.repairTime = record.cleanTime = record.wateringTime = kNewEpisodeStaffTime;
    // Only a new game sets the volumes, and hands them to the sound system at once; later episodes
    // keep the player's settings.
    if (episode == 1) {
        record.soundVolume = 1.0f;
        record.musicVolume = 0.5f;
        sndSetTypeVolume(record.soundVolume, SNDTYPE_SOUND);
        sndSetTypeVolume(record.musicVolume, SNDTYPE_MUSIC);
    }
}

void NewEpisode(const char* name, int episode) {
    const PrfBatch batch;
    SetProgressText(record.player, name ? name : "");
    // Without a name the function returns before any profile change.
    if (record.player[0] == '\0') return;
    int32_t total = 0;
    prfSelect(record.player.data());
    // The running total must be read before the section is deleted below.
    prfGetInt("main", "totalscore", &total, kStoredMin, kStoredMax, 0);
    prfDelete(record.player.data());
    prfSelect(record.player.data());
    // record.score still holds the episode that just ended; SetNewEpisodeRecord zeroes it, so this
    // sum must come first. A new game starts the total again at 0.
    total = episode == 1 ? 0 : total + record.score;
    prfSetInt("main", "totalscore", total);

    SetNewEpisodeRecord(episode);
    writeProgress();
}

const char* NewEpisodeObjects(int episode) {
    return episode >= 1 && episode <= 4 ? kEpisodeLists[episode - 1].objects : nullptr;
}

const char* NewEpisodeUpgrades(int episode) {
    return episode >= 1 && episode <= 4 ? kEpisodeLists[episode - 1].upgrades : nullptr;
}

namespace {

// The name field's size less its terminator.
constexpr std::size_t kNameLimit = kPlayerNameChars - 1;

// Compared without regard to case, against every section already present or newly given.
bool sectionTaken(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (asciiEqualNoCase(n.c_str(), name.c_str())) return true;
    return false;
}

// The old name's first characters with a number from 1 on when they alone are taken;
// blanks at the end are dropped, since section names are read without them.
std::string fittedName(const std::string& name, const std::vector<std::string>& names) {
    // Example: "abcdefghijk" tries "abcdefghi", then "abcdefgh1", "abcdefgh2" and so on; a
    // three-digit number leaves six characters of the old name. After 999 numbers it gives up with
    // an empty name.
    for (int n = 0; n < 1000; ++n) {
        const std::string suffix = n == 0 ? "" : std::to_string(n);
        std::string candidate = name.substr(0, kNameLimit - suffix.size());
        // Trailing blanks go before the number is added, so "abcdefgh ijk" tries "abcdefgh" first.
        while (!candidate.empty() && candidate.back() == ' ')
            candidate.pop_back();
        candidate += suffix;
        if (!candidate.empty() && !sectionTaken(names, candidate)) return candidate;
    }
    return "";
}

} // namespace

void FitPlayerNames() {
    std::vector<std::string> names;
    // All section names are listed first, so each candidate can be checked against every one of
    // them.
    for (int i = 0; i < prfCount(); ++i) {
        char name[kPrfNameChars + 1] = {};
        prfName(i, name, sizeof name);
        names.emplace_back(name);
    }
    const auto tooLong = [](const std::string& name) {
        // The settings section is never renamed, whatever its length.
        return name.size() > kNameLimit && !asciiEqualNoCase(name.c_str(), kSettingsSection);
    };
    if (std::none_of(names.begin(), names.end(), tooLong)) return; // the usual case: no write
    const PrfBatch batch;
    char current[kPrfNameChars + 1] = {};
    prfSelect(kSettingsSection);
    prfGetString("main", "player", current, sizeof current);
    const std::size_t listed = names.size(); // fitted names are added behind these
    for (std::size_t i = 0; i < listed; ++i) {
        const std::string name = names[i];
        if (!tooLong(name)) continue;
        const std::string fitted = fittedName(name, names);
        // A name with no free fit, or one the store refuses to rename, is left as it is and not
        // logged.
        if (fitted.empty() || !prfRename(name.c_str(), fitted.c_str())) continue;
        errPrint("profile: the player \"%s\" is now \"%s\" (names hold %zu characters)\n",
                 name.c_str(), fitted.c_str(), kNameLimit);
        // The new name joins the list so a later fitted name cannot take it; the old name stays
        // listed too, as the loop reads only the first listed entries.
        names.push_back(fitted);
        // The settings section's current player follows the rename, matched without regard to case
        // as section names are.
        if (asciiEqualNoCase(current, name.c_str())) {
            prfSelect(kSettingsSection);
            prfSetString("main", "player", fitted.c_str());
        }
    }
}
