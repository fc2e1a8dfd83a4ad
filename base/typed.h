#pragma once
// History of typed characters, used for debug words and level shortcuts.
// Only the last 31 characters are kept.

inline constexpr int kTypedHistory = 31;

// Shifts the history one place left and puts the character last.
void appTypeChar(char c);
// 1 when the history ends with the word (ASCII letters compared without case);
// 0 for a null or empty word or one longer than the history.
int appTyped(const char* word);
// Empties the history (start of a run; tests).
void appTypedReset();
