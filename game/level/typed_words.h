#pragma once
// Words a tester types during a working day to shorten it: close the day, add
// money, lose, reach the middle of the goals, add a large bonus. Tested after
// every typed character, in this order; every word that matches acts.
#include <cstdint>

struct sDayScore;
class cFallingText;

inline constexpr int kPhaseIntro = 0;
inline constexpr int kPhaseDay = 1;
inline constexpr int kPhaseClosing = 2;
inline constexpr int kPhaseFinished = 4;

struct sDayControls {
    sDayScore& score;
    int32_t& phase;
    cFallingText& finalText;
    int32_t& deskCash; // uncollected cash on the reception
};

// Returns true when a word matched.
bool ApplyTypedWords(const sDayControls& day);
