/*
 * Draws the suitcase pile and handles the doorman taking a bag from it. It also tidies up when a
 * guest gives up waiting for its luggage or finishes the visit. pending counts the bags still owed
 * and is restored when handing over fails.
 */
#include "game/objects/suitcase.h"

#include "game/actors/hero.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_sounds.h"

void cSuitcase::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    if (!HasSprite()) return;
    // The top bag is drawn first, so lower bags overlap it. For example, a count of 3 draws at
    // y-16, y-8, then y.
    for (int i = count - 1; i >= 0; --i) {
        cIniSprite bag = sprite;
        bag.y = static_cast<int16_t>(sprite.y - kSuitcaseRise * i);
        DrawIniSprite(bag);
    }
}

void cSuitcase::Take(cHero& doorman) {
    if (OnAccessPoint(doorman, *this) && pending > 0 && !FullyBroken()) {
        --pending;
        ObjectSoundAt(activateSound.data(), static_cast<int>(doorman.x));
        // pending was taken before the attempt and is given back if the bag could not be put in
        // hand.
        if (!PutInHand(doorman, *this)) ++pending;
    }
    doorman.PopCommand();
}

void cSuitcase::VisitGiveUp(cHero& guest) {
    guest.wished = nullptr;
    guest.PopCommand();
    // Giving up costs popularity, recorded with the guest it came from.
    outcomePopularity = MissedTaskPenalty();
    outcomeClient = &guest;
    guest.luggage = 0;
    if (!servicedBy) {
        --pending;
        return;
    }
    if (servicedBy->Queue().HandsOverTo(guest)) {
        // The doorman was bringing the bag: he puts it back.
        for (sHandBlock* hand : {&servicedBy->leftHand, &servicedBy->rightHand,
                                 &servicedBy->plannedLeft, &servicedBy->plannedRight})
            hand->thing = nullptr;
        servicedBy->CancelPlans(this);
        return;
    }
    // Plans are cancelled only when pending was already 0 before this decrement.
    const int before = pending;
    --pending;
    if (before == 0) servicedBy->CancelPlans(this);
}

void cSuitcase::VisitFinishing(cHero& guest) {
    guest.luggage = 0;
}
