// data/languages.ini and a translation table per language: every key of
// data/translation.ini, whichever step added its English, gets the language's text.
// A text with no translation stops the run, naming the key and the table to extend.
#include "content/texts/languages.h"

#include <map>
#include <string>
#include <string_view>

#include "content/core/core.h"
#include "content/texts/translation.h"

namespace content {

std::span<const LanguageInfo> packLanguages() {
    static const LanguageInfo kLanguages[] = {
        {"en", "English", "Language: English", "data/translation.ini", "", {}},
        {"de", "Deutsch", "Sprache: Deutsch", "data/translation_de.ini", "data/lang/de",
         germanTexts()},
        {"fr", "Français", "Langue : français", "data/translation_fr.ini", "data/lang/fr",
         frenchTexts()},
        {"es", "Español", "Idioma: español", "data/translation_es.ini", "data/lang/es",
         spanishTexts()},
    };
    return kLanguages;
}

std::string languageText(const LanguageInfo& language, const char* key) {
    for (const Translation& t : language.texts)
        if (std::string_view(t.english) == key) return t.text;
    std::string english;
    for (const TextEntry& t : gameTexts())
        if (std::string_view(t.key) == key) english = t.text;
    for (const Translation& t : language.texts)
        if (english == t.english) return t.text;
    return english;
}

std::string languagePicture(const LanguageInfo& language, const std::string& file) {
    constexpr std::string_view kData = "data/";
    if (!*language.pictures || file.rfind(kData, 0) != 0) return file;
    return std::string(language.pictures) + "/" + file.substr(kData.size());
}

namespace {

// The translation of one English text: the whole text, else (shop notes end in
// "&+1 guest a day") each '&' piece on its own. False when a piece has none.
bool translate(const std::map<std::string, std::string>& table, const std::string& english,
               std::string& out) {
    if (auto it = table.find(english); it != table.end()) {
        out = it->second;
        return true;
    }
    const std::size_t amp = english.find('&');
    if (amp == std::string::npos) return false;
    std::string head, tail;
    if (!translate(table, english.substr(0, amp), head) ||
        !translate(table, english.substr(amp + 1), tail))
        return false;
    out = head + "&" + tail;
    return true;
}

void makeLanguages(Pack& pack) {
    const auto english = pack.sharedKeys("data/translation.ini", "");
    IniBuilder list;
    for (const LanguageInfo& l : packLanguages()) {
        list.section(l.code).key("name", toLatin1(l.name)).key("file", l.file);
        if (*l.pictures) list.key("pictures", l.pictures);
        if (l.texts.empty()) continue;
        std::map<std::string, std::string> table;
        for (const Translation& t : l.texts)
            table.emplace(toLatin1(t.english), toLatin1(t.text));
        for (const auto& [key, text] : english) {
            std::string translated;
            // A key's own text (its English shared with other keys does not fit its
            // place) comes before the shared translation.
            if (auto own = table.find(key); own != table.end())
                translated = own->second;
            else if (!translate(table, text, translated)) {
                pack.error(std::string(l.file) + ": no text for " + key + " \"" + text +
                           "\" (add it to content/texts/texts_" + l.code + ".cpp)");
                continue;
            }
            pack.addIni(l.file, "", key, translated);
        }
    }
    pack.writeText("data/languages.ini", list.text());
}

} // namespace
} // namespace content

HOTEL_CONTENT_LATE_STEP("texts/languages", content::makeLanguages);
