/*
 * Draws full-screen black veils and keeps a snapshot of the screens open when a page starts, so
 * the page can fade that picture out by its own clock. Capture redraws the root window into a new
 * canvas of the target's size and then restores the target. DrawFadingOut draws the canvas under a
 * veil whose alpha grows with time and frees it once kFadeOutMs has passed.
 */
#include "ui/screen_fade.h"

#include <algorithm>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "platform/window.h"
#include "ui/screens.h"
#include "ui/wnd.h"

void DrawBlackVeil(int alpha) {
    if (alpha <= 0) return; // the fill takes alpha 0 as solid
    const uint32_t a = static_cast<uint32_t>(std::min(alpha, 255));
    grFillRect(0, 0, kScreenWidth, kScreenHeight, a << 24);
}

int FadeOutAlpha(int32_t time) {
    // For example, 500 ms gives 127, and 1000 ms or more gives 255.
    return std::clamp(time * 255 / kFadeOutMs, 0, 255);
}

int FadeInAlpha(int32_t time) {
    if (time >= kFadeInEndMs) return 0;
    // Time counts from the end of the fade-out: 1500 ms gives passed 0.5 and alpha 128, and times
    // before 1000 clamp to 255.
    const float passed = static_cast<float>(time - kFadeOutMs) / kFadeOutMs;
    return std::clamp(static_cast<int>(255.0f - passed * 254.0f), 0, 255);
}

PreviousPicture::~PreviousPicture() {
    grRelease(picture_);
}

void PreviousPicture::Capture() {
    Release();
    sSprite* screen = grGetTarget();
    if (!screen) return;
    sSprite* canvas = grCreateSprite(screen->width, screen->height, nullptr);
    if (!canvas || !(canvas->pixels || canvas->surface)) {
        grRelease(canvas);
        return;
    }
    // The open screens drawn afresh show exactly the current step, whenever the last
    // frame was drawn, and without the mouse cursor the frame put over them.
    grSetTarget(canvas);
    UIWnd* root = uiRootWindow();
    if (root && root->ChildCount() > 0)
        root->Draw();
    else
        grDraw(0, 0, screen, 0);
    grSetTarget(screen);
    picture_ = canvas;
}

bool PreviousPicture::DrawFadingOut(int32_t time) {
    if (time >= kFadeOutMs) {
        Release();
        return false;
    }
    Draw();
    DrawBlackVeil(FadeOutAlpha(time));
    return true;
}

void PreviousPicture::Draw() const {
    if (picture_) grDraw(0, 0, picture_, 0);
}

void PreviousPicture::Release() {
    grRelease(picture_);
    picture_ = nullptr;
}
