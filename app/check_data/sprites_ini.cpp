// data/sprites.ini: the sections the engine loads by name (cursor, star sparks) and every
// other section's image, frames and mask.
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/ini.h"

namespace {

constexpr const char* kSpritesIni = "data/sprites.ini";
constexpr const char* kRequired[] = {"cursor_arrow", "cursor_key", "star_fx"};

} // namespace

// An INI sprite section: "name" must load; "lenght" frames must divide its height.
void checkIniSpriteSection(CheckReport& report, const char* iniFile, const std::string& section) {
    const std::string name = iniGetString(iniFile, section.c_str(), "name");
    const std::string where = std::string(iniFile) + " [" + section + "]";
    if (name.empty()) {
        report.error(where, "no image name");
        return;
    }
    const int frames = iniGetInt(iniFile, section.c_str(), "lenght");
    const int time = iniGetInt(iniFile, section.c_str(), "time");
    if (frames > 1 && time <= 0)
        report.error(where, "animation of " + std::to_string(frames) + " frames without a time");
    checkSprite(report, name, MaskRule::Optional, {}, frames > 1 ? frames : 1);
}

namespace {

void checkSpritesIni(CheckReport& report) {
    report.checked();
    const std::vector<std::string> sections = iniSectionList(kSpritesIni);
    if (sections.empty()) {
        report.error(kSpritesIni, "missing or without sections");
        return;
    }
    for (const char* need : kRequired)
        if (std::string(iniGetString(kSpritesIni, need, "name")).empty())
            report.error(kSpritesIni,
                         std::string("section [") + need + "] with an image name is missing");
    for (const std::string& s : sections)
        checkIniSpriteSection(report, kSpritesIni, s);
}

} // namespace

HOTEL_DATA_CHECK("sprites_ini", checkSpritesIni);
