#pragma once
// Texts of help pages, tips and comics: one translated text breaks into lines at
// every '<' and '>', and each line is drawn at its own place with its alignment.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sFont;

inline constexpr int kMarkedLinesMax = 128;   // lines of one page, tip or comic
inline constexpr int kMarkedLineChars = 1023; // characters of one line

struct UIPlacedLine {
    std::string text;
    int16_t x = 0, y = 0;
    int16_t xs = 0, ys = 0;
    int8_t xalign = 0; // below 0 left, 0 centred, above 0 right
    int8_t yalign = 0; // below 0 top, 0 centred, above 0 bottom
};

// The low byte of every character (the fonts hold the 8-bit character set).
std::string uiNarrow(const char16_t* text);
// The pieces between the markers '<' and '>', each cut to kMarkedLineChars. Empty
// pieces (two markers in a row, a marker at either end) give no line. At most
// `room` pieces are returned.
std::vector<std::string> uiSplitMarked(std::string_view text, std::size_t room = kMarkedLinesMax);

// Appends the lines of one text block to `lines` (never beyond kMarkedLinesMax): the
// first takes the block's place and alignment, every further one the previous line's
// with y moved down by `step`. Returns the number of lines appended.
int uiAppendBlock(std::vector<UIPlacedLine>& lines, std::string_view text,
                  const UIPlacedLine& first, int step);
// The same with the place, size and alignment read from the INI section's "x", "y",
// "xs", "ys", "xalign" and "yalign".
int uiAppendIniBlock(std::vector<UIPlacedLine>& lines, std::string_view text, const char* file,
                     const char* section, int step);

// Draws placed lines in the font: left-aligned lines start at x, centred ones are
// centred on x + xs / 2, right-aligned ones end at x + xs; vertically the same with
// y and ys.
void DrawPlacedLines(sFont* font, const std::vector<UIPlacedLine>& lines, bool skipEmpty);
