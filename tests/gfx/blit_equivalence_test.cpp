// The fast blitter against the plain reference loops: thousands of random draws,
// clipped, scaled and mirrored, with every material and every set of row loops the
// processor can run, must give identical pixels.
#include "gfx/blit_kernels.h"
#include "gfx_test_support.h"

#include <array>
#include <random>

namespace {
const sMaterial kMaterials[] = {
    MAT_COPY,      MAT_ALPHA,     MAT_CONST,     MAT_FADE,      MAT_TINT,
    MAT_FADE_TINT, MAT_BRIGHT,    MAT_ADD,       MAT_ADD_FADE,  {1, 4, 1, 30},
    {1, 7, 1, 30}, {3, 4, 1, 30}, {1, 7, 1, 31}, {2, 4, 1, 31},
};
} // namespace

class BlitEquivalence : public GfxTest {
protected:
    std::mt19937 rng{12345};
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // Sprites with realistic alpha (transparent border, opaque middle, soft edge) and noise.
    sSprite* randomSprite() {
        const int w = uniform(1, 70), h = uniform(1, 40), frames = uniform(1, 3);
        sSprite* s = makeSprite(
            w, h * frames, [&](int, int) { return uniform(0, 9) == 0 ? 0 : uniform(0, 0xFFFF); });
        if (uniform(0, 1)) s->references |= 1;
        if (uniform(0, 1)) grPixelsChanged(s); // run table of the holes, as a load makes it
        if (uniform(0, 3)) {
            const int mode = uniform(0, 2);
            giveAlpha(s, [&](int x, int y) {
                if (mode == 0) return uniform(0, 255);
                const int dx = 2 * x - w, dy = 2 * (y % h) - h;
                const int r = (dx * dx + dy * dy) * 255 / (w * w + h * h + 1);
                const int a = 400 - 3 * r;
                return mode == 1 ? std::clamp(a, 0, 255) : std::clamp(a + uniform(-30, 30), 0, 255);
            });
        }
        grSetAnim(s, uniform(1, 500), frames);
        return s;
    }

    uint32_t randomColor() {
        const uint32_t alphas[] = {0, 10, 15, 16, 128, 239, 240, 255};
        const uint32_t a = uniform(0, 2) ? alphas[uniform(0, 7)] : uint32_t(uniform(0, 255));
        const uint32_t rgb = uniform(0, 3) ? uint32_t(uniform(0, 0xFFFFFF))
                                           : (uniform(0, 1) ? 0xFFFFFFu : 0x080808u);
        return a << 24 | rgb;
    }

    // Draws once with the reference loops and once with the fast ones through every set
    // of row loops this processor can run, over the same random target pixels; true when
    // all give the same picture.
    bool sameBothWays(sSprite* target, sMaterial m, int x, int y, int w, int h, sSprite* s, int sx,
                      int sy, int sw, int sh, uint32_t color, uint32_t time) {
        const int tw = target->width, th = target->height;
        std::vector<uint16_t> start(std::size_t(tw * th));
        for (auto& p : start)
            p = uint16_t(uniform(0, 0xFFFF));
        auto draw = [&](bool reference) {
            for (int i = 0; i < tw * th; ++i)
                pixel(target, i % tw, i / tw) = start[std::size_t(i)];
            gfxUseReferenceBlitter(reference);
            grDraw(m, x, y, w, h, s, sx, sy, sw, sh, color, time);
            gfxUseReferenceBlitter(false);
            return pixelsOf(target);
        };
        const std::vector<uint16_t> reference = draw(true);
        bool same = true;
        for (const char* kernels : gfxBlitKernelNames()) {
            gfxUseBlitKernels(kernels);
            if (draw(false) != reference) {
                ADD_FAILURE() << "row loops " << kernels;
                same = false;
            }
        }
        gfxUseBlitKernels(gfxBlitKernelNames().front());
        return same;
    }
};

TEST_F(BlitEquivalence, FastLoopsMatchTheReferenceOnRandomDraws) {
    sSprite* target = makeTarget(97, 61);
    std::vector<sSprite*> sprites;
    for (int i = 0; i < 24; ++i)
        sprites.push_back(randomSprite());
    // Half of them have been draw targets: their pixel streams are gone.
    for (int i = 0; i < 24; i += 2)
        grSetTarget(sprites[std::size_t(i)]);
    grSetTarget(target);
    int differing = 0;
    for (int draw = 0; draw < 4000 && differing < 5; ++draw) {
        sSprite* s = sprites[std::size_t(uniform(0, 23))];
        target->rect = sRect16{int16_t(uniform(0, 10)), int16_t(uniform(0, 10)),
                               int16_t(uniform(80, 97)), int16_t(uniform(45, 61))};
        const sMaterial m = kMaterials[uniform(0, std::size(kMaterials) - 1)];
        const int sw = uniform(1, s->width), sh = uniform(1, s->height);
        const int sx = uniform(0, s->width - sw), sy = uniform(0, s->height - sh);
        int w = uniform(0, 3) ? sw : uniform(1, 150), h = uniform(0, 3) ? sh : uniform(1, 90);
        if (uniform(0, 2) == 0) w = -w;
        if (uniform(0, 2) == 0) h = -h;
        const int x = uniform(-80, 100), y = uniform(-60, 70);
        const uint32_t color = randomColor(), time = uint32_t(uniform(0, 2000));

        if (!sameBothWays(target, m, x, y, w, h, s, sx, sy, sw, sh, color, time)) {
            ++differing;
            ADD_FAILURE() << "draw " << draw << " material " << std::hex << m.word() << std::dec
                          << " at " << x << "," << y << " size " << w << "x" << h << " from " << sx
                          << "," << sy << " " << sw << "x" << sh;
        }
    }
    EXPECT_TRUE(capturedMessages().empty());
}

// Regions far into a wide sheet (glyphs of a font, a strip of frames) start at the run
// tables' seek points: every region, with and without the pixel streams, alpha plane
// or colour key, must still give the reference's pixels.
TEST_F(BlitEquivalence, RegionsOfAWideSheetMatchTheReference) {
    sSprite* target = makeTarget(97, 61);
    const int w = 700, h = 20;
    auto glyphs = [&](int x, int y) { return (x / 9 + y / 3) % 3 ? uniform(1, 0xFFFF) : 0; };
    sSprite* keyed = makeSprite(w, h, glyphs);
    grPixelsChanged(keyed);
    sSprite* plane = makeSprite(w, h, glyphs);
    giveAlpha(plane, [&](int x, int y) {
        const int band = (x / 7 + y) % 5;
        return band == 0 ? 0 : band == 1 ? uniform(0, 255) : 255;
    });
    sSprite* drawnInto = makeSprite(w, h, glyphs); // its streams are gone
    giveAlpha(drawnInto, [&](int x, int) { return x % 13 < 4 ? 0 : 200; });
    grSetTarget(drawnInto);
    grSetTarget(target);
    int differing = 0;
    for (int draw = 0; draw < 1500 && differing < 5; ++draw) {
        sSprite* s = std::array{keyed, plane, drawnInto}[std::size_t(uniform(0, 2))];
        const int sw = uniform(1, 90), sh = uniform(1, h);
        const int sx = uniform(0, w - sw), sy = uniform(0, h - sh);
        const int dw = uniform(0, 3) ? sw : uniform(1, 120);
        const int x = uniform(-40, 90), y = uniform(-10, 50);
        const sMaterial m = uniform(0, 2) ? MAT_ALPHA : MAT_FADE;
        if (!sameBothWays(target, m, x, y, dw, sh, s, sx, sy, sw, sh, 0x80FFFFFFu, 0)) {
            ++differing;
            ADD_FAILURE() << "draw " << draw << " from " << sx << "," << sy << " " << sw << "x"
                          << sh << " to width " << dw;
        }
    }
}

// Whole rows drawn unscaled, upright or upside down: whole frames wholly inside the
// target, bands of a frame's rows, and frames cut by the target's top or bottom edge.
// The fast blitter walks those rows of the run table's stream in one call of the row
// loops, starting at the first row drawn.
TEST_F(BlitEquivalence, WholeRowsFromTheStreamsMatchTheReference) {
    sSprite* target = makeTarget(97, 61);
    grSetTarget(target);
    int differing = 0;
    for (int i = 0; i < 60 && differing < 5; ++i) {
        sSprite* s = randomSprite();
        for (const sMaterial m : {MAT_COPY, MAT_ALPHA, MAT_FADE}) {
            const int w = s->width, h = s->height;
            const int sy = uniform(0, 2) ? 0 : uniform(0, h - 1);
            const int sh = sy ? uniform(1, h - sy) : h;
            const int x = uniform(0, 97 - w);
            const int y = uniform(0, 2) ? uniform(0, 61 - sh) : uniform(1 - sh, 60);
            const int flip = uniform(0, 1) ? -1 : 1;
            const uint32_t color = randomColor(), time = uint32_t(uniform(0, 2000));
            if (!sameBothWays(target, m, x, y, w, flip * sh, s, 0, sy, w, sh, color, time)) {
                ++differing;
                ADD_FAILURE() << "sprite " << i << " (" << w << "x" << h << ") rows " << sy << "+"
                              << sh << " at " << y << " material " << std::hex << m.word()
                              << std::dec << " flipped " << (flip < 0);
            }
        }
    }
}
