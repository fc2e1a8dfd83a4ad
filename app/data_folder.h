#pragma once
// Where the game finds its data folder (game.ini and data/), so that it starts from
// any folder: the build tree, an installed copy, or a folder given on the command line.
#include <string>

struct DataFolderPlaces {
    std::string given;          // --data (wins when set, whether or not it holds game.ini)
    std::string executable;     // the running program's own path
    std::string besideProgram;  // data folder relative to the program's folder (installed)
    std::string buildRunFolder; // the build's run folder
};

// The first of: --data; the current folder when it has game.ini; the installed data
// folder beside the program when it has game.ini; the build's run folder (also the
// answer when none has game.ini, so the start-up's message names a real place).
std::string appChooseDataFolder(const DataFolderPlaces& places);

// The running program's path (from /proc/self/exe), or `fallback` when unknown.
std::string appExecutablePath(const char* fallback);
