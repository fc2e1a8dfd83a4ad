// Captions in a place of fixed width: each, with what the screen adds to it (a number),
// fits the width its layout gives in the font the layout names (the menu font when it
// names none); a button also leaves room for the ends of its skin. Every item of the
// options page's switches fits its switch, and the loading screen's hint lines, split
// the way the screen splits them, fit its column of captions.
#include <algorithm>
#include <string>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "game/map/caption_numbers.h"
#include "game/map/hint_lines.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

constexpr const char* kMap = "data/MAP/global_map.ini";
constexpr const char* kLevelEnd = "data/levelend.ini";
constexpr const char* kOptions = "data/options_menu.ini";
// Room a caption leaves for the skin's rounded ends and clear space inside them: about
// 14 pixels between the letters and the rim on either side.
constexpr int kButtonMargin = 44;

struct Caption {
    const char* file;
    const char* section;
    const char* added; // the widest the screen appends (its "%d"s take 99999 each)
    int margin;
};

const Caption kCaptions[] = {
    {kMap, "stats_week", " 10", 0},
    {kMap, "stats_DAY", "", 0},
    {kMap, "stats_REACHED", "", 0},
    {kMap, "stats_TOTAL_WEEK", "", 0},
    {kMap, "stats_TOTAL_GRAND", "", 0},
    {kMap, "stats_TOTAL_DEBT", "", 0},
    {kMap, "txt_cash", " 999999", 0},
    {kMap, "txt_score", " 99999/99999", 0},
    {kMap, "play", "", kButtonMargin},
    {kMap, "back", "", kButtonMargin},
    {"data/MAP/1/menu.ini", "shop_but", "", kButtonMargin},
    {"data/MAP/1/menu.ini", "school_but", "", kButtonMargin},
    {"data/loading.ini", "txt_press", "", 0},
    {"data/loading.ini", "txt_level", "4-10", 0},
    {"data/loading.ini", "txt_goal", "9999", 0},
    {"data/loading.ini", "txt_debt", "", 0},
    {"data/loading.ini", "txt_total", "", 0},
    {"data/loading.ini", "txt_clients", "", 0},
    // The labels left of the numbers the level end prints right-aligned at their end
    // (a day's figures have four digits at most, an episode's five).
    {kLevelEnd, "txt_goal", " 9999", 0},
    {kLevelEnd, "txt_expert", " 9999", 0},
    {kLevelEnd, "txt_profit", " 9999", 0},
    {kLevelEnd, "txt_grand_total", " 99999", 0},
    {kLevelEnd, "txt_bank_debt", " 99999", 0},
};

constexpr int kWidest = 99999;

int measured(sFont* font, const std::string& text, const std::string& fontName, int room,
             const std::string& where, CheckReport& report) {
    const int w = grTextWidth(font, text.c_str());
    if (w > room)
        report.error(fontName, where + " \"" + text + "\" is " + std::to_string(w) +
                                   " pixels wide, its place has room for " + std::to_string(room));
    return w;
}

void checkCaption(CheckReport& report, const Caption& c) {
    const int xs = iniGetInt(c.file, c.section, "xs");
    if (xs <= 0) return;
    std::string fontName = iniGetString(c.file, c.section, "font");
    if (fontName.empty()) fontName = "data/menufont.jpg";
    sFont* font = grLoadFont(fontName.c_str());
    const std::string text =
        CaptionWithNumbers(uiNarrow(iniGetText(c.file, c.section, "name")), {kWidest, kWidest}) +
        c.added;
    measured(font, text, c.file, xs - c.margin, "[" + std::string(c.section) + "]", report);
    grRelease(font);
}

// A switch shows one item at a time, its caption on the switch's own button.
void checkSwitchItems(CheckReport& report, const char* file) {
    sFont* font = grLoadFont("data/menufont.jpg");
    for (const std::string& section : iniSectionList(file)) {
        if (std::string(iniGetString(file, section.c_str(), "type")) != "switch") continue;
        const int room = iniGetInt(file, section.c_str(), "xs") - kButtonMargin;
        for (int i = 0; i < 10; ++i) {
            const std::string item = iniGetString(file, section.c_str(), std::to_string(i).c_str());
            if (item.empty()) break;
            measured(font, uiNarrow(iniGetText(file, item.c_str(), "name")), file, room,
                     "[" + section + "] item [" + item + "]", report);
        }
    }
    grRelease(font);
}

// Hint lines are centred on their x (or start or end there): they must stay inside the
// column the screen's captions take.
void checkHintLines(CheckReport& report) {
    const char* file = "data/loading.ini";
    const int left = iniGetInt(file, "txt_total", "x");
    const int right = left + iniGetInt(file, "txt_total", "xs");
    sFont* font = grLoadFont("data/calendar.tga", "data/_calendar.tga");
    for (int hint = 1; hint <= iniGetInt(file, "main", "hintscount"); ++hint)
        for (const sHintLine& line : LoadHintLines(file, hint)) {
            const int room = line.xalign < 0   ? right - line.x
                             : line.xalign > 0 ? line.x - left
                                               : 2 * std::min(line.x - left, right - line.x);
            measured(font, uiNarrow(line.text.data()), file, room,
                     "[TXT_" + std::to_string(hint) + "] line", report);
        }
    grRelease(font);
}

void checkCaptions(CheckReport& report) {
    report.checked();
    for (const Caption& c : kCaptions)
        checkCaption(report, c);
    checkSwitchItems(report, kOptions);
    checkHintLines(report);
}

} // namespace

HOTEL_TEXT_CHECK("captions", checkCaptions);
