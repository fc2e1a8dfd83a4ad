#pragma once
// Rng: a small deterministic random generator (splitmix64). Seed it from a name
// (Rng("music/menu")) so every step draws the same numbers on every run, whatever
// order the steps run in.
#include <cstdint>
#include <string_view>

namespace content {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    explicit Rng(std::string_view name);

    uint64_t next();
    // [0, 1)
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // [lo, hi]
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % uint64_t(hi - lo + 1)); }
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    bool chance(double p) { return uniform() < p; }

private:
    uint64_t state_;
};

// FNV-1a of a name: stable seeds for Rng and for spreading variants.
uint64_t hashName(std::string_view name);

} // namespace content
