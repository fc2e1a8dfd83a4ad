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
    if (resLoad(kTranslationFile, bytes) == 0) {
        report.error(kTranslationFile, "missing or empty");
        return;
    }
    for (const char* key : kKeys) {
        const char16_t* text = iniTranslate(kTranslationFile, key);
        if (!text || !*text) report.error(kTranslationFile, std::string("no text for ") + key);
    }
}

} // namespace

HOTEL_DATA_CHECK("translation", checkTranslation);
