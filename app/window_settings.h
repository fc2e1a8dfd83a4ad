#pragma once
// The window's size, position and display flags: saved in the profile store after a
// run, else the defaults of game.ini.
#include <cstdint>

struct WindowSettings {
    int32_t x = 0, y = 0;
    int32_t xs = 0, ys = 0;
    uint32_t displayFlags = 0; // bit 0 = full screen
};

// From the profile store's current section when it holds a saved width, else from
// game.ini section "main".
WindowSettings appReadWindowSettings(const char* gameIni);
// A position outside the screen is replaced by the centred one.
void appCentreOutside(WindowSettings* ws, int screenWidth, int screenHeight);
// Into the profile store's window section, saved as one replacement of the file.
void appSaveWindowSettings(const WindowSettings& ws);
