#pragma once
// The makers of every named screen (ui/navigation.h), registered once at start-up.
// The shell is the one module that sees every screen class, so the pages and the game
// screens never include one another.
void appRegisterScreens();
