#pragma once
// What a character's commands need of a hotel object. The hotel objects derive
// from this: the commands that act on an object (take, use, visit, hand-over,
// key, repair) call its operations here, and the queue operations read its
// access points, its pending requests and the thing a character carries away.
#include <array>
#include <cstdint>

#include "game/actors/draw_list.h"
#include "gfx/ini_sprite.h"

class cHero;

inline constexpr int kInHandTypeChars = 20;

// Hand poses of a carried thing: which set of hand sprites holds it.
inline constexpr int kHandPoseFree = 0;   // the free-hand set
inline constexpr int kHandPoseTwo = 1;    // the "_T2" set
inline constexpr int kHandPoseHidden = 2; // no hand sprite at all

// The thing a character carries away from an object, e.g. a cup or a key.
struct sInHandThing {
    std::array<char, kInHandTypeChars> type{}; // e.g. "key", "phone"
    cIniSprite image;                          // drawn at the hand's anchor + (x, y)
    int32_t handPose = kHandPoseFree;
};

class cCommandTarget : public cDrawList {
public:
    // True when the point (packed x, y) selects the object.
    virtual int HitTest(int32_t point) = 0;
    // Command TakeItem: take the thing of one pending request.
    virtual void Take(cHero& character) = 0;
    // Command UseObject: use the object at its access point.
    virtual void Use(cHero& character, int ms) = 0;
    // Command Visit: a guest's wish cycle at the object.
    virtual void Visit(cHero& client, int ms) = 0;
    // Command HandOver, called on the client's wished object: the giver hands the
    // client the thing it waits for.
    virtual void HandOver(cHero& giver, cHero& client) = 0;
    // Command HandKey, called on the key object of the command.
    virtual void HandKey(cHero& giver, cHero& client) = 0;
    // Command Repair, called on the broken object.
    virtual void Repair(cHero& repairer, int ms) = 0;
    // The client's thought cloud while it wishes for this object, top-left (x, y).
    virtual void DrawCloud(cHero& client, int x, int y, uint32_t outline) = 0;
    // Where a leaving guest stands to pay here (SendAway): the additional access point,
    // unless the object keeps a place of its own for that.
    virtual void CheckOutPoint(int16_t& x, int16_t& y) const {
        x = additionalAccessX;
        y = additionalAccessY;
    }

    // Where a character stands to use the object (grid cell corners; -1 while unset).
    int16_t accessX = -1;
    int16_t accessY = -1;
    int16_t additionalAccessX = 0;
    int16_t additionalAccessY = 0;
    // Open requests for this object's thing or service; -1 marks a thing that a
    // character has already taken for a request.
    int16_t pending = 0;
    uint8_t hover = 0; // set while the mouse is over it
    sInHandThing inHand;
};
