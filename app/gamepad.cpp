#include "app/gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/window.h"

namespace {

// A key parameter like the keyboard's: repeat count 1; released keys also carry the
// previous-state and transition bits.
constexpr int32_t kPadKeyDown = 1;
constexpr int32_t kPadKeyUp = static_cast<int32_t>(0xC0000001u);

// Stick deflection beyond the dead zone, 0..1, squared: fine aim near the centre, full
// speed at the rim.
float stickShare(int16_t v) {
    const float mag = std::fabs(static_cast<float>(v));
    if (mag <= PadPointer::kDeadZone) return 0.0f;
    const float share =
        std::min(1.0f, (mag - PadPointer::kDeadZone) / (32767.0f - PadPointer::kDeadZone));
    return std::copysign(share * share, static_cast<float>(v));
}

} // namespace

void PadPointer::Send(PlatMsg kind, uint32_t first, int32_t second) {
    if (sink_) sink_(PlatMessage{kind, first, second});
}

void PadPointer::Click(bool down) {
    const int32_t pos = packPoint(X(), Y());
    if (down)
        Send(PlatMsg::LButtonDown, kMkLButton, pos);
    else
        Send(PlatMsg::LButtonUp, 0, pos);
}

// Escape as the keyboard delivers it: key down with its typed character, then key up.
void PadPointer::Escape(bool down) {
    if (down) {
        Send(PlatMsg::KeyDown, kVkEscape, kPadKeyDown);
        Send(PlatMsg::Char, kVkEscape, kPadKeyDown);
    } else {
        Send(PlatMsg::KeyUp, kVkEscape, kPadKeyUp);
    }
}

void PadPointer::Button(Pad& pad, PadButton button, bool down) {
    switch (button) {
    case PadButton::A:
        if (pad.a == down) return;
        pad.a = down;
        buttonsHeld_ += down ? 1 : -1;
        // One press of the mouse button however many pads hold A.
        if ((down && buttonsHeld_ == 1) || (!down && buttonsHeld_ == 0)) Click(down);
        break;
    case PadButton::B:
    case PadButton::Start:
        Escape(down);
        break;
    case PadButton::DpadUp:
        pad.up = down;
        break;
    case PadButton::DpadDown:
        pad.down = down;
        break;
    case PadButton::DpadLeft:
        pad.left = down;
        break;
    case PadButton::DpadRight:
        pad.right = down;
        break;
    default:
        break;
    }
}

void PadPointer::Feed(const PadEvent& e) {
    switch (e.kind) {
    case PadEvent::Kind::Added:
        pads_.try_emplace(e.pad);
        break;
    case PadEvent::Kind::Removed: {
        // A pad pulled out with A held lets the button go.
        const auto it = pads_.find(e.pad);
        if (it == pads_.end()) return;
        if (it->second.a) Button(it->second, PadButton::A, false);
        pads_.erase(it);
        break;
    }
    case PadEvent::Kind::Button:
        Button(pads_[e.pad], e.button, e.down);
        break;
    case PadEvent::Kind::Axis: {
        Pad& pad = pads_[e.pad];
        if (e.axis == PadAxis::LeftX) pad.stickX = e.value;
        if (e.axis == PadAxis::LeftY) pad.stickY = e.value;
        break;
    }
    }
}

void PadPointer::Step(float elapsedMs) {
    float vx = 0.0f, vy = 0.0f;
    for (const auto& [id, pad] : pads_) {
        vx += kStickSpeed * stickShare(pad.stickX);
        vy += kStickSpeed * stickShare(pad.stickY);
        vx += kDpadSpeed * (static_cast<float>(pad.right) - static_cast<float>(pad.left));
        vy += kDpadSpeed * (static_cast<float>(pad.down) - static_cast<float>(pad.up));
    }
    if (vx == 0.0f && vy == 0.0f) return;
    const int oldX = X(), oldY = Y();
    const float seconds = std::clamp(elapsedMs, 0.0f, 100.0f) / 1000.0f;
    x_ = std::clamp(x_ + vx * seconds, 0.0f, static_cast<float>(kScreenWidth - 1));
    y_ = std::clamp(y_ + vy * seconds, 0.0f, static_cast<float>(kScreenHeight - 1));
    if (X() != oldX || Y() != oldY)
        Send(PlatMsg::MouseMove, buttonsHeld_ > 0 ? kMkLButton : 0, packPoint(X(), Y()));
}

void PadPointer::NoteMousePosition(int x, int y) {
    x_ = static_cast<float>(std::clamp(x, 0, kScreenWidth - 1));
    y_ = static_cast<float>(std::clamp(y, 0, kScreenHeight - 1));
}
