/*
 * Checks that LoadIniSprite fills a cIniSprite descriptor from a named section of
 * data/sprites.ini, or of another ini file when one is given, and gets its image through the
 * shared sprite registry. The fixture writes five small images and two ini files before each test.
 * The tests cover defaults for sections with no name, when a frame animation is set on the sprite,
 * sharing of one image between sections, and the point-packing and rotation helpers.
 */
#include "gfx/ini_sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/sprite.h"
#include "tests/support/temp_folder.h"

namespace {

// An uncompressed 24-bit image of width x height grey pixels.
std::string tga(int width, int height) {
    // The 18-byte header starts as zeros, so there is no image ID and no colour map. Only the low
    // bytes of width and height are set, so sizes above 255 do not fit. Every pixel byte is 0x80,
    // giving mid grey.
    std::string bytes(18, '\0');
    bytes[2] = 2; // true colour
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 24;
    bytes[17] = 0x20; // top-left origin
    bytes.append(static_cast<std::size_t>(width * height * 3), '\x80');
    return bytes;
}

class IniSpriteTest : public ::testing::Test {
protected:
    TempFolder folder{"ini_sprite"};
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d", "e"})
            folder.Write(std::string("data/img_") + name + ".tga", tga(2, 8));
        // The sections cover these cases: no name key, the full animation keys, one frame, time 0,
        // and no lenght key. The last section names the same image as "anim" in different case.
        folder.Write("data/sprites.ini",
                     "[noname]\nx=5\ny=6\n"
                     "[anim]\nname=data/img_a.tga\nx=3\ny=-4\nlenght=2\ntime=100\nFlip=2\n"
                     "[single]\nname=data/img_b.tga\nlenght=1\ntime=100\nFlip=1\n"
                     "[notime]\nname=data/img_c.tga\nlenght=4\ntime=0\n"
                     "[nolength]\nname=data/img_d.tga\ntime=100\n"
                     "[shared]\nname=data/IMG_A.tga\nx=9\n");
        folder.Write("data/other.ini",
                     "[thing]\nname=data/img_e.tga\nlenght=4\ntime=400\nFlip=1\n");
    }
};

TEST_F(IniSpriteTest, SectionWithoutNameLeavesAnEmptyDescriptor) {
    cIniSprite s;
    s.x = 77;
    s.clock = 500;
    // Both a section without a name and a missing section give 0 and the default descriptor.
    EXPECT_EQ(LoadIniSprite(s, "noname"), 0);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.sprite, nullptr);
    EXPECT_EQ(s.x, 0); // reset, not read
    EXPECT_EQ(s.clock, 0);
    EXPECT_EQ(s.lenght, 1);
    EXPECT_EQ(s.time, 1);
    EXPECT_EQ(LoadIniSprite(s, "no_such_section"), 0);
    EXPECT_TRUE(s.empty());
    DrawIniSprite(s); // draws nothing, and does not crash
    DrawIniSpriteAnchored(s, packPoint(10, 10), 1, 0);
}

TEST_F(IniSpriteTest, AnimationIsSetOnTheSharedSpriteOnlyForSeveralFramesAndATime) {
    cIniSprite anim, single, notime, nolength;
    // The return value is the section's Flip key, while the descriptor's flip field keeps only 1.
    EXPECT_EQ(LoadIniSprite(anim, "anim"), 2); // Flip 2 is returned...
    EXPECT_EQ(anim.flip, 0);                   // ...but does not mirror
    ASSERT_NE(anim.sprite, nullptr);
    EXPECT_EQ(anim.x, 3);
    EXPECT_EQ(anim.y, -4);
    EXPECT_EQ(anim.lenght, 2);
    EXPECT_EQ(anim.time, 100);
    EXPECT_EQ(anim.sprite->frames, 2);
    // The 8-row image split into lenght 2 frames gives 8 / 2 = 4 rows per frame, and the period
    // takes the time value 100.
    EXPECT_EQ(anim.sprite->height, 4);
    EXPECT_EQ(anim.sprite->period, 100);

    // An empty third argument still reads the default ini file.
    EXPECT_EQ(LoadIniSprite(single, "single", ""), 1);
    EXPECT_EQ(single.flip, 1);
    EXPECT_EQ(single.sprite->frames, 1); // lenght 1 leaves the sprite alone
    EXPECT_EQ(single.sprite->height, 8);

    LoadIniSprite(notime, "notime");
    EXPECT_EQ(notime.lenght, 4);
    EXPECT_EQ(notime.time, 0);
    EXPECT_EQ(notime.sprite->frames, 1); // time 0 leaves it alone too

    LoadIniSprite(nolength, "nolength");
    EXPECT_EQ(nolength.lenght, 0); // a missing key reads as 0, not 1
    EXPECT_EQ(nolength.sprite->frames, 1);
}

TEST_F(IniSpriteTest, SameImageIsSharedAndOtherFilesAreRead) {
    cIniSprite a, shared, other;
    LoadIniSprite(a, "anim");
    LoadIniSprite(shared, "shared");
    EXPECT_EQ(a.sprite, shared.sprite); // names compare without regard to case
    EXPECT_EQ(shared.x, 9);
    EXPECT_EQ(LoadIniSprite(other, "thing", "data/other.ini"), 1);
    ASSERT_NE(other.sprite, nullptr);
    EXPECT_EQ(other.sprite->frames, 4);
    // data/other.ini splits the 8-row image into 4 frames of 2 rows.
    EXPECT_EQ(other.sprite->height, 2);
    const cIniSprite copy = other; // descriptors copy by value
    EXPECT_EQ(copy.sprite, other.sprite);
    EXPECT_STREQ(copy.name.data(), "data/img_e.tga");
}

TEST(IniSpritePoints, PackedPointsCarrySignedHalves) {
    EXPECT_EQ(pointX(packPoint(-5, 300)), -5);
    EXPECT_EQ(pointY(packPoint(-5, 300)), 300);
    EXPECT_EQ(pointY(packPoint(12, -1)), -1);
    // x sits in the low 16 bits and y in the high 16 bits, so packPoint(1, 2) gives 0x00020001.
    EXPECT_EQ(packPoint(1, 2), 0x00020001);
}

TEST(IniSpriteRotation, StepsOfTheTurn) {
    EXPECT_EQ(RotationStep(-180.0f), 0);
    // Steps count up from -180 degrees, which gives 0, and a half turn is 512 steps.
    EXPECT_EQ(RotationStep(0.0f), 512);   // half a turn
    EXPECT_EQ(RotationStep(-90.0f), 255); // radians kept in steps of 1/64
    EXPECT_EQ(RotationStep(180.0f), 0);   // a whole turn wraps
    EXPECT_EQ(RotationStep(-540.0f), 1022);
}

} // namespace
