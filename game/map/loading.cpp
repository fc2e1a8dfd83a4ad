/*
 * Sets up the briefing screen in the constructor: it loads the fonts and sprites from
 * data/loading.ini, adds the layout controls, completes their captions with progress figures and
 * chooses a hint for the episode. Update counts the hold time down and fills the bar, and KeyDown
 * lets the level start only after that. Draw darkens the previous screen over the menu's first
 * second, then shows the scene fading in over the next second.
 */
#include "game/map/loading.h"

#include <cstdio>
#include <string>

#include "files/ini.h"
#include "game/map/caption_numbers.h"
#include "game/map/goal_estimate.h"
#include "game/progress/progress.h"
#include "gfx/draw.h"
#include "platform/window.h"
#include "ui/layout.h"
#include "ui/navigation.h"

namespace {

constexpr int32_t kFadeMs = 1000;

constexpr const char* kNormalControls[] = {"progress",    "txt_press", "txt_level", "txt_goal",
                                           "txt_clients", "txt_debt",  "txt_total"};

std::string captionOf(const UIWnd* w) {
    char text[kCaptionChars];
    w->GetText(text, sizeof text);
    return text;
}

void fillBlack(int alpha) {
    // Paints black with the alpha in the top byte; a negative alpha is held at 0.
    grFillRect(0, 0, kScreenWidth, kScreenHeight,
               static_cast<uint32_t>(alpha < 0 ? 0 : alpha) << 24);
}

} // namespace

cLoadingMenu::cLoadingMenu(int random) {
    SetIdentifier(kScreenLoading);
    cashFont.Reset(grLoadFont("data/cashfont.jpg", "data/_cashfont.tga"));
    interfaceFont.Reset(grLoadFont("data/ifacefont.tga", "data/_ifacefont.tga"));
    calendarFont.Reset(grLoadFont("data/calendar.tga", "data/_calendar.tga"));
    frameRight.Load("frame_right", kLoadingFile);
    frameLeft.Load("frame_left", kLoadingFile);
    mirra.Load("mirra", kLoadingFile);
    back.Load("back", kLoadingFile);
    hand.Load("hand1", kLoadingFile);
    // The controls must exist before the caption, bar and prompt lookups below can find them.
    AddControls();
    SetCaptions();
    // The bar starts empty, and the press prompt stays hidden until the countdown ends.
    if (UIWnd* bar = FindChild("progress")) bar->SetValue(0.0f);
    if (UIWnd* press = FindChild("txt_press")) press->hidden = 1;
    LoadHint(random);
}

cLoadingMenu::~cLoadingMenu() = default;

void cLoadingMenu::AddControls() {
    AddIniControl("logo", kLoadingFile, this, kStateIgnore);
    for (const char* name : kNormalControls)
        AddIniControl(name, kLoadingFile, this, kStateNormal);
}

void cLoadingMenu::SetCaptions() {
    const cProgress& p = Progress();
    // Keeps the layout caption and appends the numbers; episode 2, level 7 adds "2-7".
    if (UIWnd* level = FindChild("txt_level"))
        level->SetText(
            (captionOf(level) + std::to_string(p.epizode) + "-" + std::to_string(p.level)).c_str());
    if (UIWnd* goal = FindChild("txt_goal"))
        goal->SetText((captionOf(goal) + std::to_string(EstimateDayGoal())).c_str());
    // The caption is layout or translation text: its "%d"s take the numbers, nothing
    // else in it is read as a format.
    if (UIWnd* debt = FindChild("txt_debt"))
        debt->SetText(CaptionWithNumbers(captionOf(debt), {p.score, p.EpizodeGoal}).c_str());
}

void cLoadingMenu::LoadHint(int random) {
    const int picked = PickHintForEpisode(
        kLoadingFile, iniGetInt(kLoadingFile, "main", "hintscount"), Progress().epizode, random);
    if (picked < 0) return; // no hints in this pack
    // The picker returns a 0-based index, while the sections are numbered from 1.
    hint = picked + 1;
    char section[32];
    std::snprintf(section, sizeof section, "IMG_%d", hint);
    hintPicture.Load(section, kLoadingFile);
    lines = LoadHintLines(kLoadingFile, hint);
}

int cLoadingMenu::KeyDown(uint32_t, int32_t) {
    // Keys are swallowed while the hold runs; after it, any key replaces the whole navigation
    // stack with the level.
    if (countdown > 0) return 1;
    return navReplaceAll(kNavLevel);
}

int cLoadingMenu::Update(int ms) {
    countdown -= ms;
    if (countdown <= 0) {
        // Held at 0 so the bar stays full and the prompt stays shown.
        countdown = 0;
        if (UIWnd* press = FindChild("txt_press")) press->hidden = 0;
    }
    // After 1200 ms the countdown is 1800, so the bar shows (3000-1800)/3000 = 0.4.
    if (UIWnd* bar = FindChild("progress"))
        bar->SetValue(static_cast<float>(kLoadingHoldMs - countdown) / kLoadingHoldMs);
    UIBaseMenu::Update(ms);
    return 1;
}

int cLoadingMenu::Draw() {
    if (time < kFadeMs) {
        fillBlack(time * 255 / kFadeMs);
        return 1;
    }
    for (const cHeldIniSprite* s : {&back, &frameRight, &frameLeft, &mirra, &hand, &hintPicture})
        DrawIniSprite(s->d);
    for (const sHintLine& line : lines)
        grTextW(calendarFont, line.x, line.y, line.text.data(), 0, line.xalign, line.yalign);
    UIBaseMenu::Draw();
    // At 1500 ms the alpha is 255 - 500*254/1000 = 128, and it keeps falling until the second
    // ends.
    if (time < 2 * kFadeMs) fillBlack(255 - (time - kFadeMs) * 254 / kFadeMs);
    return 1;
}
