#include "app/joystick.h"

namespace {

class PlatformSource final : public JoystickSource {
public:
    int DeviceCount() override { return platJoystickCount(); }
    bool Read(int device, PlatJoyState* out) override { return platJoystickRead(device, out); }
    PlatJoyCaps Caps(int device) override { return platJoystickCaps(device); }
};

constexpr uint32_t kButtonCodes[4] = {0x0A, 0x0B, 0x0E, 0x0F};
constexpr int32_t kJoystickKeyParam = 15;

} // namespace

JoystickSource& platformJoystickSource() {
    static PlatformSource source;
    return source;
}

int cJoystick::Init(JoystickSource* src, JoystickSink out) {
    source = src;
    sink = out;
    device = -1;
    if (!source || source->DeviceCount() <= 0) return 0;
    for (int8_t d = 0; d < 2; ++d) {
        PlatJoyState state;
        if (source->Read(d, &state)) {
            device = d;
            // The answer to the query is the starting position, so a stick at rest makes
            // no key message on the first poll.
            previous = state;
            caps = source->Caps(d);
            return 1;
        }
    }
    return 0;
}

void cJoystick::Send(PlatMsg kind, uint32_t code) {
    if (sink) sink(PlatMessage{kind, code, kJoystickKeyParam});
}

// Positions are taken relative to the centre and cut to 32 levels per side, so
// small wobbles around the centre make no keys.
void cJoystick::Axis(uint32_t p, uint32_t c, uint32_t centre, uint32_t negativeCode,
                     uint32_t positiveCode) {
    const int32_t before = static_cast<int32_t>(p - centre) >> 5;
    const int32_t now = static_cast<int32_t>(c - centre) >> 5;
    if (before > 0 && now <= 0)
        Send(PlatMsg::KeyUp, positiveCode);
    else if (before < 0 && now >= 0)
        Send(PlatMsg::KeyUp, negativeCode);
    if (before >= 0 && now < 0)
        Send(PlatMsg::KeyDown, negativeCode);
    else if (before <= 0 && now > 0)
        Send(PlatMsg::KeyDown, positiveCode);
}

void cJoystick::Poll() {
    if (device < 0 || !source) return;
    PlatJoyState now;
    if (!source->Read(device, &now)) return;
    for (int i = 0; i < 4; ++i) {
        const uint32_t bit = 1u << i;
        if ((now.buttons & bit) && !(previous.buttons & bit))
            Send(PlatMsg::KeyDown, kButtonCodes[i]);
        if (!(now.buttons & bit) && (previous.buttons & bit)) Send(PlatMsg::KeyUp, kButtonCodes[i]);
    }
    const uint32_t centre = (caps.xMax - caps.xMin) / 2;
    Axis(previous.x, now.x, centre, 0x3B, 0x3A);
    Axis(previous.y, now.y, centre, 0x3C, 0x3D);
    previous = now;
}
