#pragma once
// The scans every INI lookup is made of, over the text of one file. Positions and
// lengths count characters: bytes in an 8-bit file, 16-bit units in a wide one.
// Structure characters ('[', ']', '=', blanks, line ends, quotes) compare whole
// units; key and section names compare the low 8 bits of each unit, ASCII letters
// folded to lower case.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mark an editor may put before UTF-8 text; the text after it is read as bytes.
inline constexpr std::string_view kIniUtf8Mark = "\xEF\xBB\xBF";

struct IniText {
    const uint8_t* bytes = nullptr;
    std::size_t length = 0; // characters
    bool wide = false;

    static IniText of(std::string_view text, bool wide);

    unsigned at(std::size_t p) const {
        return wide ? bytes[2 * p] | (bytes[2 * p + 1] << 8) : bytes[p];
    }
};

// True when the bytes start with the UTF-16LE byte-order mark.
bool iniIsWide(std::string_view text);

bool iniIsBlank(unsigned c); // space, tab, carriage return, line feed
bool iniIsLineEnd(unsigned c);

std::size_t iniSkipBlanks(const IniText& t, std::size_t p);
// Start of the next non-empty line after the line p stands in, its blanks skipped.
std::size_t iniNextLine(const IniText& t, std::size_t p);
// Compares from p, advancing p over every matching character; returns the count.
std::size_t iniMatch(const IniText& t, std::size_t& p, std::string_view word);

struct IniSection {
    std::size_t header; // position of its '['
    std::size_t body;   // just after its ']'
};
// The first section of that name.
std::optional<IniSection> iniFindSection(const IniText& t, std::string_view section);
// The value start of the first key of that name from `from` up to the next line
// that begins with '['.
std::optional<std::size_t> iniFindKey(const IniText& t, std::size_t from, std::string_view key);
// First carriage return or line feed at or after p (or the end).
std::size_t iniLineEnd(const IniText& t, std::size_t p);
// The names of the keys from `from` up to the next line that begins with '[', in file
// order: each line's text before its '=', without the blanks around it (the low 8
// bits of each unit). Lines without '=' are left out.
std::vector<std::string> iniCollectKeys(const IniText& t, std::size_t from);

// Every section name, each zero-terminated, then one more zero, into at most
// `capacity` (>= 1) bytes; returns the bytes used. A name ends at its ']' on the
// header line; a header without one, or an empty name (which would read as the end
// of the list), is left out, and so is every name after the first that does not fit.
std::size_t iniCollectSections(const IniText& t, char* out, std::size_t capacity);
