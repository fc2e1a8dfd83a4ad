#pragma once
// Internal: the one place that holds the effect pools and what they draw with.
#include "game/kit/effects.h"

struct sSprite;
struct sFont;

struct EffectsState {
    std::array<cFlyingPop, kFlyingPopCount> pops{};
    std::array<cFloatingNumber, kFloatingNumberCount> numbers{};
    std::array<cStarSpark, kStarSparkCount> sparks{};
    // Pop sprites: trail blob and head star, for gains and for losses.
    sSprite* trailGain = nullptr;
    sSprite* trailLoss = nullptr;
    sSprite* headGain = nullptr;
    sSprite* headLoss = nullptr;
    sFont* digits = nullptr;
    cIniSprite starFx;
    float scrollX = 0;
};

EffectsState& Effects();
