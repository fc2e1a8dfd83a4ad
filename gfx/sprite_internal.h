#pragma once
// Helpers shared by the registry, the loaders and the font code.
#include "gfx/sprite.h"

#include <memory>

// Registers a sprite (first empty slot, else appended; the table grows by half).
void gfxRegister(std::unique_ptr<sSprite> sprite);
// Names a new sprite (or font) after its file, registers it with its first holder and
// loads its pixels and mask; returns it.
sSprite* gfxRegisterLoaded(std::unique_ptr<sSprite> sprite, const char* file, const char* mask);
// First registered sprite whose key equals `key` (ASCII case-insensitive).
sSprite* gfxFindByKey(const char* key);
// Frees the surface, pixel buffer and alpha plane.
void gfxFreeImage(sSprite* sprite);

// Sets the mask file: the given one, or "<dir>/_<name>.tga" derived from the file.
void gfxSetMaskName(sSprite* sprite, const char* file, const char* mask);
// "<name>.<ext>" with the extension of the file's own name replaced (or appended).
void gfxReplaceExt(char (&dst)[kSpriteNameChars], const char* file, const char* ext);
