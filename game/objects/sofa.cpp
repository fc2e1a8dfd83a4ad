// Armchairs: a guest sits, waits for service with its cloud over the seat and
// stands up again.
#include <array>

#include "files/ini.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_colors.h"
#include "game/objects/seats.h"
#include "gfx/sprite.h"

namespace {

// Marks and cloud are offset from the seat's corner, with separate values for a flipped seat.
constexpr int kMarkerDy = 35;
constexpr int kMarkerDxMirrored = -20, kMarkerDx = 140;
constexpr int kCloudDxMirrored = -55, kCloudDx = 105;

// Inclusive on all four edges.
bool inRect(int px, int py, int x1, int y1, int x2, int y2) {
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

} // namespace

// cTable overrides this so that its guests take kDirSeatedTable.
int cSofa::SeatedDirection() const {
    return kDirSeated;
}

int cSofa::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    isFree = 1;
    const int offsetX = iniGetInt(fileName.data(), Section(), "backoffsetx");
    // A flipped seat measures the offset from its right edge. For example, x 200, width 100 and
    // offset 30 give 270 flipped and 230 unflipped.
    backX =
        static_cast<int16_t>(sprite.flip == 1 ? Width() + sprite.x - offsetX : offsetX + sprite.x);
    backY = static_cast<int16_t>(iniGetInt(fileName.data(), Section(), "backoffsety") + sprite.y);
    return 0;
}

// Toggles seating and pops the command in both cases. A guest with either seated direction stands
// up and frees the seat; anyone else sits here.
void cSofa::Use(cHero& guest, int /*ms*/) {
    if (guest.direction == kDirSeated || guest.direction == kDirSeatedTable) {
        guest.direction = kDirStand;
        if (sitter) sitter->place = nullptr;
        sitter = nullptr;
        isFree = 1;
    } else {
        guest.direction = SeatedDirection();
        sitter = &guest;
        guest.place = this;
    }
    guest.PopCommand();
}

int cSofa::HitTest(int32_t point) {
    const int px = pointX(point), py = pointY(point);
    if (HasSprite() &&
        inRect(px, py, sprite.x, sprite.y, sprite.x + Width(), sprite.y + Height())) {
        // The sitter is hovered only while it is still placed on this seat.
        if (sitter && sitter->place == this) sitter->hover = 1;
        return 1;
    }
    if (!sitter) return 0;
    const cIniSprite& sit = sitter->standard[kAnimSit];
    if (!sit.sprite) return 0;
    // The sitter's sit frame is boxed at the back point, less the frame's ini offsets, so a guest
    // drawn past the seat's sprite can still be clicked.
    const int x1 = backX - sit.x, y1 = backY - sit.y;
    if (!inRect(px, py, x1, y1, x1 + sit.sprite->width, y1 + sit.sprite->height)) return 0;
    sitter->hover = 1;
    return 1;
}

bool cSofa::SitterWishesHeldThing() const {
    const cHero* heroine = ActorContext().heroine;
    if (!sitter || !sitter->wished || !heroine) return false;
    const sInHandThing* thing = &sitter->wished->inHand;
    // Pointer comparison: only the heroine's planned hands holding this exact wished thing count.
    return heroine->plannedLeft.thing == thing || heroine->plannedRight.thing == thing;
}

// Draws the outline while hovered: green or yellow by the held thing when the sitter wishes and
// nothing is planned, yellow for an empty seat, and yellow for a wishless sitter only if the
// caller asks. Planned work turns the cloud kCloudPlanned.
uint32_t cSofa::OutlineAndCloudColor(bool outlineWithoutWish) {
    uint32_t c = kCloudWhite;
    if (sitter && plannedCount == 0) {
        if (hover && sitter->wished) {
            c = SitterWishesHeldThing() ? kOutlineGreen : kOutlineYellow;
            DrawTinted(outline, c);
        } else if (hover && outlineWithoutWish) {
            DrawTinted(outline, kOutlineYellow);
        }
    } else if (!sitter && hover) {
        DrawTinted(outline, kOutlineYellow);
    }
    if (plannedCount > 0) c = kCloudPlanned;
    return c;
}

void cSofa::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    const bool mirrored = sprite.flip == 1;
    DrawIniSprite(sprite);
    if (sitter) {
        markerX = static_cast<int16_t>(sprite.x + (mirrored ? kMarkerDxMirrored : kMarkerDx));
        markerY = static_cast<int16_t>(sprite.y + kMarkerDy);
    }
    const uint32_t c = OutlineAndCloudColor(false);
    if (!sitter) return;
    const int32_t back = packPoint(backX, backY);
    if (const sExtraAnim* anim = sitter->CurrentAnim)
        DrawIniSpriteAnchored(anim->sprite, back, mirrored ? 1 : anim->mirror, sitter->animClock);
    else
        DrawIniSpriteAnchored(sitter->standard[kAnimSit], back, mirrored ? 1 : 0,
                              sitter->commandClock);
    DrawGuestCloud(*sitter, sprite.x + (mirrored ? kCloudDxMirrored : kCloudDx), sprite.y, c);
}
