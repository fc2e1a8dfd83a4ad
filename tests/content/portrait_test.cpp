// Pictures of the interface seen all the time: a round portrait shows the face and the
// shoulders inside its disc, and no interface picture is cut by its own edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/characters/bust.h"
#include "content/characters/gaits.h"
#include "content/core/canvas.h"

namespace {

namespace fs = std::filesystem;

// The people shown in round portraits: the heroine (tip window) and the two staff
// (the level's corners), at the portraits' two sizes.
struct BustCase {
    const char* look;
    double radius;
};

class Busts : public testing::TestWithParam<BustCase> {};

TEST_P(Busts, KeepHeadAndShouldersInsideTheDisc) {
    const BustCase& b = GetParam();
    const content::chars::Look* look = content::chars::findLook(b.look);
    ASSERT_NE(look, nullptr) << b.look;
    content::chars::Pose pose = content::chars::standPose(*look, 0.5);
    pose.yaw = 18;
    const int size = int(2 * b.radius) + 8;
    const double mid = size / 2.0;
    content::Canvas c(size, size);
    const content::chars::Bust bust =
        content::chars::drawBust(c.surface(), *look, pose, {}, {mid, mid}, b.radius, false);
    // Above the shoulders nothing may reach the rim: hair, hats and ears stay inside.
    int top = size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t r, g, bl, a;
            c.rgba(x, y, r, g, bl, a);
            if (a < 40) continue;
            top = std::min(top, y);
            const double d = std::hypot(x + 0.5 - mid, y + 0.5 - mid);
            if (y < mid + 0.25 * b.radius) {
                EXPECT_LT(d, b.radius - 1) << b.look << " pixel " << x << "," << y;
            }
        }
    EXPECT_GT(top, mid - b.radius + 0.05 * b.radius) << b.look << ": the top touches the rim";
    // The chin well above the disc's bottom, so the mouth never meets the edge, and the
    // face large enough to read.
    EXPECT_LT(bust.headCentre.y + bust.headR, mid + 0.5 * b.radius) << b.look;
    EXPECT_GT(bust.headR, 0.35 * b.radius) << b.look;
}

INSTANTIATE_TEST_SUITE_P(Portraits, Busts,
                         testing::Values(BustCase{"mirra1", 35}, BustCase{"Maid", 52},
                                         BustCase{"doorman", 52}));

// The alpha of an 8-bit grey TGA mask as the generator writes it (rows top to bottom).
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
};

Mask readMask(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<uint8_t> d{std::istreambuf_iterator<char>(in), {}};
    Mask m;
    if (d.size() < 18 || d[2] != 3) return m;
    m.w = d[12] | d[13] << 8, m.h = d[14] | d[15] << 8;
    const std::size_t start = 18 + d[0];
    if (d.size() < start + std::size_t(m.w) * m.h) return {};
    m.a.assign(d.begin() + long(start), d.begin() + long(start) + long(m.w) * m.h);
    return m;
}

// Pictures drawn whole inside their own rectangle (the engine places them anywhere, so
// a shape that runs into the border shows as cut off).
TEST(InterfacePictures, AreNotCutByTheirEdge) {
    const fs::path pack(HOTEL_PACK);
    for (const char* mask : {"data/INTERFACE/_parlourmaid.tga", "data/INTERFACE/_porter.tga",
                             "data/INTERFACE/_parlourmaid_a.tga", "data/INTERFACE/_porter_a.tga",
                             "data/tips/_mirra.tga", "data/loading/_hand1.tga"}) {
        const Mask m = readMask(pack / mask);
        ASSERT_GT(m.w * m.h, 0) << mask;
        int touching = 0;
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if ((x == 0 || y == 0 || x == m.w - 1 || y == m.h - 1) && m.a[y * m.w + x] > 24)
                    ++touching;
        EXPECT_EQ(touching, 0) << mask;
    }
}

} // namespace
