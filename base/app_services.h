#pragma once
// Small services of the application shell that every module may use: the message
// box, the cached system-cursor switch, sleep and the display flags.
//
// They are built into the base library (hotel_base, above only hotel_platform) so that
// graphics, sound, the interface and the game can call them without depending on the
// shell itself.
#include <cstdint>

// Message-box flags and results (the values of the usual desktop API).
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbOkCancel = 0x1;
inline constexpr unsigned kMbYesNo = 0x4;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

// Modal message box with the text and caption. Headless runs never block: the
// caption and text go to stderr and to the message log (see appSetMessageLog), and
// the box answers as if its first button (OK or Yes) had been pressed.
int appMessageBox(const char* text, const char* caption, unsigned flags);

// Receiver of message-box texts in headless runs; the shell points it at gerr.log.
using AppMessageLog = void (*)(const char* text, const char* caption);
void appSetMessageLog(AppMessageLog log);

// Shows (1) or hides (0) the system cursor; the platform is asked only when the
// request differs from the cached state.
void appShowCursor(int show);
bool appSystemCursorShown();

// Suspends the main thread.
void appSleep(uint32_t milliseconds);

// Display flags: bit 0 set = full screen. grInit stores the flags it applies.
uint32_t appIsFullScreen();
void appSetDisplayFlags(uint32_t flags);
