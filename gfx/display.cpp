// The display on the platform layer: back buffer, mode switches and the present.
#include "gfx/display.h"

#include "base/app_services.h"
#include "files/ini.h"
#include "files/log.h"
#include "gfx/blit_kernels.h"
#include "gfx/gfx_state.h"
#include "gfx/sprite_internal.h"
#include "platform/window.h"

void grInit(int width, int height, int bits, uint32_t flags, void* window) {
    GfxState& st = gfxState();
    // Slot 0 is taken as the back buffer. A call with the same size, bits and flags while it
    // already has a surface returns here, so it neither rereads game.ini nor touches the window.
    sSprite* back = st.slots.empty() ? nullptr : st.slots[0].get();
    if (back && back->surface && back->width == width && back->height == height &&
        bits == st.bits && int32_t(flags) == st.mode)
        return;
    gfxBlitKernels(); // chooses the row loops for this processor and logs the choice
    st.sync = iniGetInt("game.ini", "main", "sync");
    if (!st.target) {
        auto owned = std::make_unique<sSprite>();
        // The target is created once, with references 2. This is the same value grDone restores
        // (keeping bit 0) before grRelease.
        owned->references = 2;
        st.target = owned.get();
        gfxRegister(std::move(owned));
    }
    // The program's display flags (appIsFullScreen) follow every mode change.
    appSetDisplayFlags(flags);
    // Only the main window is placed; another target window keeps its place.
    if (!window && st.mode != int32_t(flags) && platWindowExists())
        platWindowSetFullscreen((flags & kDisplayFullScreen) != 0);
    st.displayOpen = true;
    st.bits = bits;
    sSprite* target = st.target;
    // A target that already has a surface keeps its size and pixels. A later grInit with a
    // different width or height therefore only changes bits and mode, not the buffer.
    if (!target->surface) {
        target->width = int16_t(width);
        target->height = int16_t(height);
        target->frames = 1;
        target->rect = sRect16{0, 0, int16_t(width), int16_t(height)};
        target->surface = grCreateSurface(width, height, kSurfaceSystemMemory);
    }
    // The back buffer is flagged as redrawn each frame, which is what lets a pixel hold skip draws
    // into it.
    target->redrawnEachFrame = true;
    // The mode is stored last, so the fullscreen switch above compares the new flags against the
    // previous call's flags (-1 before the first).
    st.mode = int32_t(flags);
}

void grPresent() {
    GfxState& st = gfxState();
    sSprite* target = st.target;
    if (!target || !target->surface) return;
    // The unlock happens before the window check, so it runs on every call that finds a surface,
    // even with no window.
    grUnlock(target);
    if (!platWindowExists()) return;
    const sRect16& r = target->rect;
    const sSurface& s = *target->surface;
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // A rectangle that is empty or reaches outside the surface presents nothing; it is not
    // clamped.
    if (w <= 0 || h <= 0 || r.left < 0 || r.top < 0 || r.right > s.width || r.bottom > s.height)
        return;
    // The pitch is in bytes, so halving it gives 16-bit pixels per row. For example, a pitch of
    // 2048 steps 1024 pixels.
    const uint16_t* first = s.memory.get() + std::size_t(r.top) * (s.pitch / 2) + r.left;
    // The platform waits for the display's refresh wherever it can, whatever "sync" says.
    platPresent565(first, w, h, s.pitch);
}

void grDone() {
    GfxState& st = gfxState();
    if (st.displayOpen) {
        // Slots are walked from last to first, so slot 0, the back buffer, is released last. The
        // log lists every other sprite still registered at shutdown.
        for (int i = st.count - 1; i >= 0; --i) {
            sSprite* sprite = st.slots[i].get();
            if (!sprite) continue;
            if (st.logSwitch && i != 0) errPrint("grDone() : %s", sprite->file);
            // Whatever references are still outstanding, the count is overwritten with 2, keeping
            // only its bit 0, before grRelease.
            sprite->references = 2 | (sprite->references & 1);
            grRelease(sprite);
        }
        st.slots.clear();
        st.count = 0;
    }
    // These two fields are cleared even when the display was never opened.
    st.displayOpen = false;
    st.target = nullptr;
}

void grDBGOut() {
    const GfxState& st = gfxState();
    if (!st.logSwitch) return;
    errPrint("\n---------------------- grDBGOut : START ----------------------\n");
    for (int i = 0; i < st.count; ++i) {
        if (const sSprite* s = st.slots[i].get())
            errPrint("Sprite[%d]: %dx%d %s\n", i, s->width, s->height, s->file);
    }
    errPrint("---------------------- grDBGOut : FINISH ----------------------\n");
}

void grSetTarget(sSprite* sprite) {
    // Drawing changes the pixels: the holes and the pixel streams no longer hold.
    if (sprite) {
        // This runs on every call, including one that sets the same sprite again. A null sprite
        // only clears the target.
        sprite->keyRuns.reset();
        if (sprite->alphaRuns) sprite->alphaRuns->dropStream();
    }
    gfxState().target = sprite;
}
sSprite* grGetTarget() {
    return gfxState().target;
}
void grHoldFramePixels(bool hold) {
    gfxState().holdFramePixels = hold;
}
void grMarkRedrawnEachFrame(sSprite* sprite) {
    if (sprite) sprite->redrawnEachFrame = true;
}

int32_t grDisplayMode() {
    return gfxState().mode;
}
void grSetLogSwitch(bool on) {
    gfxState().logSwitch = on;
}

void grResetState() {
    GfxState& st = gfxState();
    const bool log = st.logSwitch;
    // All state returns to its defaults except the log switch, which survives the reset.
    st = GfxState{};
    st.logSwitch = log;
}
