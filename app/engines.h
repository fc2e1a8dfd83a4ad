#pragma once
// The real engines behind the shell's calls (display, sound, game cursor).
#include "app/shell.h"

AppEngines appDefaultEngines();
// Display set-up at start and on Alt+Enter: 1024x768 with the display flags.
void appDisplayInit(uint32_t flags);
