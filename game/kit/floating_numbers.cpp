// Floating numbers: money amounts that rise at 35 pixels per second and fade
// ever faster; shown while their life is above 100.
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/kit/effects_state.h"
#include "gfx/font.h"

namespace {
constexpr int kShownChars = 9;
constexpr int kTextRightOffset = 10;
// Added after integer division: ms * 100 / 1000 truncates, so a 25 ms step adds 2 (not 2.5) and a
// step under 10 ms adds nothing.
constexpr int kFadeGrowthPerSecond = 100; // added to the fade rate, in whole units
} // namespace

void LoadFloatingNumbers() {
    EffectsState& fx = Effects();
    // The new font is taken before the old one is released; if digits ends up null,
    // DrawFloatingNumbers draws nothing.
    sFont* font = grLoadFont("data/digits_green.tga", "data/_digits.tga");
    grRelease(fx.digits);
    fx.digits = font;
    for (cFloatingNumber& n : fx.numbers)
        n.life = 0;
}

void AddFloatingNumber(int amount, int x, int y, float life, float fadeRate) {
    // A zero amount is never shown.
    if (amount == 0) return;
    auto& numbers = Effects().numbers;
    auto free = std::find_if(numbers.begin(), numbers.end(),
                             [](const cFloatingNumber& n) { return n.life <= 0; });
    if (free == numbers.end()) return;
    free->x = static_cast<float>(x);
    free->y = static_cast<float>(y);
    char text[16];
    std::snprintf(text, sizeof text, "%d", amount);
    free->text.fill('\0');
    // Only the first 9 characters are kept, e.g. -1234567890 shows as -12345678; the record was
    // zero-filled first, so the text stays terminated.
    std::copy_n(text, std::min<std::size_t>(kShownChars, std::char_traits<char>::length(text)),
                free->text.begin());
    free->life = life;
    free->fadeRate = fadeRate;
    free->riseSpeed = kFloatingNumberRise;
}

void UpdateFloatingNumbers(int ms) {
    for (cFloatingNumber& n : Effects().numbers) {
        if (n.life <= 0) continue;
        // Life falls by the current rate, then the rate grows, so a number fades faster the longer
        // it lives; e.g. life 255, rate 100, 25 ms gives life 252.5, rate 102.
        n.life -= n.fadeRate * static_cast<float>(ms) / 1000.0f;
        n.fadeRate += static_cast<float>(ms * kFadeGrowthPerSecond / 1000);
        n.y -= static_cast<float>(n.riseSpeed * ms) / 1000.0f;
    }
}

bool FloatingNumberVisible(const cFloatingNumber& n) {
    return n.life > kFloatingNumberVisibleLife;
}

void DrawFloatingNumbers() {
    EffectsState& fx = Effects();
    if (!fx.digits) return;
    for (const cFloatingNumber& n : fx.numbers) {
        // Records with life between 0 and 100 are still updated but not drawn.
        if (!FloatingNumberVisible(n)) continue;
        grText(fx.digits, static_cast<int>(n.x) + kTextRightOffset, static_cast<int>(n.y),
               n.text.data(), 0, 1, 1);
    }
}
