/*
 * Reads up to two devices by SDL device index, opening each on its first read and keeping the
 * handle in g_devices until platJoystickCloseAll. A device with a game-controller mapping is read
 * through that mapping: the left stick, right stick X and buttons A, B, X, Y. Otherwise the raw
 * joystick's axes 0 to 2 and buttons 0 to 3 are used. Axis readings are shifted into 0..65535 to
 * match the fixed range platJoystickCaps reports.
 */
#include "platform/joystick.h"

#include <SDL.h>

#include <array>

namespace {

// Devices 0 and 1 are the only ones the shell asks for.
struct Device {
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;
};
std::array<Device, 2> g_devices;

bool open(int index) {
    Device& d = g_devices[static_cast<size_t>(index)];
    // An already opened slot is reused without a check that it is still attached; platJoystickRead
    // checks that afterwards.
    if (d.controller || d.joystick) return true;
    if (SDL_IsGameController(index)) d.controller = SDL_GameControllerOpen(index);
    // Falls back to the raw joystick when there is no mapping or the controller fails to open.
    if (!d.controller) d.joystick = SDL_JoystickOpen(index);
    return d.controller || d.joystick;
}

uint32_t axisValue(Sint16 v) {
    // Example: -32768 maps to 0, 0 to 32768 and 32767 to 65535.
    return static_cast<uint32_t>(static_cast<int>(v) + 32768);
}

} // namespace

int platJoystickCount() {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return 0;
    return SDL_NumJoysticks();
}

bool platJoystickRead(int index, PlatJoyState* out) {
    if (index < 0 || index >= static_cast<int>(g_devices.size())) return false;
    // The index must fall within both the two-slot table and SDL's current device count.
    if (index >= platJoystickCount() || !open(index)) return false;
    Device& d = g_devices[static_cast<size_t>(index)];
    PlatJoyState s;
    if (d.controller) {
        if (!SDL_GameControllerGetAttached(d.controller)) return false;
        s.x = axisValue(SDL_GameControllerGetAxis(d.controller, SDL_CONTROLLER_AXIS_LEFTX));
        s.y = axisValue(SDL_GameControllerGetAxis(d.controller, SDL_CONTROLLER_AXIS_LEFTY));
        s.z = axisValue(SDL_GameControllerGetAxis(d.controller, SDL_CONTROLLER_AXIS_RIGHTX));
        static constexpr SDL_GameControllerButton kButtons[] = {
            SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
            SDL_CONTROLLER_BUTTON_Y};
        for (int i = 0; i < 4; ++i)
            if (SDL_GameControllerGetButton(d.controller, kButtons[i])) s.buttons |= 1u << i;
    } else {
        if (!SDL_JoystickGetAttached(d.joystick)) return false;
        s.x = axisValue(SDL_JoystickGetAxis(d.joystick, 0));
        s.y = axisValue(SDL_JoystickGetAxis(d.joystick, 1));
        s.z = axisValue(SDL_JoystickGetAxis(d.joystick, 2));
        // Devices with fewer than four buttons leave the higher bits clear.
        for (int i = 0; i < 4 && i < SDL_JoystickNumButtons(d.joystick); ++i)
            if (SDL_JoystickGetButton(d.joystick, i)) s.buttons |= 1u << i;
    }
    *out = s;
    return true;
}

PlatJoyCaps platJoystickCaps(int) {
    return PlatJoyCaps{0, 65535};
}

void platJoystickCloseAll() {
    for (Device& d : g_devices) {
        if (d.controller) SDL_GameControllerClose(d.controller);
        if (d.joystick) SDL_JoystickClose(d.joystick);
        // Resetting the slot lets a later read open the device again.
        d = Device{};
    }
}
