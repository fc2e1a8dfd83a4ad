/*
 * Turns Enter or a left click inside the window into a press and then a Command. KeyDown moves
 * active to press with its sound, and KeyUp moves press back to active and calls Command. Both
 * give the focused child the key first, and both do nothing in the ignore state.
 */
#include "ui/wnd_sprite.h"

#include "base/key_codes.h"

bool UIWndSprite::IsPressCode(uint32_t code, int32_t p) const {
    return code == kVkEnter || (code == kVkMouseLeft && HitTestPacked(p));
}

int UIWndSprite::KeyDown(uint32_t code, int32_t p) {
    if (state == kStateIgnore) return 0;
    // When the focused child handles the key, this window's state stays unchanged.
    if (ForwardKeyDown(code, p)) return 1;
    if (state == kStateActive && IsPressCode(code, p)) {
        state = kStatePress;
        PlayTransitionSound(kStateActive, kStatePress);
        return 1;
    }
    return 0;
}

int UIWndSprite::KeyUp(uint32_t code, int32_t p) {
    if (state == kStateIgnore) return 0;
    if (ForwardKeyUp(code, p)) return 1;
    if (state == kStatePress && IsPressCode(code, p)) {
        // The state returns to active before Command runs, and Command's result becomes KeyUp's
        // result.
        state = kStateActive;
        return Command(this);
    }
    return 0;
}

void UIWndSprite::DrawChildren() {
    // The table is packed, so the loop stops at the first empty slot.
    for (int i = 0; i < kMaxChildren && children[i]; ++i)
        children[i]->Draw();
}

int UIWndSprite::Draw() {
    if (hidden) return 0;
    DrawStateSprite();
    DrawCaption();
    DrawChildren();
    return 0;
}
