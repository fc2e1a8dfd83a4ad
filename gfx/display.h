#pragma once
// The display: a 1024x768 RGB565 back buffer (registry slot 0, the first draw
// target) presented to the game window once per frame.
#include "gfx/sprite.h"

#include <cstdint>

// Display flags: bit 0 = full screen.
inline constexpr uint32_t kDisplayFullScreen = 1;

// Opens the display or switches its mode. bits is remembered only (the back buffer is
// always 5-6-5). window: null = the main window. Reads game.ini "main" "sync".
void grInit(int width, int height, int bits, uint32_t flags, void* window = nullptr);
// Copies the draw target's rectangle to the window (with vsync when "sync" is set).
void grPresent();
// Frees every sprite and closes the display.
void grDone();
// Registry dump to gerr.log, when the graphics log switch is on.
void grDBGOut();

void grSetTarget(sSprite* sprite);
sSprite* grGetTarget();

// Frames that nobody sees (headless runs) need their draw calls, since screens work
// out click rectangles and marks while drawing, but not their pixels. While held,
// draws into the back buffer and into sprites marked redrawn each frame are clipped
// and then left out; other canvases are drawn as always, as they keep their pictures.
void grHoldFramePixels(bool hold);
// Marks a canvas that its owner draws whole every frame before it is shown.
void grMarkRedrawnEachFrame(sSprite* sprite);

// The display flags of the last grInit (-1 before the first one).
int32_t grDisplayMode();
// The graphics log switch of grDBGOut and grDone (off unless a developer sets it).
void grSetLogSwitch(bool on);

// Frees every sprite and forgets all display state without touching the platform,
// so each test starts clean.
void grResetState();
