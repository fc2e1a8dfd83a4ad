#pragma once
// The yes/no dialog over another screen: abort the running day, leave the game, or
// move on to the next episode. It draws the screen it was opened over, darkened, with
// its frame picture and buttons on top.
#include "ui/base_menu.h"
#include "ui/navigation.h"

struct sSprite;

inline constexpr const char* kDialogIni = "data/dlgwnd.ini";
inline constexpr int kDialogVeilAlpha = 180;

class cAbortDlg : public UIBaseMenu {
public:
    // beneath: identifier of the screen it lies over; kind: one of the three kYesNo
    // questions of ui/navigation.h.
    cAbortDlg(const char* beneath, const char* kind);
    ~cAbortDlg() override;

    int Draw() override;
    int Command(UIWnd* sender) override;

    char beneath[kIdentifierChars] = {};
    char kind[kIdentifierChars] = {};
    sSprite* frame = nullptr;
    int frameX = 0, frameY = 0;
};
