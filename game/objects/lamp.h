#pragma once
// A lamp a guest may want switched on; the maid switches it on (Use) and it
// stays on. The use count is the switch (0 off).
#include "game/objects/object.h"

class cLamp : public cObject {
public:
    ~cLamp() override;
    void Draw() override;
    void Use(cHero& maid, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    cIniSprite lit; // "active"

    bool IsOn() const { return useCount != 0; }

protected:
    bool ReturnsRequestOnGiveUp() const override { return true; }
    bool VisitServed(cHero& guest) override;
    void VisitEnds(cHero& guest) override;
};
