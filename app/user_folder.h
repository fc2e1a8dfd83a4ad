#pragma once
// The per-user folder of the game, where the profile lies (prfUserFolder): an
// absolute $XDG_DATA_HOME (default ~/.local/share) plus the game's name with every
// byte below 'A' (digits, blanks, punctuation) made a blank.
#include <string>
#include <string_view>

std::string appUserFolderName(std::string_view gameName);
std::string appUserFolder(std::string_view gameName);
// Creates the folder (and its parents); false when it cannot be made.
bool appMakeFolder(const std::string& path);
