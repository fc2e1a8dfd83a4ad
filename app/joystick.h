#pragma once
// The joystick: its first four buttons and the X/Y axes become key messages
// (buttons 0x0A, 0x0B, 0x0E, 0x0F; X 0x3B left / 0x3A right; Y 0x3C up / 0x3D down)
// sent synchronously through the window procedure, like real keys.
#include <cstdint>

#include "platform/events.h"
#include "platform/joystick.h"

// Where positions come from: the platform's device, or a fake in tests.
class JoystickSource {
public:
    virtual ~JoystickSource() = default;
    virtual int DeviceCount() = 0;
    virtual bool Read(int device, PlatJoyState* out) = 0;
    virtual PlatJoyCaps Caps(int device) = 0;
};

// The platform's devices.
JoystickSource& platformJoystickSource();

using JoystickSink = void (*)(const PlatMessage& m);

class cJoystick {
public:
    // Chooses device 0 or 1, whichever answers first. Returns 1 found, 0 none.
    int Init(JoystickSource* source, JoystickSink sink);
    // Sends the key messages for the changes since the previous poll.
    void Poll();
    // Switches polling off (shutdown).
    void Stop() { device = -1; }
    int8_t Device() const { return device; }

private:
    void Send(PlatMsg kind, uint32_t code);
    void Axis(uint32_t previous, uint32_t current, uint32_t centre, uint32_t negativeCode,
              uint32_t positiveCode);

    int8_t device = -1;
    PlatJoyState previous;
    PlatJoyCaps caps;
    JoystickSource* source = nullptr;
    JoystickSink sink = nullptr;
};
