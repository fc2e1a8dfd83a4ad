#pragma once
// Runs the registered steps on a few threads, then writes the shared INI files.
#include <string_view>

namespace content {

class Pack;

struct RunOptions {
    int jobs = 2;          // worker threads
    std::string_view only; // run only steps whose name starts with this (empty = all)
    bool verbose = false;  // print each step's name and time
};

// Returns the number of steps run. Errors are collected in the pack.
int runSteps(Pack& pack, const RunOptions& options);

} // namespace content
