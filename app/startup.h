#pragma once
// Start-up, the message loop and shutdown of the game.
#include <cstdint>
#include <string>

struct AppOptions {
  int windowMode = -1;      // -1 as saved/configured, 0 windowed, 1 full screen
  bool seedGiven = false;
  uint32_t seed = 0;
  bool headless = false;    // dummy video and audio drivers; message boxes only logged
  uint64_t steps = 0;       // stop after this many logic steps (0 = run until quit)
};

// Runs the game in the current folder (game.ini, data/ and gerr.log are relative to
// it). Returns the process exit code.
int appRun(const AppOptions& options);
