#pragma once
// Game controller or joystick: the X and Y axes and the first four buttons.
#include <cstdint>

struct PlatJoyState {
    uint32_t x = 0, y = 0, z = 0; // axes 0..65535, centre about 32767
    uint32_t buttons = 0;         // bits 1, 2, 4, 8
};
struct PlatJoyCaps {
    uint32_t xMin = 0, xMax = 65535;
};

int platJoystickCount();
// Reads device index's position; false when it does not answer. Opens it on demand.
bool platJoystickRead(int index, PlatJoyState* out);
PlatJoyCaps platJoystickCaps(int index);
void platJoystickCloseAll();
