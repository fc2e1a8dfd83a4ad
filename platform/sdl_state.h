#pragma once
// State shared by the platform's own files (never included outside platform/).
#include <SDL.h>

SDL_Window* platSdlWindow();
// Turns SDL's game-controller events into the controller queue (platform/controller.h).
void platPadTranslate(const SDL_Event& e);
