#pragma once
// The farewell page: it fades the last picture out, its own in, and ends the program
// on the next key or click by removing every screen.
#include "ui/base_menu.h"
#include "ui/screen_fade.h"

inline constexpr const char* kExitMenuIni = "data/exitmenu.ini";

class UIExitMenu : public UIBaseMenu {
public:
    UIExitMenu();
    int KeyDown(uint32_t code, int32_t p) override;
    int Draw() override;

private:
    PreviousPicture previousPicture;
};
