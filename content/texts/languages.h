#pragma once
// The languages of the pack beside English. Each has a table of its texts in a source
// file of its own (texts_de.cpp, ...), keyed by the English text rather than by the
// translation key: a text that several keys share (the same shop item in every hotel,
// a school course of four levels) is translated once and reads the same everywhere.
// A late generation step writes, for every key of data/translation.ini, the language's
// text into its own table file, and data/languages.ini lists them all.
//
// Words drawn into a picture (the day's result, the farewell page) are drawn once per
// language: English into the common file, every other language into its own picture
// folder, which mirrors data/ and which the engine reads first.
#include <span>
#include <string>

namespace content {

struct Translation {
    const char* english; // as data/translation.ini holds it (UTF-8 source), or a "#KEY"
                         // whose place needs a text of its own
    const char* text;    // UTF-8 source; written as Latin-1
};

struct LanguageInfo {
    const char* code;                   // the locale's language part: "de" of "de_DE.UTF-8"
    const char* name;                   // in the language itself
    const char* choice;                 // the options page's caption for it ("Sprache: Deutsch")
    const char* file;                   // its translation table in the pack
    const char* pictures;               // folder of its own pictures ("" for English)
    std::span<const Translation> texts; // empty for English, the pack's own language
};

// English first.
std::span<const LanguageInfo> packLanguages();

// The text of a key of gameTexts() in the language (UTF-8); the English where the
// language has none (the translation step reports that as an error).
std::string languageText(const LanguageInfo& language, const char* key);
// Where the language's version of a picture under data/ goes: the common file for
// English, the same path inside the language's picture folder otherwise.
std::string languagePicture(const LanguageInfo& language, const std::string& file);

std::span<const Translation> germanTexts();
std::span<const Translation> frenchTexts();
std::span<const Translation> spanishTexts();

} // namespace content
