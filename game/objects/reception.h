#pragma once
// The reception desk: check-in (guests queue, take the desk, greet, wait for
// their key, go to their room), the key the heroine picks up for the desk
// guest, check-out payments and the money pile they leave on the desk.
//
// Guests run Visit for the check-in; the heroine runs Use to pick up a key
// (phase 0) or to collect the money (phase 20); a leaving guest runs Use with
// phase 10 to pay, at a place of its own beside the desk spot.
//
// The pending count is the number of checking-in guests whose key has not been
// fetched yet: a guest's check-in raises it, the heroine's key pick-up lowers
// it, and so does a guest who gives up before its key was fetched.
#include "game/objects/money_pile.h"
#include "game/objects/object.h"

inline constexpr uint32_t kCheckOutPhase = 10;
inline constexpr uint32_t kCollectMoneyPhase = 20;

class cReception : public cObject {
public:
    ~cReception() override;

    void Draw() override;
    void Use(cHero& character, int ms) override;
    void Visit(cHero& guest, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;
    void CheckOutPoint(int16_t& x, int16_t& y) const override;
    // Chooses where leaving guests pay: beside the desk spot, clear of the guest who
    // stands there to check in. Called once every object blocks its floor.
    void PlaceCheckOut();

    int16_t pileOffsetX = 87; // the money pile, from the desk's position
    int16_t pileOffsetY = 22;
    cIniSprite deskSquare; // shown while the heroine carries a key
    sMoneyPile pile;
    cHero* deskGuest = nullptr;     // the guest standing at the desk
    cHero* arrivingGuest = nullptr; // set by the level when a guest comes in
    // The guest who last left the desk (with its key, or walking out): the next one
    // steps up once it has walked clear, so the two are not drawn on one another.
    cHero* leavingGuest = nullptr;
    // Where a leaving guest pays (PlaceCheckOut); the desk spot until it is placed.
    int16_t checkOutX = -1, checkOutY = -1;

private:
    void Queueing(cHero& guest);
    bool LeavingGuestInTheWay(const cHero& next);
    bool AtDesk(cHero& guest, int ms);
    void SendHome(cHero& guest);
    void PickUpKey(cHero& heroine);
};
