#pragma once
// The game's own mouse cursor: an arrow, or a room key while the heroine carries
// one. The shell creates it once after the display opens (which hides the system
// cursor), feeds it the mouse position, steps its pulse after every 25 ms logic
// step, draws it after the root screen every frame, and destroys it at shutdown
// (then shows the system cursor again).
//
// A left click in the level sets `pulseOn`: the arrow's animation speeds up over
// 0.5 s to 80 ms of animation per step, then slows down over 2 s to a stop.
#include <cstdint>

#include "gfx/ini_sprite.h"

inline constexpr int kCursorArrow = 0;
inline constexpr int kCursorKey = 1;
inline constexpr int kCursorPulseMax = 80;
inline constexpr int kCursorPulseClimb = 4; // per step while pulsing
inline constexpr int kCursorPulseDecay = 1; // per step afterwards

struct cCursor {
    int32_t kind = kCursorArrow;
    int16_t mouseX = 0; // screen pixels
    int16_t mouseY = 0;
    cIniSprite arrow; // section "cursor_arrow" of data/sprites.ini
    cIniSprite key;   // section "cursor_key"
    uint8_t pulseOn = 0;
    int32_t pulse = 0; // 0..80: ms the arrow's clock advances per logic step
};

// Creates the cursor (a second call does nothing while it exists): hides the
// system cursor and loads both descriptors. Returns the cursor.
cCursor* CreateCursor();
// Destroys the cursor and shows the system cursor again.
void DestroyCursor();
// The cursor, or null before CreateCursor.
cCursor* GetCursor();
// True while the cursor is the key (the heroine holds a room key).
bool CursorIsKey();

void CursorSetPosition(int x, int y);
// One 25 ms logic step of the pulse (acts on the given cursor; the shell passes
// GetCursor()). Does nothing for null.
void CursorPulseStep(cCursor* cursor);
// Draws the current kind's descriptor at the mouse position plus its offset.
void DrawCursor(const cCursor* cursor);
