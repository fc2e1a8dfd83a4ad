#pragma once
// INI-described sprites: one animated image described by one INI section
// ("name", "x", "y", "lenght", "time", "Flip"), and the draw calls every game
// screen uses for them and for plain sprites.
//
// A descriptor is plain data, copied by value (a guest cloned from its prototype
// copies its descriptors); the sprite it points to belongs to the sprite registry,
// which shares it by file name. The owner advances `clock`; drawing never does.
// Every draw call draws nothing for an empty descriptor (no name) or a null sprite.
#include <array>
#include <cstdint>

#include "base/key_codes.h"

struct sSprite;

inline constexpr int kIniSpriteNameChars = 128;
inline constexpr const char* kSpritesIni = "data/sprites.ini";

struct cIniSprite {
    int32_t flip = 0; // 1: drawn mirrored left-right ("Flip" = 1; other values do not count)
    sSprite* sprite = nullptr; // null while the descriptor is empty
    int16_t x = 0;             // a position or an offset, by the draw call
    int16_t y = 0;
    int16_t lenght = 1;                           // frames
    int16_t time = 1;                             // ms of one whole animation cycle
    int32_t clock = 0;                            // animation clock in ms
    std::array<char, kIniSpriteNameChars> name{}; // image file; empty = no sprite

    bool empty() const { return name[0] == '\0'; }
};

// Points are passed packed (packPoint in base/key_codes.h).
// Fills the descriptor from the section of the INI file (data/sprites.ini when
// file is null or empty). Returns the value of "Flip" (0 when the section has
// no name). The sprite's own animation (frames, cycle, frame height) is set when
// "lenght" > 1 and "time" > 0; it is shared by every descriptor of that image.
int LoadIniSprite(cIniSprite& sprite, const char* section, const char* file = nullptr);

// At (x, y); mirrored when flip is 1; the descriptor's clock.
void DrawIniSprite(const cIniSprite& sprite);
// The descriptor's (x, y) is an anchor inside the image placed on the point;
// mirroring mirrors the anchor with the image.
void DrawIniSpriteAnchored(const cIniSprite& sprite, int32_t point, int mirror, int clock);
// (ox, oy) is the anchor inside the image; alpha below 255 draws faded.
void DrawIniSpriteShaded(const cIniSprite& sprite, int mirror, int alpha, int32_t point, int ox,
                         int oy, int clock);
// At (bx + x, by + y) inside a box; a box width W other than 0 mirrors the
// sprite and its offset against the box's right edge.
void DrawIniSpriteInBox(const cIniSprite& sprite, int alpha, int clock, int bx, int by,
                        int boxWidth);
// At (px + x, py + y); mirrored: the offset is mirrored about px.
void DrawIniSpriteFlipped(const cIniSprite& sprite, int alpha, int clock, int px, int py,
                          int mirror);

// The sprite's frame at (x, y): alpha 255 with its own alpha plane, else faded
// by alpha (above 255 counts as 255).
void DrawSpriteAlpha(sSprite* sprite, int alpha, int mirror, int x, int y, int clock);
// The sprite stretched to p percent of width x height at the point p percent of
// the way from (x0, y0) to (x1, y1). alpha -1 means 255.
void DrawSpriteZoomed(int x0, int y0, int x1, int y1, int percent, int width, int height,
                      sSprite* sprite, int alpha);
// The sprite turned by angle + 180 degrees about its centre; (x, y) is the
// corner of the unturned image.
void DrawSpriteRotated(sSprite* sprite, int x, int y, float angle);
// The turn step (1/1024 of a turn) DrawSpriteRotated uses for an angle.
int RotationStep(float angle);
