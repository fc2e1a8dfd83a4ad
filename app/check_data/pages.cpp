// The pages outside the level: the player, options and score layouts, the help pages,
// the tips and the comic pages. Besides the files, the texts are measured with the
// fonts the engine draws them in: every line must fit the width its block gives
// ("xs") and the screen, and every tip's frame must stay on the screen.
#include <algorithm>
#include <string>

#include "app/check_data/check_registry.h"
#include "app/check_data/image_checks.h"
#include "files/ini.h"
#include "game/tips/tip_window.h"
#include "gfx/font.h"
#include "platform/window.h"
#include "ui/control_factory.h"
#include "ui/marked_text.h"
#include "ui/wnd.h"

namespace {

// One page's layout file and the sections whose "type" must name a control the factory can build.
struct Layout {
    const char* file;
    std::initializer_list<const char*> controls;
};

// Controls each page finds by name (a missing or unknown type adds no control).
const Layout kLayouts[] = {
    {"data/name.ini", {"txt_enter_name", "ok", "name_box", "player", "delete"}},
    {"data/options_menu.ini",
     {"OK", "strsound", "sound", "strmusic", "music", "window_mode", "tips_mode"}},
    {"data/scores.ini", {"OK"}},
    {"data/help.ini", {"text", "back", "next", "last"}},
    {"data/comics.ini", {"next"}},
};

// Each layout counts as one checked item. Each control is created only to learn whether its type
// is known, then destroyed at once.
void checkControls(CheckReport& report) {
    for (const Layout& l : kLayouts) {
        report.checked();
        for (const char* section : l.controls) {
            const std::string type = iniGetString(l.file, section, "type");
            UIWnd* control = uiCreateControl(type.c_str());
            if (!control) report.error(l.file, std::string("[") + section + "] has no known type");
            uiDestroyWindow(control);
        }
    }
}

// An empty result ends the block loops of checkHelp and checkComics, so the first empty key closes
// a page's list of blocks.
std::string translated(const char* file, const std::string& section, const char* key) {
    return uiNarrow(iniGetText(file, section.c_str(), key));
}

// Lines of one block no wider than its "xs" (when given) and inside the screen.
void checkBlock(CheckReport& report, const char* file, const std::string& section,
                const std::string& text, sFont* font) {
    const int x = iniGetInt(file, section.c_str(), "x");
    const int xs = iniGetInt(file, section.c_str(), "xs");
    const int align = iniGetInt(file, section.c_str(), "xalign");
    for (const std::string& line : uiSplitMarked(text)) {
        const int w = grTextWidth(font, line.c_str());
        // A negative xalign puts the line at x, zero centres it in x..x+xs, and a positive one
        // ends it at x+xs. For x=100, xs=200 and a 60-pixel line, centring gives left
        // 100+100-30=170.
        const int left = align < 0 ? x : align == 0 ? x + xs / 2 - w / 2 : x + xs - w;
        // An xs of 0 or less sets no width limit, but the line must still lie inside the screen.
        if ((xs > 0 && w > xs) || left < 0 || left + w > kScreenWidth)
            report.error(file, "[" + section + "] line \"" + line + "\" is " + std::to_string(w) +
                                   " pixels wide, more than its place gives");
    }
}

// Walks each page's images (img_P_K) and text blocks (TextP.D) in order until the first section
// without a name or text.
void checkHelp(CheckReport& report) {
    const char* file = "data/help.ini";
    report.checked();
    checkSprite(report, "data/help/back_l.jpg", MaskRule::Optional);
    const int pages = iniGetInt(file, "main", "Pages");
    // With no positive count the page loop is skipped, but the font is still loaded and released.
    if (pages < 1) report.error(file, "\"Pages\" of [main] is not a positive number");
    sFont* font = grLoadFont("data/calendar.tga", "data/_calendar.tga");
    for (int p = 1; p <= pages; ++p) {
        const std::string page = std::to_string(p);
        for (int k = 1;; ++k) {
            const std::string section = "img_" + page + "_" + std::to_string(k);
            const std::string name = iniGetString(file, section.c_str(), "name");
            if (name.empty()) break;
            // A missing or zero "lenght" still checks the sprite as one frame.
            const int frames = std::max(1, iniGetInt(file, section.c_str(), "lenght"));
            checkSprite(report, name, MaskRule::Optional, {}, frames);
        }
        int blocks = 0;
        // blocks is raised only after a block is checked, so it counts the non-empty blocks: an
        // empty Text1.1 leaves it at 0.
        for (int d = 1;; ++d, ++blocks) {
            const std::string section = "Text" + page + "." + std::to_string(d);
            const std::string text = translated(file, section, "name");
            if (text.empty()) break;
            checkBlock(report, file, section, text, font);
        }
        if (blocks == 0) report.error(file, "help page " + page + " has no text");
    }
    grRelease(font);
}

// Checks the frame's pieces and the animated arrow, then lays out each level tip as the tip window
// would size it.
void checkTips(CheckReport& report) {
    const char* file = "data/tips.ini";
    report.checked();
    for (const char* key : {"LeftUp", "LeftDown", "RightUp", "RightDown", "SideRight", "SideLeft",
                            "SideUp", "SideDown", "CheckBoxEmpty", "CheckBox"})
        checkSprite(report, iniGetString(file, "frame", key), MaskRule::Optional);
    checkSprite(report, iniGetString(file, "frame", "Arrow"), MaskRule::Optional, {},
                std::max(1, iniGetInt(file, "frame", "lenght")));
    checkSprite(report, "data/tips/mirra.tga", MaskRule::Optional);
    checkSprite(report, "data/tips/dark.tga", MaskRule::Optional);
    sFont* font = grLoadFont("data/textfont.jpg");
    for (int n : kLevelTips) {
        const std::string section = std::to_string(n);
        const std::string key = iniGetString(file, section.c_str(), "text");
        // The tip's section names a translation key; its translated text is split into lines, and
        // no lines at all is an error.
        const auto lines = uiSplitMarked(uiNarrow(iniTranslate(kTranslationFile, key.c_str())));
        if (lines.empty()) {
            report.error(file, "tip " + section + " has no text");
            continue;
        }
        int widest = 0;
        for (const std::string& l : lines)
            widest = std::max(widest, grTextWidth(font, l.c_str()));
        const int x = iniGetInt(file, section.c_str(), "x");
        const int y = iniGetInt(file, section.c_str(), "y");
        const int h = std::max(static_cast<int>(lines.size()) * 20 + 110, 170);
        if (x < 0 || y < 0 || x + widest + 130 > kScreenWidth || y + h > kScreenHeight)
            report.error(file, "tip " + section + "'s frame leaves the screen");
    }
    grRelease(font);
}

// Starts from a fixed list of pages and follows each page's nextComics, so pages only reached
// through others are checked too.
void checkComics(CheckReport& report) {
    const char* file = "data/comics.ini";
    report.checked();
    sFont* font = grLoadFont("data/textfont.jpg", "data/_textfont.tga");
    // The pages the episodes open with, the story's ending, and every page they lead on to.
    std::vector<int> pages = {1, 4, 5, 6, 7};
    // An index loop, not a range loop, because pages grows inside it and pushing back would
    // invalidate iterators.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string page = std::to_string(pages[i]);
        const std::string spr = iniGetString(file, page.c_str(), "spr");
        if (spr.empty()) {
            report.error(file, "comic page " + page + " has no picture");
            continue;
        }
        checkSprite(report, spr, MaskRule::Optional);
        for (int k = 1;; ++k) {
            const std::string section = "Text_" + page + "_" + std::to_string(k);
            const std::string text = translated(file, section, "text");
            if (text.empty()) break;
            checkBlock(report, file, section, text, font);
        }
        const int next = iniGetInt(file, page.c_str(), "nextComics");
        // A page is appended only once, so a cycle of nextComics links cannot keep the loop going;
        // 0 or less and 10 are never followed.
        if (next > 0 && next != 10 && std::find(pages.begin(), pages.end(), next) == pages.end())
            pages.push_back(next);
    }
    grRelease(font);
}

// The four checks run one after another and all report into the same report.
void checkPages(CheckReport& report) {
    checkControls(report);
    checkHelp(report);
    checkTips(report);
    checkComics(report);
}

} // namespace

HOTEL_TEXT_CHECK("pages", checkPages);
