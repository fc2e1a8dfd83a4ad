/*
 * Compares names without regard to case, folding only ASCII A to Z, and reads null as empty.
 */
#include "game/objects/object_text.h"

bool SameName(const char* a, const char* b) {
    a = a ? a : "";
    b = b ? b : "";
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    for (;; ++a, ++b) {
        if (lower(*a) != lower(*b)) return false;
        if (*a == '\0') return true;
    }
}
