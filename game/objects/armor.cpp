// The statue and the shop window: a guest waits beside it until the doorman
// takes its photo or sells it a gift.
#include "game/objects/armor.h"

#include "base/text.h"
#include "game/actors/hero.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_colors.h"
#include "game/objects/object_sounds.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "gfx/sprite.h"

namespace {

constexpr int kEpisodeWithSideStatue = 3; // the third hotel's statue stands by the wall

// Strictly inside the guest's stay picture, centred on guest.x and reaching h pixels up from
// guest.y; false when the guest has no stay sprite.
bool inStandingBox(const cHero& guest, int px, int py) {
    const cIniSprite& stay = guest.standard[kAnimStay];
    if (!stay.sprite) return false;
    const float w = stay.sprite->width, h = stay.sprite->height;
    const float x = static_cast<float>(px), y = static_cast<float>(py);
    return guest.x - w / 2 < x && x < guest.x + w / 2 && guest.y - h < y && y < guest.y;
}

} // namespace

cArmor::cArmor() {
    markerOffsetX = -10;
    markerOffsetY = -70;
}

bool cArmor::IsShop() const {
    // Shop or not is read from the held thing's type, ignoring case, not from the object's name.
    return asciiEqualNoCase(inHand.type.data(), "shop");
}

void cArmor::Use(cHero& doorman, int /*ms*/) {
    sCommand& command = doorman.Current();
    // The first call does the service and sets phase 1; the next call finds a nonzero phase and
    // ends the service by freeing the client and popping the command.
    if (command.phase != 0) {
        client = nullptr;
        doorman.PopCommand();
        return;
    }
    // The doorman is sent away when no guest waits here or the waiting guest now wishes for
    // another object.
    if (!client || client->wished != this) {
        doorman.PopCommand();
        return;
    }
    command.phase = 1;
    // Only the two knight names get the photo sound; any other name, the shop window included,
    // gets the gift sound.
    const bool photo =
        asciiEqualNoCase(name.data(), "knight") || asciiEqualNoCase(name.data(), "knight_u");
    ObjectSoundAt(photo ? "action_photo" : "action_gift", static_cast<int>(doorman.x));
    doorman.PlayAnim(0, inHand.type.data(), 1, 0);
    // The guest waits as long as the doorman's animation; clearing its wish is what lets
    // VisitServed succeed afterwards.
    client->InsertStandWait(doorman.AnimLength(inHand.type.data()));
    client->commandClock = 0;
    client->wished = nullptr;
}

void cArmor::VisitBegins(cHero& guest) {
    guest.place = this;
    client = &guest;
}

// An abandoned visit lowers the pending count, cancels the servicing hero's plans for this object,
// and records the missed-task penalty and the guest as the outcome.
void cArmor::VisitGiveUp(cHero& guest) {
    guest.wished = nullptr;
    guest.PopCommand();
    --pending;
    if (servicedBy) servicedBy->CancelPlans(this);
    outcomePopularity = MissedTaskPenalty();
    isFree = 1;
    outcomeClient = &guest;
    client = nullptr;
}

bool cArmor::VisitServed(cHero& guest) {
    // A guest still wishing for this object has not been served yet, so the visit goes on.
    if (guest.wished) return false;
    client = nullptr;
    guest.place = nullptr;
    isFree = 1;
    return true;
}

void cArmor::VisitAccepted(cHero& /*guest*/) {
    outcomeMoney += Progress().photoPrice;
}

const char* cArmor::QuickServiceAnim(const cHero& /*guest*/) const {
    return kJoyStand;
}

void cArmor::CloudPoint(int& x, int& y) const {
    x = sprite.x;
    y = sprite.y;
    if (IsShop()) {
        y -= 20;
    } else if (sprite.flip == 1) {
        x -= 125;
    } else if (episode == kEpisodeWithSideStatue) {
        x = static_cast<int>(client->x) + 50;
        y = static_cast<int>(client->y) - 180;
    } else {
        x -= 110;
        y += 60;
    }
}

void cArmor::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(sprite);
    if (!working) DrawIniSprite(smoke);
    if (!client) {
        if (hover) DrawTinted(outline, kOutlineYellow);
        return;
    }
    // Offsets: episode 3 gives (-35, 35), the shop (35, 18), anything else (-75, 95); the episode
    // test wins over the shop test.
    const int mx = episode == kEpisodeWithSideStatue ? -35 : IsShop() ? 35 : -75;
    const int my = episode == kEpisodeWithSideStatue ? 35 : IsShop() ? 18 : 95;
    markerX = static_cast<int16_t>(sprite.x + mx);
    markerY = static_cast<int16_t>(sprite.y + my);
    uint32_t c = kCloudWhite;
    // An outline is drawn only when no service is planned, the object works and the guest still
    // waits; it turns green only on hover with the doorman selected.
    if (plannedCount == 0 && working && client->wished) {
        c = hover && StaffSelection().doorman ? kOutlineGreen : kOutlineYellow;
        DrawTinted(outline, c);
    } else if (plannedCount > 0) {
        c = kCloudPlanned;
    }
    int cx = 0, cy = 0;
    CloudPoint(cx, cy);
    DrawGuestCloud(*client, cx, cy, c);
}

int cArmor::HitTest(int32_t point) {
    const int px = pointX(point), py = pointY(point);
    const bool inSprite = HasSprite() && px >= sprite.x && px <= sprite.x + Width() &&
                          py >= sprite.y && py <= sprite.y + Height();
    // The guest standing beside the object counts as part of it, but hover is set on the guest
    // only when its place is this object.
    const bool hit = inSprite || (client && inStandingBox(*client, px, py));
    if (hit && client && client->place == this) client->hover = 1;
    return hit ? 1 : 0;
}
