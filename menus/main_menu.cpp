/*
 * Builds the main menu and its in-level pause form, and routes its button commands. The
 * constructor sets the arrow cursor and the stored volumes, loads fonts, controls and scene
 * sprites, parks the buttons off screen for the slide-in and captures the previous picture for the
 * fade. In the pause form "start" and "player" read "continue" and "abort", and "player" moves up
 * under "start". Command starts the day, pushes a page or asks a yes/no question.
 */
#include "menus/main_menu.h"

#include <algorithm>
#include <string_view>

#include "files/ini.h"
#include "game/kit/cursor.h"
#include "game/progress/progress.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screens.h"

// Kept in MainMenuPiece order, so pieces[kPieceX] loads the section named at the same index.
const char* const kMainMenuPieceNames[kMainMenuPieces] = {
    "back",        "back_mask_c", "wave",       "pool",         "fountain",
    "mirra",       "hand2",       "back_night", "hand1",        "back_mask_l",
    "back_mask_r", "bird",        "clouds_big", "clouds_small",
};

namespace {

constexpr const char* kControls[] = {"mainmenu", "start", "options", "scores",
                                     "player",   "help",  "exit"};
// The comic that opens each episode.
constexpr int kOpeningComic[4] = {1, 4, 5, 6};
constexpr int kFirstHelpPage = 1;

} // namespace

cMainMenu::cMainMenu(bool inLevelFlag) : inLevel(inLevelFlag) {
    if (cCursor* c = GetCursor()) {
        // Kept so Start can give the cursor its kind back when the menu leaves.
        savedCursorKind = c->kind;
        c->kind = kCursorArrow;
    }
    sndSetTypeVolume(Progress().soundVolume, SNDTYPE_SOUND);
    sndSetTypeVolume(Progress().musicVolume, SNDTYPE_MUSIC);

    calendarFont = grLoadFont("data/calendar.tga", "data/_calendar.tga");
    textFont = grLoadFont("data/textfont.jpg");
    for (const char* section : kControls)
        AddIniControl(section, kMainMenuIni, this, kStateNormal);
    SetFocus(ChildIndex("start"), 0);

    SetIdentifier(kScreenMainMenu);
    // BuildInLevelForm overrides the identifier just set, so the pause form is known as the level
    // menu.
    if (inLevel) BuildInLevelForm();

    // The buttons wait off the right edge; the slide-in starts once the logo is up.
    UIWnd* start = FindChild("start");
    // Every button's resting x is taken from "start"; ButtonsHome compares all six against it.
    homeX = start ? start->x : 0;
    sweepX = kButtonsOffScreenX;
    for (int i = 0; i < kMenuButtons; ++i)
        if (UIWnd* b = Button(i)) b->x = kButtonsOffScreenX;
    // "start" waits 50 further out than the rest, matching the sweep rule: with sweepX at 1300 it
    // stops at 1300 + 50.
    if (start) start->x = kButtonsOffScreenX + kButtonGap;

    logo = grLoadSprite(iniGetString(kMainMenuSprites, "logo", "name"));
    for (int i = 0; i < kMainMenuPieces; ++i)
        LoadIniSprite(pieces[i], kMainMenuPieceNames[i], kMainMenuSprites);
    // The water's cut starts at the piece's top; StepWave wraps it back there after the last row.
    wavePosition = pieces[kPieceWave].y;

    // Music starts only for the standalone menu.
    if (!inLevel) PlayMusic(kMenuMusic, true);
    // Captured now so Draw can fade this picture to black before the scene shows.
    previousPicture.Capture();
}

cMainMenu::~cMainMenu() {
    grRelease(calendarFont);
    grRelease(textFont);
    grRelease(logo);
}

void cMainMenu::BuildInLevelForm() {
    SetIdentifier(kScreenLevelMenu);
    CaptionInLevelForm();
    UIWnd* player = FindChild("player");
    UIWnd* options = FindChild("options");
    UIWnd* scores = FindChild("scores");
    // "abort" moves up under "continue"; options and scores move down a place.
    if (player && options && scores) {
        const int16_t playerY = player->y;
        player->y = options->y;
        options->y = scores->y;
        scores->y = playerY;
    }
}

void cMainMenu::CaptionInLevelForm() {
    if (UIWnd* start = FindChild("start"))
        start->SetTextW(iniTranslate(kTranslationFile, "#MENU_MAIN_CONTINUE"));
    if (UIWnd* player = FindChild("player"))
        player->SetTextW(iniTranslate(kTranslationFile, "#MENU_MAIN_ABORT"));
}

void cMainMenu::Recaption() {
    RecaptionFromLayout(this, kMainMenuIni);
    if (inLevel) CaptionInLevelForm();
}

// Relies on the six buttons being consecutive children after "start", in kControls order: 1
// options, 2 scores, 3 player, 4 help, 5 exit.
UIWnd* cMainMenu::Button(int i) const {
    const int start = ChildIndex("start");
    return start >= 0 && i >= 0 && i < kMenuButtons ? Child(start + i) : nullptr;
}

int cMainMenu::AskYesNo(const char* kind) {
    NavArgs args;
    args.text = kind;
    args.owner = this;
    navPush(kNavYesNo, args);
    return 0;
}

int cMainMenu::Command(UIWnd* sender) {
    // A null sender gives an empty id, which falls through to the base menu.
    const std::string_view id = sender ? sender->Identifier() : "";
    if (id == "start") return Start();
    if (id == "escape" && inLevel) return Start(); // Escape goes back to the day too
    if (id == "options") return OpenPage(kNavOptions);
    if (id == "scores") return OpenPage(kNavScores);
    if (id == "player") {
        if (!inLevel) return OpenPage(kNavPlayer);
        return AskYesNo(kYesNoAbort);
    }
    if (id == "help") {
        NavArgs args;
        args.values[0] = kFirstHelpPage;
        navPush(kNavHelp, args);
        return 0;
    }
    if (id == "exit") {
        // Progress is saved before the question, so it is written whatever the answer.
        SaveProgress();
        return AskYesNo(kYesNoExit);
    }
    return UIBaseMenu::Command(sender);
}

int cMainMenu::Start() {
    if (cCursor* c = GetCursor()) c->kind = savedCursorKind;
    if (inLevel) return PopScreen(this); // back to the running level
    const cProgress& p = Progress();
    // Only level 1 opens on a comic, and only when a comic maker is registered; otherwise straight
    // to the map.
    if (p.level != 1 || !navKnows(kNavComic)) {
        navReplaceAll(kNavMap);
        return 1;
    }
    NavArgs comic;
    // The episode is clamped to 1..4 to pick the comic: episode 2 gives comic 4, an out-of-range 7
    // gives comic 6.
    comic.values[0] = kOpeningComic[std::clamp(p.epizode, 1, 4) - 1];
    navReplaceAll(kNavComic, comic);
    return 1;
}

int cMainMenu::OpenPage(const char* name) {
    if (!navKnows(name)) return navPush(name); // logs the missing page; nothing moves
    // Makes StepButtons slide the buttons out while the page covers the menu.
    pageOver = true;
    navPush(name);
    return 0;
}
