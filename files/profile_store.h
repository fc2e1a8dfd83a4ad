#pragma once
// State of the profile store, shared by its reading and saving halves. Internal.
#include <optional>
#include <string>
#include <vector>

#include "files/profile_check.h"

struct ProfileStore {
    std::string folder;
    std::string path;                    // profile.ini
    std::string section;                 // current section; empty = none
    std::string text;                    // the profile as the game sees it
    std::optional<std::string> onDisk;   // what profile.ini holds, when known good
    std::optional<std::string> inBackup; // what profile.ini.bak holds, when known
    bool dirty = false;                  // text differs from what was last saved
    bool unreadable = false;             // profile.ini exists but cannot be read: never replace it
    int batchDepth = 0;
    std::vector<PrfRequiredKey> required; // what the current player's section must hold
    std::string notice;                   // for the player, until a screen takes it
};

// The keys prfRequirePlayerKeys set (they outlive prfReset).
std::vector<PrfRequiredKey>& profileRequiredKeys();

ProfileStore& profileStore();

// Reads profile.ini (and its backup), repairing a damaged profile.
void loadProfile();
