// The present of the 16-bit back buffer to the window.
//
// The texture keeps the last picture shown, so only the rows that changed since then
// are converted and sent: a menu whose water and fountain move touches a third of the
// rows, and a picture identical to the one on display is not presented again at all
// (unless the window has to be repainted: shown, uncovered, resized). The software
// renderer, whose output keeps the last picture, is given only those rows to copy. The game
// converts to the window's 32-bit layout itself, with SDL's own channel values: renderers keep
// 32-bit textures, and given 5-6-5 they would convert the whole picture every frame.
#include <cstring>
#include <vector>

#include "platform/pixel_convert.h"
#include "platform/sdl_state.h"
#include "platform/window.h"

namespace {

struct Presenter {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool wide = false; // X8R8G8B8 texture filled by `convert`; else 5-6-5, SDL converts
    Rgb565To888 convert;
    int convertState = 0;        // 0 not tried, 1 usable, -1 SDL's values are not per channel
    std::vector<uint16_t> shown; // the picture in the texture, width x height
    bool repaint = true;         // present even an unchanged picture
};
Presenter g;

bool makeTexture(SDL_Renderer* renderer, int width, int height) {
    platPresentForget();
    if (g.convertState == 0) g.convertState = g.convert.Init() ? 1 : -1;
    g.wide = g.convertState > 0;
    g.texture =
        SDL_CreateTexture(renderer, g.wide ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_RGB565,
                          SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!g.texture) return false;
    g.width = width;
    g.height = height;
    g.shown.assign(std::size_t(width) * std::size_t(height), 0);
    return true;
}

const uint16_t* row(const uint16_t* pixels, int pitchBytes, int y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             std::ptrdiff_t(y) * pitchBytes);
}

void keepRow(const uint16_t* pixels, int pitchBytes, int y) {
    std::memcpy(g.shown.data() + std::size_t(y) * std::size_t(g.width), row(pixels, pitchBytes, y),
                std::size_t(g.width) * 2);
}

// Sends rows [top, bottom) of the picture to the texture and keeps them in `shown`.
bool upload(const uint16_t* pixels, int pitchBytes, int top, int bottom) {
    const int w = g.width;
    const SDL_Rect rect{0, top, w, bottom - top};
    if (g.wide) {
        void* out = nullptr;
        int outPitch = 0;
        if (SDL_LockTexture(g.texture, &rect, &out, &outPitch) != 0) return false;
        // Each row is kept in the same pass that converts it.
        for (int y = top; y < bottom; ++y)
            g.convert.Row(row(pixels, pitchBytes, y),
                          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) +
                                                      std::ptrdiff_t(y - top) * outPitch),
                          g.shown.data() + std::size_t(y) * std::size_t(w), w);
        SDL_UnlockTexture(g.texture);
        return true;
    }
    if (SDL_UpdateTexture(g.texture, &rect, row(pixels, pitchBytes, top), pitchBytes) != 0)
        return false;
    for (int y = top; y < bottom; ++y)
        keepRow(pixels, pitchBytes, y);
    return true;
}

bool rowShown(const uint16_t* pixels, int pitchBytes, int y) {
    return std::memcmp(g.shown.data() + std::size_t(y) * std::size_t(g.width),
                       row(pixels, pitchBytes, y), std::size_t(g.width) * 2) == 0;
}

} // namespace

void platPresentForget() {
    if (g.texture) SDL_DestroyTexture(g.texture);
    g.texture = nullptr;
    g.width = g.height = 0;
    g.shown.clear();
    g.repaint = true;
}

void platPresentRepaint() {
    g.repaint = true;
}

bool platPresent565(const uint16_t* pixels, int width, int height, int pitchBytes) {
    SDL_Renderer* renderer = platSdlRenderer();
    if (!renderer || !pixels || width <= 0 || height <= 0) return false;
    bool fresh = false;
    if (!g.texture || g.width != width || g.height != height) {
        if (!makeTexture(renderer, width, height)) return false;
        fresh = true;
    }
    // The changed rows lie between the first and the last row that differ.
    int top = 0, bottom = height;
    if (!fresh) {
        while (top < height && rowShown(pixels, pitchBytes, top))
            ++top;
        while (bottom > top && rowShown(pixels, pitchBytes, bottom - 1))
            --bottom;
    }
    if (top == bottom && !g.repaint) return true; // already on display
    if (top < bottom && !upload(pixels, pitchBytes, top, bottom)) {
        platPresentForget(); // the texture's rows are no longer known: start afresh
        return false;
    }
    // Black bars only where the window's proportions leave some; a picture that covers
    // the whole output needs no clearing first (a full-window fill each frame).
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    if (outW * kScreenHeight != outH * kScreenWidth) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // An output that keeps the last picture at its own size takes only the new rows.
    const bool rowsOnly =
        !fresh && !g.repaint && platRendererKeepsPicture() && outW == width && outH == height;
    const SDL_Rect rows{0, top, width, bottom - top};
    const bool copied = SDL_RenderCopy(renderer, g.texture, rowsOnly ? &rows : nullptr,
                                       rowsOnly ? &rows : nullptr) == 0;
    SDL_RenderPresent(renderer);
    g.repaint = false;
    return copied;
}
