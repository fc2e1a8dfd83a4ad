// data/translation.ini: every text key the engine looks up by name.
#include <string>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "files/res.h"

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

void checkTranslation(CheckReport& report) {
    report.checked();
    ResBuffer bytes;
    const std::size_t size = resLoad(kTranslationFile, bytes);
    if (size == 0) {
        report.error(kTranslationFile, "missing or empty");
        return;
    }
    for (const char* key : kKeys) {
        const char16_t* text = iniTranslate(kTranslationFile, key);
        if (!text || !*text) report.error(kTranslationFile, std::string("no text for ") + key);
    }
    // The in-level panel prints "<text> <goal>$" into 19 characters.
    for (const char* key : {"#INTERFACE_GOAL", "#INTERFACE_EXPERT"}) {
        std::size_t n = 0;
        for (const char16_t* t = iniTranslate(kTranslationFile, key); t && *t; ++t)
            ++n;
        if (n + 8 > 19)
            report.warning(kTranslationFile,
                           std::string(key) + " is too long to leave room for a six-digit goal");
    }
    // The engine reads at most 1023 characters of a text.
    const char* text = reinterpret_cast<const char*>(bytes.get());
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && text[i] != '\r' && text[i] != '\n') continue;
        if (i - start > 1023)
            report.error(kTranslationFile,
                         "line " + std::to_string(line) + " is longer than 1023 characters");
        if (i < size && text[i] == '\n') ++line;
        start = i + 1;
    }
}

} // namespace

HOTEL_DATA_CHECK("translation", checkTranslation);
