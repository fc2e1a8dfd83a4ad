#pragma once
// The game's English texts: every "#KEY" that the engine or a screen layout looks up in
// data/translation.ini. Layout files name these keys; a step that needs a text of its own
// adds it with Pack::addIni("data/translation.ini", "", "#KEY", text).
//
// Multi-line texts (tips, hints, help, comics) use '<' and '>' as line breaks, the way
// the pages cut them.
#include <span>

namespace content {

struct TextEntry {
    const char* key;  // with the leading '#'
    const char* text; // UTF-8 source; written as Latin-1
};

// Every text of the game, grouped by where it is shown.
std::span<const TextEntry> gameTexts();

} // namespace content
