#pragma once
// The language of the texts. The pack lists its languages in data/languages.ini, one
// section per language code ("en", "de", ...) with the language's own "name" and the
// "file" that holds its translation table (the same keys as data/translation.ini), and
// optionally the folder of its "pictures": pictures with words drawn into them, in
// that language, which are read in place of the common ones (files/res.h).
// The choice is kept in the profile beside the window settings, so it holds from the
// title page on, before any player is chosen; at the first start it comes from the
// system's locale.
#include <string>
#include <vector>

inline constexpr const char* kLanguagesFile = "data/languages.ini";

struct Language {
    std::string code;     // as the section names it
    std::string name;     // in the language itself, for the options page
    std::string file;     // its translation table
    std::string pictures; // folder of its own pictures ("" when it has none)
};

// The pack's languages in file order (empty when the pack lists none).
std::vector<Language> languageList();

// The language a locale asks for: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides; its language part ("de" of "de_DE.UTF-8") is compared
// with the codes, ignoring case. "" when that locale names none of them.
std::string localeLanguage(const char* lcAll, const char* lcMessages, const char* lang,
                           const std::vector<std::string>& codes);

// Makes the language current: translated texts come from its table from now on, and
// pictures loaded from now on from its own picture folder where it has them (a picture
// loaded before stays as it is until it is loaded again).
// False (and nothing changes) for a code the pack does not list.
bool languageApply(const std::string& code);
// The current language's code ("" before any was applied).
const std::string& languageCurrent();
// At start-up, with the profile loaded: the language the profile keeps, else the one
// the locale asks for, else the pack's first (English).
void languageStart();
// The player's choice: applied and kept in the profile. False for an unknown code.
bool languageChoose(const std::string& code);
