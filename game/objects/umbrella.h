#pragma once
// A beach umbrella beside an armchair that a seated guest may want opened
// (or closed); the heroine flips it (Use).
#include "game/objects/object.h"

class cUmbrella : public cObject {
public:
    ~cUmbrella() override;
    void Draw() override;
    void Use(cHero& heroine, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    uint8_t open = 0;
    cIniSprite openImage;   // "open"
    cIniSprite openOutline; // "open_a"

protected:
    eSeatRule VisitSeatRule() const override { return eSeatRule::PatienceOnly; }
    void VisitBegins(cHero& guest) override;
    bool ReturnsRequestOnGiveUp() const override { return true; }
};
