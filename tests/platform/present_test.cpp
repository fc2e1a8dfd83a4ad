// The present under the dummy video driver: whatever rows change between pictures (the
// first, the last, a band, none), the window must show exactly SDL's own conversion of
// the whole current picture.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl_state.h"
#include "platform/window.h"

namespace {

constexpr int kW = kScreenWidth, kH = kScreenHeight;

class Present : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platInit(true));
        ASSERT_TRUE(platWindowCreate("present", 0, 0, kW, kH, false));
    }
    void TearDown() override { platQuit(); }

    // The window's pixels against SDL's conversion of the picture.
    static bool windowShows(const std::vector<uint16_t>& picture) {
        std::vector<uint32_t> expected(picture.size()), shown(picture.size());
        SDL_ConvertPixels(kW, kH, SDL_PIXELFORMAT_RGB565, picture.data(), kW * 2,
                          SDL_PIXELFORMAT_RGB888, expected.data(), kW * 4);
        if (SDL_RenderReadPixels(platSdlRenderer(), nullptr, SDL_PIXELFORMAT_RGB888, shown.data(),
                                 kW * 4) != 0)
            return false;
        for (std::size_t i = 0; i < picture.size(); ++i)
            if ((shown[i] & 0xFFFFFFu) != (expected[i] & 0xFFFFFFu)) return false;
        return true;
    }
};

TEST_F(Present, EveryChangedRowReachesTheWindow) {
    std::mt19937 rng(5);
    std::vector<uint16_t> picture(std::size_t(kW) * kH);
    for (auto& p : picture) // every 5-6-5 value appears
        p = uint16_t(rng());
    struct Step {
        const char* what;
        int top, bottom; // rows given new pixels
        int alsoRow;     // one more changed row, or -1
    };
    const Step steps[] = {
        {"first picture", 0, kH, -1}, {"first row", 0, 1, -1}, {"last row", kH - 1, kH, -1},
        {"a band", 300, 340, -1},     {"no change", 0, 0, -1}, {"two rows apart", 10, 11, 700},
        {"everything", 0, kH, -1},
    };
    for (const Step& s : steps) {
        for (int y = s.top; y < s.bottom; ++y)
            for (int x = 0; x < kW; x += 1 + int(rng() % 3))
                picture[std::size_t(y * kW + x)] = uint16_t(rng());
        if (s.alsoRow >= 0) picture[std::size_t(s.alsoRow * kW + 5)] ^= 1;
        ASSERT_TRUE(platPresent565(picture.data(), kW, kH, kW * 2)) << s.what;
        EXPECT_TRUE(windowShows(picture)) << s.what;
    }
}

} // namespace
