#pragma once
// Hotel objects on a blank world canvas, read from small object, sprite and
// balance files the tests write; every sound the objects ask for is heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/log.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/actors/walk_grid.h"
#include "game/kit/cursor.h"
#include "game/objects/object.h"
#include "game/objects/object_sounds.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "gfx/blit_plan.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "tests/support/temp_folder.h"

// 5-6-5 values of the test images' colours.
inline constexpr uint16_t kRed565 = 0xF800;
inline constexpr uint16_t kGreen565 = 0x07E0;
inline constexpr uint16_t kBlue565 = 0x001F;
inline constexpr uint16_t kWhite565 = 0xFFFF;
inline constexpr uint16_t kYellow565 = 0xFFE0;
inline constexpr uint16_t kGrey565 = 0x8410;

// A white pixel drawn tinted with the colour (the tint multiplies).
inline uint16_t TintedWhite(uint32_t color) {
    sBlitMaterial m;
    m.alpha = 2;
    m.color = 4;
    m.tint = color;
    return gfxPixelOp(m, 0xFFFF, 255, 0);
}
inline const uint16_t kTintYellow = TintedWhite(0xFFFFFF00u);
inline const uint16_t kTintGreen = TintedWhite(0xFF00FF00u);

// An uncompressed 24-bit top-left image, one colour; frames stack vertically.
inline std::string SolidTga(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 24;
    bytes[17] = 0x20;
    for (int i = 0; i < width * height; ++i) {
        bytes.push_back(static_cast<char>(b));
        bytes.push_back(static_cast<char>(g));
        bytes.push_back(static_cast<char>(r));
    }
    return bytes;
}

// Frames of one column each of their own colour: frame f is grey level 10 f + 10.
inline std::string FramesTga(int width, int height, int frames) {
    std::string bytes = SolidTga(width, height * frames, 0, 0, 0);
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < width * height; ++i)
            for (int c = 0; c < 3; ++c)
                bytes[18 + (f * width * height + i) * 3 + c] = static_cast<char>(10 * f + 10);
    return bytes;
}

class ObjectTest : public ::testing::Test {
protected:
    TempFolder folder{"objects"};
    sSprite* canvas = nullptr;
    static inline std::vector<std::string> sounds;
    static inline std::vector<int> soundXs;

    // The graphics state is reset before the objects of a test are made and
    // after they are gone, since they hold sprites of the registry.
    ObjectTest() {
        grResetState();
        // The pieces every object takes when it is made.
        folder.Write("data/img/red.tga", SolidTga(40, 30, 255, 0, 0));
        folder.Write("data/img/blue.tga", SolidTga(20, 10, 0, 0, 255));
        folder.Write("data/img/white.tga", SolidTga(40, 30, 255, 255, 255));
        folder.Write("data/img/grey.tga", SolidTga(6, 4, 128, 128, 128));
        folder.Write("data/CHARACTERS/Task/prokrutka.tga", SolidTga(30, 20 * 30, 255, 255, 255));
        folder.Write("data/CHARACTERS/Task/task_cloud.tga", SolidTga(40, 40, 255, 255, 255));
        folder.Write("data/sprites.ini", "[task_cloud_a]\nname=data/img/white.tga\n");
    }
    ~ObjectTest() override { grResetState(); }

    void SetUp() override {
        ResetWalkGrid();
        ResetActorContext();
        ResetProgress();
        StaffSelection() = {};
        errSetLogFolder(folder.path().c_str());
        sounds.clear();
        soundXs.clear();
        SetObjectSoundListener([](const char* name, int x) {
            sounds.emplace_back(name ? name : "");
            soundXs.push_back(x);
        });
        Progress().broke_interval = 1000;
        canvas = grCreateSprite(400, 300, "");
        grSetTarget(canvas);
        Clear();
    }
    void TearDown() override {
        SetObjectSoundListener(nullptr);
        DestroyCursor();
        ResetWalkGrid();
        ResetActorContext();
        ResetProgress();
        errCloseLog();
        errSetLogFolder(nullptr);
    }

    // The episode-1 object file, the sprites file and the balance file.
    void WriteData(const std::string& objects, const std::string& sprites,
                   const std::string& balance = "[1]\n") {
        folder.Write("data/objects/epizode1.ini", objects);
        folder.Write("data/sprites.ini", "[task_cloud_a]\nname=data/img/white.tga\n" + sprites);
        folder.Write("data/balance.ini", balance);
    }
    static void Own(const char* objects) { SetProgressText(Progress().objects, objects); }

    void Clear() {
        grLock(canvas);
        std::fill_n(canvas->pixels, canvas->pitch / 2 * canvas->height, uint16_t{0});
    }
    uint16_t Pixel(int x, int y) {
        grLock(canvas);
        return canvas->pixels[y * canvas->pitch / 2 + x];
    }
    static int Count(const std::string& sound) {
        int n = 0;
        for (const std::string& s : sounds)
            n += s == sound;
        return n;
    }

    static void Place(cHero& h, float x, float y) {
        h.x = x;
        h.y = y;
        h.lastTarget = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
    // An extra animation of the given cycle length, without an image.
    static void GiveAnim(cHero& h, const char* name, int cycle) {
        for (sExtraAnim& slot : h.anims)
            if (slot.isFree()) {
                std::snprintf(slot.name.data(), slot.name.size(), "%s", name);
                slot.sprite.time = static_cast<int16_t>(cycle);
                slot.sprite.lenght = 1;
                slot.loops = 1;
                return;
            }
    }
    // The cloud pieces a character's look brings.
    static void GiveCloud(cHero& h) {
        h.progressSprite = grLoadSprite("data/CHARACTERS/Task/prokrutka.tga");
        grSetAnim(h.progressSprite, 20, 20);
        h.cloudSprite = grLoadSprite("data/CHARACTERS/Task/task_cloud.tga");
    }
    static void Queue(cHero& h, int kind, cCommandTarget* object, cHero* other = nullptr,
                      uint32_t phase = 0) {
        sCommand c;
        c.kind = kind;
        c.object = object;
        c.other = other;
        c.phase = phase;
        h.Append(c);
    }
};
