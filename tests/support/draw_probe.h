#pragma once
// A probe for the draw calls: a 3 x 2 sprite with a red left column is drawn into a
// blank 64 x 64 canvas, and the drawn box and its orientation are read back. The
// sprite draw tests (gfx) and the cursor's (game) share it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

inline constexpr uint16_t kRed = 0xF800;
inline constexpr uint16_t kBlue = 0x001F;

struct Drawn {
    int x = -1, y = -1, w = 0, h = 0;
    bool mirrored = false;
    bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "(" << d.x << "," << d.y << " " << d.w << "x" << d.h
               << (d.mirrored ? " mirrored)" : ")");
}

class SpriteDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        grResetState();
        canvas_ = grCreateSprite(64, 64, "");
        image_ = grCreateSprite(3, 2, "");
        grLock(image_);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                image_->pixels[y * image_->pitch / 2 + x] = x == 0 ? kRed : kBlue;
        grSetTarget(canvas_);
        sprite_.sprite = image_;
        sprite_.name[0] = 'x';
    }
    void TearDown() override { grResetState(); }

    template <typename Draw> Drawn DrawAndRead(Draw draw) {
        grLock(canvas_);
        const int pitch = canvas_->pitch / 2;
        std::fill_n(canvas_->pixels, pitch * 64, uint16_t{0});
        draw();
        grLock(canvas_);
        int x0 = 64, y0 = 64, x1 = -1, y1 = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (canvas_->pixels[y * pitch + x] != 0) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        // The red column is the image's left edge; on the right it was mirrored.
        const uint16_t right = canvas_->pixels[y0 * pitch + x1];
        const bool mirrored = (right & 0xF800) > (right & 0x001F) << 11;
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1, mirrored};
    }

    sSprite* canvas_ = nullptr;
    sSprite* image_ = nullptr;
    cIniSprite sprite_;
};
