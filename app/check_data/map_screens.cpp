// The episode map and the loading screen: their layout files, the controls they name,
// the route legs, every picture, the hints, and the plane, which is drawn turned and so
// must be a 32-bit TGA with alpha and power-of-two sides.
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/ini.h"
#include "files/res.h"
#include "platform/window.h"
#include "ui/control_factory.h"
#include "ui/wnd.h"

namespace {

// These are the layout files the two screens depend on; each check stops early when its file is
// absent.
constexpr const char* kMap = "data/MAP/global_map.ini";
constexpr const char* kLoading = "data/loading.ini";

// Sections of global_map.ini that must name a control type uiCreateControl knows.
constexpr const char* kMapControls[] = {"txt_cash",
                                        "txt_score",
                                        "stats_week",
                                        "stats_DAY",
                                        "stats_REACHED",
                                        "stats_TOTAL_TOTAL",
                                        "stats_TOTAL_WEEK",
                                        "stats_TOTAL_GRAND",
                                        "stats_TOTAL_DEBT",
                                        "play",
                                        "back"};
// Checked in each episode's own menu.ini, from data/MAP/1/menu.ini through data/MAP/4/menu.ini.
constexpr const char* kEpisodeControls[] = {"button_shop", "button_school", "shop_but",
                                            "school_but"};
constexpr const char* kLoadingControls[] = {"logo",     "progress",    "txt_press", "txt_level",
                                            "txt_goal", "txt_clients", "txt_debt",  "txt_total"};
// In these sections the "name" key gives the picture, checked through checkNamedSprite;
// kLoadingSprites works the same way in loading.ini.
constexpr const char* kMapPanels[] = {"logo", "calendar", "balance", "arrow_n", "arrow_a"};
constexpr const char* kLoadingSprites[] = {"frame_right", "frame_left", "mirra", "back", "hand1"};
constexpr const char* kMapImages[] = {
    "data/MAP/date_a.tga",         "data/MAP/way.tga",           "data/MAP/passedway.tga",
    "data/MAP/oldpassedway.tga",   "data/MAP/passedpoint.tga",   "data/MAP/1/framework_u.tga",
    "data/MAP/1/framework_b.tga",  "data/MAP/1/framework_l.tga", "data/MAP/1/framework_l_b.tga",
    "data/MAP/1/framework_l_u.tga"};
// Keys every route leg section must hold; each one that reads empty is reported for that leg.
constexpr const char* kLegKeys[] = {"sx", "sy", "mx", "my", "ex", "ey"};
// Sprites the engine draws turned, as two textured triangles.
constexpr const char* kTurnedSprites[] = {"data/MAP/boeing.tga"};

// True only when the value read is non-empty, so a key written with no value counts as lacking.
bool hasKey(const char* file, const char* section, const char* key) {
    return iniGetString(file, section, key)[0] != '\0';
}

// The control is built only to learn whether its type is known and is destroyed at once; nothing
// else about it is checked.
void checkControl(CheckReport& report, const char* file, const char* section) {
    const std::string type = iniGetString(file, section, "type");
    UIWnd* control = uiCreateControl(type.c_str());
    if (!control) {
        report.error(file, "[" + std::string(section) + "] has no known control type (\"" + type +
                               "\"): the screen would lack it");
        return;
    }
    uiDestroyWindow(control);
}

// The "name" image of an INI sprite section, when it has one.
void checkNamedSprite(CheckReport& report, const char* file, const std::string& section) {
    const std::string image = iniGetString(file, section.c_str(), "name");
    if (image.empty()) {
        report.error(file, "[" + section + "] names no image");
        return;
    }
    checkSprite(report, image, MaskRule::Optional);
}

// Clearing the lowest set bit leaves zero only for a single bit: 64 & 63 is 0, while 96 & 95 is
// 64. Zero and negatives fail the first test.
bool powerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

void checkTurnedSprite(CheckReport& report, const std::string& file) {
    const ImageInfo info = checkImageFile(report, file);
    if (!info.ok) return;
    ResBuffer bytes;
    // The file is loaded a second time for its raw header. In the 18-byte TGA header, byte 16 is
    // the pixel depth and the low four bits of byte 17 count the alpha bits.
    const std::size_t size = resLoad(file.c_str(), bytes);
    const bool alpha = size >= 18 && bytes[16] == 32 && (bytes[17] & 0x0F) == 8;
    if (!alpha) report.error(file, "is drawn turned: it must be a 32-bit TGA with 8 alpha bits");
    if (!powerOfTwo(info.width) || !powerOfTwo(info.height))
        report.error(file, "is drawn turned: its sides must be powers of two, not " +
                               std::to_string(info.width) + "x" + std::to_string(info.height));
}

void checkMap(CheckReport& report) {
    // One check is counted for the map file itself; without that file, nothing else of the map is
    // examined.
    report.checked();
    if (!dataFileExists(kMap)) {
        report.error(kMap, "missing: the episode map cannot be shown");
        return;
    }
    for (const char* c : kMapControls)
        checkControl(report, kMap, c);
    for (const char* s : kMapPanels)
        checkNamedSprite(report, kMap, s);
    for (const char* image : kMapImages)
        checkSprite(report, image, MaskRule::Optional);
    for (const char* image : kTurnedSprites)
        checkTurnedSprite(report, image);
    const ImageInfo world = checkSprite(report, "data/MAP/global_map.jpg", MaskRule::Optional);
    // The world picture may be larger than the screen but not smaller in either side.
    if (world.ok && (world.width < kScreenWidth || world.height < kScreenHeight))
        report.error("data/MAP/global_map.jpg", "smaller than the 1024x768 screen");
    // e from 1 to 4 names the leg sections ep0-ep1 through ep3-ep4 and the folders data/MAP/1/
    // through data/MAP/4/.
    for (int e = 1; e <= 4; ++e) {
        const std::string leg = "ep" + std::to_string(e - 1) + "-ep" + std::to_string(e);
        for (const char* key : kLegKeys)
            if (!hasKey(kMap, leg.c_str(), key))
                report.error(kMap, "[" + leg + "] lacks \"" + key + "\": the leg has no shape");
        const std::string dir = "data/MAP/" + std::to_string(e) + "/";
        checkSprite(report, dir + "back.jpg", MaskRule::Optional);
        const std::string menu = dir + "menu.ini";
        report.checked();
        if (!dataFileExists(menu)) {
            report.error(menu, "missing: the map of this episode has no shop or school");
            // A missing menu.ini skips only that episode's controls; the later episodes' legs and
            // backgrounds are still checked.
            continue;
        }
        for (const char* c : kEpisodeControls)
            checkControl(report, menu.c_str(), c);
    }
}

void checkLoading(CheckReport& report) {
    report.checked();
    if (!dataFileExists(kLoading)) {
        report.error(kLoading, "missing: the loading screen cannot be shown");
        return;
    }
    for (const char* c : kLoadingControls)
        checkControl(report, kLoading, c);
    for (const char* s : kLoadingSprites)
        checkNamedSprite(report, kLoading, s);
    // hintscount gives the numbered sections: a value of 3 checks IMG_1 to IMG_3 for a picture and
    // TXT_1 to TXT_3 for text. Zero or less gives a warning, and the loop does not run.
    const int hints = iniGetInt(kLoading, "main", "hintscount");
    if (hints <= 0) report.warning(kLoading, "no hints: the loading screen shows none");
    for (int h = 1; h <= hints; ++h) {
        const std::string n = std::to_string(h);
        checkNamedSprite(report, kLoading, "IMG_" + n);
        const std::u16string text = iniGetText(kLoading, ("TXT_" + n).c_str(), "name");
        if (text.empty()) report.error(kLoading, "[TXT_" + n + "] has no text");
    }
}

} // namespace

HOTEL_DATA_CHECK("map", checkMap);
HOTEL_DATA_CHECK("loading", checkLoading);
