// Image loading from files made by ImageMagick, netpbm and cjpeg (fixtures/make_fixtures.sh).
#include "gfx/image.h"
#include "gfx_test_support.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace {
// The 4 x 2 source picture in 5-6-5: red, green, blue, black / white, grey 7,
// (128,64,32), (10,200,90). Grey 7 keeps one step of green only.
const std::vector<uint16_t> kSource = {0xF800, 0x07E0, 0x001F, 0x0000,
                                       0xFFFF, 0x0020, 0x8204, 0x0E4B};
// The grey levels 0 15 16 128 / 239 240 255 60.
const std::vector<uint8_t> kLevels = {0, 15, 16, 128, 239, 240, 255, 60};

uint16_t grey565(int v) {
    return uint16_t((v >> 3) << 11 | (v >> 2) << 5 | (v >> 3));
}

std::vector<uint8_t> alphaOf(const sSprite* s) {
    return std::vector<uint8_t>(s->alpha, s->alpha + s->width * s->fullHeight());
}
} // namespace

using Images = GfxTest;

TEST_F(Images, TgaVariantsDecodeUprightTo565) {
    for (const char* name :
         {"rgb24_bottomup.tga", "rgb24_topdown.tga", "cmap8.tga", "rgba32.tga"}) {
        sSprite* s = grLoadSprite(fixture(name).c_str());
        ASSERT_EQ(s->width, 4) << name;
        ASSERT_EQ(s->height, 2) << name;
        EXPECT_EQ(pixelsOf(s), kSource) << name;
        EXPECT_EQ(s->rect.right, 4);
        EXPECT_EQ(s->period, 1);
    }
    EXPECT_TRUE(capturedMessages().empty());
}

TEST_F(Images, GreyTgaGivesGreyPixels) {
    std::vector<uint16_t> expected;
    for (uint8_t v : kLevels)
        expected.push_back(grey565(v));
    for (const char* name : {"grey8.tga", "netpbm_grey8.tga"}) {
        sSprite* s = grLoadSprite(fixture(name).c_str());
        EXPECT_EQ(pixelsOf(s), expected) << name;
        EXPECT_EQ(s->alpha, nullptr);
    }
    EXPECT_EQ(grey565(15), 0x0861);
}

TEST_F(Images, TransparencyFromAlphaChannelMaskOrColourKey) {
    // 32 bits: alpha plane from the file, heap pixels, no colour key despite the black pixel.
    sSprite* rgba = grLoadSprite(fixture("rgba32.tga").c_str());
    ASSERT_NE(rgba->alpha, nullptr);
    EXPECT_EQ(alphaOf(rgba), kLevels);
    EXPECT_FALSE(rgba->hasColorKeyHoles());
    EXPECT_EQ(rgba->surface, nullptr);
    // 24 bits with a black pixel: colour-key holes.
    sSprite* rgb = grLoadSprite(fixture("rgb24_bottomup.tga").c_str());
    EXPECT_TRUE(rgb->hasColorKeyHoles());
    EXPECT_EQ(rgb->alpha, nullptr);
    // A grey mask beside the image gives its alpha plane.
    sSprite* masked = grLoadSprite(fixture("masked.tga").c_str());
    ASSERT_NE(masked->alpha, nullptr);
    EXPECT_EQ(alphaOf(masked), kLevels);
    EXPECT_EQ(pixelsOf(masked), kSource);
    EXPECT_TRUE(capturedMessages().empty());
    // A mask with a colour map is reported but used: its blue bytes become alpha.
    sSprite* cm = grLoadSprite(fixture("cmapmask.tga").c_str());
    ASSERT_EQ(capturedMessages().size(), 1u);
    EXPECT_EQ(capturedMessages()[0].caption, "Error : alpha format must be gray scale");
    EXPECT_EQ(capturedMessages()[0].text, cm->maskFile);
    ASSERT_NE(cm->alpha, nullptr);
    EXPECT_EQ(alphaOf(cm), (std::vector<uint8_t>{0, 0, 255, 0, 255, 7, 32, 90}));
}

TEST_F(Images, SixteenBitTgaWidensFiveBitFields) {
    // 2 x 1, 16 bits, top-down: white 0x7FFF and blue 0x001F in 5-5-5.
    uint8_t file[18 + 4] = {0, 0, 2, 0, 0, 0,  0,    0,    0,    0,    0,
                            0, 2, 0, 1, 0, 16, 0x20, 0xFF, 0x7F, 0x1F, 0x00};
    cTGAImage img;
    ResBuffer bytes(new uint8_t[sizeof file]);
    std::memcpy(bytes.get(), file, sizeof file);
    ASSERT_EQ(img.LoadMemory(std::move(bytes), sizeof file), 0);
    uint16_t out[2] = {};
    img.GetColor({reinterpret_cast<uint8_t*>(out), 2, 4, 2, 1}, kLayout565);
    EXPECT_EQ(out[0], 0xFFDF); // green 31 << 3 = 248 -> 62 in six bits
    EXPECT_EQ(out[1], 0x001F);
}

TEST_F(Images, JpegColourGreyAndProgressive) {
    for (const char* name : {"colour.jpg", "progressive.jpg", "imagemagick.jpg"}) {
        sSprite* s = grLoadSprite(fixture(name).c_str());
        ASSERT_EQ(s->width, 32) << name;
        ASSERT_EQ(s->height, 16) << name;
        EXPECT_FALSE(s->hasColorKeyHoles());
        // (200,40,40) and (30,90,220): within one step of a lossy round trip.
        const uint16_t left = pixel(s, 4, 8), right = pixel(s, 27, 8);
        EXPECT_NEAR(left >> 11, 25, 1) << name;
        EXPECT_NEAR((left >> 5) & 63, 10, 1) << name;
        EXPECT_NEAR(right >> 11, 3, 1) << name;
        EXPECT_NEAR((right >> 5) & 63, 22, 1) << name;
        EXPECT_NEAR(right & 31, 27, 1) << name;
    }
    // A grey JPEG is a mask only: its colour is not converted.
    sSprite* grey = grLoadSprite(fixture("grey.jpg").c_str());
    EXPECT_EQ(grey->width, 32);
    EXPECT_EQ(pixelsOf(grey), std::vector<uint16_t>(32 * 16, 0));
    // A JPEG with a grey mask: alpha from the mask.
    sSprite* masked = grLoadSprite(fixture("jpegmasked.jpg").c_str());
    ASSERT_NE(masked->alpha, nullptr);
    EXPECT_EQ(alphaOf(masked), std::vector<uint8_t>(32 * 16, 255));
    EXPECT_TRUE(capturedMessages().empty());
}

TEST_F(Images, BrokenFilesAreRefusedCleanly) {
    for (const char* name :
         {"broken_truncated.tga", "broken_empty.tga", "broken_lying.tga", "broken_rle.tga",
          "broken_rle_im.tga", "broken_huge.tga", "broken_truncated.jpg", "broken_empty.jpg",
          "broken_text.jpg", "no_such_file.tga"}) {
        capturedMessages().clear();
        const std::string path = fixture(name);
        sSprite* s = grLoadSprite(path.c_str());
        ASSERT_NE(s, nullptr);
        if (std::strcmp(name, "broken_truncated.jpg") == 0 && s->width > 0) {
            // libjpeg pads a file cut after its header; the picture keeps its size.
            EXPECT_EQ(s->width, 32);
            continue;
        }
        EXPECT_EQ(s->width, 0) << name;
        EXPECT_EQ(s->pixels, nullptr) << name;
        ASSERT_EQ(capturedMessages().size(), 1u) << name;
        // A file that is there is never "not found".
        const std::string expected = std::strcmp(name, "no_such_file.tga") == 0 ? "file not found"
                                     : std::strstr(name, "_empty.")             ? "empty"
                                                                    : "cannot be decoded";
        EXPECT_EQ(capturedMessages()[0].caption, expected) << name;
        EXPECT_EQ(capturedMessages()[0].text, path) << name;
        grDraw(0, 0, s, 0); // an empty sprite draws nothing
    }
}

// Pictures whose header claims more than their data holds, and paths that are no plain
// file (a folder; a named pipe, which would block the game if it were opened).
TEST_F(Images, LyingHeadersAndOddFilesAreRefusedWithTheirReason) {
    std::ifstream in(fixture("colour.jpg"), std::ios::binary);
    std::string jpeg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    jpeg.replace(frame + 5, 4, "\x20\x00\x20\x00"); // 8192 x 8192 in a file of a few hundred bytes
    const auto huge = logDir / "huge.jpg";
    std::ofstream(huge, std::ios::binary) << jpeg;
    const auto folder = logDir / "folder.tga";
    std::filesystem::create_directories(folder);
    const auto pipe = logDir / "pipe.tga";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {huge, "cannot be decoded"},
        {folder, "not a plain file (a folder, pipe or device)"},
        {pipe, "not a plain file (a folder, pipe or device)"},
    };
    for (const auto& [path, reason] : cases) {
        capturedMessages().clear();
        sSprite* s = grLoadSprite(path.c_str());
        EXPECT_EQ(s->width, 0) << path;
        ASSERT_EQ(capturedMessages().size(), 1u) << path;
        EXPECT_EQ(capturedMessages()[0].caption, reason) << path;
    }
}

TEST_F(Images, UnknownFormatAndPresetSizes) {
    const auto path = logDir / "picture.png";
    std::filesystem::copy_file(fixture("rgb24_bottomup.tga"), path);
    sSprite* s = grLoadSprite(path.c_str());
    EXPECT_EQ(s->width, 0);
    ASSERT_EQ(capturedMessages().size(), 1u);
    EXPECT_EQ(capturedMessages()[0].caption, "unknown file format");
    EXPECT_EQ(capturedMessages()[0].text, path.string());
    // A missing file with a preset size gives a blank sprite of that size, silently.
    capturedMessages().clear();
    sSprite* blank = grCreateSprite(10, 5, "data/not_there.tga");
    EXPECT_EQ(blank->width, 10);
    grLock(blank);
    EXPECT_NE(blank->pixels, nullptr);
    EXPECT_TRUE(capturedMessages().empty());
}

TEST_F(Images, FactoryLowerCasesButColourKeyScanDoesNot) {
    EXPECT_NE(dynamic_cast<cTGAImage*>(imgOpen("A/B.TGA").get()), nullptr);
    EXPECT_NE(dynamic_cast<cJPGImage*>(imgOpen("DATA/MENUFONT.JPG").get()), nullptr);
    EXPECT_EQ(imgOpen("data/x.bmp"), nullptr);
    // An upper-case JPEG name is scanned for the colour key: a black picture has holes.
    const auto path = logDir / "BLACK.JPG";
    std::filesystem::copy_file(fixture("grey.jpg"), path);
    EXPECT_TRUE(grLoadSprite(path.c_str())->hasColorKeyHoles());
    const auto lower = logDir / "dark.jpg";
    std::filesystem::copy_file(fixture("grey.jpg"), lower);
    EXPECT_FALSE(grLoadSprite(lower.c_str())->hasColorKeyHoles());
}

namespace {
// A TGA file in memory: header fields, an image ID, a colour map and pixel bytes.
std::vector<uint8_t> tgaFile(int idLength, int mapType, int type, int mapLength, int mapBits, int w,
                             int h, int bits, int descriptor, std::size_t pixelBytes) {
    std::vector<uint8_t> f = {uint8_t(idLength),
                              uint8_t(mapType),
                              uint8_t(type),
                              0,
                              0,
                              uint8_t(mapLength),
                              uint8_t(mapLength >> 8),
                              uint8_t(mapBits),
                              0,
                              0,
                              0,
                              0,
                              uint8_t(w),
                              uint8_t(w >> 8),
                              uint8_t(h),
                              uint8_t(h >> 8),
                              uint8_t(bits),
                              uint8_t(descriptor)};
    f.resize(f.size() + std::size_t(idLength), 'I');
    f.resize(f.size() + std::size_t(mapLength) * std::size_t((mapBits + 7) / 8), 0x40);
    f.resize(f.size() + pixelBytes, 0x80);
    return f;
}

int loadTga(const std::vector<uint8_t>& f, cTGAImage& img) {
    ResBuffer bytes(new uint8_t[f.size() + 1]);
    std::memcpy(bytes.get(), f.data(), f.size());
    return img.LoadMemory(std::move(bytes), f.size());
}
} // namespace

TEST_F(Images, TgaHeadersAreCheckedAgainstTheFile) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool accepted;
    } cases[] = {
        {"24 bits after an image ID", tgaFile(5, 0, 2, 0, 0, 2, 2, 24, 0x20, 12), true},
        {"colour map of 3 entries", tgaFile(0, 1, 1, 3, 24, 2, 1, 8, 0, 2), true},
        {"width 0", tgaFile(0, 0, 2, 0, 0, 0, 2, 24, 0, 12), false},
        {"wider than 8192", tgaFile(0, 0, 3, 0, 0, 8193, 1, 8, 0, 8193), false},
        {"run-length type", tgaFile(0, 0, 10, 0, 0, 2, 2, 24, 0, 12), false},
        {"no image", tgaFile(0, 0, 0, 0, 0, 2, 2, 24, 0, 12), false},
        {"16-bit map entries", tgaFile(0, 1, 1, 4, 16, 2, 1, 8, 0, 2), false},
        {"map beyond 256 entries", tgaFile(0, 1, 1, 300, 24, 2, 1, 8, 0, 2), false},
        {"colour-mapped without a map", tgaFile(0, 0, 1, 0, 0, 2, 1, 8, 0, 2), false},
        {"one pixel byte short", tgaFile(0, 0, 2, 0, 0, 2, 2, 24, 0, 11), false},
        {"map longer than the file", tgaFile(0, 1, 1, 256, 24, 2, 1, 8, 0, 0), false},
        {"8-bit true colour", tgaFile(0, 0, 2, 0, 0, 2, 2, 8, 0, 4), false},
        {"header cut", std::vector<uint8_t>(17, 0), false},
    };
    for (const Case& c : cases) {
        cTGAImage img;
        EXPECT_EQ(loadTga(c.file, img) == 0, c.accepted) << c.what;
        EXPECT_EQ(img.width > 0, c.accepted) << c.what;
    }
    // The ID is skipped: the first pixel is read from the bytes after it.
    cTGAImage img;
    auto file = tgaFile(5, 0, 2, 0, 0, 1, 1, 24, 0x20, 3);
    file[18 + 5] = 0xFF; // blue
    file[18 + 6] = 0x00;
    file[18 + 7] = 0x00;
    ASSERT_EQ(loadTga(file, img), 0);
    uint16_t out = 0;
    img.GetColor({reinterpret_cast<uint8_t*>(&out), 2, 2, 1, 1}, kLayout565);
    EXPECT_EQ(out, 0x001F);
}

// The row-at-a-time conversion of true-colour rows (5-6-5 colour, alpha byte) gives
// what the channel-by-channel merge gives into wider pixels, at every width.
TEST_F(Images, DirectTrueColourRowsMatchTheChannelMerge) {
    for (int depth : {32, 24})
        for (int w : {1, 7, 8, 15, 16, 37}) {
            const int h = 3, bpp = depth / 8;
            std::vector<uint8_t> f = {
                0,   0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, uint8_t(w), 0, uint8_t(h), 0, uint8_t(depth),
                0x20};
            uint32_t seed = 12345u + uint32_t(w);
            for (int i = 0; i < w * h * bpp; ++i) {
                seed = seed * 1103515245u + 12345u;
                f.push_back(uint8_t(seed >> 16));
            }
            cTGAImage img;
            ASSERT_EQ(loadTga(f, img), 0);
            std::vector<uint16_t> direct(std::size_t(w * h));
            std::vector<uint32_t> merged(std::size_t(w * h));
            img.GetColor({reinterpret_cast<uint8_t*>(direct.data()), 2, w * 2, w, h}, kLayout565);
            img.GetColor({reinterpret_cast<uint8_t*>(merged.data()), 4, w * 4, w, h}, kLayout565);
            std::vector<uint8_t> alpha(std::size_t(w * h));
            std::vector<uint16_t> alphaMerged(std::size_t(w * h));
            img.GetAlpha({alpha.data(), 1, w, w, h}, 8, 0);
            img.GetAlpha({reinterpret_cast<uint8_t*>(alphaMerged.data()), 2, w * 2, w, h}, 8, 0);
            for (int i = 0; i < w * h; ++i) {
                ASSERT_EQ(direct[std::size_t(i)], uint16_t(merged[std::size_t(i)]))
                    << depth << " bits, width " << w << ", pixel " << i;
                ASSERT_EQ(alpha[std::size_t(i)], uint8_t(alphaMerged[std::size_t(i)]))
                    << depth << " bits, width " << w << ", pixel " << i;
            }
        }
}
