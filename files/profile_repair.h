#pragma once
// Reading back a profile that may be damaged: what of it can be trusted, and how
// two partial copies (the damaged file and its backup) are put together.
#include <string>
#include <string_view>

struct SalvagedText {
    std::string text;     // the readable lines (the bytes as they were when undamaged)
    bool damaged = false; // something was dropped, or the file was empty
};

// Keeps every line that can be read back: drops a last line without its line break
// (cut mid-write), lines holding NUL or other control bytes, and a header without
// ']' together with the lines under it (their section is unknown). An empty text is
// damaged too. An undamaged text comes back unchanged.
SalvagedText salvageProfile(std::string_view bytes);

// Adds to `primary` every section and key of `secondary` it lacks (first occurrence
// wins, as for lookups). Values present in `primary` are kept.
void mergeMissingKeys(std::string& primary, std::string_view secondary);
