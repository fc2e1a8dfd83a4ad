#pragma once
// State shared by the platform's own files (never included outside platform/).
#include <SDL.h>

SDL_Window* platSdlWindow();
