/*
 * Draws the coffee machine from a back sprite, the machine and a cup sprite, showing only the cups
 * still standing. That count is the cupCount loaded from "MaxCupsCount", less each hand of the
 * servicing hero that holds this object's thing. Load must run before drawing, and the destructor
 * releases the two extra sprites.
 */
#include "game/objects/coffee.h"

#include "files/ini.h"
#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"

cCoffee::~cCoffee() {
    ReleaseIniSprite(back);
    ReleaseIniSprite(cup);
}

int cCoffee::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    // cupCount is zeroed before the base load, so a failed load leaves no cups.
    if (!Owned(objectName, true)) return -1;
    cupCount = 0;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    cupCount = iniGetInt(fileName.data(), Section(), "MaxCupsCount");
    LoadKeyedSprite(back, "sprite2", false);
    LoadKeyedSprite(cup, "sprite3", false);
    return 0;
}

void cCoffee::CupSpots(int& firstX, int& firstY, int& secondX, int& secondY) const {
    // The first hotel's machine is narrower.
    const bool narrow = episode == 1;
    firstX = narrow ? 8 : 16;
    firstY = 0;
    secondX = narrow ? -7 : -4;
    secondY = 3;
}

int cCoffee::CupsStanding() const {
    int carried = 0;
    if (servicedBy) {
        for (const sHandBlock* hand : {&servicedBy->leftHand, &servicedBy->rightHand})
            if (hand->thing == &inHand) ++carried;
    }
    return cupCount - carried;
}

void cCoffee::Draw() {
    int fx = 0, fy = 0, sx = 0, sy = 0;
    CupSpots(fx, fy, sx, sy);
    if (isNew) {
        DrawGlow(back, 0, 0);
        DrawGlow(sprite, 0, 0);
        // A glowing new machine shows every cup, at the cup's own position when there is one,
        // otherwise at both spots.
        if (cupCount == 1) {
            DrawGlow(cup, 0, 0);
        } else {
            DrawGlow(cup, fx, fy);
            DrawGlow(cup, sx, sy);
        }
        return;
    }
    DrawIniSprite(back);
    cObject::Draw();
    const int n = CupsStanding();
    if (cupCount == 1) {
        if (n > 0) DrawIniSprite(cup);
        return;
    }
    // Two standing cups fill both spots; a single one shows only at the second spot.
    if (n == 2) DrawPlainAt(cup, fx, fy);
    if (n >= 1) DrawPlainAt(cup, sx, sy);
}
