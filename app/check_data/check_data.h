#pragma once
// The data validator behind `hotel --check-data`: loads the content pack in dataDir
// (the folder holding game.ini and data/) through the engine's own loaders and prints,
// file by file, everything missing or broken. Returns 0 when the pack is sound, 1 when
// any error was found.
int runCheckData(const char* dataDir);
