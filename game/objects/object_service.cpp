// What characters do at an object: take its thing, use it, accept a service,
// hand a thing or a key over, repair it.
#include <cmath>

#include "base/text.h"
#include "game/actors/hero.h"
#include "game/kit/cursor.h"
#include "game/objects/guest_service.h"
#include "game/objects/object.h"
#include "game/objects/object_sounds.h"
#include "game/objects/room.h"
#include "game/progress/progress.h"

namespace {

const char* const kArmchairs[] = {"armchair_left", "armchair_right", "armchair_left_u",
                                  "armchair_right_u"};

// Matches the place's name, ignoring case, against the four armchair names; a null place is never
// an armchair.
bool isArmchair(const cCommandTarget* place) {
    if (!place) return false;
    for (const char* name : kArmchairs)
        if (asciiEqualNoCase(place->name.data(), name)) return true;
    return false;
}

// Truncates toward zero to give the x used for panning sounds.
int truncX(const cHero& h) {
    return static_cast<int>(h.x);
}

} // namespace

// Uses exact float equality, so a character a fraction of a pixel off the point does not count as
// on it.
bool OnAccessPoint(const cHero& character, const cCommandTarget& object) {
    return character.x == static_cast<float>(object.accessX) &&
           character.y == static_cast<float>(object.accessY);
}

bool PutInHand(cHero& character, cObject& object) {
    // The left hand is tried first; the hand stores a pointer to the object's inHand block, so
    // every character holding this thing shares that one block.
    for (sHandBlock* hand : {&character.leftHand, &character.rightHand}) {
        if (!hand->thing) {
            hand->thing = &object.inHand;
            return true;
        }
    }
    return false;
}

void cObject::ServiceDone(cHero& client) {
    // The money is the object's price plus the seat's price when the client sits in an armchair.
    // The tip rule: with patienceTotal 8000, an elapsed time up to 2000 ms earns the tip step.
    outcomePopularity = 0;
    outcomeClient = nullptr;
    outcomeMoney = price;
    if (isArmchair(client.place))
        if (const auto* seat = dynamic_cast<const cObject*>(client.place))
            outcomeMoney += seat->price;
    outcomeClient = &client;
    // Served within the first quarter of its patience: the guest's mood rises.
    if (static_cast<float>(client.patienceTotal) * 0.25f >=
        static_cast<float>(client.patienceElapsed))
        outcomePopularity += Progress().tipStep;
}

void cObject::Take(cHero& character) {
    // The request is counted off first and restored when no hand is free, so a character with full
    // hands leaves the count unchanged while the sound still plays.
    if (pending > 0 && !FullyBroken()) {
        --pending;
        if (OnAccessPoint(character, *this)) ObjectSoundAt(activateSound.data(), truncX(character));
        if (!PutInHand(character, *this)) ++pending;
    }
    // The command is popped in every case, so a failed take is not retried by this command.
    character.PopCommand();
}

void cObject::Use(cHero& character, int /*ms*/) {
    // Unlike Take, Use neither needs nor lowers a pending request; it gives the thing while the
    // object works or has requests.
    if (OnAccessPoint(character, *this) && (pending > 0 || working)) PutInHand(character, *this);
    character.PopCommand();
}

void cObject::HandOver(cHero& giver, cHero& client) {
    // The giver must hold exactly the wished object's inHand block, found in the left hand first;
    // otherwise nothing changes and the command just ends.
    const auto* wished = client.wished;
    sHandBlock* hand = nullptr;
    if (wished) {
        for (sHandBlock* h : {&giver.leftHand, &giver.rightHand})
            if (!hand && h->thing == &wished->inHand) hand = h;
    }
    if (hand) {
        hand->thing = nullptr;
        if (asciiEqualNoCase(wished->name.data(), "suitcase")) client.luggage = 0;
        client.wished = nullptr;
    }
    giver.PopCommand();
}

void cObject::HandKey(cHero& giver, cHero& client) {
    cCursor* cursor = GetCursor();
    const bool keyInHand = cursor && cursor->kind == kCursorKey;
    // A guest still stepping up to the desk gets the key once it stands there.
    if (keyInHand && client.wished == this && client.moving) return;
    // The key reaches the guest only when the key cursor is active and the guest wished for this
    // desk; the client becomes the occupant when its target is a room.
    if (keyInHand && client.wished == this) {
        client.wished = nullptr;
        if (auto* room = dynamic_cast<cRoom*>(client.target)) room->occupant = &client;
        cursor->kind = kCursorArrow;
    }
    giver.PopCommand();
}

void cObject::Repair(cHero& repairer, int ms) {
    // The clock is 16 bits wide and wraps when it overflows.
    repairer.commandClock = static_cast<uint16_t>(repairer.commandClock + ms);
    sCommand& command = repairer.Current();
    // Phase 0 marks the object as working at once and starts the repair animation; the next call
    // that reaches here pops the command.
    if (command.phase == 0) {
        actionTimer = 0;
        command.phase = 1;
        repairer.commandClock = 0;
        working = 1;
        repairer.PlayAnim(Progress().repairTime, "repair", 1, repairMirror);
        ObjectSoundAt("action_repair", truncX(repairer));
    } else {
        repairer.PopCommand();
    }
}
