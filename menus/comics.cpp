/*
 * Shows one numbered comic page: the constructor reads the page's section of the comics ini for
 * its picture, its next page and its text blocks, and captures the screen that was showing before.
 * Each block's text becomes placed lines in `full`; `shown` has the same lines with empty texts,
 * and each update that falls on a multiple of kComicsTypeMs copies one more character into the
 * first unfinished line. The first key completes every line, and the next key replaces every
 * screen with whatever NextScreen builds. Draw fades the old picture out first, then draws the
 * comic, the typed lines and a fade-in veil.
 */
#include "menus/comics.h"

#include <algorithm>
#include <string>

#include "files/ini.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "menus/page_links.h"
#include "sound/music.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screen_fade.h"
#include "ui/screens.h"

namespace {

// Page 3, block 2 gives "Text_3_2".
std::string blockSection(int page, int block) {
    return "Text_" + std::to_string(page) + "_" + std::to_string(block);
}

} // namespace

int OpeningComicPage(int episode) {
    constexpr int kOpening[] = {1, 4, 5, 6};
    // The episode is clamped to 1..4 first: episode 2 gives page 4, while 0 gives page 1 and 7
    // gives page 6.
    return kOpening[std::clamp(episode, 1, 4) - 1];
}

cComics::cComics(int pageNumber) : page(pageNumber) {
    SetIdentifier(kScreenComic);
    const std::string section = std::to_string(pageNumber);
    const std::string spr = iniGetString(kComicsFile, section.c_str(), "spr");
    picture = grLoadSprite(spr.c_str());
    textFont = grLoadFont("data/textfont.jpg", "data/_textfont.tga");
    // NextScreen reads this value: kComicsToMainMenu opens the main menu, 0 or less the loading
    // screen, and anything else another comic page.
    nextPage = iniGetInt(kComicsFile, section.c_str(), "nextComics");
    AddIniControl("next", kComicsFile, this, kStateNormal);
    LoadTextBlocks();
    PlayMusic("data/SOUNDS/menu.ogg", true);
    previousPicture.Capture();
}

cComics::~cComics() {
    grRelease(picture);
    grRelease(textFont);
}

void cComics::LoadTextBlocks() {
    int step = kComicsFirstStep;
    // Blocks are read in order until the first one with empty text, or until `full` already holds
    // kMarkedLinesMax lines.
    for (int block = 1; full.size() < kMarkedLinesMax; ++block) {
        const std::string section = blockSection(page, block);
        const std::string text = uiNarrow(iniGetText(kComicsFile, section.c_str(), "text"));
        if (text.empty()) break;
        // A block's own step stays in force for the blocks after it.
        if (const int own = iniGetInt(kComicsFile, section.c_str(), "ystep")) step = own;
        uiAppendIniBlock(full, text, kComicsFile, section.c_str(), step);
        ++blockCount;
    }
    // `shown` keeps the positions of `full` with every text emptied, so both vectors have the same
    // size and index; Update, TypingDone and KeyDown all rely on that.
    shown = full;
    for (UIPlacedLine& line : shown)
        line.text.clear();
}

bool cComics::TypingDone() const {
    // Lines fill strictly in order, so typing is done exactly when the last line is complete.
    return full.empty() || shown.back().text.size() >= full.back().text.size();
}

int cComics::Update(int ms) {
    // Characters are added only when the window time is an exact multiple of kComicsTypeMs.
    if (time % kComicsTypeMs == 0) {
        for (std::size_t i = 0; i < full.size(); ++i) {
            if (shown[i].text.size() >= full[i].text.size()) continue;
            // Only the first unfinished line gets a character and the loop then stops, so the
            // whole page types one character per tick, one line after another.
            shown[i].text.push_back(full[i].text[shown[i].text.size()]);
            break;
        }
    }
    UIWnd::Update(ms);
    return 1;
}

int cComics::Draw() {
    if (previousPicture.DrawFadingOut(time)) return 0; // the screen before fades to black
    if (picture) grDraw(0, 0, picture, 0);
    DrawPlacedLines(textFont, shown, true);
    DrawBlackVeil(FadeInAlpha(time));
    UIWndSprite::Draw();
    return 1;
}

int cComics::KeyDown(uint32_t, int32_t) {
    if (time == 0) return 1; // the key that opened the page is not for it
    if (!TypingDone()) {
        for (std::size_t i = 0; i < full.size(); ++i)
            shown[i].text = full[i].text;
        // This key is spent on completing the text; the next key leaves the page.
        return 0;
    }
    // Without a screen to go to (none registered) the page stays rather than leave the
    // root window empty, which would end the game.
    UIWnd* next = NextScreen();
    if (!next) return 1;
    return ReplaceAllScreens(next);
}

UIWnd* cComics::NextScreen() const {
    // kComicsToMainMenu is checked before the `<= 0` test, so it never reaches the loading screen
    // or a new page.
    if (nextPage == kComicsToMainMenu) return NewMainMenuScreen();
    if (nextPage <= 0) return NewLoadingScreen();
    return new cComics(nextPage);
}

int cComics::MouseMove(uint32_t buttons, int32_t p) {
    if (UIWnd* next = FindChild("next"))
        if (next->state == kStateActive && !next->HitTestPacked(p)) next->state = kStateNormal;
    return UIBaseMenu::MouseMove(buttons, p);
}
