#pragma once
// The registry of generation steps. Each step file registers its steps at start-up:
//
//     HOTEL_CONTENT_STEP("fonts/menu", makeMenuFont);        // cost 1
//     HOTEL_CONTENT_STEP_COST("music/menu", makeMenuMusic, 20);
//     HOTEL_CONTENT_STEP_MEMORY("music/menu", makeMenuMusic, 20, 64);
//
// The cost (a rough relative run time) lets the runner start the slow steps first so two
// threads finish together. A step that holds much memory at once states it (megabytes
// over the program's own): the runner does not start it beside other such steps when
// together they would pass its budget, which keeps the whole run's peak bounded. Names
// are unique, '/' groups them ("--only music" runs a group).
//
// A late step runs after every other step, alone, and may read what they added to the
// shared INI files (Pack::sharedKeys): the translations of every text, whichever step
// wrote its English.
//
//     HOTEL_CONTENT_LATE_STEP("texts/languages", makeLanguages);
#include <string>
#include <vector>

namespace content {

class Pack;
using StepFn = void (*)(Pack&);

struct Step {
    std::string name;
    StepFn fn;
    int cost;
    int memoryMb = 0;  // stated for the steps that hold much memory at once
    bool late = false; // runs after all the others
};

// Returns true, so it can initialise a static.
bool registerStep(const char* name, StepFn fn, int cost = 1, int memoryMb = 0, bool late = false);
// Every registered step, sorted by name.
std::vector<Step> registeredSteps();

} // namespace content

#define HOTEL_CONTENT_CAT2(a, b) a##b
#define HOTEL_CONTENT_CAT(a, b) HOTEL_CONTENT_CAT2(a, b)
#define HOTEL_CONTENT_STEP_MEMORY(name, fn, cost, memoryMb)                                        \
    namespace {                                                                                    \
    [[maybe_unused]] const bool HOTEL_CONTENT_CAT(hotelContentStep_, __LINE__) =                   \
        ::content::registerStep(name, fn, cost, memoryMb);                                         \
    }
#define HOTEL_CONTENT_STEP_COST(name, fn, cost) HOTEL_CONTENT_STEP_MEMORY(name, fn, cost, 0)
#define HOTEL_CONTENT_STEP(name, fn) HOTEL_CONTENT_STEP_COST(name, fn, 1)
#define HOTEL_CONTENT_LATE_STEP(name, fn)                                                          \
    namespace {                                                                                    \
    [[maybe_unused]] const bool HOTEL_CONTENT_CAT(hotelContentStep_,                               \
                                                  __LINE__) = ::content::registerStep(name, fn, 1, \
                                                                                      0, true);    \
    }
