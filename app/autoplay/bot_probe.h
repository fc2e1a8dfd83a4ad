#pragma once
// A long run's witness: the process's resident memory and open files, and the engine's
// own debug lists of sprites and sounds, written at fixed steps so a script can draw
// the curve and see whether anything grows.
#include <cstdint>

// Switches the graphics debug list on (it is off unless a developer asks for it).
void BotProbeStart();
// Prints `probe step S hours H rss_kb R files F sprites N` on stdout and writes the
// sprite and sound lists into gerr.log.
void BotProbe(uint64_t step);
