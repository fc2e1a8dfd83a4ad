#pragma once
// SDL key codes to the virtual-key codes of the window messages (platform only).
#include <SDL.h>

#include <cstdint>

// 0 for keys the game has no code for.
uint32_t platVirtualKey(SDL_Keycode key);
