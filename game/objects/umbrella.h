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

    // Whether the picture shown now hides much of the character's head: a walker or a
    // queueing guest behind the umbrella stands with its head under the canopy.
    bool HidesHeadOf(const cHero& c) const;
    // Fades the umbrella towards see-through while it hides someone behind it, back to
    // solid when nobody is there, so the player always sees who stands behind.
    void Veil(bool hidesSomeone, int ms);

    uint8_t open = 0;
    cIniSprite openImage;   // "open"
    cIniSprite openOutline; // "open_a"
    int veilAlpha = 255;    // 255 solid; lower while someone stands behind

protected:
    eSeatRule VisitSeatRule() const override { return eSeatRule::PatienceOnly; }
    void VisitBegins(cHero& guest) override;
    bool ReturnsRequestOnGiveUp() const override { return true; }
};
