// data/translation.ini and the table of each further language: every text key the
// engine looks up by name; in another language exactly the keys of English; and every
// character of every text one that the fonts drawing texts have a glyph for.
#include <set>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "files/res.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

constexpr const char* kKeys[] = {
    "#MENU_OK",
    "#MENU_BACK",
    "#MENU_CREATE",
    "#MENU_DELETE",
    "#MENU_MAIN_ABORT",
    "#MENU_MAIN_CONTINUE",
    "#MAIN_MENU_WELCOME_TEXT",
    "#TIPS_DO_NOT_SHOW_TIPS",
    "#INTERFACE_CASH",
    "#INTERFACE_CLIENTS",
    "#INTERFACE_EXPERT",
    "#INTERFACE_GOAL",
    "#INTERFACE_MENU",
    "#GAME_GET_READY",
    "#GAME_GO",
    "#GAME_GOAL_COMPLETE",
    "#GAME_LEVEL_UP",
    "#GAME_YOU_LOSE",
    "#GAME_GOOD",
    "#GAME_EXCELLENT",
    "#GAME_IMPRESSIVE",
    "#GAME_INCREDIBLE",
};

// The fonts translated texts are drawn in (the cash and digit fonts draw numbers).
constexpr const char* kTextFonts[] = {
    "data/menufont.jpg", "data/menufont2.jpg", "data/textfont.jpg",     "data/bigfont.jpg",
    "data/calendar.tga", "data/ifacefont.tga", "data/font_exellent.tga"};

std::set<std::string> keysOf(const char* file) {
    std::set<std::string> keys;
    for (const std::string& k : iniKeyList(file, ""))
        keys.insert(k);
    return keys;
}

// The language's keys against English: none missing, none the engine never asks for.
void checkSameKeys(CheckReport& report, const char* file) {
    const std::set<std::string> english = keysOf(kTranslationFile);
    const std::set<std::string> own = keysOf(file);
    for (const std::string& k : english)
        if (!own.count(k)) report.error(file, "no text for " + k + " (English has one)");
    for (const std::string& k : own)
        if (!english.count(k)) report.error(file, k + " is not a key of " + kTranslationFile);
}

void checkGlyphs(CheckReport& report, const char* file) {
    std::vector<sFont*> fonts;
    for (const char* name : kTextFonts)
        if (sFont* f = grLoadFont(name)) fonts.push_back(f);
    for (const std::string& key : iniKeyList(file, "")) {
        const std::string text = uiNarrow(iniTranslate(kTranslationFile, key.c_str()));
        std::set<unsigned char> reported;
        for (const unsigned char c : text) {
            if (c <= 32 || reported.count(c)) continue;
            for (std::size_t f = 0; f < fonts.size(); ++f)
                if (fonts[f]->glyphs[c].width == 0) {
                    report.error(file, key + ": " + kTextFonts[f] + " has no glyph for character " +
                                           std::to_string(c));
                    reported.insert(c);
                    break;
                }
        }
    }
    for (sFont* f : fonts)
        grRelease(f);
}

void checkTranslation(CheckReport& report) {
    report.checked();
    const char* file = iniTranslationFile();
    ResBuffer bytes;
    const std::size_t size = resLoad(file, bytes);
    if (size == 0) {
        report.error(file, "missing or empty");
        return;
    }
    if (file != std::string(kTranslationFile)) checkSameKeys(report, file);
    checkGlyphs(report, file);
    for (const char* key : kKeys) {
        const char16_t* text = iniTranslate(kTranslationFile, key);
        if (!text || !*text) report.error(file, std::string("no text for ") + key);
    }
    // The in-level panel prints "<text> <goal>$" into 19 characters.
    for (const char* key : {"#INTERFACE_GOAL", "#INTERFACE_EXPERT"}) {
        std::size_t n = 0;
        for (const char16_t* t = iniTranslate(kTranslationFile, key); t && *t; ++t)
            ++n;
        if (n + 8 > 19)
            report.warning(file,
                           std::string(key) + " is too long to leave room for a six-digit goal");
    }
    // The engine reads at most 1023 characters of a text.
    const char* text = reinterpret_cast<const char*>(bytes.get());
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && text[i] != '\r' && text[i] != '\n') continue;
        if (i - start > 1023)
            report.error(file, "line " + std::to_string(line) + " is longer than 1023 characters");
        if (i < size && text[i] == '\n') ++line;
        start = i + 1;
    }
}

} // namespace

HOTEL_TEXT_CHECK("translation", checkTranslation);
