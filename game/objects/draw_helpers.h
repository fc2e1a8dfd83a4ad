#pragma once
// Small drawing pieces the objects and the guests' clouds share.
#include <cstdint>

#include "game/level/ini_sprite.h"

struct sSprite;

// The scale of a swelling cloud: 1 + 0.1 sin(pulse x 4 x 8 x 1.57).
float PulseScale(int pulse);

// Green through yellow to red as r runs from 0 to 1 (the repair ring).
uint32_t RepairRingColor(float r);

// A colour channel from a computed value: 256 and more count as 255, below 0 as 0.
uint32_t ColorChannel(float v);

// The sprite's frame stretched by `scale` about the centre of the unscaled
// frame at (x, y), tinted with color (0xFFFFFFFF draws it plainly).
void DrawScaled(sSprite* sprite, int x, int y, float scale, uint32_t color, int clock);

// The descriptor at its own position plus (dx, dy), tinted (MAT_TINT),
// mirrored when mirror is set.
void DrawTintedAt(const cIniSprite& d, int dx, int dy, bool mirror, uint32_t color);
// The descriptor at its own position plus (dx, dy), plain, mirrored by its flip.
void DrawPlainAt(const cIniSprite& d, int dx, int dy);

// Releases a descriptor's sprite and empties it.
void ReleaseIniSprite(cIniSprite& d);
// LoadIniSprite after releasing what the descriptor held.
void ReloadIniSprite(cIniSprite& d, const char* section, const char* file);
// A copy of a descriptor that holds its own reference to the sprite.
void CopyIniSprite(cIniSprite& to, const cIniSprite& from);
