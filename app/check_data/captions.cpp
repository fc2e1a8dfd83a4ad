// Captions in a place of fixed width: each, with what the screen adds to it (a number),
// fits the width its layout gives in the font the layout names (the menu font when it
// names none); a button also leaves room for the ends of its skin. The school's course
// titles fit their cards.
#include <string>

#include "app/check_data/check_registry.h"
#include "files/ini.h"
#include "gfx/font.h"
#include "ui/marked_text.h"

namespace {

constexpr const char* kMap = "data/MAP/global_map.ini";
// Room a caption leaves for the skin's rounded ends and clear space inside them: about
// 14 pixels between the letters and the rim on either side.
constexpr int kButtonMargin = 44;

struct Caption {
    const char* file;
    const char* section;
    const char* added; // the widest the screen appends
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
    {kMap, "txt_score", " 9999/9999", 0},
    {kMap, "play", "", kButtonMargin},
    {kMap, "back", "", kButtonMargin},
    {"data/MAP/1/menu.ini", "shop_but", "", kButtonMargin},
    {"data/MAP/1/menu.ini", "school_but", "", kButtonMargin},
    {"data/loading.ini", "txt_press", "", 0},
};

void checkCaption(CheckReport& report, const Caption& c) {
    const int xs = iniGetInt(c.file, c.section, "xs");
    if (xs <= 0) return;
    std::string fontName = iniGetString(c.file, c.section, "font");
    if (fontName.empty()) fontName = "data/menufont.jpg";
    sFont* font = grLoadFont(fontName.c_str());
    const std::string text = uiNarrow(iniGetText(c.file, c.section, "name")) + c.added;
    const int w = grTextWidth(font, text.c_str());
    grRelease(font);
    if (w > xs - c.margin)
        report.error(c.file, "[" + std::string(c.section) + "] \"" + text + "\" is " +
                                 std::to_string(w) + " pixels wide, its place has room for " +
                                 std::to_string(xs - c.margin));
}

// The school's course titles ("#SCHOOL_<course>_<level>") fill the title line of a
// course card: all cards are as wide as the first.
void checkCourseTitles(CheckReport& report) {
    const char* school = "data/school/main.ini";
    const int xs = iniGetInt(school, "txt_about_1_1", "xs");
    if (xs <= 0) return;
    sFont* font = grLoadFont(iniGetString(school, "txt_about_1_1", "font"));
    for (const std::string& key : iniKeyList(iniTranslationFile(), "")) {
        const std::size_t last = key.rfind('_');
        if (key.rfind("#SCHOOL_", 0) != 0 || last == std::string::npos || last + 2 != key.size() ||
            key[last + 1] < '0' || key[last + 1] > '9')
            continue;
        const std::string text = uiNarrow(iniTranslate(kTranslationFile, key.c_str()));
        const int w = grTextWidth(font, text.c_str());
        if (w > xs)
            report.error(school, key + " \"" + text + "\" is " + std::to_string(w) +
                                     " pixels wide, a course card has room for " +
                                     std::to_string(xs));
    }
    grRelease(font);
}

void checkCaptions(CheckReport& report) {
    report.checked();
    for (const Caption& c : kCaptions)
        checkCaption(report, c);
    checkCourseTitles(report);
}

} // namespace

HOTEL_TEXT_CHECK("captions", checkCaptions);
