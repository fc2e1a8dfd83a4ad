/*
 * Draws an animated fountain built from the object's own sprite and four keyed parts. Load copies
 * that sprite as the base, loads the parts and shifts each by the base's position, so their ini
 * offsets are relative to the base. Update advances one millisecond clock, and Draw derives the
 * animation times from it: the wave runs at double speed and each jet is offset by a further 400
 * ms.
 */
#include "game/objects/fountain.h"

#include "game/objects/draw_helpers.h"

namespace {

constexpr int kJets = 4;
constexpr int kJetPhaseMs = 400;

// Takes the descriptor by value, so the stored part keeps its own clock unchanged.
void drawClocked(cIniSprite d, int clock) {
    d.clock = clock;
    DrawIniSprite(d);
}

} // namespace

cFountain::~cFountain() {
    for (cIniSprite* d : {&topPart, &base, &basinTop, &water, &wave})
        ReleaseIniSprite(*d);
}

int cFountain::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    clock = 0;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    CopyIniSprite(base, sprite);
    LoadKeyedSprite(topPart, "part_up", false);
    LoadKeyedSprite(basinTop, "basis_up", false);
    LoadKeyedSprite(water, "anim", false);
    LoadKeyedSprite(wave, "wave", false);
    for (cIniSprite* d : {&topPart, &basinTop, &water, &wave}) {
        d->x = static_cast<int16_t>(d->x + base.x);
        d->y = static_cast<int16_t>(d->y + base.y);
    }
    return 0;
}

void cFountain::Update(int ms) {
    cObject::Update(ms);
    clock += ms;
}

void cFountain::Draw() {
    if (isNew) {
        DrawGlow(base, 0, 0);
        DrawGlow(basinTop, 0, 0);
        DrawGlow(topPart, 0, 0);
        return;
    }
    DrawIniSprite(base);
    DrawIniSprite(basinTop);
    drawClocked(wave, 2 * clock);
    DrawIniSprite(topPart);
    for (int i = 0; i < kJets; ++i)
        drawClocked(water, clock + i * kJetPhaseMs);
}
