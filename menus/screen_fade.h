#pragma once
// Black veils over the whole screen, and the two-second entrance the main menu and the
// exit page share: the old picture fades to black during the first second, the new
// one fades in from black during the next.
#include <cstdint>

inline constexpr int kFadeOutMs = 1000;
inline constexpr int kFadeInEndMs = 2000;

// Black at alpha 1..255 over the whole screen; nothing at 0 or below.
void DrawBlackVeil(int alpha);
// Alpha of the veil laid over the previous picture at `time` ms (0..255).
int FadeOutAlpha(int32_t time);
// Alpha of the veil over the new picture at `time` ms: 255 at 1000, about 1 at 2000,
// 0 from 2000 on.
int FadeInAlpha(int32_t time);
