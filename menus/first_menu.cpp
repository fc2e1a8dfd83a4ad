#include "menus/first_menu.h"

#include <cstdio>
#include <string_view>

#include "files/ini.h"
#include "files/profile.h"
#include "game/actors/hero_prototypes.h"
#include "game/progress/progress.h"
#include "gfx/display.h"
#include "menus/dialog_frame.h"
#include "sound/sound.h"
#include "ui/layout.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"

namespace {

constexpr const char* kControls[] = {"back", "bar", "press"};
constexpr float kFirstRunEffectsVolume = 1.0f;
constexpr float kFirstRunMusicVolume = 0.7f;

// A translated name narrowed to 8 bits (characters above 255 keep their low byte).
void narrow(const char16_t* text, char* out, int capacity) {
    int i = 0;
    for (; text && text[i] && i < capacity - 1; ++i)
        out[i] = static_cast<char>(text[i] & 0xFF);
    out[i] = 0;
}

} // namespace

UIFirstMenu::UIFirstMenu() {
    LoadDialogFrame();
    uiLoadMenuResources();
    SetIdentifier(kScreenFirstMenu);
    for (const char* section : kControls)
        AddIniControl(section, kFirstMenuIni, this, kStateIgnore);

    UIWnd* bar = FindChild("bar");
    if (bar) bar->SetValue(0.0f);
    Draw(); // the title picture with an empty bar, not presented yet
    if (bar) bar->SetValue(1.0f);

    LoadCharacterPrototypes([bar](float done) {
        if (!bar) return;
        bar->SetValue(done);
        bar->Draw();
        grPresent();
    });
    // Loading is complete whatever the last step reported: the page may be left now.
    if (bar) bar->SetValue(1.0f);
}

float UIFirstMenu::BarValue() {
    UIWnd* bar = FindChild("bar");
    return bar ? bar->GetValue() : 1.0f;
}

int UIFirstMenu::KeyDown(uint32_t, int32_t) {
    if (BarValue() >= 1.0f) leaving = 1;
    return 0;
}

int UIFirstMenu::Update(int ms) {
    shownTime += ms;
    if (leaving) leaveFade += static_cast<float>(ms) * kLeaveFadePerMs;
    if (leaveFade < kLeaveFadeEnd) {
        if (shownTime > kFirstMenuWaitMs && BarValue() >= 1.0f) leaving = 1;
        UIWnd::Update(ms);
        return 1;
    }
    Leave();
    return 1; // this screen is gone: touch nothing more
}

void UIFirstMenu::Leave() {
    if (prfCount() >= 2) {
        // A player exists: continue as the last one.
        char player[kPlayerNameChars] = {};
        prfSelect(kSettingsSection);
        prfGetString("main", "player", player, sizeof player);
        LoadProgress(player);
        // Without a main menu to go to (logged), the page waits for the next key.
        if (!navSwap(kNavMainMenu, this)) {
            leaving = 0;
            leaveFade = 1.0f;
        }
        return;
    }
    CopyDefaultScores();
    PushScreen(navMake(kNavMainMenu));
    sndSetTypeVolume(kFirstRunEffectsVolume, SNDTYPE_SOUND);
    sndSetTypeVolume(kFirstRunMusicVolume, SNDTYPE_MUSIC);
    // The player page over the main menu; without one, the main menu alone.
    SwapScreen(navMake(kNavPlayer), this);
}

int UIFirstMenu::Draw() {
    const bool full = BarValue() == 1.0f;
    for (int i = 0; i < ChildCount(); ++i) {
        UIWnd* c = Child(i);
        if (full || std::string_view(c->Identifier()) != "press") c->Draw();
    }
    return 1;
}

void CopyDefaultScores() {
    const PrfSectionScope settings(kSettingsSection);
    for (int i = 1; i <= kDefaultScoreEntries; ++i) {
        char nameKey[16], scoreKey[16], name[128];
        std::snprintf(nameKey, sizeof nameKey, "name_%d", i);
        std::snprintf(scoreKey, sizeof scoreKey, "score_%d", i);
        narrow(iniGetText(kScoresIni, "default", nameKey), name, sizeof name);
        prfSetString("scoretable", nameKey, name);
        prfSetInt("scoretable", scoreKey, iniGetInt(kScoresIni, "default", scoreKey));
    }
}
