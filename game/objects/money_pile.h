#pragma once
// The money lying on the reception desk: check-out payments pile up as gold
// coins in four stacks and banknotes in a left and a right heap until the
// heroine collects them. The pile is rebuilt from the amount on every change,
// so its look depends only on how much lies there.
#include <array>
#include <cstdint>

struct sSprite;

inline constexpr int kGoldUnit = 3; // money per coin
inline constexpr int kNoteUnit = 7; // money per banknote
inline constexpr int kGoldStacks = 4;
inline constexpr int kFirstStackMinimum = 6; // a pile with any money shows at least this

inline constexpr const char* kGoldSprite = "data/OBJECTS/money/gold.tga";
inline constexpr const char* kNoteSprite = "data/OBJECTS/money/money.tga";
inline constexpr const char* kGoldOutlineSprite = "data/OBJECTS/money/gold_a.tga";
inline constexpr const char* kNoteOutlineSprite = "data/OBJECTS/money/money_a.tga";

struct sMoneyPile {
    sSprite* gold = nullptr;
    sSprite* note = nullptr;
    sSprite* goldOutline = nullptr;
    sSprite* noteOutline = nullptr;
    int32_t goldUnit = kGoldUnit;
    int32_t noteUnit = kNoteUnit;
    int32_t rightNotes = 0;
    int32_t leftNotes = 0;
    int32_t amount = 0; // money lying on the desk
    uint8_t hover = 0;  // set by the level while the mouse is over the pile
    std::array<int32_t, kGoldStacks> stacks{};
};

// Takes the four sprites (released by ReleaseMoneyPile).
void LoadMoneyPile(sMoneyPile& pile);
void ReleaseMoneyPile(sMoneyPile& pile);

// Adds a (negative to take money away) and rebuilds the stacks: coins fill
// stack 0 until it leads stack 1 by 6, then stack 1 until it leads stack 2 by
// 3, stack 2 by 2, and the rest go on stack 3; notes go right until the right
// heap leads by two, then one goes left.
void AddMoney(sMoneyPile& pile, int a);

// Draws the pile with (a, b) as its anchor: an outline layer (green while
// hovered, else yellow), the left and right note heaps, then the gold stacks.
// An empty pile draws nothing.
void DrawMoneyPile(const sMoneyPile& pile, int a, int b);
