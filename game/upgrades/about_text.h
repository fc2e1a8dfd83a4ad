#pragma once
// An upgrade's description as the shop shows it: "Title@line@line&extra@extra".
// The part before the first '&' is the main text, the part after it the additional
// text; each is split into lines at '@'. Runs of separators count as one and
// separators at either end make no empty piece, so a sloppy text never shows a blank
// line or shifts the rest down.
#include <string>
#include <string_view>
#include <vector>

// The non-empty pieces of text between separators.
std::vector<std::string_view> SplitPieces(std::string_view text, char separator);

struct sFont;

// The lines broken at blanks so that none is wider than `width` in the font (a single
// word wider than that stays whole on its line).
std::vector<std::string> WrapLines(const sFont* font, const std::vector<std::string>& lines,
                                   int width);

struct sAboutLines {
    std::vector<std::string> main;  // [0] the title, then the body lines
    std::vector<std::string> extra; // the lines after the '&'
};

sAboutLines SplitAbout(std::string_view about);

// The description laid out in columns: the title as it stands, the body's lines joined
// into one paragraph and wrapped to `width` (a translation's own breaks need not suit
// the column), and each additional line wrapped to `extraWidth`.
sAboutLines WrapAbout(const sFont* font, std::string_view about, int width, int extraWidth);

// The translated text of an INI key (a value starting with "#" is looked up in
// data/translation.ini) narrowed to 8-bit characters, the low byte of each, at most
// 1023 of them.
std::string NarrowIniText(const char* file, const char* section, const char* key);
