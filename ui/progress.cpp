/*
 * A slider over UISwitch whose value, 0..1, is set by clicking, dragging or the arrow keys and is
 * reported to the parent through Command. KeyDown changes the value and starts a held-arrow repeat
 * by storing the current time in repeatMark, signed by direction. Update turns whole 200 ms
 * periods into further 0.1 steps until KeyUp clears the mark. Draw splits the bar at the pixel
 * offset of the value.
 */
#include "ui/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/draw.h"

namespace {
constexpr uint32_t kLeftButton = 1, kLeft = 37, kRight = 39;
constexpr int kRepeatMs = 200;
constexpr float kStep = 0.1f;
} // namespace

float UIProgress::ValueAt(int32_t p) const {
    // The low 16 bits of p are the signed x; for example, a click at x 150 on a bar at x 100 with
    // xs 200 gives 0.25.
    const int px = static_cast<int16_t>(p & 0xFFFF);
    return xs != 0 ? static_cast<float>(px - x) / static_cast<float>(xs) : 0.0f;
}

void UIProgress::TellParent() {
    if (parent) parent->Command(this);
}

int UIProgress::KeyDown(uint32_t code, int32_t p) {
    if (state != kStateActive) return 0;
    switch (code) {
    case kLeftButton:
        value = ValueAt(p);
        break;
    case kLeft:
        value -= kStep;
        repeatMark = -time;
        break;
    case kRight:
        value += kStep;
        repeatMark = time;
        break;
    default:
        return 0;
    }
    // The ends snap, so a click near an end gives exactly 0 or 1.
    if (value < 0.02f) value = 0.0f;
    if (value > 0.98f) value = 1.0f;
    TellParent();
    state = kStatePress;
    PlayTransitionSound(kStateActive, kStatePress);
    return 1;
}

int UIProgress::KeyUp(uint32_t code, int32_t p) {
    if (code == kLeft || code == kRight) repeatMark = 0;
    return UISwitch::KeyUp(code, p);
}

int UIProgress::MouseMove(uint32_t buttons, int32_t p) {
    if (buttons == kLeftButton) value = ValueAt(p);
    value = std::clamp(value, 0.0f, 1.0f);
    TellParent();
    return 1;
}

int UIProgress::Update(int ms) {
    if (repeatMark != 0) {
        // Whole 200 ms periods since the last step, so 450 ms held gives n = 2, negated for Left.
        int n = (time - std::abs(repeatMark)) / kRepeatMs;
        if (repeatMark < 0) n = -n;
        if (n != 0) {
            SetValue(value + static_cast<float>(n) * kStep);
            // The mark moves to now, so a part-period left over after the whole ones is dropped,
            // not carried.
            repeatMark = repeatMark < 0 ? -time : time;
            Command(this);
        }
    }
    return UISwitch::Update(ms);
}

void UIProgress::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
}
float UIProgress::GetValue() {
    return value;
}

int UIProgress::Draw() {
    if (hidden) return 0;
    DrawStateSprite();
    const int s = state & 3;
    UIWnd* empty = Child(0);
    UIWnd* filled = Child(1);
    UIWnd* knob = Child(2);
    UIWnd* bar = filled ? filled : empty;
    if (!bar) return 0;
    // The travel is the bar width less half the knob width: a bar of 200 with a knob of 20 gives
    // 190, and value 0.5 then puts d at 95.
    int span = bar->xs;
    if (knob) span -= knob->xs / 2;
    const int d = static_cast<int>(std::lround(value * static_cast<float>(span)));
    const uint32_t t = static_cast<uint32_t>(time);
    if (filled) {
        // The filled sprite is clipped to d pixels from its left edge and centred vertically on
        // the switch's height.
        if (sSprite* f = filled->stateSprites[s]; f && d > 0)
            grDraw(filled->x, filled->y + ys / 2 - f->height / 2, std::min<int>(d, f->width),
                   f->height, f, 0, 0, t);
    }
    if (empty) {
        // The empty sprite is drawn from source column d onward, so both sprites meet at the same
        // pixel.
        const int rest = empty->xs - d;
        if (sSprite* e = empty->stateSprites[s]; e && rest > 0 && d < e->width)
            grDraw(empty->x + d, empty->y + ys / 2 - e->height / 2, std::min(rest, e->width - d),
                   e->height, e, d, 0, t);
    }
    if (knob) {
        if (sSprite* k = knob->stateSprites[s])
            grDraw(knob->x + d - knob->xs / 4, knob->y + ys / 2 - knob->ys / 2, k, t);
    }
    return 0;
}
