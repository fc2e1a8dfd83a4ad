#pragma once
// What makes a saved profile whole: its framing lines and the keys its current player
// must hold. A profile is taken only when it passes; otherwise it counts as damaged.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A key the current player's section must hold, as an integer within the range.
struct PrfRequiredKey {
    std::string group;
    std::string key;
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// Every save starts with this line and ends with the end line; a file that starts
// with the first must end with the second (a file cut anywhere loses it). Files of
// earlier versions hold neither and are judged by their keys alone.
inline constexpr std::string_view kPrfFirstLine = ";profile: ends with its end line";
inline constexpr std::string_view kPrfEndLine = ";end of profile";

// The file's bytes for the profile's text: the first line, the text (ending in a
// line break) and the end line.
std::string prfFramed(std::string_view text);

struct PrfVerdict {
    bool whole = false; // the text is a complete profile that means something
    std::string text;   // the profile without its framing lines (when whole)
    std::string why;    // the problem, for the log (when not whole)
};

// Judges the bytes of a profile file: readable lines only (no control bytes, every
// header closed, a line break at the end), the end line when the first line is
// there, and, when [game.ini] names a current player ("main_player"), that player's
// section with every required key in its range.
PrfVerdict prfJudge(std::string_view bytes, const std::vector<PrfRequiredKey>& required);
