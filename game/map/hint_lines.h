#pragma once
// The hint of the loading screen: picture section "IMG_n" and text section "TXT_n" of
// data/loading.ini. The text (the translated "name") breaks into lines at "<" and ">";
// the first line sits at the section's x, y, the next ones "ystep" (default 15)
// pixels lower each.
#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kHintLineCapacity = 128; // lines beyond it are left out
inline constexpr int kHintLineChars = 1024;
inline constexpr int32_t kDefaultHintStep = 15;

struct sHintLine {
    std::array<char16_t, kHintLineChars> text{};
    int32_t x = 0, y = 0, xs = 0, ys = 0, xalign = 0, yalign = 0;
};

// Splits the text into lines at "<" and ">", each cut to 1023 characters; at most
// 128 lines. Line k lies ystep x k pixels below the first.
std::vector<sHintLine> SplitHintLines(const char16_t* text, const sHintLine& first, int32_t ystep);
// The lines of text section "TXT_<number>" of the file.
std::vector<sHintLine> LoadHintLines(const char* file, int number);
// The hint to show: rand() mod count, or -1 when the count is 0 or less.
int PickHint(int count, int random);
// The hint to show in the given episode, among hints 0..count-1 of the file: a text
// section with an "episodes" key (the episode digits, e.g. "1") is shown only in those
// episodes' hotels (a hint about the beach's parasols has no place in a city hotel);
// one without it everywhere. rand() mod the number of fitting hints picks among them;
// -1 when none fits.
int PickHintForEpisode(const char* file, int count, int episode, int random);
