// Sprite registry: sharing, holders, reload, growth, animation and the debug dump.
#include "gfx_test_support.h"

using Registry = GfxTest;

TEST_F(Registry, SharesByNameIgnoringCaseAndFreesAtLastRelease) {
    sSprite* a = grLoadSprite("data/Missing.tga");
    sSprite* b = grLoadSprite("DATA/missing.TGA");
    ASSERT_EQ(a, b);
    // With two loads of one name, the count is 4 once its low bit is masked off.
    EXPECT_EQ(a->references & ~1u, 4u);
    // The shared sprite is in the last used slot. The first release leaves it there, and the
    // second release empties that slot.
    const int count = grRegistryCount();
    grRelease(b);
    EXPECT_EQ(grRegistrySlot(count - 1), a);
    grRelease(a);
    EXPECT_EQ(grRegistrySlot(count - 1), nullptr);
    // Releasing a null pointer is accepted and changes nothing.
    grRelease(nullptr);
    // The missing file was reported once, when it was first loaded.
    ASSERT_EQ(capturedMessages().size(), 1u);
    EXPECT_EQ(capturedMessages()[0].caption, "file not found");
    EXPECT_EQ(capturedMessages()[0].text, "data/Missing.tga");
}

// An empty or null name loads nothing. A canvas created with an empty name always gets its own
// sprite, with rect covering its full size.
TEST_F(Registry, EmptyNameGivesNoneAndCanvasesAreNeverShared) {
    EXPECT_EQ(grLoadSprite(""), nullptr);
    EXPECT_EQ(grLoadSprite(nullptr), nullptr);
    sSprite* a = grCreateSprite(16, 8, "");
    sSprite* b = grCreateSprite(16, 8, "");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width, 16);
    EXPECT_EQ(a->rect.right, 16);
    EXPECT_EQ(a->rect.bottom, 8);
    EXPECT_TRUE(capturedMessages().empty());
}

TEST_F(Registry, ReloadRefreshesPixelsInPlace) {
    const auto path = logDir / "swap.tga";
    std::filesystem::copy_file(fixture("rgb24_bottomup.tga"), path);
    sSprite* a = grLoadSprite(path.c_str());
    const uint16_t before = pixel(a, 0, 0);
    std::filesystem::copy_file(fixture("grey8.tga"), path,
                               std::filesystem::copy_options::overwrite_existing);
    // The third argument reloads the registered sprite: the pointer stays the same, but pixel (0,
    // 0) changes from the colour image's red to the grey image's black.
    sSprite* b = grLoadSprite(path.c_str(), nullptr, true);
    EXPECT_EQ(a, b);
    EXPECT_NE(pixel(a, 0, 0), before);
}

TEST_F(Registry, GrowsByHalfKeepingSlots) {
    // The capacity starts at 500. The 501st sprite grows it by half to 750, and the 751st grows it
    // to 1125. Sprites already made keep their slot indexes, so slot i still holds the i-th sprite
    // made.
    EXPECT_EQ(grRegistryCapacity(), 500);
    std::vector<sSprite*> made;
    for (int i = 0; i < 501; ++i)
        made.push_back(grCreateSprite(1, 1, ""));
    EXPECT_EQ(grRegistryCapacity(), 750);
    for (int i = 0; i < 501; ++i)
        EXPECT_EQ(grRegistrySlot(i), made[std::size_t(i)]);
    for (int i = 501; i < 751; ++i)
        made.push_back(grCreateSprite(1, 1, ""));
    EXPECT_EQ(grRegistryCapacity(), 1125);
    // A freed slot is reused before the table grows again.
    grRelease(made[10]);
    sSprite* reused = grCreateSprite(1, 1, "");
    EXPECT_EQ(reused, grRegistrySlot(10));
}

TEST_F(Registry, SetAnimSplitsTheFullHeight) {
    sSprite* s = grCreateSprite(10, 100, "");
    // Frame height is the full height divided by the frame count: 100 / 4 = 25. With 3 frames it
    // is 100 / 3 = 33, truncated, still taken from the full 100 rows and not from the previous 25.
    grSetAnim(s, 400, 4);
    EXPECT_EQ(s->height, 25);
    EXPECT_EQ(grFrames(s), 4);
    EXPECT_EQ(grPeriod(s), 400);
    grSetAnim(s, 300, 3);
    EXPECT_EQ(s->height, 33);
    EXPECT_EQ(grFrames(nullptr), 0);
    EXPECT_EQ(grPeriod(nullptr), 0);
}

TEST_F(Registry, MaskNameIsDerivedBesideTheImage) {
    struct Case {
        const char* file;
        const char* mask;
    } cases[] = {
        {"data/menufont.jpg", "data/_menufont.tga"},
        {"data/OBJECTS/HandObj/dish.tga", "data/OBJECTS/HandObj/_dish.tga"},
        {"data\\menu\\button", "data\\menu/_button.tga"},
        {"plain.jpg", "_plain.tga"},
    };
    // The mask name is the image's folder, then "_", then its base name without extension, then
    // ".tga". A backslashed folder is kept as written but joined with '/', and a bare name gives
    // just "_plain.tga". A mask name passed in is used unchanged.
    for (const Case& c : cases) {
        sSprite* s = grLoadSprite(c.file);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->maskFile, c.mask) << c.file;
    }
    sSprite* given = grLoadSprite("data/x.tga", "data/m.tga");
    EXPECT_STREQ(given->maskFile, "data/m.tga");
}

TEST_F(Registry, LockAndUnlockASurface) {
    sSprite* s = grCreateSprite(4, 4, "");
    grLock(s);
    ASSERT_NE(s->pixels, nullptr);
    // The pitch is 4 pixels times 2 bytes = 8. Unlocking sets pixels back to null.
    EXPECT_EQ(s->pitch, 8);
    grUnlock(s);
    EXPECT_EQ(s->pixels, nullptr);
}

TEST_F(Registry, DebugDumpListsSpritesWhenSwitchedOn) {
    grCreateSprite(3, 2, "");
    // The dump writes nothing until the log switch is on. Then it writes one line per sprite with
    // its slot and size, between START and FINISH lines.
    grDBGOut();
    EXPECT_EQ(logText(), "");
    grSetLogSwitch(true);
    grDBGOut();
    EXPECT_EQ(logText(), "\n---------------------- grDBGOut : START ----------------------\n"
                         "Sprite[0]: 3x2 \n"
                         "---------------------- grDBGOut : FINISH ----------------------\n");
}

TEST_F(Registry, InitMakesTheBackBufferTheTargetAndDoneFreesAll) {
    // The back buffer takes slot 0 and becomes the draw target.
    grInit(1024, 768, 32, 0);
    sSprite* back = grGetTarget();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(grRegistrySlot(0), back);
    EXPECT_EQ(back->width, 1024);
    EXPECT_EQ(back->height, 768);
    EXPECT_EQ(grDisplayMode(), 0);
    grCreateSprite(2, 2, "");
    grInit(1024, 768, 32, 0); // same request: nothing changes
    EXPECT_EQ(grGetTarget(), back);
    grFillRect(0, 0, 10, 10, 0xFF00FF00);
    grPresent(); // no window: only unlocks
    EXPECT_EQ(back->pixels, nullptr);
    // grDone empties the registry, sets its capacity to 0 and clears the target.
    grDone();
    EXPECT_EQ(grRegistryCount(), 0);
    EXPECT_EQ(grRegistryCapacity(), 0);
    EXPECT_EQ(grGetTarget(), nullptr);
}
