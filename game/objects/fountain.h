#pragma once
// The animated fountain: basin, basin rim, wave, top part and four water jets
// drawn out of phase.
#include "game/objects/object.h"

class cFountain : public cObject {
public:
    ~cFountain() override;
    void Draw() override;
    void Update(int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    cIniSprite topPart;  // "part_up"
    cIniSprite base;     // the object's sprite
    cIniSprite basinTop; // "basis_up"
    cIniSprite water;    // "anim"
    cIniSprite wave;     // "wave"
    int32_t clock = 0;   // ms
};
