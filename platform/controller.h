#pragma once
// Game controllers that SDL recognises by their mapping (pads of the common layout,
// whatever their maker's button numbering): their buttons and sticks as events.
//
// A controller is opened when it appears, at start-up for those already plugged in and
// later when plugged in, and closed when it is pulled out. The events queue up while
// the event pump (platform/events.h) runs and are taken with platPollPad.
#include <cstdint>

enum class PadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Other,
};
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Other };

struct PadEvent {
    enum class Kind : uint8_t { Added, Removed, Button, Axis };
    Kind kind = Kind::Added;
    int32_t pad = 0; // the controller's id, unique while the program runs
    PadButton button = PadButton::Other;
    PadAxis axis = PadAxis::Other;
    bool down = false; // Button: pressed or released
    int16_t value = 0; // Axis: -32768..32767 (triggers 0..32767)
};

// Takes the next controller event; false when none waits.
bool platPollPad(PadEvent* out);
// Closes every open controller (shutdown).
void platPadCloseAll();
