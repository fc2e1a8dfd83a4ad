#pragma once
// The panel along the bottom of the level: money counter, goal caption, guest
// counter, the mood bar that flying pops fly to, the menu button and the two staff
// corners (maid bottom left, doorman bottom right) with their skill icons. A click
// on a corner selects that staff member for the next order; a click anywhere else
// unselects both.
//
// It is the level's child window; the level writes `money` and `moodBar` every
// step and draws the panel after the hotel.
#include <array>
#include <cmath>
#include <cstdint>

#include "gfx/draw.h"
#include "gfx/ini_sprite.h"
#include "ui/base_menu.h"

inline constexpr const char* kInterfaceIni = "data/INTERFACE/interface.ini";
inline constexpr const char* kInterfaceMenuIni = "data/INTERFACE/menu.ini";
inline constexpr int kInterfaceTextChars = 20;
inline constexpr int kSkillIcons = 8;
inline constexpr int kIconPressSlots = 10;

// Skill icons in icon order: the maid's four, then the doorman's four.
enum eSkillIcon {
    kIconWaterClean = 0,
    kIconWateringCan,
    kIconClother,
    kIconPillow,
    kIconRepair,
    kIconCamera,
    kIconShop,
    kIconSuit,
};

// Staff corners: points strictly inside the circle of the corner's centre.
bool InMaidCircle(int x, int y);
bool InPorterCircle(int x, int y);
// Whether any screen point of the rectangle [x1, x2) x [y1, y2) lies on a corner
// panel as drawn, its rim included (a little wider than the circles that select).
bool RectOnCornerPanel(int x1, int y1, int x2, int y2);

class cInterface : public UIBaseMenu {
public:
    cInterface(int32_t goal, int32_t expertGoal);
    ~cInterface() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int KeyUp(uint32_t code, int32_t p) override;
    // True when the mouse is over the menu button or a staff corner.
    int MouseMove(uint32_t buttons, int32_t p) override;
    int Command(UIWnd* sender) override;
    // Advances the shown bar and the money counter; returns 1 (the level calls it
    // as its last child and once more directly, so both move twice per step).
    int Update(int ms) override;
    // The panel is drawn by the level (DrawPanel), not by the window walk.
    int Draw() override { return 1; }
    void DrawPanel(int guestsShown, int32_t goal, int32_t guestsToday);

    // The screen rectangle of a skill icon's frame (for hints and the bot).
    bool IconFrame(int icon, int& x, int& y, int& w, int& h) const;
    bool IconInside(int icon, int px, int py) const;
    // True when a screen point lies on the panel: a staff corner with its rim, a skill
    // icon, or the money, mood-bar and guest-counter plates.
    bool Covers(int px, int py) const;

    sFont* ifaceFont = nullptr;
    std::array<int16_t, kIconPressSlots> iconPress{};
    std::array<char, kInterfaceTextChars> clientsText{};
    std::array<char, kInterfaceTextChars> cashText{};
    std::array<char, kInterfaceTextChars> goalText{};
    std::array<char, kInterfaceTextChars> expertText{};
    int32_t mouseX = 0, mouseY = 0;
    double displayedMoney = 0; // the counter, climbing towards money
    // The whole amount the counter shows.
    int64_t ShownMoney() const { return std::llround(displayedMoney); }
    std::array<char, kInterfaceTextChars> goalCaption{};
    std::array<char, kInterfaceTextChars> expertCaption{};
    std::array<char, kInterfaceTextChars> menuCaption{};
    sPointF barEnd{};   // the end of the filled bar: where flying pops go
    float moodBar = 0;  // 0..1, written by the level
    float shownBar = 0; // follows moodBar slowly
    int32_t money = 0;  // the level's money earned today
    cIniSprite cash, menuClients, barFilled, barFullSprite, barIndex, leftPart, rightPart;
    cIniSprite maid, maidActive, porter, porterActive;
    std::array<cIniSprite, kSkillIcons> strokes{};
    std::array<cIniSprite, kSkillIcons> icons{};
    std::array<uint8_t, kSkillIcons> iconVisible{};
    uint8_t maidSelected = 0, maidHovered = 0, porterSelected = 0, porterHovered = 0;
    UIWnd* menuButton = nullptr;
    int32_t menuRequests = 0; // times the menu was asked for (the in-level menu opens)
};

// "%s %d$" into a 20-character field, cut to fit.
void FormatCaption(std::array<char, kInterfaceTextChars>& out, const char* text, int32_t value);
