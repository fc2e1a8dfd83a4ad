#include "game/objects/lamp.h"

#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/guest_service.h"
#include "gfx/sprite.h"

cLamp::~cLamp() {
    ReleaseIniSprite(lit);
}

int cLamp::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    actionTimer = 0;
    useCount = 0;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    LoadKeyedSprite(lit, "active", true);
    lit.x = static_cast<int16_t>(lit.x + sprite.x);
    lit.y = static_cast<int16_t>(lit.y + sprite.y);
    const int litWidth = lit.sprite ? lit.sprite->width : 0;
    markerX = static_cast<int16_t>(lit.x + litWidth / 2 - 20);
    markerY = static_cast<int16_t>(lit.y + 25);
    return 0;
}

void cLamp::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(IsOn() ? lit : sprite);
    DrawOutline();
}

void cLamp::Use(cHero& maid, int /*ms*/) {
    ++useCount;
    pending = 0;
    maid.PopCommand();
    maid.RestartCurrent();
}

bool cLamp::VisitServed(cHero& guest) {
    // The guest is content as soon as the light is on, whoever switched it.
    if (IsOn()) guest.wished = nullptr;
    return guest.wished == nullptr;
}

void cLamp::VisitEnds(cHero& guest) {
    // The light is on: the wish the guest sat down for counts again.
    if (cCommandTarget* next = NextWish(guest)) ++next->pending;
}
