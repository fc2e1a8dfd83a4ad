// Layouts of the pages that open over the main menu in the dialog frame: the player
// page (data/name.ini), the options page (data/options_menu.ini) and the score page
// (the frame and button of data/scores.ini). The three share one frame place, right of
// the heroine, so the menu's picture stays put while they come and go.
#include "content/pages/page_controls.h"

#include <utility>
#include <vector>

#include "content/texts/languages.h"

namespace content::pages {
namespace {

constexpr int kFrameX = 290, kFrameY = 110, kFrameW = 480, kFrameH = 642;
constexpr int kCentreX = kFrameX + kFrameW / 2;
constexpr int kButtonW = 190;
constexpr int kButtonY = kFrameY + kFrameH - 112;

void frame(IniBuilder& ini) {
    ini.section("frame").key("x", kFrameX).key("y", kFrameY).key("xs", kFrameW).key("ys", kFrameH);
}

void playerPage(Pack& pack) {
    IniBuilder ini;
    frame(ini);
    addLabel(ini, "txt_enter_name", kFrameX + 30, kFrameY + 70, kFrameW - 60, 30,
             "#PLAYER_ENTER_NAME");
    addSkinButton(ini, "ok", kCentreX - kButtonW - 10, kButtonY, kButtonW, "#MENU_OK");
    addSkinButton(ini, "delete", kCentreX + 10, kButtonY, kButtonW, "#MENU_BACK");
    ini.section("name_box").key("type", "ieEdit").key("x", kCentreX - 150);
    ini.key("y", kFrameY + 110).key("xs", 300).key("ys", kFieldH).key("font", kLabelFont);
    addThreePartKeys(ini, "field");
    // One name tag; the page lays the four out below one another.
    ini.section("player").key("type", "ieButton").key("x", kCentreX - 130);
    ini.key("y", kFrameY + 200).key("xs", 260).key("ys", kFieldH);
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
    addThreePartKeys(ini, "tag");
    pack.writeText("data/name.ini", ini.text());
}

// A switch of captions, one a click; the page's button skin is drawn behind it. Item n
// is section "<switch>_n"; extra keys of item n come from itemKeys (may be empty).
void switchOf(IniBuilder& ini, const char* section, int y, const std::vector<std::string>& captions,
              const std::vector<std::pair<std::string, std::string>>& itemKeys = {}) {
    const std::string s = section;
    ini.section(section).key("type", "switch").key("x", kFrameX + 20).key("y", y);
    ini.key("xs", kFrameW - 40).key("ys", 52);
    for (std::size_t i = 0; i < captions.size(); ++i)
        ini.key(std::to_string(i), s + "_" + std::to_string(i));
    ini.key("sndNormalActive", "menu_over").key("sndActivePress", "menu_click");
    for (std::size_t i = 0; i < captions.size(); ++i) {
        ini.section(s + "_" + std::to_string(i)).key("name", captions[i]);
        if (i < itemKeys.size()) ini.key(itemKeys[i].first, itemKeys[i].second);
    }
}

void twoWaySwitch(IniBuilder& ini, const char* section, int y, const char* off, const char* on) {
    switchOf(ini, section, y, {off, on});
}

// Each language's item names it in its own words and gives its code as "lang".
void languageSwitch(IniBuilder& ini, int y) {
    std::vector<std::string> captions;
    std::vector<std::pair<std::string, std::string>> codes;
    for (const LanguageInfo& l : packLanguages()) {
        captions.push_back(toLatin1(l.choice));
        codes.emplace_back("lang", l.code);
    }
    switchOf(ini, "language", y, captions, codes);
}

void volumeBar(IniBuilder& ini, const char* section, int y) {
    const std::string s = section;
    const std::string dir = kControlsDir;
    ini.section(section).key("type", "progress").key("x", kCentreX - kBarW / 2).key("y", y);
    ini.key("xs", kBarW).key("ys", kKnob).key("0", s + "_empty").key("1", s + "_full");
    ini.key("2", s + "_knob").key("sndActivePress", "menu_click");
    const char* states[] = {"normal", "active", "press"};
    for (const char* part : {"_empty", "_full"}) {
        ini.section(s + part).key("xs", kBarW).key("ys", kBarH);
        for (const char* st : states)
            ini.key(st, dir + (part == std::string("_empty") ? "bar_empty.tga" : "bar_full.tga"));
    }
    ini.section(s + "_knob").key("xs", kKnob).key("ys", kKnob);
    ini.key("normal", dir + "knob.tga").key("active", dir + "knob_a.tga");
    ini.key("press", dir + "knob_a.tga");
}

void optionsPage(Pack& pack) {
    IniBuilder ini;
    frame(ini);
    addSkinButton(ini, "OK", kCentreX - kButtonW / 2, kButtonY, kButtonW, "#MENU_OK");
    // The logo's ribbon hangs over the frame's top down to about 60 pixels into it:
    // the controls start below it.
    addLabel(ini, "strsound", kFrameX + 30, kFrameY + 110, kFrameW - 60, 30, "#OPTIONS_SOUND");
    volumeBar(ini, "sound", kFrameY + 155);
    addLabel(ini, "strmusic", kFrameX + 30, kFrameY + 215, kFrameW - 60, 30, "#OPTIONS_MUSIC");
    volumeBar(ini, "music", kFrameY + 255);
    twoWaySwitch(ini, "window_mode", kFrameY + 320, "#OPTIONS_FULLSCREEN", "#OPTIONS_WINDOWED");
    twoWaySwitch(ini, "tips_mode", kFrameY + 390, "#OPTIONS_TIPS_HIDDEN", "#OPTIONS_TIPS_SHOWN");
    languageSwitch(ini, kFrameY + 460);
    pack.writeText("data/options_menu.ini", ini.text());
}

// data/scores.ini also holds the default table, so its keys are added one by one.
void scoresPage(Pack& pack) {
    const char* file = "data/scores.ini";
    const std::string keys[][2] = {{"x", std::to_string(kFrameX)},
                                   {"y", std::to_string(kFrameY)},
                                   {"xs", std::to_string(kFrameW)},
                                   {"ys", std::to_string(kFrameH)}};
    for (const auto& kv : keys)
        pack.addIni(file, "frame", kv[0], kv[1]);
    const std::string okKeys[][2] = {{"type", "ieButton"},
                                     {"x", std::to_string(kCentreX - kButtonW / 2)},
                                     {"y", std::to_string(kButtonY)},
                                     {"xs", std::to_string(kButtonW)},
                                     {"ys", "52"},
                                     {"name", "#MENU_OK"},
                                     {"sndNormalActive", "menu_over"},
                                     {"sndActivePress", "menu_click"}};
    for (const auto& kv : okKeys)
        pack.addIni(file, "OK", kv[0], kv[1]);
    // The heading under the logo's ribbon, and the player's own best under the table
    // (the page appends the score to the caption).
    struct Label {
        const char* section;
        int y;
        const char* caption;
    };
    for (const Label& l : {Label{"title", kFrameY + 78, "#SCORES_TITLE"},
                           Label{"yours", kFrameY + 486, "#SCORES_YOURS"}}) {
        const char* section = l.section;
        const std::string labelKeys[][2] = {{"type", "text"},
                                            {"x", std::to_string(kFrameX + 30)},
                                            {"y", std::to_string(l.y)},
                                            {"xs", std::to_string(kFrameW - 60)},
                                            {"ys", "34"},
                                            {"name", l.caption},
                                            {"font", kLabelFont}};
        for (const auto& kv : labelKeys)
            pack.addIni(file, section, kv[0], kv[1]);
    }
}

void makePageLayouts(Pack& pack) {
    playerPage(pack);
    optionsPage(pack);
    scoresPage(pack);
}

} // namespace
} // namespace content::pages

HOTEL_CONTENT_STEP("pages/layouts", content::pages::makePageLayouts);
