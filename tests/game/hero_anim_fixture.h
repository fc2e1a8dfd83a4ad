#pragma once
// A character with extra animations made in the test: blank strips of a chosen
// number of frames and cycle, no files needed.
#include <algorithm>

#include "gfx/display.h"
#include "gfx/sprite.h"
#include "hero_fixture.h"

class HeroAnimTest : public HeroTest {
protected:
    cHero hero;
    void SetUp() override {
        HeroTest::SetUp();
        grResetState();
        Place(hero, 200, 200);
        std::strcpy(hero.name.data(), "mirra1");
    }
    void TearDown() override {
        grResetState();
        HeroTest::TearDown();
    }
    // A slot with a blank strip of the given frames over a cycle of time ms.
    sExtraAnim& Add(const char* name, int frames, int time, int forward = 1, int loops = 1) {
        auto slot = std::find_if(hero.anims.begin(), hero.anims.end(),
                                 [](const sExtraAnim& a) { return a.isFree(); });
        sSprite* strip = grCreateSprite(4, 4 * std::max(frames, 1), "");
        if (frames > 0 && time > 0) grSetAnim(strip, time, frames);
        slot->sprite.sprite = strip;
        slot->sprite.name[0] = 's';
        slot->sprite.lenght = static_cast<int16_t>(frames);
        slot->sprite.time = static_cast<int16_t>(time);
        std::strcpy(slot->name.data(), name);
        slot->forward = static_cast<uint8_t>(forward);
        slot->loops = loops;
        return *slot;
    }
    // 25 ms steps while the animation plays; how many it took.
    int PlayOut(int limit = 1000) {
        for (int step = 1; step <= limit; ++step) {
            hero.Update(25);
            if (!hero.CurrentAnim) return step;
        }
        return -1;
    }
};
