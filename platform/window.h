#pragma once
// The game's one window on SDL2 and the present of the 16-bit back buffer.
//
// The picture is always 1024x768 logical pixels. Windowed, the client area has
// that size (the player may resize it; the picture scales). Full screen uses the
// desktop resolution with the picture scaled and letterboxed. Mouse positions
// reported by the event pump are mapped back to the 1024x768 space.
#include <cstdint>

inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// Starts SDL's video, event and controller subsystems. Headless (no display, or
// asked for): the dummy video driver is used and message boxes only log.
bool platInit(bool headless);
void platQuit();
bool platIsHeadless();

// Creates the window (title, outer position, client size, full screen or not).
bool platWindowCreate(const char* title, int x, int y, int clientWidth, int clientHeight,
                      bool fullscreen);
void platWindowDestroy();
bool platWindowExists();
// Switches between windowed and full screen; a windowed window is centred.
void platWindowSetFullscreen(bool fullscreen);
// Outer position of the window (for saving the window settings).
void platWindowPosition(int* x, int* y);
void platWindowMinimize();
void platWindowRestore();
// Desktop size of the display the window is on (or the first display).
void platScreenSize(int* width, int* height);

// Copies a width x height RGB565 buffer (pitch in bytes) to the window through a
// streaming texture and shows it. Only the rows that changed since the last present are
// sent; a picture already on display is not presented again (nor waited for) unless the
// window must be repainted. Where the driver offers it, the present waits for the
// display's refresh (vsync), in a window and in full screen alike. False when nothing
// was shown (no window, no pixels, an empty size, or the renderer refused).
bool platPresent565(const uint16_t* pixels, int width, int height, int pitchBytes);
// Whether the present waits for the refresh (false: the caller paces its frames).
bool platPresentWaitsForRefresh();
// Refresh rate in Hz of the display the window is on; 0 when unknown.
int platRefreshRate();
