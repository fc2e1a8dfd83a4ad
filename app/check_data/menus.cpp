// The title page, the main menu with its scene, the farewell page, the yes/no dialog
// and the level-end screen: every control those screens find by name has a known type,
// every picture their layouts and scene name loads with its frames, and every button's
// caption fits inside its button in the font the button skin sets.
#include <algorithm>
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/ini.h"
#include "gfx/font.h"
#include "ui/control_factory.h"
#include "ui/marked_text.h"
#include "ui/wnd.h"

namespace {

struct Layout {
    const char* file;
    std::initializer_list<const char*> controls;
};

const Layout kLayouts[] = {
    {"data/firstmenu.ini", {"back", "bar", "press"}},
    {"data/mainmenu.ini", {"mainmenu", "start", "options", "scores", "player", "help", "exit"}},
    {"data/exitmenu.ini", {"back"}},
    {"data/dlgwnd.ini",
     {"yes", "no", "txt_abort", "txt_exit", "stay", "next_ep", "txt_new_episode_1",
      "txt_new_episode_2"}},
    {"data/levelend.ini",
     {"ok", "restart", "txt_goal", "txt_expert", "txt_profit", "txt_grand_total", "txt_bank_debt"}},
};

struct Pieces {
    const char* file;
    std::initializer_list<const char*> sections;
};

// Images described by "name" (with "lenght" frames) that the screens load by section.
const Pieces kPieces[] = {
    {"data/menu/main/sprites.ini",
     {"logo", "back", "back_mask_c", "wave", "pool", "fountain", "mirra", "hand2", "back_night",
      "hand1", "back_mask_l", "back_mask_r", "bird", "clouds_big", "clouds_small"}},
    {"data/dlgwnd.ini", {"frame"}},
    {"data/levelend.ini",
     {"mirra", "feature", "1star", "2star", "3star", "4star", "5star", "6star", "medal_goal",
      "medal_expert", "mirra_cries", "gameover", "goal", "expert"}},
};

constexpr const char* kStateKeys[] = {"ignore", "normal", "active", "press"};
// Room a caption leaves for the skin's rounded ends and clear space inside them: about
// 14 pixels between the letters and the rim on either side.
constexpr int kCaptionMargin = 44;

void checkStateImages(CheckReport& report, const char* file, const char* section) {
    for (const char* key : kStateKeys) {
        const std::string image = iniGetString(file, section, key);
        if (!image.empty()) checkSprite(report, image, MaskRule::Optional);
    }
}

void checkButtonCaption(CheckReport& report, const char* file, const char* section, sFont* font) {
    const std::string caption = uiNarrow(iniGetText(file, section, "name"));
    const int w = grTextWidth(font, caption.c_str());
    const int room = iniGetInt(file, section, "xs") - kCaptionMargin;
    if (w > room)
        report.error(file, std::string("[") + section + "] caption \"" + caption + "\" is " +
                               std::to_string(w) + " pixels wide, its button has room for " +
                               std::to_string(room));
}

void checkLayouts(CheckReport& report) {
    sFont* buttonFont = grLoadFont("data/menufont.jpg", "data/_menufont.tga");
    for (const Layout& l : kLayouts) {
        report.checked();
        for (const char* section : l.controls) {
            const std::string type = iniGetString(l.file, section, "type");
            UIWnd* control = uiCreateControl(type.c_str());
            if (!control) report.error(l.file, std::string("[") + section + "] has no known type");
            uiDestroyWindow(control);
            checkStateImages(report, l.file, section);
            if (type == "ieButton" && buttonFont)
                checkButtonCaption(report, l.file, section, buttonFont);
            // A progress bar's items: "0" to "9" name sections with images of their own.
            for (int item = 0; type == "progress" && item < 10; ++item) {
                const std::string itemSection =
                    iniGetString(l.file, section, std::to_string(item).c_str());
                if (itemSection.empty()) break;
                checkStateImages(report, l.file, itemSection.c_str());
            }
        }
    }
    grRelease(buttonFont);
}

// Pages whose buttons (every ieButton section) get the same caption check.
constexpr const char* kButtonPages[] = {"data/name.ini", "data/options_menu.ini", "data/scores.ini",
                                        "data/help.ini", "data/comics.ini"};

void checkPageButtons(CheckReport& report) {
    sFont* buttonFont = grLoadFont("data/menufont.jpg", "data/_menufont.tga");
    if (!buttonFont) return;
    for (const char* file : kButtonPages) {
        report.checked();
        for (const std::string& section : iniSectionList(file))
            if (std::string(iniGetString(file, section.c_str(), "type")) == "ieButton")
                checkButtonCaption(report, file, section.c_str(), buttonFont);
    }
    grRelease(buttonFont);
}

void checkPieces(CheckReport& report) {
    for (const Pieces& p : kPieces) {
        report.checked();
        for (const char* section : p.sections) {
            const std::string name = iniGetString(p.file, section, "name");
            if (name.empty()) {
                report.error(p.file, std::string("[") + section + "] names no picture");
                continue;
            }
            checkSprite(report, name, MaskRule::Optional, {},
                        std::max(1, iniGetInt(p.file, section, "lenght")));
        }
    }
}

void checkMenus(CheckReport& report) {
    checkLayouts(report);
    checkPageButtons(report);
    checkPieces(report);
}

} // namespace

HOTEL_TEXT_CHECK("menus", checkMenus);
