/*
 * Seeds Rng with the FNV-1a hash of a name and makes each draw with appSplitMix on the stored
 * state.
 */
#include "content/core/rng.h"

#include "base/random.h"

namespace content {

uint64_t hashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

Rng::Rng(std::string_view name) : state_(hashName(name)) {}

uint64_t Rng::next() {
    return appSplitMix(&state_);
}

} // namespace content
