#pragma once
// A pad made by SDL itself (a virtual joystick), so tests can drive the controller path
// (platform/controller.h) the way a plugged-in pad does: SDL's own joystick and
// controller layers turn its buttons, hat and sticks into controller events.
//
// The pad has the common layout: buttons A, B, X, Y, Back, Guide, Start, the two stick
// buttons and the two shoulders (joystick buttons 0..10 in that order), the d-pad as
// hat 0, and six axes (left X/Y, right X/Y, left and right trigger). SDL knows no mapping
// for it until platVirtualPadAddMapping gives one, so without that it stays a plain
// joystick, not a game controller.
//
// SDL applies new values at its next joystick update, which the event pump runs; the
// controller events it makes then queue up as a real pad's do.
//
// Attaching also lets joystick input through while no window has the focus, as no
// window of the dummy video driver ever has it.
//
// One virtual pad at a time. Every call returns false when SDL refuses; the reason is
// then in platVirtualPadError.
#include <string>

#include "platform/controller.h"

// Plugs the pad in (the joystick subsystem must be running: platInit).
bool platVirtualPadAttach();
// Pulls it out again.
bool platVirtualPadDetach();
// SDL's GUID of the attached pad, as text ("" when none is attached).
std::string platVirtualPadGuid();
// Gives SDL a controller mapping for the attached pad's GUID; pads of that GUID plugged
// in afterwards are game controllers.
bool platVirtualPadAddMapping();
// Presses or releases a button (the d-pad directions move the hat).
bool platVirtualPadButton(PadButton button, bool down);
// Sets an axis: -32768..32767.
bool platVirtualPadAxis(PadAxis axis, int value);
// SDL's last error message.
std::string platVirtualPadError();
