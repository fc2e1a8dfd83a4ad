#include "platform/virtual_pad.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr int kButtons = 11; // A .. RightShoulder
constexpr int kAxes = 6;
constexpr const char* kName = "Virtual Test Pad";

struct VirtualPad {
    SDL_Joystick* joystick = nullptr; // our own handle: SDL sets values on an open joystick
    SDL_JoystickID instance = -1;
    Uint8 hat = SDL_HAT_CENTERED;
};
VirtualPad g_pad;

// The device index the pad has now (indices shift as devices come and go).
int deviceIndex() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == g_pad.instance) return i;
    return -1;
}

Uint8 hatBit(PadButton button) {
    switch (button) {
    case PadButton::DpadUp:
        return SDL_HAT_UP;
    case PadButton::DpadDown:
        return SDL_HAT_DOWN;
    case PadButton::DpadLeft:
        return SDL_HAT_LEFT;
    case PadButton::DpadRight:
        return SDL_HAT_RIGHT;
    default:
        return 0;
    }
}

} // namespace

bool platVirtualPadAttach() {
    if (g_pad.joystick) return true;
    // SDL drops joystick input while no window of the program has the keyboard focus,
    // and a window of the dummy video driver never gets it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN; // no automatic controller mapping
    desc.naxes = kAxes;
    desc.nbuttons = kButtons;
    desc.nhats = 1;
    desc.name = kName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return false;
    g_pad.joystick = SDL_JoystickOpen(index);
    if (!g_pad.joystick) {
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    g_pad.instance = SDL_JoystickInstanceID(g_pad.joystick);
    g_pad.hat = SDL_HAT_CENTERED;
    return true;
}

bool platVirtualPadDetach() {
    if (!g_pad.joystick) return false;
    const int index = deviceIndex();
    SDL_JoystickClose(g_pad.joystick);
    g_pad = VirtualPad{};
    return index >= 0 && SDL_JoystickDetachVirtual(index) == 0;
}

std::string platVirtualPadGuid() {
    if (!g_pad.joystick) return "";
    char text[64] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(g_pad.joystick), text, sizeof text);
    return text;
}

bool platVirtualPadAddMapping() {
    if (!g_pad.joystick) return false;
    // SDL looks mappings up by the GUID without its name checksum (bytes 2 and 3), which
    // a GUID made from the device name carries.
    SDL_JoystickGUID guid = SDL_JoystickGetGUID(g_pad.joystick);
    guid.data[2] = guid.data[3] = 0;
    char text[64] = {};
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    const std::string mapping =
        std::string(text) + "," + kName +
        ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
        "leftshoulder:b9,rightshoulder:b10,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,"
        "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5";
    return SDL_GameControllerAddMapping(mapping.c_str()) >= 0;
}

bool platVirtualPadButton(PadButton button, bool down) {
    if (!g_pad.joystick) return false;
    if (const Uint8 bit = hatBit(button)) {
        g_pad.hat = down ? Uint8(g_pad.hat | bit) : Uint8(g_pad.hat & ~bit);
        return SDL_JoystickSetVirtualHat(g_pad.joystick, 0, g_pad.hat) == 0;
    }
    const int index = static_cast<int>(button);
    if (index >= kButtons) return false;
    return SDL_JoystickSetVirtualButton(g_pad.joystick, index, down ? 1 : 0) == 0;
}

bool platVirtualPadAxis(PadAxis axis, int value) {
    const int index = static_cast<int>(axis);
    if (!g_pad.joystick || index >= kAxes) return false;
    return SDL_JoystickSetVirtualAxis(g_pad.joystick, index,
                                      Sint16(std::clamp(value, -32768, 32767))) == 0;
}

std::string platVirtualPadError() {
    return SDL_GetError();
}
