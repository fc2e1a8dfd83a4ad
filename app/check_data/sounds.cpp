// data/sounds/sounds.ini and data/snd/music.ini: every sound event the engine plays is
// there, every section names a file the engine's readers read to its end, every event's
// variants name sounds of the script; the music tracks decode to their end.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/sound_file_check.h"
#include "base/text.h"
#include "files/ini.h"

namespace {

constexpr const char* kScript = "data/sounds/sounds.ini";
constexpr const char* kMusicList = "data/snd/music.ini";

// The events the game plays by name.
constexpr const char* kEvents[] = {
    "door_main_bell", "money",        "event_accepted",   "key_denied",      "plus",
    "minus",          "broke",        "object_appear",    "get_ready",       "goal",
    "levelup",        "leveldefeat",  "mirra_win",        "game_menu_click", "shop_buy",
    "patience_off",   "call",         "service_accepted", "action_phone2",   "action_repair",
    "hello_male",     "hello_female", "key_set",          "checkout",        "pickup_money",
    "pickup_key",     "door_open",    "door_close",       "cleaning",        "action_suit",
    "action_pillow",  "action_photo", "action_gift",      "action_flowers1", "action_flowers2",
};
// Tracks the game opens by path; they are decoded before the list in music.ini so a track named
// there too is not decoded twice.
constexpr const char* kTracks[] = {"data/SOUNDS/menu.ogg", "data/SOUNDS/music1.ogg",
                                   "data/SOUNDS/music2.ogg", "data/SOUNDS/music3.ogg",
                                   "data/SOUNDS/music4.ogg"};

// The first pass checks every section that names a file; the second treats the remaining sections
// as events built from variants, each of which must be one of those file sections.
void checkSoundScript(CheckReport& report) {
    report.checked();
    const std::vector<std::string> sections = iniSectionList(kScript);
    if (sections.empty()) {
        report.error(kScript, "missing or without sections");
        return;
    }
    // Keys are lower case so section names and variant names match whatever their case.
    std::map<std::string, bool> plain; // lower-case name -> its file loads
    for (const std::string& s : sections) {
        if (asciiToLower(s) == "main") continue;
        const std::string file = iniGetString(kScript, s.c_str(), "name");
        if (!file.empty())
            plain[asciiToLower(s)] =
                checkSoundFile(report, file, std::string(kScript) + " [" + s + "]");
    }
    // File sections are events in their own right, so playable starts with all of them.
    std::map<std::string, bool> playable = plain;
    for (const std::string& s : sections) {
        if (asciiToLower(s) == "main" || plain.count(asciiToLower(s))) continue;
        const std::string where = std::string(kScript) + " [" + s + "]";
        int variants = 0, good = 0;
        // At most eight variants, name0 to name7; the first empty one ends the list, so name2
        // after an empty name1 is never read.
        for (int i = 0; i < 8; ++i) {
            const std::string v =
                iniGetString(kScript, s.c_str(), ("name" + std::to_string(i)).c_str());
            if (v.empty()) break;
            ++variants;
            const auto it = plain.find(asciiToLower(v));
            if (it == plain.end())
                report.error(kScript, "[" + s + "] variant " + v + " is no sound of the script");
            else if (it->second)
                ++good;
        }
        if (variants == 0) report.error(where, "names no file and no variants");
        // One variant that plays in full is enough: name0 pointing at a broken file and name1 at a
        // good one gives good 1, so the event is playable.
        playable[asciiToLower(s)] = good > 0;
    }
    // The event names are lower case, so they match the lower-cased keys directly.
    for (const char* e : kEvents) {
        const auto it = playable.find(e);
        if (it == playable.end())
            report.error(kScript, std::string("sound event [") + e + "] is missing");
        else if (!it->second)
            report.error(kScript,
                         std::string("sound event [") + e + "] has no sound that plays in full");
    }
}

// The set holds lower-cased paths, so names that differ only in case share one decode.
void checkMusic(CheckReport& report) {
    // Each track is decoded once, however many names lead to it (decoding is the
    // validator's slowest part).
    std::set<std::string> decoded;
    for (const char* t : kTracks)
        if (decoded.insert(asciiToLower(t)).second) checkSoundFile(report, t, "the game");
    report.checked();
    const std::vector<std::string> sections = iniSectionList(kMusicList);
    // A missing list is reported, and the loop below then has nothing to do.
    if (sections.empty()) report.error(kMusicList, "missing or without sections");
    for (const std::string& s : sections) {
        const std::string file = iniGetString(kMusicList, s.c_str(), "name");
        // A file already decoded is skipped without a message.
        if (file.empty())
            report.error(kMusicList, "[" + s + "] names no file");
        else if (decoded.insert(asciiToLower(file)).second)
            checkSoundFile(report, file, std::string(kMusicList) + " [" + s + "]");
    }
}

} // namespace

// Two separate registered checks, one for the sound script and one for the music.
HOTEL_DATA_CHECK("sounds", checkSoundScript);
HOTEL_DATA_CHECK("sounds_music", checkMusic);
