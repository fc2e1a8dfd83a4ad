#pragma once
// Praise for a streak of satisfied guests: a word that shakes at a guest's head
// for about 0.6 s with a pulsing glow, stands still for 0.225 s and fades out in
// 0.5 s. One pool of 100 records for the process; a full pool drops the praise.
#include <array>
#include <cstdint>

struct sFont;

inline constexpr int kPraiseCount = 100;
inline constexpr int kPraiseTextChars = 128;

inline constexpr int kPraiseFree = 0;
inline constexpr int kPraiseShaking = 1;
inline constexpr int kPraiseStill = 2;
inline constexpr int kPraiseFading = 3;

struct cPraiseText {
    int32_t state = kPraiseFree;
    std::array<char, kPraiseTextChars> text{};
    int32_t homeX = 0, homeY = 0;
    int32_t x = 0, y = 0;
    sFont* plain = nullptr;
    sFont* glow = nullptr;
    int32_t time = 0;
    int32_t lastShake = 0;
    int32_t shakes = 0;
};

// Loads the plain and the glow font (the level does it at set-up).
void LoadPraiseFonts();
// Shows the translated text of the key at (x, y), world pixels.
void SpawnPraise(const char* key, int x, int y);
// The width a praise word takes while it shakes and glows (the word itself is as wide
// as it is in the wider of the two fonts); it is kept whole on the screen, so a word
// wider than the screen is cut.
int PraiseSpan(int wordWidth);
void UpdatePraise(int ms);
void DrawPraise();

std::array<cPraiseText, kPraiseCount>& PraiseTexts();
// Every record free, fonts released (tests, shutdown).
void ResetPraise();
