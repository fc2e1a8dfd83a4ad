// Check-in, key pick-up, check-out and collecting the money at the reception.
#include <cmath>

#include "base/text.h"
#include "files/log.h"
#include "game/actors/hero.h"
#include "game/actors/hero_prototypes.h"
#include "game/actors/walk_grid.h"
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_sounds.h"
#include "game/objects/reception.h"
#include "game/objects/room.h"
#include "game/progress/progress.h"

namespace {

constexpr int kGreetingClock = 25; // the first step at the desk
constexpr float kClearOfDesk = 70; // px: about a figure's width

float distance(const cHero& h, float x, float y) {
    return std::hypot(h.x - x, h.y - y);
}

int truncX(const cHero& h) {
    return static_cast<int>(h.x);
}

cRoom* roomOf(const cHero* guest) {
    return guest ? dynamic_cast<cRoom*>(guest->target) : nullptr;
}

void cursorToArrow() {
    if (cCursor* cursor = GetCursor()) cursor->kind = kCursorArrow;
}

bool keyCursor() {
    const cCursor* cursor = GetCursor();
    return cursor && cursor->kind == kCursorKey;
}

// Puts a walk to (x, y) in front of the command in progress, which resumes
// afterwards with the given phase.
void walkFirst(cHero& guest, int x, int y, uint32_t resumePhase) {
    guest.Current().phase = resumePhase;
    guest.WalkFirst(x, y);
}

// The guest leaves the hotel at once: its queue is dropped for the walk out.
void leaveNow(cHero& guest) {
    guest.ClearQueue();
    guest.SendAway(nullptr);
    guest.wished = nullptr;
    guest.luggage = 0;
}

// Places a paying guest may stand, from the desk spot: along the desk, first towards
// the heroine's side, a figure's width away so the two guests are drawn apart.
constexpr int kCheckOutOffsets[][2] = {{-70, 0}, {70, 0}, {-70, 20}, {70, 20}, {-80, 0}, {80, 0}};

bool freeCell(int x, int y) {
    const int cx = x / kWalkCellPixels, cy = y / kWalkCellPixels;
    return x >= 0 && y >= 0 && cx <= WalkGridMaxX() && cy <= WalkGridMaxY() &&
           !IsCellBlocked(cx, cy);
}

} // namespace

void cReception::CheckOutPoint(int16_t& x, int16_t& y) const {
    const bool placed = checkOutX >= 0 && checkOutY >= 0;
    x = placed ? checkOutX : additionalAccessX;
    y = placed ? checkOutY : additionalAccessY;
}

void cReception::PlaceCheckOut() {
    checkOutX = checkOutY = -1;
    for (const auto& [dx, dy] : kCheckOutOffsets) {
        const int x = additionalAccessX + dx, y = additionalAccessY + dy;
        if (!freeCell(x, y)) continue;
        checkOutX = static_cast<int16_t>(x);
        checkOutY = static_cast<int16_t>(y);
        return;
    }
    errPrint("reception: no free floor beside the desk spot (%d, %d); leaving guests pay "
             "there\n",
             additionalAccessX, additionalAccessY);
}

// The guest who just left the desk still walks near the desk spot, or past the next
// guest waiting to step up to it.
bool cReception::LeavingGuestInTheWay(const cHero& next) {
    const cHero* l = leavingGuest;
    const bool walking = l && l->present && !l->inRoom && !l->Queue().Empty() &&
                         (l->Current().kind == kCmdGoTo || l->Current().kind == kCmdGoToFacing);
    if (!walking) {
        leavingGuest = nullptr;
        return false;
    }
    const float deskX = additionalAccessX, deskY = additionalAccessY;
    return distance(*l, deskX, deskY) < kClearOfDesk || distance(*l, next.x, next.y) < kClearOfDesk;
}

void cReception::Queueing(cHero& guest) {
    const bool fuming =
        guest.CurrentAnim && asciiEqualNoCase(guest.CurrentAnim->name.data(), kAngStand);
    if (deskGuest || fuming || LeavingGuestInTheWay(guest)) {
        guest.direction = kDirStand;
        if (guest.patienceTotal < guest.patienceElapsed) {
            // Gave up in the queue.
            LogEvent(EventStep(), "guest walks out queueing");
            guest.plannedCount = 0;
            leaveNow(guest);
            --pending; // nobody fetched its key yet: that request goes with it
            arrivingGuest = nullptr;
            outcomePopularity -= Progress().tipsPenalty;
        }
        return;
    }
    deskGuest = &guest;
    arrivingGuest = nullptr;
    walkFirst(guest, additionalAccessX, additionalAccessY, 2);
}

bool cReception::AtDesk(cHero& guest, int /*ms*/) {
    if (guest.commandClock == kGreetingClock && guest.x == additionalAccessX &&
        guest.y == additionalAccessY) {
        const bool male = IsMaleGuestKind(guest.name.data());
        ObjectSoundAt(male ? "hello_male" : "hello_female", truncX(guest));
    }
    if (guest.patienceTotal < guest.patienceElapsed) {
        // Gave up at the desk: the next guest gets the room that was meant
        // for this one, and its door closes again.
        LogEvent(EventStep(), "guest walks out at the desk");
        if (arrivingGuest && deskGuest) arrivingGuest->target = deskGuest->target;
        if (cRoom* room = roomOf(deskGuest)) room->doorOpen = 0;
        const bool hadPlans = guest.plannedCount > 0;
        // A key fetched for it goes back (the cursor below); one not yet
        // fetched is no longer wanted.
        if (!keyCursor()) --pending;
        leaveNow(guest);
        deskGuest = nullptr;
        leavingGuest = &guest;
        if (hadPlans && servicedBy) servicedBy->CancelPlans(this);
        cursorToArrow();
        guest.plannedCount = 0;
        return false;
    }
    return guest.wished == nullptr;
}

void cReception::Visit(cHero& guest, int ms) {
    if (!guest.inRoom) AngerCheck(guest);
    guest.patienceElapsed += ms;
    sCommand& command = guest.Current();
    cHero* d = deskGuest;
    switch (command.phase) {
    case 0:
        guest.patienceTotal = guest.patienceExtra + waitTime;
        guest.wished = command.object;
        guest.patienceElapsed = 0;
        ++pending; // one more key to fetch
        command.phase = 1;
        return;
    case 1:
        Queueing(guest);
        return;
    case 2:
        if (!AtDesk(guest, ms)) return;
        command.phase = 3;
        [[fallthrough]];
    case 3:
        ObjectSoundAt("key_set", truncX(guest));
        if (!d) return;
        ServiceDone(*d);
        outcomeMoney = 0; // the room is paid at check-out
        d->commandClock = 0;
        ++d->Current().phase;
        if (PatienceFraction(*d) < kQuickService) d->PlayAnim(0, kJoyStand, 1, 0);
        return;
    case 4:
        if (d && d->CurrentAnim) return;
        command.phase = 5;
        [[fallthrough]];
    case 5:
        deskGuest = nullptr;
        leavingGuest = &guest;
        if (guest.target) guest.QueueUse(*guest.target);
        guest.PopCommand();
        return;
    default:
        return;
    }
}

void cReception::PickUpKey(cHero& heroine) {
    if (!OnAccessPoint(heroine, *this) || pending <= 0 || !(deskGuest || arrivingGuest) ||
        keyCursor())
        return;
    if (deskGuest) {
        cRoom* room = roomOf(deskGuest);
        if (!room || room->occupant) return; // no room for this guest: no key
        room->doorOpen = 1;
    }
    if (cCursor* cursor = GetCursor()) cursor->kind = kCursorKey;
    ObjectSoundAt("pickup_key", truncX(heroine));
    --pending;
}

void cReception::Use(cHero& character, int /*ms*/) {
    switch (character.Current().phase) {
    case kCheckOutPhase:
        ObjectSoundAt("checkout", truncX(character));
        AddMoney(pile, price);
        break;
    case kCollectMoneyPhase:
        ObjectSoundAt("pickup_money", truncX(character));
        outcomeMoney += pile.amount;
        AddMoney(pile, -pile.amount);
        break;
    default:
        PickUpKey(character);
        break;
    }
    character.PopCommand();
}
