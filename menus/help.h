#pragma once
// The help pages: illustrated instructions, one full-screen page at a time. "next"
// and "last" turn the page (the new page takes this one's place on the root window),
// "back" and Escape return to the main menu.
#include <array>
#include <vector>

#include "gfx/ini_sprite.h"
#include "ui/base_menu.h"
#include "ui/marked_text.h"

struct sFont;
struct sSprite;

inline constexpr const char* kHelpLayout = "data/help.ini";
inline constexpr int kHelpPictures = 24;
// Control indexes a page can be opened with focused.
inline constexpr int kHelpFocusBack = 2;
inline constexpr int kHelpFocusNext = 3;
inline constexpr int kHelpFocusLast = 4;

class cHelp : public UIBaseMenu {
public:
    cHelp(int page, int focusIndex);
    ~cHelp() override;

    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    int32_t page = 1;
    int32_t pageCount = 0;
    sSprite* background = nullptr;
    sFont* textFont = nullptr;
    std::array<cIniSprite, kHelpPictures> pictures{};
    int pictureCount = 0;
    std::vector<UIPlacedLine> lines; // at most kMarkedLinesMax

private:
    void LoadPictures();
    void LoadTextBlocks();
};
