#pragma once
// The options page: effects and music volumes (applied while the bars are dragged),
// window or full screen, whether tips are shown, and the language. It lies over the main menu (or
// the in-level menu) in the dialog frame; the heroine stands beside it.
#include "gfx/ini_sprite.h"
#include "menus/dialog_page.h"

inline constexpr const char* kOptionsLayout = "data/options_menu.ini";

class cOptionsMenu : public cDialogPage {
public:
    cOptionsMenu();

    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    cIniSprite mirra, hand1, hand2;

private:
    void ApplyStoredVolumes();
    // Sets both switches to the state that holds now, so their captions read as it.
    void ShowCurrentState();
    int Leave(bool keep);
    void ChooseLanguage(const UIWnd* languageSwitch);
};
