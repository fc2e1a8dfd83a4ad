#pragma once
// The tip window: the level's tutorial pop-up. It darkens the screen except a square
// hole around one thing of the hotel, shows a framed text beside the heroine's picture
// with an arrow pointing at the thing, and offers a check box that switches all tips
// off. Each tip shows once per player: character n of the player's tips string
// (Progress().tips) is "1" while tip n is still to show, character 0 switches all
// tips on ("1") or off ("0").
//
// One window for the process, owned by the level: LoadTips at the level's set-up,
// ShowTip when the level wants to teach something, UpdateTip and DrawTip every step
// and frame, and every left click through TipClick. All positions are screen pixels
// (the level converts world positions with its scroll offset).
#include <array>
#include <cstdint>
#include <vector>

#include "ui/marked_text.h"

struct sSprite;
struct sFont;

inline constexpr const char* kTipsIni = "data/tips.ini";
inline constexpr int kTipHoleSize = 220;           // the dark picture's hole reaches this far
inline constexpr int kTipLineStep = 20;            // pixels between two lines of a tip
inline constexpr int kTipMinHeight = 170;          // the frame is never lower
inline constexpr uint32_t kTipShade = 0xAA040404u; // the darkened screen outside the hole
inline constexpr int kTipNudgeMs = 1200;           // the target flashes this long after a miss
// The tips the level shows: the first hotel's nine, then those of every hotel (19 and 20
// are left out: the window gives those numbers a second arrow).
inline constexpr int kLevelTips[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                     15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29};

// The frame pieces, in the order of their keys in section "frame" of data/tips.ini.
enum TipPiece {
    kTipLeftUp,
    kTipLeftDown,
    kTipRightUp,
    kTipRightDown,
    kTipSideRight,
    kTipSideLeft,
    kTipSideUp,
    kTipSideDown,
    kTipCheckBoxEmpty,
    kTipCheckBox,
    kTipArrow,
    kTipPieceCount
};

struct cTipWindow {
    uint8_t open = 0;
    uint8_t tipsOn = 0;
    int32_t number = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the target
    int32_t side = 1;                       // -1: arrow left of the target, mirrored
    int32_t hole[4] = {};                   // dark picture's corner, corner + 220
    int32_t frame[4] = {};                  // x, y, width, height
    std::vector<UIPlacedLine> lines;        // at most kMarkedLinesMax
    int32_t clock = 0;
    int32_t nudge = 0; // ms the target still flashes after a click that missed it

    std::array<sSprite*, kTipPieceCount> pieces{};
    sSprite* mirra = nullptr; // data/tips/mirra.tga
    sSprite* dark = nullptr;  // data/tips/dark.tga
    sFont* font = nullptr;    // data/textfont.jpg
};

// Loads the pictures and the font (once; a second call keeps them), clears the clock
// and closes the window; tips on := character 0 of the tips string is "1".
void LoadTips();
// Shows tip n pointing at the rectangle (x1, y1)-(x2, y2), unless tips are off or tip
// n was shown before; marks it shown. side -1 puts the arrow left of the target.
void ShowTip(int n, int x1, int y1, int x2, int y2, int side);
void UpdateTip(int ms);
// Nothing while no tip is open.
void DrawTip();
// What a left click at (x, y) does while a tip is open:
enum eTipClick {
    kTipClickActs,   // no tip open, or the click hit the target or the lit square around
                     // it: the tip closes and the level acts on the click
    kTipClickSwitch, // the check box: all tips on or off, the tip stays
    kTipClickClosed, // the tip's card: the tip is put away, the click does nothing more
    kTipClickMissed, // anywhere else: the tip stays and its target flashes
};
eTipClick TipClickAt(int y, int x);
// True when the level may act on the click (kTipClickActs).
bool TipClick(int y, int x);
bool TipIsOpen();
// Character n of the player's tips string; past the string's end it reads "1".
char TipFlag(int n);

// The window's state (tests, the validator).
const cTipWindow& TipWindow();
// Releases the pictures and forgets everything (shutdown, tests).
void ReleaseTips();
