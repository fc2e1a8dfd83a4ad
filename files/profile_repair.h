#pragma once
// Reading back a profile that may be damaged: which of its lines can be trusted.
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
