#pragma once
// Black veils over the whole screen, and the two-second entrance the main menu and the
// exit page share: the old picture fades to black during the first second, the new
// one fades in from black during the next.
#include <cstdint>

struct sSprite;

inline constexpr int kFadeOutMs = 1000;
inline constexpr int kFadeInEndMs = 2000;

// Black at alpha 1..255 over the whole screen; nothing at 0 or below.
void DrawBlackVeil(int alpha);
// Alpha of the veil laid over the previous picture at `time` ms (0..255).
int FadeOutAlpha(int32_t time);
// Alpha of the veil over the new picture at `time` ms: 255 at 1000, about 1 at 2000,
// 0 from 2000 on.
int FadeInAlpha(int32_t time);

// The picture of the screens shown when a page opens, kept in a canvas so the page can
// fade it to black by its own clock, or keep it under itself while it grows. A veil laid over the
// back buffer frame after frame would darken the old picture once per frame drawn: a run drawing
// every step (a real window) would reach black while a run drawing fewer frames (headless, a slow
// machine) still shows the old screen at the same moment.
class PreviousPicture {
public:
    PreviousPicture() = default;
    PreviousPicture(const PreviousPicture&) = delete;
    PreviousPicture& operator=(const PreviousPicture&) = delete;
    ~PreviousPicture();

    // Draws the screens now open (the page being built is not among them yet) into the
    // canvas; with none open, the back buffer as it stands is kept.
    void Capture();
    // Before kFadeOutMs: draws the kept picture under the fade-out veil of `time` ms
    // (without a picture, when no canvas could be made, the veil goes over the back
    // buffer) and returns true. From then on: frees the canvas, draws nothing, false.
    bool DrawFadingOut(int32_t time);
    // Draws the kept picture as it is (a page growing over the screen it came from);
    // nothing when none is kept.
    void Draw() const;
    // Frees the picture.
    void Release();
    bool Kept() const { return picture_ != nullptr; }

private:
    sSprite* picture_ = nullptr;
};
