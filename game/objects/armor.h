#pragma once
// The knight statue ("knight", "knight_u"), where the doorman photographs
// guests, and the shop window ("shopwindow"), where he sells them gifts. A
// guest comes to stand beside it (Visit) and waits for the doorman (Use).
#include "game/objects/object.h"

class cArmor : public cObject {
public:
    cArmor();

    void Draw() override;
    int HitTest(int32_t point) override;
    void Use(cHero& doorman, int ms) override;

    int32_t isFree = 1; // no guest waits here; the level reads it
    cHero* client = nullptr;

    bool IsShop() const;

protected:
    eSeatRule VisitSeatRule() const override { return eSeatRule::None; }
    void VisitBegins(cHero& guest) override;
    void VisitGiveUp(cHero& guest) override;
    bool VisitServed(cHero& guest) override;
    void VisitAccepted(cHero& guest) override;
    const char* QuickServiceAnim(const cHero& guest) const override;

private:
    void CloudPoint(int& x, int& y) const;
};
