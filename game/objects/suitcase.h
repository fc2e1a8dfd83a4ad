#pragma once
// The pile of suitcases by the door: the guests' luggage, which the doorman
// picks up (Take, only at the pile) and carries to its guest.
#include "game/objects/object.h"

inline constexpr int kSuitcaseRise = 8; // pixels each suitcase lies above the one below

class cSuitcase : public cObject {
public:
    void Draw() override;
    void Take(cHero& doorman) override;

    int32_t count = 0; // suitcases in the pile, kept by the level

protected:
    eSeatRule VisitSeatRule() const override { return eSeatRule::None; }
    void VisitGiveUp(cHero& guest) override;
    void VisitFinishing(cHero& guest) override;
};
