#pragma once
// The result of a working day, over the finished level: failed, goal reached or expert
// goal reached, with the money figures, stars, a medal that zooms in with the heroine,
// and "ok" (on to the map, the day's profit banked and saved) or "restart".
#include <array>
#include <cstdint>

#include "gfx/ini_sprite.h"
#include "ui/base_menu.h"

inline constexpr const char* kLevelEndIni = "data/levelend.ini";
inline constexpr int kLevelEndStars = 6;
inline constexpr float kMedalZoomPeak = 115.0f;
inline constexpr float kMedalZoomRest = 100.0f;
inline constexpr float kMedalZoomPerMs = 100.0f / 500.0f;

enum eDayResult : int32_t { kDayFailed = 0, kDayGoal = 1, kDayExpert = 2 };

// 2 when the profit reaches the expert goal, else 1 when it reaches the goal, else 0.
int32_t DayResult(int32_t profit, int32_t goal, int32_t expert);

class cLevelEndMenu : public UIBaseMenu {
public:
    cLevelEndMenu(int32_t profit, int32_t goal, int32_t expert);
    ~cLevelEndMenu() override;

    int Update(int ms) override;
    int Draw() override;
    int Command(UIWnd* sender) override;

    int32_t profit = 0, goal = 0, expert = 0;
    int32_t result = kDayFailed;
    float medalZoom = 0.0f;
    bool growing = true;
    int frameX = 0, frameY = 0, frameW = 0, frameH = 0;
    std::array<cIniSprite, kLevelEndStars> stars{};
    cIniSprite mirra, feature, medal, mirraCries, title;

private:
    void DrawNumbers();
    void DrawHeroineAndMedal();
};
