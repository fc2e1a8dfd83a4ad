#pragma once
// The extra animations of every character: key-pose tables played with easing.
#include <string>
#include <vector>

#include "content/characters/look.h"
#include "content/characters/pose.h"

namespace content::chars {

enum class Seat { Stand, Armchair, Table };

struct AnimSpec {
    std::string name{};
    int frames = 8;
    int timeMs = 1000; // one cycle
    int loops = 1;
    bool forward = true;
    Seat seat = Seat::Stand;
    std::vector<Key> keys{};   // t from 0 to 1; loops end where they start
    std::string sameImageAs{}; // plays another animation's strip (e.g. backwards)
};

// The extra animations a prototype adds, in the order the game loads them.
std::vector<AnimSpec> extraAnims(const Look& look);
// The names alone (also what the data check expects of each prototype).
std::vector<std::string> extraAnimNames(const std::string& prototype);

} // namespace content::chars
