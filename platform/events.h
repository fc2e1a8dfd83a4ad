#pragma once
// The event pump: SDL events turned into the window messages the shell routes.
//
// Each message has a kind and two parameters shaped like the desktop messages the
// game logic was written against: keys carry virtual-key codes and a key parameter
// (bit 29 set while Alt is held, bit 30 for an auto-repeat, bit 31 on release);
// mouse messages carry the button flags and the position packed as x in the low
// and y in the high 16 bits (both signed, in 1024x768 picture space). The codes,
// button flags and packing helpers are in base/key_codes.h.
#include <cstdint>

#include "base/key_codes.h"

enum class PlatMsg : uint8_t {
    None,
    Quit,        // the quit message (after the window is gone)
    Close,       // the player asked to close the window
    Size,        // first: kSizeRestored or kSizeMinimized
    ActivateApp, // first: 1 active, 0 inactive
    MouseEnter,  // the pointer entered the picture (system cursor may hide)
    MouseLeave,  // the pointer left it (over the frame or outside)
    KeyDown,
    SysKeyDown, // key down while Alt is held, or Alt itself, or F10
    KeyUp,
    SysKeyUp,
    Char,      // first: 8-bit (Latin-1) character code
    MouseMove, // first: button flags, second: packed position
    LButtonDown,
    LButtonDblClk,
    LButtonUp,
    RButtonDown,
    RButtonDblClk,
    RButtonUp,
    MButtonDown,
    MButtonDblClk,
    MButtonUp,
    MouseWheel,
};

struct PlatMessage {
    PlatMsg kind = PlatMsg::None;
    uint32_t first = 0;
    int32_t second = 0;
};

inline constexpr uint32_t kSizeRestored = 0;
inline constexpr uint32_t kSizeMinimized = 1;

// Bits of the key parameter.
inline constexpr int32_t kKeyAltBit = 1 << 29;
inline constexpr int32_t kKeyRepeatBit = 1 << 30;

// Takes the next waiting message; false when none waits.
bool platPeekMessage(PlatMessage* out);
// Blocks until an event arrives (it stays queued for platPeekMessage). In a page,
// where the browser drives the loop, it returns at once.
void platWaitMessage();
// Queues the quit message behind everything already waiting.
void platPostQuit();

// Virtual-key code of an SDL key name ("Return", "A", "Left"...); 0 when it maps to none.
uint32_t platVirtualKeyOfName(const char* sdlKeyName);

// Appends the Latin-1 code of every character of a UTF-8 text to out (capacity
// bytes) and drops characters outside Latin-1 and malformed bytes. Returns the count.
int platUtf8ToLatin1(const char* utf8, uint8_t* out, int capacity);

// Synthetic input, injected as SDL events and translated like real ones (tests).
void platInjectKey(const char* sdlKeyName, bool down, bool alt);
void platInjectText(const char* utf8);
// button 1 left, 2 right (SDL's 3), 4 middle (SDL's 2); clicks 2 = double click.
void platInjectMouseButton(int button, bool down, int clicks, int x, int y);
void platInjectMouseMove(int x, int y, uint32_t buttonFlags);
void platInjectWheel(int dy);
void platInjectWindowFocus(bool gained);
void platInjectMinimize(bool minimized);
