/*
 * Turns SDL events into PlatMessage records on one FIFO queue, which platPeekMessage and
 * platWaitMessage fill and platPeekMessage drains. translate sends each SDL event to a helper.
 * Keys become virtual-key codes with a packed key parameter, and text becomes Latin-1 Char
 * messages. Mouse buttons become down, double-click or up messages with button flags, and window
 * changes become focus, size and repaint requests; controller events go to platPadTranslate
 * instead. SDL is read only while the queue is empty, so the several messages one SDL event can
 * add come out in order. The inject functions push synthetic SDL events that pass through the same
 * translation.
 */
#include "platform/events.h"

#include <cstring>
#include <deque>

#include "platform/keymap.h"
#include "platform/sdl_state.h"

namespace {

// Messages waiting to be taken, oldest first; platPostQuit adds to it directly without going
// through SDL.
std::deque<PlatMessage> g_queue;

void push(PlatMsg kind, uint32_t first, int32_t second) {
    g_queue.push_back({kind, first, second});
}

// Reads SDL's live modifier state, not the event being translated; either Shift or either Control
// sets its flag.
uint32_t modifierFlags() {
    const SDL_Keymod mod = SDL_GetModState();
    uint32_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= kMkShift;
    if (mod & KMOD_CTRL) flags |= kMkControl;
    return flags;
}

// Button bits come from the SDL mask passed in, modifier bits from the current state.
uint32_t buttonFlags(Uint32 sdlState) {
    uint32_t flags = modifierFlags();
    if (sdlState & SDL_BUTTON_LMASK) flags |= kMkLButton;
    if (sdlState & SDL_BUTTON_RMASK) flags |= kMkRButton;
    if (sdlState & SDL_BUTTON_MMASK) flags |= kMkMButton;
    return flags;
}

// The key parameter: repeat count 1, scan code, Alt context, previous state, release.
int32_t keyParameter(const SDL_KeyboardEvent& key, bool down, bool alt) {
    // Example: a key with scan code 4 pressed without Alt gives 1 | 4 << 16 = 0x00040001; its
    // release adds bits 30 and 31, giving 0xC0040001. Only the low byte of the scan code is kept.
    uint32_t p = 1u | ((static_cast<uint32_t>(key.keysym.scancode) & 0xFFu) << 16);
    if (alt) p |= 1u << 29;
    if (!down || key.repeat) p |= 1u << 30;
    if (!down) p |= 1u << 31;
    return static_cast<int32_t>(p);
}

void translateKey(const SDL_KeyboardEvent& key, bool down) {
    // Keys without a virtual-key code produce no message at all.
    const uint32_t vk = platVirtualKey(key.keysym.sym);
    if (vk == 0) return;
    // Alt counts when the event's modifiers hold it, or when this event is the press of Alt
    // itself.
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0 || (down && vk == kVkAlt);
    // Keys pressed with Alt, Alt itself and F10 are "system" keys.
    const bool sys = alt || vk == kVkAlt || vk == kVkF1 + 9;
    const int32_t param = keyParameter(key, down, alt);
    if (down) {
        push(sys ? PlatMsg::SysKeyDown : PlatMsg::KeyDown, vk, param);
        // These keys type a control character as well; text input does not report them.
        if (!sys && (vk == kVkBackspace || vk == kVkTab || vk == kVkEnter || vk == kVkEscape))
            push(PlatMsg::Char, vk, param);
    } else {
        push(sys ? PlatMsg::SysKeyUp : PlatMsg::KeyUp, vk, param);
    }
}

void translateText(const char* utf8) {
    // Alt with a letter is a menu shortcut, not typing.
    if (SDL_GetModState() & KMOD_LALT) return;
    // The buffer is as large as SDL's text field, which is enough because every Latin-1 character
    // takes at least one UTF-8 byte.
    uint8_t chars[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    const int n = platUtf8ToLatin1(utf8, chars, static_cast<int>(sizeof chars));
    for (int i = 0; i < n; ++i)
        push(PlatMsg::Char, chars[i], 1);
}

void translateButton(const SDL_MouseButtonEvent& b, bool down) {
    int which; // 0 left, 1 right, 2 middle
    switch (b.button) {
    case SDL_BUTTON_LEFT:
        which = 0;
        break;
    case SDL_BUTTON_RIGHT:
        which = 1;
        break;
    case SDL_BUTTON_MIDDLE:
        which = 2;
        break;
    default:
        return;
    }
    // Tables indexed by which. A press with an even click count of 2 or more takes kDbl, so
    // presses 1 to 4 of a quick series give Down, DblClk, Down, DblClk.
    static constexpr PlatMsg kDown[] = {PlatMsg::LButtonDown, PlatMsg::RButtonDown,
                                        PlatMsg::MButtonDown};
    static constexpr PlatMsg kDbl[] = {PlatMsg::LButtonDblClk, PlatMsg::RButtonDblClk,
                                       PlatMsg::MButtonDblClk};
    static constexpr PlatMsg kUp[] = {PlatMsg::LButtonUp, PlatMsg::RButtonUp, PlatMsg::MButtonUp};
    static constexpr uint32_t kFlag[] = {kMkLButton, kMkRButton, kMkMButton};
    // Flags start from the current mouse and modifier state. This event's button is then forced on
    // for a press and off for a release, so the flags describe the state after the event.
    uint32_t flags = buttonFlags(SDL_GetMouseState(nullptr, nullptr));
    flags = down ? (flags | kFlag[which]) : (flags & ~kFlag[which]);
    const int32_t pos = packPoint(b.x, b.y);
    // Every second click of a series is a double click, as on the desktop.
    if (!down)
        push(kUp[which], flags, pos);
    else
        push(b.clicks >= 2 && b.clicks % 2 == 0 ? kDbl[which] : kDown[which], flags, pos);
}

void translateWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        push(PlatMsg::ActivateApp, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        push(PlatMsg::ActivateApp, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        push(PlatMsg::Size, kSizeMinimized, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Restoring or maximizing asks for a repaint ahead of queuing the Size message.
        platPresentRepaint();
        push(PlatMsg::Size, kSizeRestored, 0);
        break;
    case SDL_WINDOWEVENT_ENTER:
        push(PlatMsg::MouseEnter, 0, 0);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        push(PlatMsg::MouseLeave, 0, 0);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        platPresentRepaint(); // the window's pixels must be drawn again
        break;
    default:
        break;
    }
}

void translate(const SDL_Event& e) {
    switch (e.type) {
    // Closing the only window, Alt+F4 and SIGINT/SIGTERM all arrive as SDL_QUIT.
    case SDL_QUIT:
        push(PlatMsg::Close, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        translateWindow(e.window);
        break;
    case SDL_KEYDOWN:
        translateKey(e.key, true);
        break;
    case SDL_KEYUP:
        translateKey(e.key, false);
        break;
    case SDL_TEXTINPUT:
        translateText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        push(PlatMsg::MouseMove, buttonFlags(e.motion.state), packPoint(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        translateButton(e.button, true);
        break;
    case SDL_MOUSEBUTTONUP:
        translateButton(e.button, false);
        break;
    case SDL_MOUSEWHEEL:
        push(PlatMsg::MouseWheel, 0, e.wheel.y);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        platPadTranslate(e);
        break;
    default:
        break;
    }
}

// 0 when no window exists, so injected events then carry window id 0.
Uint32 windowId() {
    SDL_Window* w = platSdlWindow();
    return w ? SDL_GetWindowID(w) : 0;
}

} // namespace

bool platPeekMessage(PlatMessage* out) {
    // SDL is polled only when nothing is queued yet, and only until one SDL event has produced a
    // message; later SDL events stay in SDL's own queue. Without the events subsystem, only
    // messages added by platPostQuit come out.
    if (g_queue.empty() && SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event e;
        while (g_queue.empty() && SDL_PollEvent(&e))
            translate(e);
    }
    if (g_queue.empty()) return false;
    *out = g_queue.front();
    g_queue.pop_front();
    return true;
}

void platWaitMessage() {
#ifdef __EMSCRIPTEN__
    // In a page the next pass of the loop comes with the next animation frame; waiting
    // here would freeze the page (platform/run_loop.h).
#else
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    // A display driver blocks in SDL_WaitEvent until something happens. Without a
    // display (dummy, offscreen) SDL would poll every millisecond instead; a nap of
    // 20 ms between looks costs next to nothing and is quick enough for a window
    // that is not in use.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool canBlock =
        driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    // SDL events that translate to nothing, such as keys with no virtual-key code, do not end the
    // wait. It returns only once a message is queued or SDL_WaitEvent fails.
    while (g_queue.empty()) {
        if (canBlock) {
            if (!SDL_WaitEvent(&e)) return;
            translate(e);
        } else if (SDL_PollEvent(&e)) {
            translate(e);
        } else {
            SDL_Delay(20);
        }
    }
#endif
}

void platPostQuit() {
    // Goes straight onto the queue: it comes after every message already translated but before any
    // SDL event not yet read.
    push(PlatMsg::Quit, 0, 0);
}

uint32_t platVirtualKeyOfName(const char* sdlKeyName) {
    return platVirtualKey(SDL_GetKeyFromName(sdlKeyName));
}

// Each character is decoded from its lead byte and its continuation bytes. For instance C3 A9
// gives (0x03 << 6) | 0x29 = 0xE9, which is kept, while a three-byte character above 0xFF is read
// and dropped. A null pointer yields 0.
int platUtf8ToLatin1(const char* utf8, uint8_t* out, int capacity) {
    int n = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (s && *s) {
        uint32_t code;
        int extra;
        if (*s < 0x80) {
            code = *s;
            extra = 0;
        } else if ((*s & 0xE0) == 0xC0) {
            code = *s & 0x1F;
            extra = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            code = *s & 0x0F;
            extra = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            code = *s & 0x07;
            extra = 3;
        } else {
            ++s;
            continue;
        } // stray continuation or invalid lead byte
        ++s;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++s) {
            // On a missing continuation byte s stays on that byte, and the outer loop reads it
            // again as a new lead. A terminating NUL also stops here, so decoding does not run
            // past the string's end.
            if ((*s & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            code = (code << 6) | (*s & 0x3F);
        }
        // Once out is full the rest is still scanned, but nothing more is stored.
        if (ok && code <= 0xFF && n < capacity) out[n++] = static_cast<uint8_t>(code);
    }
    return n;
}

void platInjectKey(const char* sdlKeyName, bool down, bool alt) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(sdlKeyName);
    // The scan code is derived from the key, because translateKey packs it into the key parameter.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    // Alt is sent as left Alt only. translateKey reads it from the event, while translateText
    // checks SDL's live modifier state instead.
    e.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&e);
}

void platInjectText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = windowId();
    // The event is zeroed and at most size - 1 bytes are copied, so the text stays terminated;
    // longer input is cut off.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void platInjectMouseButton(int button, bool down, int clicks, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId();
    // Any value other than 2 or 4 becomes the left button.
    e.button.button = button == 2   ? SDL_BUTTON_RIGHT
                      : button == 4 ? SDL_BUTTON_MIDDLE
                                    : SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void platInjectMouseMove(int x, int y, uint32_t flags) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    // The mouse-bit inverse of buttonFlags; Shift and Control bits in flags are not carried over.
    e.motion.state = ((flags & kMkLButton) ? SDL_BUTTON_LMASK : 0) |
                     ((flags & kMkRButton) ? SDL_BUTTON_RMASK : 0) |
                     ((flags & kMkMButton) ? SDL_BUTTON_MMASK : 0);
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void platInjectWheel(int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId();
    // Vertical scrolling only; translate passes wheel.y on as the second parameter.
    e.wheel.y = dy;
    SDL_PushEvent(&e);
}

void platInjectWindowFocus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId();
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

void platInjectMinimize(bool minimized) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId();
    e.window.event = minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
}
