#pragma once
// The one image type of the program and the registry that shares images by name.
//
// Pixels are 16-bit 5-6-5 (red 15-11, green 10-5, blue 4-0). Animation frames are
// stacked vertically: frame f occupies rows f*height .. (f+1)*height-1. An optional
// 8-bit alpha plane (0 transparent, 255 opaque) has rows of `width` bytes.
//
// Every image, font sheet, canvas and the back buffer is a registered sprite shared
// by its key (compared case-insensitively) and counted: `references` holds twice the
// number of holders plus, in bit 0, whether the pixels have colour-key holes (value 0).
#include <cstdint>
#include <memory>

#include "gfx/alpha_runs.h"

// Off-screen pixel memory that must be locked before its pixels are touched.
struct sSurface {
    std::unique_ptr<uint16_t[]> memory;
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes per row
};

struct sRect16 {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};

inline constexpr int kSpriteNameChars = 128; // 127 characters and the terminating zero

struct sSprite {
    virtual ~sSprite();

    int16_t width = 0;
    int16_t height = 0; // of one frame
    char key[kSpriteNameChars] = {};
    char file[kSpriteNameChars] = {};
    char maskFile[kSpriteNameChars] = {};
    uint16_t period = 1;
    sRect16 rect;       // clip rectangle when the sprite is the draw target
    uint16_t pitch = 0; // bytes per pixel row
    uint16_t frames = 1;
    uint32_t references = 0;
    // Its owner draws it whole every frame (the back buffer, the level's world), so
    // its pixels may be left out while frame pixels are held (grHoldFramePixels).
    bool redrawnEachFrame = false;
    uint16_t* pixels = nullptr; // null while a surface is unlocked
    uint8_t* alpha = nullptr;   // null without per-pixel alpha
    std::unique_ptr<sSurface> surface;

    // Storage behind `pixels` when there is no surface, and behind `alpha`.
    std::unique_ptr<uint16_t[]> heapPixels;
    std::unique_ptr<uint8_t[]> alphaPlane;
    // Transparent/opaque/partial runs of the alpha plane, built when it is loaded;
    // the blitter skips and copies whole runs with them. Call grAlphaChanged after
    // writing to `alpha` by hand, grPixelsChanged after writing to `pixels` by hand.
    std::unique_ptr<sAlphaRuns> alphaRuns;
    // Runs of colour-key holes (value-0 pixels) of a sprite loaded with holes, so the
    // colour-key copy skips them whole. Dropped when the sprite becomes the draw target;
    // call grPixelsChanged after writing to `pixels` of a loaded sprite by hand.
    std::unique_ptr<sAlphaRuns> keyRuns;

    int fullHeight() const { return height * frames; }
    bool hasColorKeyHoles() const { return (references & 1u) != 0; }
};

// Registry capacity at start and its growth (capacity + capacity / 2).
inline constexpr int kRegistryInitialCapacity = 500;

// Shared load by file name (case-insensitive). Null for an empty or null name.
// mask: the grey alpha mask file; null derives "<dir>/_<name>.tga". reload: load the
// pixels of an already shared sprite again (every holder sees the new image).
sSprite* grLoadSprite(const char* file, const char* mask = nullptr, bool reload = false);
// A new sprite registered under key and loaded from it; an empty key gives a blank
// width x height sprite (a canvas). Never shared.
sSprite* grCreateSprite(int width, int height, const char* key);
sSprite* grAddRef(sSprite* sprite);
// Drops one holder; the last release frees the sprite. Null is ignored.
void grRelease(sSprite* sprite);

// period in milliseconds; height becomes full height / frames.
void grSetAnim(sSprite* sprite, int period, int frames);
int grFrames(const sSprite* sprite);
int grPeriod(const sSprite* sprite);

// Makes a surface's pixels available (pixels, pitch) / takes them away again.
void grLock(sSprite* sprite);
void grUnlock(sSprite* sprite);

// Blank 5-6-5 surface; null when the size is not usable.
std::unique_ptr<sSurface> grCreateSurface(int width, int height, uint32_t caps);
inline constexpr uint32_t kSurfaceSystemMemory = 0x800;

// Rebuilds the blitter's run table after the alpha plane was changed in place.
void grAlphaChanged(sSprite* sprite);
// Rebuilds the run tables and pixel streams after pixels were written by hand.
void grPixelsChanged(sSprite* sprite);

// Registry inspection (debug dumps and tests).
int grRegistryCount();
int grRegistryCapacity();
sSprite* grRegistrySlot(int index);
