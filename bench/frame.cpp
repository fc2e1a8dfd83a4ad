// One frame of the game's drawing, against anchors measured on the same pixels in the
// same run: memcpy, SDL's own blitter (plain and run-length encoded) and pixman.
// The scene: a 1600x768 opaque background copied into the world buffer, 100 sprites
// of 128x256 whose alpha planes are about 40% transparent, 45% opaque and 15% partial,
// then the 1024x768 view copied to the back buffer. The same sprites are also drawn
// with a colour key, scaled by 1.25 and mirrored. The floors of the frame and of the
// colour-key sprites are memcpy of the same bytes. Ends with one "ratio NAME VALUE" line
// per goal.
#include "bench/sprite_scene.h"
#include "gfx/blit_plan.h"
#include "gfx/gfx.h"
#include "platform/window.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#ifdef HOTEL_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

using namespace bench;

struct Scene : SpriteScene {
    SDL_Surface* sdlWorld = nullptr;
    SDL_Surface* sdlBack = nullptr;
    SDL_Surface* sdlBackground = nullptr;
    std::vector<SDL_Surface*> sdlArgb, sdlArgbRle, sdlKeyRle;
#ifdef HOTEL_HAVE_PIXMAN
    pixman_image_t* pxWorld = nullptr;
    pixman_image_t* pxBack = nullptr;
    pixman_image_t* pxBackground = nullptr;
    std::vector<pixman_image_t*> pxSprites;
    std::vector<uint32_t> pxWorldPixels, pxBackPixels, pxBackgroundPixels;
    std::vector<std::vector<uint32_t>> pxSpritePixels;
#endif
    std::vector<uint16_t> memSource, memTarget, memBack;
    // The pixels of each colour-key sprite that are not holes, one after the other.
    std::vector<std::vector<uint16_t>> keyVisible;

    // Present: ours through the platform window, SDL's own pipeline on a second window.
    bool video = false;
    SDL_Window* anchorWindow = nullptr;
    SDL_Renderer* anchorRenderer = nullptr;
    SDL_Texture* anchorTexture = nullptr;

    Scene() {
        makeSdl();
#ifdef HOTEL_HAVE_PIXMAN
        makePixman();
#endif
        memSource.assign(std::size_t(kWorldW) * kWorldH, 0x1234);
        memTarget.assign(std::size_t(kWorldW) * kWorldH, 0);
        memBack.assign(std::size_t(kViewW) * kViewH, 0);
        for (const sSprite* k : keySprites) {
            std::vector<uint16_t> visible;
            for (int p = 0; p < kSpriteW * kSpriteH; ++p)
                if (k->pixels[p]) visible.push_back(k->pixels[p]);
            keyVisible.push_back(std::move(visible));
        }
    }

    static uint32_t toArgb(uint16_t c, int a, bool premultiply) {
        int r = (c >> 11) << 3 | (c >> 13), g = ((c >> 5) & 63) << 2 | ((c >> 9) & 3),
            b = (c & 31) << 3 | ((c >> 2) & 7);
        if (premultiply) r = r * a / 255, g = g * a / 255, b = b * a / 255;
        return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }

    void makeSdl() {
        sdlWorld = SDL_CreateRGBSurfaceWithFormat(0, kWorldW, kWorldH, 16, SDL_PIXELFORMAT_RGB565);
        sdlBack = SDL_CreateRGBSurfaceWithFormat(0, kViewW, kViewH, 16, SDL_PIXELFORMAT_RGB565);
        sdlBackground =
            SDL_CreateRGBSurfaceWithFormat(0, kWorldW, kWorldH, 16, SDL_PIXELFORMAT_RGB565);
        for (int y = 0; y < kWorldH; ++y)
            std::memcpy(static_cast<uint8_t*>(sdlBackground->pixels) + y * sdlBackground->pitch,
                        background->pixels + y * (background->pitch / 2), kWorldW * 2);
        for (int i = 0; i < kSprites; ++i) {
            const sSprite* s = alphaSprites[std::size_t(i)];
            auto make = [&](bool rle) {
                SDL_Surface* a = SDL_CreateRGBSurfaceWithFormat(0, kSpriteW, kSpriteH, 32,
                                                                SDL_PIXELFORMAT_ARGB8888);
                for (int y = 0; y < kSpriteH; ++y)
                    for (int x = 0; x < kSpriteW; ++x)
                        static_cast<uint32_t*>(a->pixels)[y * (a->pitch / 4) + x] =
                            toArgb(s->pixels[y * kSpriteW + x], s->alpha[y * kSpriteW + x], false);
                SDL_SetSurfaceBlendMode(a, SDL_BLENDMODE_BLEND);
                if (rle) SDL_SetSurfaceRLE(a, 1);
                return a;
            };
            sdlArgb.push_back(make(false));
            sdlArgbRle.push_back(make(true));
            SDL_Surface* k =
                SDL_CreateRGBSurfaceWithFormat(0, kSpriteW, kSpriteH, 16, SDL_PIXELFORMAT_RGB565);
            for (int y = 0; y < kSpriteH; ++y)
                std::memcpy(static_cast<uint8_t*>(k->pixels) + y * k->pitch,
                            keySprites[std::size_t(i)]->pixels + y * kSpriteW, kSpriteW * 2);
            SDL_SetColorKey(k, SDL_TRUE, 0);
            SDL_SetSurfaceRLE(k, 1);
            sdlKeyRle.push_back(k);
        }
    }

#ifdef HOTEL_HAVE_PIXMAN
    void makePixman() {
        // r5g6b5 images are 16-bit; pixman wants 32-bit-aligned rows, which 1600 and 1024 give.
        pxWorldPixels.assign(std::size_t(kWorldW) * kWorldH / 2, 0);
        pxBackPixels.assign(std::size_t(kViewW) * kViewH / 2, 0);
        pxBackgroundPixels.assign(std::size_t(kWorldW) * kWorldH / 2, 0);
        std::memcpy(pxBackgroundPixels.data(), background->pixels,
                    std::size_t(kWorldW) * kWorldH * 2);
        pxWorld = pixman_image_create_bits(PIXMAN_r5g6b5, kWorldW, kWorldH, pxWorldPixels.data(),
                                           kWorldW * 2);
        pxBack = pixman_image_create_bits(PIXMAN_r5g6b5, kViewW, kViewH, pxBackPixels.data(),
                                          kViewW * 2);
        pxBackground = pixman_image_create_bits(PIXMAN_r5g6b5, kWorldW, kWorldH,
                                                pxBackgroundPixels.data(), kWorldW * 2);
        for (int i = 0; i < kSprites; ++i) {
            const sSprite* s = alphaSprites[std::size_t(i)];
            std::vector<uint32_t> px(std::size_t(kSpriteW) * kSpriteH);
            for (int p = 0; p < kSpriteW * kSpriteH; ++p)
                px[std::size_t(p)] = toArgb(s->pixels[p], s->alpha[p], true);
            pxSpritePixels.push_back(std::move(px));
            pxSprites.push_back(pixman_image_create_bits(
                PIXMAN_a8r8g8b8, kSpriteW, kSpriteH, pxSpritePixels.back().data(), kSpriteW * 4));
        }
    }
#endif

    void openVideo() {
        if (video) return;
        video = true;
        platInit(true);
        platWindowCreate("bench", 0, 0, kViewW, kViewH, false);
        grSetTarget(nullptr);
        grInit(kViewW, kViewH, 32, 0);
        anchorWindow = SDL_CreateWindow("anchor", 0, 0, kViewW, kViewH, 0);
        anchorRenderer = SDL_CreateRenderer(anchorWindow, -1, 0);
        anchorTexture = SDL_CreateTexture(anchorRenderer, SDL_PIXELFORMAT_RGB565,
                                          SDL_TEXTUREACCESS_STREAMING, kViewW, kViewH);
    }

    // SDL's blitter.
    void sdlBackgroundCopy() {
        SDL_BlitSurface(sdlBackground, nullptr, sdlWorld, nullptr);
    }
    void sdlSprites(std::vector<SDL_Surface*>& list) {
        for (int i = 0; i < kSprites; ++i) {
            SDL_Rect r{positions[std::size_t(i)].first, positions[std::size_t(i)].second, kSpriteW,
                       kSpriteH};
            SDL_BlitSurface(list[std::size_t(i)], nullptr, sdlWorld, &r);
        }
    }
    void sdlView() {
        SDL_Rect src{kScrollX, 0, kViewW, kViewH};
        SDL_BlitSurface(sdlWorld, &src, sdlBack, nullptr);
    }

#ifdef HOTEL_HAVE_PIXMAN
    void pxBackgroundCopy() {
        pixman_image_composite32(PIXMAN_OP_SRC, pxBackground, nullptr, pxWorld, 0, 0, 0, 0, 0, 0,
                                 kWorldW, kWorldH);
    }
    void pxSpritesOver() {
        for (int i = 0; i < kSprites; ++i)
            pixman_image_composite32(PIXMAN_OP_OVER, pxSprites[std::size_t(i)], nullptr, pxWorld, 0,
                                     0, 0, 0, positions[std::size_t(i)].first,
                                     positions[std::size_t(i)].second, kSpriteW, kSpriteH);
    }
    void pxSpritesScaled() {
        pixman_transform_t t;
        pixman_transform_init_scale(&t, pixman_double_to_fixed(1 / kScale),
                                    pixman_double_to_fixed(1 / kScale));
        const int w = int(kSpriteW * kScale), h = int(kSpriteH * kScale);
        for (int i = 0; i < kSprites; ++i) {
            pixman_image_t* s = pxSprites[std::size_t(i)];
            pixman_image_set_transform(s, &t);
            pixman_image_set_filter(s, PIXMAN_FILTER_NEAREST, nullptr, 0);
            pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, pxWorld, 0, 0, 0, 0,
                                     positions[std::size_t(i)].first,
                                     positions[std::size_t(i)].second, w, h);
            pixman_image_set_transform(s, nullptr);
        }
    }
    void pxView() {
        pixman_image_composite32(PIXMAN_OP_SRC, pxWorld, nullptr, pxBack, kScrollX, 0, 0, 0, 0, 0,
                                 kViewW, kViewH);
    }
#endif
};

Scene& scene() {
    static Scene s;
    return s;
}

// --- copies ---------------------------------------------------------------------------
void BM_Background(benchmark::State& st) {
    for (auto _ : st)
        scene().drawBackground();
}
void BM_MemcpyBackground(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        std::memcpy(s.memTarget.data(), s.memSource.data(), std::size_t(kWorldW) * kWorldH * 2);
        benchmark::ClobberMemory();
    }
}
void BM_View(benchmark::State& st) {
    for (auto _ : st)
        scene().drawView();
}
// The same bytes as the view: 768 rows of 1024 pixels out of the 1600-pixel-wide world.
void BM_MemcpyView(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        for (int y = 0; y < kViewH; ++y)
            std::memcpy(s.memTarget.data() + std::size_t(y) * kViewW,
                        s.memSource.data() + std::size_t(y) * kWorldW + kScrollX, kViewW * 2);
        benchmark::ClobberMemory();
    }
}

// --- sprites --------------------------------------------------------------------------
void BM_AlphaSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().drawAlphaSprites();
}
void BM_SdlAlphaSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().sdlSprites(scene().sdlArgb);
}
void BM_SdlRleAlphaSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().sdlSprites(scene().sdlArgbRle);
}
void BM_ColorKeySprites(benchmark::State& st) {
    for (auto _ : st)
        scene().drawKeySprites();
}
void BM_SdlRleColorKeySprites(benchmark::State& st) {
    for (auto _ : st)
        scene().sdlSprites(scene().sdlKeyRle);
}
// The floor of the colour-key sprites: the same visible bytes copied with memcpy, each
// sprite's as one block from its own buffer into the world-sized buffer at the sprite's
// place. The sprites' rows touch more target cache lines than these blocks do, since
// each row's two ends share their lines with pixels that stay as they were.
void BM_MemcpyColorKeySprites(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        for (int i = 0; i < kSprites; ++i) {
            const auto [left, top] = s.positions[std::size_t(i)];
            const std::vector<uint16_t>& from = s.keyVisible[std::size_t(i)];
            std::memcpy(s.memTarget.data() + std::size_t(top) * kWorldW + left, from.data(),
                        from.size() * 2);
        }
        benchmark::ClobberMemory();
    }
}
void BM_ScaledSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().drawScaledSprites();
}
void BM_MirroredSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().drawMirroredSprites();
}
void BM_ReferenceAlphaSprites(benchmark::State& st) {
    gfxUseReferenceBlitter(true);
    for (auto _ : st)
        scene().drawAlphaSprites();
    gfxUseReferenceBlitter(false);
}

// --- regions of a wide sheet -------------------------------------------------------------
// Glyphs of a font: 64 regions of 20x32 out of a 4096-pixel-wide sheet with an alpha
// plane, taken from its first columns and from its far end. Drawing a region should
// not cost more the further into the sheet it lies.
constexpr int kSheetW = 4096, kSheetH = 32, kGlyphW = 20, kGlyphs = 64;
sSprite* wideSheet() {
    static sSprite* sheet = [] {
        sSprite* out = grCreateSprite(kSheetW, kSheetH, "");
        grLock(out);
        out->alphaPlane = std::make_unique<uint8_t[]>(std::size_t(kSheetW) * kSheetH);
        out->alpha = out->alphaPlane.get();
        for (int y = 0; y < kSheetH; ++y)
            for (int x = 0; x < kSheetW; ++x) {
                // Strokes three pixels wide with soft edges, gaps between the glyphs.
                const int inGlyph = x % (kGlyphW + 4), stroke = (inGlyph + y / 4) % 6;
                const int a = inGlyph >= kGlyphW ? 0 : stroke < 3 ? 255 : stroke == 3 ? 128 : 0;
                out->pixels[y * (out->pitch / 2) + x] = shapeColor(x, y, 5);
                out->alpha[y * kSheetW + x] = uint8_t(a);
            }
        grAlphaChanged(out);
        return out;
    }();
    return sheet;
}
void drawGlyphs(benchmark::State& st, int firstColumn) {
    Scene& s = scene();
    sSprite* sheet = wideSheet();
    for (auto _ : st) {
        grSetTarget(s.back);
        for (int i = 0; i < kGlyphs; ++i)
            grDraw(20 + (i % 32) * 30, 100 + (i / 32) * 40, kGlyphW, kSheetH, sheet,
                   firstColumn + (i % 8) * (kGlyphW + 4), 0, kGlyphW, kSheetH, 0);
    }
}
void BM_GlyphsNear(benchmark::State& st) {
    drawGlyphs(st, 0);
}
void BM_GlyphsFar(benchmark::State& st) {
    drawGlyphs(st, kSheetW - 8 * (kGlyphW + 4));
}

// --- whole frame (without present) ------------------------------------------------------
void BM_Frame(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        s.drawBackground();
        s.drawAlphaSprites();
        s.drawView();
    }
}
// The memory floor of the frame: the same bytes moved with memcpy, the background into
// the world, every sprite's whole rectangle into it, then the view out of it.
void BM_MemcpyFrame(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        std::memcpy(s.memTarget.data(), s.memSource.data(), std::size_t(kWorldW) * kWorldH * 2);
        for (int i = 0; i < kSprites; ++i) {
            const auto [left, top] = s.positions[std::size_t(i)];
            const uint16_t* from = s.alphaSprites[std::size_t(i)]->pixels;
            for (int y = 0; y < kSpriteH; ++y)
                std::memcpy(s.memTarget.data() + std::size_t(top + y) * kWorldW + left,
                            from + std::size_t(y) * kSpriteW, kSpriteW * 2);
        }
        for (int y = 0; y < kViewH; ++y)
            std::memcpy(s.memBack.data() + std::size_t(y) * kViewW,
                        s.memTarget.data() + std::size_t(y) * kWorldW + kScrollX, kViewW * 2);
        benchmark::ClobberMemory();
    }
}
void BM_SdlRleFrame(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        s.sdlBackgroundCopy();
        s.sdlSprites(s.sdlArgbRle);
        s.sdlView();
    }
}

#ifdef HOTEL_HAVE_PIXMAN
void BM_PixmanAlphaSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().pxSpritesOver();
}
void BM_PixmanScaledSprites(benchmark::State& st) {
    for (auto _ : st)
        scene().pxSpritesScaled();
}
void BM_PixmanFrame(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        s.pxBackgroundCopy();
        s.pxSpritesOver();
        s.pxView();
    }
}
#endif

// --- present (dummy video driver) --------------------------------------------------------
// The present sends only the rows that changed since the last one: a pixel changed in
// the first and the last row makes the whole picture go (the worst case); a band of
// rows stands for a menu whose water and fountain move.
void presentChanging(benchmark::State& st, int top, int bottom) {
    Scene& s = scene();
    s.openVideo();
    sSprite* target = grGetTarget();
    uint16_t shade = 0;
    for (auto _ : st) {
        grLock(target);
        ++shade;
        for (int y = top; y < bottom; y += bottom - top - 1)
            target->pixels[y * (target->pitch / 2) + 5] = shade;
        grPresent();
    }
}
void BM_Present(benchmark::State& st) {
    presentChanging(st, 0, kViewH);
}
void BM_PresentBand(benchmark::State& st) {
    presentChanging(st, 440, 700);
}
void BM_SdlPresent(benchmark::State& st) {
    Scene& s = scene();
    s.openVideo();
    sSprite* b = s.back;
    grLock(b);
    for (auto _ : st) {
        SDL_UpdateTexture(s.anchorTexture, nullptr, b->pixels, b->pitch);
        SDL_RenderClear(s.anchorRenderer);
        SDL_RenderCopy(s.anchorRenderer, s.anchorTexture, nullptr, nullptr);
        SDL_RenderPresent(s.anchorRenderer);
    }
}

BENCHMARK(BM_Background)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyBackground)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_View)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceAlphaSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlAlphaSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlRleAlphaSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorKeySprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlRleColorKeySprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyColorKeySprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaledSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MirroredSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlyphsNear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlyphsFar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlRleFrame)->Unit(benchmark::kMicrosecond);
#ifdef HOTEL_HAVE_PIXMAN
BENCHMARK(BM_PixmanAlphaSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanScaledSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanFrame)->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentBand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlPresent)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's processor time per iteration for the ratio lines (the machine
// may be shared, so wall time mostly measures the neighbours). With repetitions, the
// median of the runs is used.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> samples;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                samples[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians() {
        std::map<std::string, double> out;
        for (auto& [name, v] : samples) {
            std::sort(v.begin(), v.end());
            out[name] = v[v.size() / 2];
        }
        return out;
    }
};

} // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = reporter.medians();
    auto ratio = [&](const char* name, const char* ours, const char* anchor) {
        if (t.count(ours) && t.count(anchor) && t[anchor] > 0)
            std::printf("ratio %s %.3f\n", name, t[ours] / t[anchor]);
    };
    ratio("alpha_vs_sdl_rle", "BM_AlphaSprites", "BM_SdlRleAlphaSprites");
    ratio("alpha_vs_pixman", "BM_AlphaSprites", "BM_PixmanAlphaSprites");
    ratio("colorkey_vs_sdl_rle", "BM_ColorKeySprites", "BM_SdlRleColorKeySprites");
    ratio("colorkey_vs_floor", "BM_ColorKeySprites", "BM_MemcpyColorKeySprites");
    ratio("colorkey_sdl_rle_vs_floor", "BM_SdlRleColorKeySprites", "BM_MemcpyColorKeySprites");
    ratio("scaled_vs_pixman", "BM_ScaledSprites", "BM_PixmanScaledSprites");
    if (t.count("BM_Background") && t.count("BM_View") && t.count("BM_MemcpyBackground") &&
        t.count("BM_MemcpyView"))
        std::printf("ratio copy_vs_memcpy %.3f\n",
                    std::max(t["BM_Background"] / t["BM_MemcpyBackground"],
                             t["BM_View"] / t["BM_MemcpyView"]));
    ratio("frame_vs_sdl_rle", "BM_Frame", "BM_SdlRleFrame");
    ratio("frame_vs_pixman", "BM_Frame", "BM_PixmanFrame");
    ratio("frame_vs_floor", "BM_Frame", "BM_MemcpyFrame");
    ratio("glyphs_far_vs_near", "BM_GlyphsFar", "BM_GlyphsNear");
    ratio("present_vs_sdl", "BM_Present", "BM_SdlPresent");
    ratio("present_band_vs_sdl", "BM_PresentBand", "BM_SdlPresent");
    benchmark::Shutdown();
    return 0;
}
