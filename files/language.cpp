/*
 * Picks and applies the language of the texts. languageList reads every section of the languages
 * file into Language records and drops those without a translation file. languageApply matches a
 * code against that list, ignoring case, points translation lookups and the picture folder at the
 * match, and keeps its code. languageStart tries the code kept in the profile's window section,
 * then the locale's, then the first listed language. languageChoose applies a code and stores it
 * in the profile.
 */
#include "files/language.h"

#include <cstdlib>
#include <string_view>

#include "base/text.h"
#include "files/ini.h"
#include "files/profile.h"
#include "files/res.h"

namespace {

// The code last applied, as the list spells it; empty until languageApply succeeds.
std::string& current() {
    static std::string code;
    return code;
}

// The profile key (group "main" of the window settings' section).
constexpr const char* kProfileKey = "language";

std::string storedLanguage() {
    const PrfSectionScope settings(kPrfWindowSection);
    // A missing key leaves the zeroed buffer, so "" comes back and languageApply fails on it; a
    // longer code is cut to 31 characters.
    char code[32] = {};
    prfGetString("main", kProfileKey, code, sizeof code);
    return code;
}

std::vector<std::string> codesOf(const std::vector<Language>& list) {
    std::vector<std::string> codes;
    for (const Language& l : list)
        codes.push_back(l.code);
    return codes;
}

} // namespace

std::vector<Language> languageList() {
    std::vector<Language> list;
    for (const std::string& code : iniSectionList(kLanguagesFile)) {
        Language l{code, iniGetString(kLanguagesFile, code.c_str(), "name"),
                   iniGetString(kLanguagesFile, code.c_str(), "file"),
                   iniGetString(kLanguagesFile, code.c_str(), "pictures")};
        if (!l.file.empty()) list.push_back(std::move(l));
    }
    return list;
}

std::string localeLanguage(const char* lcAll, const char* lcMessages, const char* lang,
                           const std::vector<std::string>& codes) {
    const char* locale = nullptr;
    for (const char* v : {lcAll, lcMessages, lang})
        if (v && *v) {
            locale = v;
            break;
        }
    if (!locale) return "";
    const std::string_view text = locale;
    // "de_DE.UTF-8" gives "de"; a locale without any of these separators is taken whole; "_fr"
    // gives "", which matches no code.
    const std::string part(text.substr(0, text.find_first_of("_.@-")));
    for (const std::string& code : codes)
        if (!part.empty() && asciiEqualNoCase(part.c_str(), code.c_str())) return code;
    return "";
}

bool languageApply(const std::string& code) {
    for (const Language& l : languageList())
        if (asciiEqualNoCase(l.code.c_str(), code.c_str())) {
            iniSetTranslationFile(l.file.c_str());
            resSetLanguageFolder(l.pictures);
            current() = l.code;
            return true;
        }
    return false;
}

const std::string& languageCurrent() {
    return current();
}

void languageStart() {
    const std::vector<Language> list = languageList();
    if (list.empty()) return;
    if (languageApply(storedLanguage())) return;
    const std::string asked = localeLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                             std::getenv("LANG"), codesOf(list));
    // An empty or unknown locale code fails to apply, so the pack's first language is used.
    if (!languageApply(asked)) languageApply(list.front().code);
}

bool languageChoose(const std::string& code) {
    if (!languageApply(code)) return false;
    const PrfSectionScope settings(kPrfWindowSection);
    prfSetString("main", kProfileKey, current().c_str());
    return true;
}
