#pragma once
// The registry of generation steps. Each step file registers its steps at start-up:
//
//     HOTEL_CONTENT_STEP("fonts/menu", makeMenuFont);        // cost 1
//     HOTEL_CONTENT_STEP_COST("music/menu", makeMenuMusic, 20);
//
// The cost (a rough relative run time) lets the runner start the slow steps first so two
// threads finish together. Names are unique, '/' groups them ("--only music" runs a group).
#include <string>
#include <vector>

namespace content {

class Pack;
using StepFn = void (*)(Pack&);

struct Step {
    std::string name;
    StepFn fn;
    int cost;
};

// Returns true, so it can initialise a static.
bool registerStep(const char* name, StepFn fn, int cost = 1);
// Every registered step, sorted by name.
std::vector<Step> registeredSteps();

} // namespace content

#define HOTEL_CONTENT_CAT2(a, b) a##b
#define HOTEL_CONTENT_CAT(a, b) HOTEL_CONTENT_CAT2(a, b)
#define HOTEL_CONTENT_STEP_COST(name, fn, cost)                                                    \
    namespace {                                                                                    \
    [[maybe_unused]] const bool                                                                    \
        HOTEL_CONTENT_CAT(hotelContentStep_, __LINE__) = ::content::registerStep(name, fn, cost);  \
    }
#define HOTEL_CONTENT_STEP(name, fn) HOTEL_CONTENT_STEP_COST(name, fn, 1)
