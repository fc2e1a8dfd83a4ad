#pragma once
// The coffee machine: a back part, the machine, and the cups standing ready
// (one or two), of which those the heroine carries are missing.
#include "game/objects/object.h"

class cCoffee : public cObject {
public:
    ~cCoffee() override;
    void Draw() override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    int32_t cupCount = 0; // "MaxCupsCount"
    cIniSprite back;
    cIniSprite cup;

    // Cups still standing on the machine.
    int CupsStanding() const;

private:
    // Offsets of the two cup places from the cup's position.
    void CupSpots(int& firstX, int& firstY, int& secondX, int& secondY) const;
};
