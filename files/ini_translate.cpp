// Translated texts. A value beginning with '#' is a key of the translation file,
// whose keys stand before any section header; other values are shown as they are.
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "files/ini_cache.h"

namespace {

// The file that lookups of kTranslationFile read (empty: that file itself).
std::string& languageFile() {
    static std::string file;
    return file;
}

const char16_t* emptyText() {
    iniResult().text[0] = 0;
    return iniResult().text;
}

} // namespace

const char16_t* iniTranslate(const char* translationFile, const char* key) {
    if (!key || !*key) return emptyText();
    // The key may be the shared buffer (a value just read), which the result overwrites.
    const std::string name = key;
    if (!languageFile().empty() && asciiEqualNoCase(translationFile, kTranslationFile))
        translationFile = languageFile().c_str();
    const IniEntry* entry = iniGetEntry(translationFile, false);
    if (!entry) return emptyText();
    const IniText t = entry->view();
    auto start = iniFindKey(t, 0, name);
    if (!start) return emptyText();
    std::size_t p = *start;
    if (p < t.length && t.at(p) == '"') ++p; // an opening quote is not shown
    const std::size_t end = iniLineEnd(t, p);
    char16_t* out = iniResult().text;
    std::size_t n = 0;
    for (; p < end && n + 1 < kIniTextUnits; ++p)
        out[n++] = static_cast<char16_t>(t.at(p));
    out[n] = 0;
    return out;
}

const char16_t* iniGetText(const char* file, const char* section, const char* key) {
    const std::string value = iniGetString(file, section, key);
    if (!value.empty() && value[0] == '#') return iniTranslate(kTranslationFile, value.c_str());
    char16_t* out = iniResult().text;
    std::size_t n = 0;
    for (; n < value.size() && n + 1 < kIniTextUnits; ++n)
        out[n] = static_cast<char16_t>(static_cast<unsigned char>(value[n]));
    out[n] = 0;
    return out;
}

void iniSetTranslationFile(const char* file) {
    languageFile() = file && !asciiEqualNoCase(file, kTranslationFile) ? file : "";
}

const char* iniTranslationFile() {
    return languageFile().empty() ? kTranslationFile : languageFile().c_str();
}
