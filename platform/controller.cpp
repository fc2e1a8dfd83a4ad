/*
 * Turns SDL game-controller events, handed in by the event pump through platPadTranslate, into
 * PadEvent records that platPollPad hands out in arrival order. An added device is opened and
 * recorded under its instance id in g_open. Later button, axis and removal events are queued only
 * for ids found there, so a pad that failed to open produces nothing. Removal closes the handle
 * and drops it from the map before Removed is queued. platPadCloseAll closes every handle and also
 * discards events not yet polled.
 */
#include "platform/controller.h"

#include <deque>
#include <map>

#include "platform/sdl_state.h"

namespace {

// Pending events, oldest at the front; platPadTranslate fills it and platPollPad drains it.
std::deque<PadEvent> g_events;
// Open controllers keyed by SDL instance id, the id that every later event for the pad carries.
std::map<SDL_JoystickID, SDL_GameController*> g_open;

// Buttons with no PadButton counterpart become Other rather than being dropped.
PadButton buttonOf(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
        return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
        return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
        return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
        return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
        return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return PadButton::DpadRight;
    default:
        return PadButton::Other;
    }
}

PadAxis axisOf(Uint8 a) {
    switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return PadAxis::RightTrigger;
    default:
        return PadAxis::Other;
    }
}

// Queues an event that needs only its kind and pad; the other fields keep their defaults.
void push(PadEvent::Kind kind, SDL_JoystickID pad) {
    PadEvent e;
    e.kind = kind;
    e.pad = pad;
    g_events.push_back(e);
}

} // namespace

void platPadTranslate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
        // The added event carries the device index; later events the instance id.
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) return;
        // The instance id, not the device index, is what g_open keys on and what removal, button
        // and axis events report.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (g_open.count(id)) { // already open: SDL reports a pad once per open
            SDL_GameControllerClose(c);
            return;
        }
        g_open[id] = c;
        push(PadEvent::Kind::Added, id);
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        // Removal events carry the instance id, so they are looked up directly; a pad that never
        // opened is ignored.
        const auto it = g_open.find(e.cdevice.which);
        if (it == g_open.end()) return;
        SDL_GameControllerClose(it->second);
        g_open.erase(it);
        push(PadEvent::Kind::Removed, e.cdevice.which);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (!g_open.count(e.cbutton.which)) return;
        PadEvent p;
        p.kind = PadEvent::Kind::Button;
        p.pad = e.cbutton.which;
        p.button = buttonOf(e.cbutton.button);
        // Presses and releases share this path; down is what tells them apart.
        p.down = e.type == SDL_CONTROLLERBUTTONDOWN;
        g_events.push_back(p);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (!g_open.count(e.caxis.which)) return;
        PadEvent p;
        p.kind = PadEvent::Kind::Axis;
        p.pad = e.caxis.which;
        p.axis = axisOf(e.caxis.axis);
        p.value = e.caxis.value;
        g_events.push_back(p);
        break;
    }
    default:
        break;
    }
}

bool platPollPad(PadEvent* out) {
    // First in, first out: events come out in the order SDL reported them.
    if (g_events.empty()) return false;
    *out = g_events.front();
    g_events.pop_front();
    return true;
}

void platPadCloseAll() {
    for (auto& [id, c] : g_open)
        SDL_GameControllerClose(c);
    g_open.clear();
    // Pending events are discarded as well, so none is left that names a closed pad.
    g_events.clear();
}
