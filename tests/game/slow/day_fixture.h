// A fixture for tests that play whole days on the generated pack. The pack folder
// resets the graphics state after each test; everything a day loaded and keeps past
// its own end (character prototypes, menu resources, the level's effect sprites and
// praise fonts) is given back first, so the next test's day never releases a sprite
// of the state that was reset.
#pragma once

#include <gtest/gtest.h>

#include "../objects/pack_folder.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/effects.h"
#include "game/level/praise_text.h"
#include "ui/menu_resources.h"

class PackDayTest : public ::testing::Test {
protected:
    PackFolder pack;
    ~PackDayTest() override {
        ReleaseCharacterPrototypes();
        uiReleaseMenuResources();
        ResetEffects();
        ResetPraise();
    }
};
