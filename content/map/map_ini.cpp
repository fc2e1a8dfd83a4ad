// data/MAP/global_map.ini: the map screen, its panels and texts, the play and back
// buttons, the hand pointer and the four route legs; and the texts they name.
#include <string>
#include <tuple>

#include "content/core/core.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

constexpr const char* kFile = "data/MAP/global_map.ini";
constexpr const char* kCalendarFont = "data/calendar.tga";

struct Text {
    const char* key;
    const char* text;
};
// Map texts beyond the shared table's.
constexpr Text kTexts[] = {
    {"#MAP_WEEK", "week"}, // the map adds the week's number
    {"#MAP_WEEK_SUM", "This week"},
    {"#MAP_EPISODE_SUM", "Episode"},
};

void label(IniBuilder& ini, const char* section, const char* caption, int x, int y, int xs,
           int align) {
    ini.section(section).key("type", "sprite").key("name", caption).key("font", kCalendarFont);
    ini.key("x", x).key("y", y).key("xs", xs).key("ys", 24).key("xalign", align);
}

void button(IniBuilder& ini, const char* section, const char* caption, int x) {
    ini.section(section).key("type", "sprite").key("name", caption);
    ini.key("x", x).key("y", 684).key("xs", 210).key("ys", 52);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
}

void sprite(IniBuilder& ini, const char* section, const char* file, int x, int y) {
    ini.section(section).key("name", file).key("x", x).key("y", y);
}

void makeMapIni(Pack& pack) {
    IniBuilder ini;
    ini.section("global_map").key("x", 0).key("y", 0).key("xs", 1024).key("ys", 768);
    sprite(ini, "logo", "data/MAP/logo.tga", kPanelX, kLogoY);
    sprite(ini, "calendar", "data/MAP/calendar.tga", kPanelX, kCalendarY);
    sprite(ini, "balance", "data/MAP/balance.tga", kPanelX, kBalanceY);
    // The hand hangs over the shop and school pictures, its fingertip bobbing on them.
    sprite(ini, "arrow_n", "data/MAP/arrow_n.tga", -24, -18);
    sprite(ini, "arrow_a", "data/MAP/arrow_a.tga", -24, -18);

    // The purse: money and the episode's score against its goal.
    for (const auto& [section, caption, y] :
         {std::tuple{"txt_cash", "#MAP_CASH", kBalanceY + 20},
          std::tuple{"txt_score", "#MAP_PURSE_SCORE", kBalanceY + 56}}) {
        // The calendar's font fits "Score 12345/15000" across the purse's parchment;
        // select 3 keeps its one look when the mouse hovers the text.
        ini.section(section).key("type", "sprite").key("name", caption);
        ini.key("font", kCalendarFont).key("select", 3);
        ini.key("x", kPanelX + 8).key("y", y).key("xs", kPanelW - 16).key("ys", 40);
    }
    // The calendar's captions; the numbers are printed by the map.
    const int left = kPanelX + 18;
    label(ini, "stats_week", "#MAP_WEEK", kPanelX + 14, 199, kPanelW - 32, 0);
    label(ini, "stats_DAY", "#MAP_DAY", 72, 226, 80, 0);
    label(ini, "stats_REACHED", "#MAP_SCORE", 172, 226, 80, 0);
    // Totals: the double rule on the page heads them; this caption stays empty.
    label(ini, "stats_TOTAL_TOTAL", "", left, 365, 120, -1);
    label(ini, "stats_TOTAL_WEEK", "#MAP_WEEK_SUM", left, 385, 120, -1);
    label(ini, "stats_TOTAL_GRAND", "#MAP_EPISODE_SUM", left, 409, 120, -1);
    label(ini, "stats_TOTAL_DEBT", "#MAP_GOAL", left, 433, 120, -1);

    button(ini, "back", "#MAP_MENU", 36);
    button(ini, "play", "#MAP_PLAY", 778);

    for (int leg = 0; leg < 4; ++leg) {
        const Place& s = kPlaces[leg];
        const Place& m = kLegControls[leg];
        const Place& e = kPlaces[leg + 1];
        ini.section("ep" + std::to_string(leg) + "-ep" + std::to_string(leg + 1));
        ini.key("sx", s.x).key("sy", s.y).key("mx", m.x).key("my", m.y);
        ini.key("ex", e.x).key("ey", e.y);
    }
    pack.writeText(kFile, ini.text());
    for (const Text& t : kTexts)
        pack.addIni("data/translation.ini", "", t.key, t.text);
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/layout", content::map::makeMapIni);
