#pragma once
// Changes to the text of an 8-bit INI file, made in memory; the caller writes the
// result back. Wide (UTF-16) texts are not edited.
#include <string>
#include <string_view>

// Sets a key: a missing section is appended ("[section]\r\n", after a line break
// when the text does not end with one); a missing key is inserted as the first line
// of its section; an existing key keeps its text and '=' and gets the new value in
// place of the old value, its line end and any blank lines up to the next line.
// A value is cut at its first line break, which could not be read back.
// False when the text is wide or the section cannot be found after appending it.
bool iniEditSet(std::string& text, std::string_view section, std::string_view key,
                std::string_view value);

// Removes the section from its '[' up to the next line that begins with '[' (or the
// end). False when the section is missing or the text is wide.
bool iniEditDeleteSection(std::string& text, std::string_view section);
