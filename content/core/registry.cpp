/*
 * Holds the steps that register themselves at start-up in one shared table and returns a copy
 * sorted by name, whose indices the runner uses.
 */
#include "content/core/registry.h"

#include <algorithm>
#include <mutex>

namespace content {
namespace {
// The function-local static exists before the first registration call from any file's static
// initialiser, whatever order the files are initialised in.
std::vector<Step>& table() {
    static std::vector<Step> steps;
    return steps;
}
std::mutex& tableMutex() {
    static std::mutex m;
    return m;
}
} // namespace

bool registerStep(const char* name, StepFn fn, int cost, int memoryMb, bool late) {
    std::lock_guard lock(tableMutex());
    table().push_back({name, fn, cost, memoryMb, late});
    return true;
}

std::vector<Step> registeredSteps() {
    std::lock_guard lock(tableMutex());
    std::vector<Step> steps = table();
    // Sorting the copy gives every run the same indices whatever the registration order.
    std::sort(steps.begin(), steps.end(),
              [](const Step& a, const Step& b) { return a.name < b.name; });
    return steps;
}

} // namespace content
