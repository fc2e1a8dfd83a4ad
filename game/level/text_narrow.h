#pragma once
// Translated texts as the level's 8-bit fields hold them.
#include <cstddef>

// Looks the key up in data/translation.ini and copies it into out (capacity bytes,
// always terminated, never past the field): each character's low byte, characters
// beyond Latin-1 as '?'. An unknown key gives the empty text. Returns the length.
std::size_t TranslateNarrow(const char* key, char* out, std::size_t capacity);
