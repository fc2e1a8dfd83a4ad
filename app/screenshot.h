#pragma once
// Screenshots of the back buffer as PNG files (tests and bug reports).
#include <cstdint>

// Writes a width x height RGB565 picture (pitch in bytes) as an 8-bit RGB PNG.
bool appWritePng565(const char* path, const uint16_t* pixels, int width, int height,
                    int pitchBytes);
// The current draw target (the back buffer during a frame) to a PNG file.
bool appScreenshot(const char* path);
