#include "menus/level_end.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "files/ini.h"
#include "game/kit/cursor.h"
#include "game/level/level_end.h"
#include "game/progress/progress.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "menus/dialog_frame.h"
#include "sound/sound.h"
#include "ui/layout.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

constexpr int kFrameVeil = 210;
constexpr int kFrameShiftX = 13;
constexpr int kNumbersX = 730;
constexpr int kNumberRows[4] = {200, 250, 300, 350};

struct ResultLook {
    const char* picture; // the medal, or the crying heroine
    const char* title;
    const char* goalText; // the caption of the first number
};
constexpr ResultLook kLooks[3] = {
    {"mirra_cries", "gameover", "txt_goal"},
    {"medal_goal", "goal", "txt_goal"},
    {"medal_expert", "expert", "txt_expert"},
};

void drawNumber(sFont* font, int y, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    grText(font, kNumbersX, y, text, 0, 1, 0);
}

} // namespace

int32_t DayResult(int32_t profit, int32_t goal, int32_t expert) {
    if (profit >= expert) return kDayExpert;
    if (profit >= goal) return kDayGoal;
    return kDayFailed;
}

cLevelEndMenu::cLevelEndMenu(int32_t dayProfit, int32_t dayGoal, int32_t dayExpert)
    : profit(dayProfit), goal(dayGoal), expert(dayExpert),
      result(DayResult(dayProfit, dayGoal, dayExpert)) {
    if (result > kDayFailed) sndPlay("mirra_win", SNDTYPE_SOUND);
    // The day is over: whatever the heroine held (a key shows as the cursor) stays in it.
    if (cCursor* c = GetCursor()) c->kind = kCursorArrow;

    SetIdentifier(kScreenLevelEnd);
    frameX = iniGetInt(kLevelEndIni, "frame", "x");
    frameY = iniGetInt(kLevelEndIni, "frame", "y");
    frameW = iniGetInt(kLevelEndIni, "frame", "xs");
    frameH = iniGetInt(kLevelEndIni, "frame", "ys");
    for (int i = 0; i < kLevelEndStars; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "%dstar", i + 1);
        LoadIniSprite(stars[i], name, kLevelEndIni);
    }
    AddIniControl("ok", kLevelEndIni, this, kStateNormal);
    AddIniControl("restart", kLevelEndIni, this, kStateNormal);

    const ResultLook& look = kLooks[result];
    LoadIniSprite(result == kDayFailed ? mirraCries : medal, look.picture, kLevelEndIni);
    LoadIniSprite(title, look.title, kLevelEndIni);
    AddIniControl(look.goalText, kLevelEndIni, this, kStateNormal);
    for (const char* label : {"txt_profit", "txt_grand_total", "txt_bank_debt"})
        AddIniControl(label, kLevelEndIni, this, kStateNormal);
    LoadIniSprite(mirra, "mirra", kLevelEndIni);
    LoadIniSprite(feature, "feature", kLevelEndIni);
    SetFocus(ChildIndex("ok"), 0);
}

// The pictures go back to the registry with the screen: a day ends often, and a
// picture of one result (the goal's medal) must not stay loaded for the rest of the run.
cLevelEndMenu::~cLevelEndMenu() {
    for (cIniSprite& s : stars)
        grRelease(s.sprite);
    for (cIniSprite* s : {&mirra, &feature, &medal, &mirraCries, &title})
        grRelease(s->sprite);
}

int cLevelEndMenu::Update(int ms) {
    const float step = static_cast<float>(ms) * kMedalZoomPerMs;
    if (growing) {
        medalZoom = std::min(kMedalZoomPeak, medalZoom + step);
        if (medalZoom >= kMedalZoomPeak) growing = false;
    } else {
        medalZoom = std::max(kMedalZoomRest, medalZoom - step);
    }
    UIWnd::Update(ms);
    return 1;
}

int cLevelEndMenu::Draw() {
    const UIWnd* root = uiRootWindow();
    if (UIWnd* level = root ? root->FindChild(kScreenLevel) : nullptr) level->Draw();
    DrawDialogFrame(kFrameVeil, frameX + kFrameShiftX, frameY, frameW, frameH);
    for (const cIniSprite& star : stars)
        DrawIniSprite(star);
    DrawIniSprite(feature);
    DrawIniSprite(title);
    DrawHeroineAndMedal();
    DrawNumbers();
    DrawButtonSkin(FindChild("ok"), 1.0f, -1);
    DrawButtonSkin(FindChild("restart"), 1.0f, -1);
    UIWndSprite::Draw();
    return 1;
}

// A good day: the heroine and the medal grow out of the right middle of her picture
// to their places. A failed day: she is shown as she is, crying.
void cLevelEndMenu::DrawHeroineAndMedal() {
    if (result == kDayFailed) {
        DrawIniSprite(mirra);
        DrawIniSprite(medal);
        DrawIniSprite(mirraCries);
        return;
    }
    if (!mirra.sprite) return;
    const int zoom = static_cast<int>(medalZoom);
    const int fromX = mirra.x + mirra.sprite->width;
    const int fromY = mirra.y + mirra.sprite->height / 2;
    for (const cIniSprite* s : {&mirra, &medal})
        if (s->sprite)
            DrawSpriteZoomed(fromX, fromY, s->x, s->y, zoom, s->sprite->width, s->sprite->height,
                             s->sprite, -1);
}

void cLevelEndMenu::DrawNumbers() {
    UIWnd* label = FindChild("txt_profit");
    sFont* numbers = label ? label->Font() : nullptr;
    if (!numbers) return;
    const cProgress& p = Progress();
    drawNumber(numbers, kNumberRows[0], result == kDayExpert ? expert : goal);
    drawNumber(numbers, kNumberRows[1], profit);
    drawNumber(numbers, kNumberRows[2], profit + p.score);
    drawNumber(numbers, kNumberRows[3], p.EpizodeGoal);
}

int cLevelEndMenu::Command(UIWnd* sender) {
    const char* id = sender ? sender->Identifier() : "";
    if (std::string_view(id) == "ok") {
        if (SingleDayRun()) { // a developer's throwaway day: nothing to bank, the run ends
            ReplaceAllScreens(nullptr);
            return 1;
        }
        // Without a map to go on to, the day stays unbanked (so a second "ok" cannot
        // bank it twice); the missing screen is logged.
        if (!navKnows(kNavMap)) return navReplaceAll(kNavMap);
        BankDay(profit);
        navReplaceAll(kNavMap);
        return 1;
    }
    if (std::string_view(id) == "restart") {
        NavArgs same;
        same.values[0] = Progress().level;
        navReplaceAll(kNavLevel, same);
        return 1;
    }
    return 0;
}
