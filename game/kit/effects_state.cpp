/*
 * Holds the one EffectsState in an anonymous-namespace object and hands it out by reference:
 * Effects() gives the effect modules the whole state, and the three pool accessors give the level
 * and tests one pool each. The level scroll offset is kept here as well.
 */
#include "game/kit/effects_state.h"

#include "game/kit/level_scroll.h"
#include "gfx/font.h"
#include "gfx/sprite.h"

namespace {
EffectsState state;
}

EffectsState& Effects() {
    return state;
}

std::array<cFlyingPop, kFlyingPopCount>& FlyingPops() {
    return state.pops;
}
std::array<cFloatingNumber, kFloatingNumberCount>& FloatingNumbers() {
    return state.numbers;
}
std::array<cStarSpark, kStarSparkCount>& StarSparks() {
    return state.sparks;
}

void SetLevelScrollX(float x) {
    state.scrollX = x;
}
float LevelScrollX() {
    return state.scrollX;
}

// The sprites were taken from the registry by the Load calls: give them back.
void ResetEffects() {
    for (sSprite* s : {state.trailGain, state.trailLoss, state.headGain, state.headLoss})
        grRelease(s);
    grRelease(state.digits);
    grRelease(state.starFx.sprite);
    // A default EffectsState frees every pool and nulls each sprite pointer just released, so
    // nothing released stays referenced.
    state = EffectsState{};
}
