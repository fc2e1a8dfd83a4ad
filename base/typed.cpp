/*
 * Keeps a rolling window of recent characters; appTyped checks whether its tail spells a word,
 * ignoring ASCII case.
 */
#include "base/typed.h"

#include <cstring>

namespace {

// Starts zeroed, and words hold no zeros, so unfilled slots never match.
char g_history[kTypedHistory + 1] = {};

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void appTypeChar(char c) {
    std::memmove(g_history, g_history + 1, kTypedHistory - 1);
    g_history[kTypedHistory - 1] = c;
}

int appTyped(const char* word) {
    if (!word || !*word) return 0;
    const size_t n = std::strlen(word);
    if (n > static_cast<size_t>(kTypedHistory)) return 0;
    // A 3-letter word compares slots 28 to 30.
    const char* tail = g_history + kTypedHistory - n;
    for (size_t i = 0; i < n; ++i)
        if (upper(tail[i]) != upper(word[i])) return 0;
    return 1;
}

void appTypedReset() {
    std::memset(g_history, 0, sizeof g_history);
}
