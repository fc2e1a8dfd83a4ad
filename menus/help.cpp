/*
 * Builds one help page from help.ini: the page count, the buttons, the page's pictures until the
 * first empty one, and its text blocks. Update advances the clocks of the multi-frame pictures.
 * Command pops back or swaps this screen for the neighbouring page with a given control focused.
 */
#include "menus/help.h"

#include <string>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "menus/dialog_page.h"
#include "platform/window.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

// "img_1_2", "Text1.2": the page number written as a decimal number.
std::string pictureSection(int page, int index) {
    // Page 2, picture 3 gives "img_2_3".
    return "img_" + std::to_string(page) + "_" + std::to_string(index);
}
std::string textSection(int page, int block) {
    // Page 2, block 1 gives "Text2.1".
    return "Text" + std::to_string(page) + "." + std::to_string(block);
}

} // namespace

cHelp::cHelp(int pageNumber, int focusIndex) : page(pageNumber) {
    SetIdentifier(kScreenHelp);
    pageCount = iniGetInt(kHelpLayout, "main", "Pages");
    background = grLoadSprite("data/help/back_l.jpg");
    textFont = grLoadFont("data/calendar.tga", "data/_calendar.tga");
    AddIniControl("text", kHelpLayout, this, kStateNormal);
    AddIniControl("back", kHelpLayout, this, kStateNormal);
    // The buttons at the ends are ignored: "next" on the page numbered pageCount and "last" on
    // page 1.
    AddIniControl("next", kHelpLayout, this, page >= pageCount ? kStateIgnore : kStateNormal);
    AddIniControl("last", kHelpLayout, this, page <= 1 ? kStateIgnore : kStateNormal);
    LoadPictures();
    LoadTextBlocks();
    SetFocus(focusIndex, 0);
}

cHelp::~cHelp() {
    grRelease(background);
    grRelease(textFont);
}

void cHelp::LoadPictures() {
    // pictureCount stops at the index of the first empty picture. For example, when img_1_1 and
    // img_1_2 load but img_1_3 is empty, the count is 2; it reaches kHelpPictures only when every
    // section loads.
    for (pictureCount = 0; pictureCount < kHelpPictures; ++pictureCount) {
        const std::string section = pictureSection(page, pictureCount + 1);
        cIniSprite& picture = pictures[static_cast<std::size_t>(pictureCount)];
        LoadIniSprite(picture, section.c_str(), kHelpLayout);
        if (picture.empty()) break;
    }
}

void cHelp::LoadTextBlocks() {
    for (int block = 1; lines.size() < kMarkedLinesMax; ++block) {
        const std::string section = textSection(page, block);
        const std::string text = uiNarrow(iniGetText(kHelpLayout, section.c_str(), "name"));
        if (text.empty()) break;
        // Each block uses only its own "ystep"; unlike the comic pages, no earlier block's step
        // carries over.
        const int step = iniGetInt(kHelpLayout, section.c_str(), "ystep");
        uiAppendIniBlock(lines, text, kHelpLayout, section.c_str(), step);
    }
}

int cHelp::Update(int ms) {
    for (int i = 0; i < pictureCount; ++i) {
        cIniSprite& picture = pictures[static_cast<std::size_t>(i)];
        // Only pictures whose `lenght` exceeds 1 have their clock advanced.
        if (picture.lenght > 1) picture.clock += ms;
    }
    UIWnd::Update(ms);
    return 1;
}

int cHelp::Draw() {
    if (sSprite* b = background) {
        // One half-width picture fills the screen: itself, and its mirror image on the right.
        grDraw(0, 0, b, 0);
        grDraw(kScreenWidth - b->width, 0, -b->width, b->height, b, 0, 0, b->width, b->height, 0);
    }
    DrawPlacedLines(textFont, lines, false);
    for (int i = 0; i < pictureCount; ++i)
        DrawIniSprite(pictures[static_cast<std::size_t>(i)]);
    DrawButtonSkin(FindChild("back"), 1.0f, -1);
    UIWndSprite::Draw();
    return 1;
}

int cHelp::Command(UIWnd* sender) {
    if (!sender) return 0;
    const char* id = sender->Identifier();
    // Identifiers are compared without regard to case; "back" and "escape" both pop this page.
    if (asciiEqualNoCase(id, "back") || asciiEqualNoCase(id, "escape")) return PopScreen(this);
    // The page bounds are checked again here, so a page beyond pageCount or before 1 is never
    // built.
    if (asciiEqualNoCase(id, "next") && page < pageCount)
        return SwapScreen(new cHelp(page + 1, kHelpFocusNext), this);
    if (asciiEqualNoCase(id, "last") && page > 1)
        return SwapScreen(new cHelp(page - 1, kHelpFocusLast), this);
    return 0;
}
