#pragma once
// The briefing before a working day: the day's number, an estimate of a good day's
// takings, the episode's goal, and a random hint with its picture. It holds for three
// seconds (the bar fills meanwhile), then any key or click starts the day.
#include <cstdint>
#include <vector>

#include "game/map/hint_lines.h"
#include "gfx/held_sprite.h"
#include "ui/base_menu.h"

inline constexpr const char* kLoadingFile = "data/loading.ini";
inline constexpr int32_t kLoadingHoldMs = 3000;

class cLoadingMenu : public UIBaseMenu {
public:
    // random: the number that picks the hint (the caller passes rand()).
    explicit cLoadingMenu(int random);
    ~cLoadingMenu() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int Update(int ms) override;
    int Draw() override;

    int32_t Countdown() const { return countdown; }
    int HintNumber() const { return hint; } // 1-based; 0 when there is none
    const std::vector<sHintLine>& HintLines() const { return lines; }

private:
    void AddControls();
    void SetCaptions();
    void LoadHint(int random);

    cHeldIniSprite frameRight, frameLeft, mirra, back, hand, hintPicture;
    cHeldFont cashFont, interfaceFont, calendarFont;
    int32_t countdown = kLoadingHoldMs;
    std::vector<sHintLine> lines; // at most kHintLineCapacity
    int hint = 0;
};
