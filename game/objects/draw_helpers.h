#pragma once
// Small drawing pieces the objects and the guests' clouds share.
#include <cstdint>
#include <span>

#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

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

// The box a cloud covers, relative to the point it is drawn at: grown by each piece
// drawn with it; a pulsing piece counts at its largest.
struct sCloudExtent {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty = true;
    void Add(const sSprite* sprite, int dx, int dy, bool pulses = false);
    void Add(const cIniSprite& d, int dx, int dy);
};
// Moves the point (x, y) a cloud is drawn at so that its extent lies inside the
// visible part of the hotel (1024 x 768 from the level's scroll offset): a cloud of
// a room at the picture's edge is never cut.
void KeepCloudInView(int& x, int& y, const sCloudExtent& extent);
// Moves the point a cloud is drawn at up until its extent overlaps none of the boxes
// (world pixels): a cloud that would cover another one sits above it instead.
void LiftCloudClear(int& x, int& y, const sCloudExtent& extent, std::span<const sRect16> boxes);

// Releases a descriptor's sprite and empties it.
void ReleaseIniSprite(cIniSprite& d);
// LoadIniSprite after releasing what the descriptor held.
void ReloadIniSprite(cIniSprite& d, const char* section, const char* file);
// A copy of a descriptor that holds its own reference to the sprite.
void CopyIniSprite(cIniSprite& to, const cIniSprite& from);
