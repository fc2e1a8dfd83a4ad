/*
 * Paints full-screen black veils and turns elapsed milliseconds into their alphas for the
 * two-second entrance.
 */
#include "menus/screen_fade.h"

#include <algorithm>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "platform/window.h"

void DrawBlackVeil(int alpha) {
    if (alpha <= 0) return; // the fill takes alpha 0 as solid
    const uint32_t a = static_cast<uint32_t>(std::min(alpha, 255));
    grFillRect(0, 0, kScreenWidth, kScreenHeight, a << 24);
}

int FadeOutAlpha(int32_t time) {
    // At 500 ms: 500 * 255 / 1000 = 127.
    return std::clamp(time * 255 / kFadeOutMs, 0, 255);
}

int FadeInAlpha(int32_t time) {
    if (time >= kFadeInEndMs) return 0;
    const float passed = static_cast<float>(time - kFadeOutMs) / kFadeOutMs;
    // At 1500 ms, passed is 0.5 and the alpha is 255 - 127 = 128; before 1000 ms passed is
    // negative and the clamp holds 255.
    return std::clamp(static_cast<int>(255.0f - passed * 254.0f), 0, 255);
}
