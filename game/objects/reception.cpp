// The reception desk's look: the desk, its square while a key is carried,
// the outline and the money pile.
#include "game/objects/reception.h"

#include "game/kit/cursor.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object_colors.h"

// Frees the money pile and the desk square, the two pieces the reception holds beyond a plain
// object.
cReception::~cReception() {
    ReleaseMoneyPile(pile);
    ReleaseIniSprite(deskSquare);
}

int cReception::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    // Ownership is tested against the objects list even for a preview, so a desk outside it never
    // loads.
    if (!Owned(objectName, true)) return -1;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    LoadMoneyPile(pile);
    LoadKeyedSprite(deskSquare, "sqr", false);
    // The square's offset becomes a world position relative to the desk sprite.
    deskSquare.x = static_cast<int16_t>(deskSquare.x + sprite.x);
    deskSquare.y = static_cast<int16_t>(deskSquare.y + sprite.y);
    return 0;
}

void cReception::Draw() {
    // A new desk draws only its glow: no square, outline or pile.
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(sprite);
    const cCursor* cursor = GetCursor();
    if (cursor && cursor->kind == kCursorKey) DrawIniSprite(deskSquare);
    // Green while hovered only when a key request waits for a guest at or coming to the desk;
    // otherwise the hover outline is yellow.
    if (pending > 0 && (deskGuest || arrivingGuest))
        DrawTinted(outline, hover ? kOutlineGreen : kOutlineYellow);
    else if (hover)
        DrawTinted(outline, kOutlineYellow);
    DrawMoneyPile(pile, sprite.x + pileOffsetX, sprite.y + pileOffsetY);
}
