#pragma once
// The title page shown at start-up. Building it loads the resources every screen
// shares and preloads every character while its bar fills over the title picture,
// before the frame loop runs. Then it waits for a key or click (or 7 s) and, half a
// second later, gives way to the main menu, or on a first run to the main menu with
// the player page over it.
#include <cstdint>

#include "ui/base_menu.h"

inline constexpr const char* kFirstMenuIni = "data/firstmenu.ini";
inline constexpr const char* kScoresIni = "data/scores.ini";
inline constexpr int32_t kFirstMenuWaitMs = 7000; // leaves by itself after this
inline constexpr float kLeaveFadeEnd = 255.0f;    // leaving is over at this fade
inline constexpr float kLeaveFadePerMs = 0.51f;   // 510 per second
inline constexpr int kDefaultScoreEntries = 10;

class UIFirstMenu : public UIBaseMenu {
public:
    UIFirstMenu();

    // Once the bar is full, any key or click starts leaving. Returns 0.
    int KeyDown(uint32_t code, int32_t p) override;
    int Update(int ms) override;
    // The children in order; "press" only while the bar is full.
    int Draw() override;

    float leaveFade = 1.0f;
    int32_t shownTime = 0;
    uint8_t leaving = 0;

private:
    float BarValue();
    void Leave();
};

// The first run's score table: the ten default names and scores of data/scores.ini
// copied into the settings section of the profile store.
void CopyDefaultScores();
