// The sprite registry: sharing by key, holder counts, growth, locking and animation.
#include "base/text.h"
#include "gfx/alpha_runs.h"
#include "gfx/gfx_state.h"
#include "gfx/image.h"
#include "gfx/sprite.h"
#include "gfx/sprite_internal.h"

#include <cstring>

sSprite::~sSprite() = default;

GfxState& gfxState() {
    static GfxState state;
    return state;
}

void gfxRegister(std::unique_ptr<sSprite> sprite) {
    GfxState& st = gfxState();
    // An emptied slot vector is regrown to the initial capacity before use.
    if (st.slots.empty()) st.slots.resize(kRegistryInitialCapacity);
    // Freed slots inside the used range are reused first, so count grows only when none is free.
    for (int i = 0; i < st.count; ++i) {
        if (!st.slots[i]) {
            st.slots[i] = std::move(sprite);
            return;
        }
    }
    // When full, capacity grows by half, so 8 slots become 12.
    if (st.count == int(st.slots.size())) st.slots.resize(st.slots.size() + st.slots.size() / 2);
    st.slots[st.count++] = std::move(sprite);
}

sSprite* gfxFindByKey(const char* key) {
    GfxState& st = gfxState();
    for (int i = 0; i < st.count; ++i) {
        // Keys compare without letter case, so "A.tga" and "a.tga" share one sprite.
        if (st.slots[i] && asciiEqualNoCase(st.slots[i]->key, key)) return st.slots[i].get();
    }
    return nullptr;
}

void gfxFreeImage(sSprite* sprite) {
    sprite->surface.reset();
    sprite->heapPixels.reset();
    sprite->alphaPlane.reset();
    sprite->alphaRuns.reset();
    sprite->keyRuns.reset();
    sprite->pixels = nullptr;
    sprite->alpha = nullptr;
}

sSprite* grLoadSprite(const char* file, const char* mask, bool reload) {
    if (!file || !*file) return nullptr;
    if (sSprite* shared = gfxFindByKey(file)) {
        // Each holder adds 2, which keeps bit 0 free for the colour-key flag. A reload frees and
        // refills the shared sprite in place, so every holder sees the new pixels.
        shared->references += 2;
        if (reload) {
            gfxFreeImage(shared);
            grLoadPixels(shared);
        }
        return shared;
    }
    // An existing sprite keeps its own mask; the mask argument is used only for a new one.
    return gfxRegisterLoaded(std::make_unique<sSprite>(), file, mask);
}

sSprite* gfxRegisterLoaded(std::unique_ptr<sSprite> owned, const char* file, const char* mask) {
    sSprite* sprite = owned.get();
    sprite->references = 2;
    copyCut(sprite->key, file);
    copyCut(sprite->file, file);
    gfxSetMaskName(sprite, file, mask);
    // The sprite is registered before loading, so it stays in the registry even when loading fails
    // with width 0.
    gfxRegister(std::move(owned));
    grLoadPixels(sprite);
    return sprite;
}

sSprite* grCreateSprite(int width, int height, const char* key) {
    auto owned = std::make_unique<sSprite>();
    sSprite* sprite = owned.get();
    sprite->references = 2;
    sprite->width = int16_t(width);
    sprite->height = int16_t(height);
    // With a key, the key is also the file that grLoadPixels reads. Without one, file stays empty
    // and a blank surface of the given size is made.
    if (key && *key) {
        copyCut(sprite->key, key);
        copyCut(sprite->file, key);
    }
    gfxRegister(std::move(owned));
    grLoadPixels(sprite);
    return sprite;
}

sSprite* grAddRef(sSprite* sprite) {
    if (sprite) sprite->references += 2;
    return sprite;
}

void grRelease(sSprite* sprite) {
    // A sprite without holders has nothing to drop (the count must not wrap around).
    if (!sprite || sprite->references < 2) return;
    const uint32_t before = sprite->references;
    sprite->references -= 2;
    // A single holder leaves references at 2 or 3, counting the flag bit. Example: 5 (two holders
    // plus flag) drops to 3 and the sprite stays, while 3 drops to 1 and the sprite is freed.
    if (before > 3) return;
    GfxState& st = gfxState();
    // A freed sprite must not remain the draw target.
    if (st.target == sprite) st.target = nullptr;
    for (int i = 0; i < st.count; ++i) {
        if (st.slots[i].get() == sprite) {
            // This destroys the sprite but leaves count as it is, so the hole is reused later.
            st.slots[i].reset();
            return;
        }
    }
}

void grSetAnim(sSprite* sprite, int period, int frames) {
    if (!sprite || frames <= 0) return;
    // The whole image height is split evenly: 4 frames of 32 rows set to 8 frames gives height 16.
    // A remainder is dropped, so 100 rows in 3 frames gives 33.
    const int full = sprite->height * sprite->frames;
    sprite->period = uint16_t(period > 0 ? period : 1);
    sprite->frames = uint16_t(frames);
    sprite->height = int16_t(full / frames);
}

int grFrames(const sSprite* sprite) {
    return sprite ? sprite->frames : 0;
}
int grPeriod(const sSprite* sprite) {
    return sprite ? sprite->period : 0;
}

void grLock(sSprite* sprite) {
    // Heap pixels and an already locked sprite are left as they are.
    if (!sprite || sprite->pixels || !sprite->surface) return;
    sprite->pixels = sprite->surface->memory.get();
    sprite->pitch = uint16_t(sprite->surface->pitch);
}

void grUnlock(sSprite* sprite) {
    // Only surface-backed sprites unlock; heap pixels stay reachable.
    if (!sprite || !sprite->pixels || !sprite->surface) return;
    sprite->pixels = nullptr;
}

std::unique_ptr<sSurface> grCreateSurface(int width, int height, uint32_t) {
    // The flags argument is not used. Pitch is in bytes, two per pixel.
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    auto surface = std::make_unique<sSurface>();
    surface->memory = std::make_unique<uint16_t[]>(std::size_t(width) * std::size_t(height));
    surface->width = width;
    surface->height = height;
    surface->pitch = width * 2;
    return surface;
}

void grAlphaChanged(sSprite* sprite) {
    if (!sprite) return;
    // The runs are built from both the alpha plane and the pixels, so the pixels must be locked
    // first.
    grLock(sprite);
    sprite->alphaRuns = sprite->alpha
                            ? gfxBuildAlphaRuns(sprite->alpha, sprite->width, sprite->fullHeight(),
                                                sprite->pixels, sprite->pitch / 2)
                            : nullptr;
}

void grPixelsChanged(sSprite* sprite) {
    if (!sprite) return;
    grAlphaChanged(sprite);
    sprite->keyRuns.reset();
    // Colour-key runs are built only for sprites flagged as having holes.
    if (!sprite->hasColorKeyHoles()) return;
    grLock(sprite);
    if (sprite->pixels)
        sprite->keyRuns =
            gfxBuildKeyRuns(sprite->pixels, sprite->pitch / 2, sprite->width, sprite->fullHeight());
}

int grRegistryCount() {
    return gfxState().count;
}
int grRegistryCapacity() {
    return int(gfxState().slots.size());
}
sSprite* grRegistrySlot(int index) {
    const GfxState& st = gfxState();
    // An index out of range, like a freed slot, gives null.
    return index >= 0 && index < st.count ? st.slots[index].get() : nullptr;
}
