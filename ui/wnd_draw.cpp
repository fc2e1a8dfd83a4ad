/*
 * Draws a window's state sprite and caption, holds its sprite and font references, and plays the
 * sounds for two state changes. ReleaseSprites and ReleaseFont drop every reference the window
 * holds and null the pointers. SetFont and Load replace the font, and DrawStateSprite and
 * DrawCaption read the state, select, xalign, flip and time fields that Load and the input
 * handlers set.
 */
#include <cstdlib>

#include "gfx/draw.h"
#include "gfx/font.h"
#include "sound/sound.h"
#include "ui/wnd.h"

// Images, font, caption drawing and the state-change sounds of windows.

void UIWnd::ReleaseSprites() {
    for (sSprite** table : {stateSprites, leftSprites, rightSprites}) {
        for (int s = 0; s < 4; ++s) {
            grRelease(table[s]);
            table[s] = nullptr;
        }
    }
}

void UIWnd::ReleaseFont() {
    grRelease(font);
    font = nullptr;
}

void UIWnd::SetFont(sFont* f) {
    if (f == font) return;
    // The new reference is taken before the old one is dropped, and the pointer is set only after
    // both steps.
    sFont* shared = f ? static_cast<sFont*>(grAddRef(f)) : nullptr;
    grRelease(font);
    font = shared;
}

void UIWnd::PlayTransitionSound(int oldState, int newState) {
    // Only normal to active and active to press make a sound; press back to active and every other
    // change are silent.
    if (oldState == newState) return;
    if (oldState == kStateNormal && newState == kStateActive)
        sndPlay(soundNormalActive, SNDTYPE_SOUND);
    else if (oldState == kStateActive && newState == kStatePress)
        sndPlay(soundActivePress, SNDTYPE_SOUND);
}

void UIWnd::DrawStateSprite() {
    if (state < 0 || state > 3) return;
    sSprite* sprite = stateSprites[state];
    if (!sprite) return;
    const int w = sprite->width, h = sprite->height;
    // Flip bit s gives a negative width and bit 4+s a negative height for state s; for example
    // state 2 with flip 0x04 is drawn at width -w. Time goes to grDraw unchanged.
    const int dw = (flip & (1u << state)) ? -w : w;
    const int dh = (flip & (1u << (4 + state))) ? -h : h;
    grDraw(x, y, dw, dh, sprite, 0, 0, w, h, static_cast<uint32_t>(time));
}

void UIWnd::DrawCaption() {
    if (!caption[0] || !font) return;
    // Folds state plus select into 0..3, negatives included: state 1 with select -3 gives -2 % 4 =
    // -2, then (-2 + 4) % 4 = 2.
    const int style = (((state + select) % 4) + 4) % 4;
    // Left-aligned text starts at x; centred and right-aligned text share the anchor
    // at the middle of the window.
    const int anchor = xalign < 0 ? x : x + std::abs(xs) / 2;
    grTextW(font, anchor, y + std::abs(ys) / 2, caption, style, xalign, 0);
}
