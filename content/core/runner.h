#pragma once
// Runs the registered steps on a few threads, then writes the shared INI files.
#include <string_view>
#include <vector>

#include "content/core/registry.h"

namespace content {

class Pack;

struct RunOptions {
    int jobs = 2;          // worker threads
    std::string_view only; // run only steps whose name starts with this (empty = all)
    bool verbose = false;  // print each step's name and time
};

// The memory the steps that state theirs may hold together (megabytes over the program's
// own). The longest music track holds about 64 MB while it renders; with the unstated
// steps beside it (under 20 MB each) the whole run stays under 100 MB.
inline constexpr int kStepMemoryBudgetMb = 80;

// Returns the number of steps run. Errors are collected in the pack.
int runSteps(Pack& pack, const RunOptions& options);
// Runs the given steps (every one of them, `options.only` aside) the same way: the
// costliest first, never starting a step whose stated memory would take the running
// ones over `budgetMb` (a step runs alone when it needs more than the whole budget).
int runStepList(Pack& pack, const std::vector<Step>& steps, const RunOptions& options,
                int budgetMb = kStepMemoryBudgetMb);

} // namespace content
