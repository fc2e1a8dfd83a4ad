#pragma once
// State shared by the platform's own files (never included outside platform/).
#include <SDL.h>

SDL_Window* platSdlWindow();
SDL_Renderer* platSdlRenderer();
// Whether the renderer's output keeps its pixels from one present to the next (the
// software renderer draws into the window's own surface), so that a present may copy
// only the rows that changed; other renderers leave their back buffer undefined.
bool platRendererKeepsPicture();
// Frees the present's texture and what it knows of the picture shown (before the
// renderer goes, or after a failed upload).
void platPresentForget();
// The next present shows the picture even when it has not changed (the window was
// uncovered, resized or switched to full screen and must be drawn again).
void platPresentRepaint();
// Turns SDL's game-controller events into the controller queue (platform/controller.h).
void platPadTranslate(const SDL_Event& e);
