#pragma once
// A guest room: its door (the sprite, animated from open at frame 0 to closed
// at the last frame), the window light, the do-not-disturb sign, and the
// cleaning cloud of a vacated room.
//
// Guests run Use with phases 0..6 to go in or out (the door opens, the guest
// fades, the door closes); the maid runs Use with phase 10 to clean, or to
// serve an in-room wish for a vacuum cleaner, dry cleaning or fresh pillows.
#include "game/actors/hero.h"
#include "game/objects/object.h"

class cRoom : public cObject {
public:
    void Draw() override;
    void Update(int ms) override;
    int HitTest(int32_t point) override;
    void Use(cHero& character, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;
    ~cRoom() override;

    cHero* occupant = nullptr; // the guest who rents the room
    cIniSprite light;
    uint8_t doorOpen = 0;         // the door moves towards open while 1, closed while 0
    uint8_t clean = 1;            // the level clears it when a guest checks out
    int16_t taskX = 0, taskY = 0; // the occupant's cloud
    cIniSprite dnd;               // do-not-disturb sign
    cIniSprite cleanIcon;

    bool OccupantInside() const;
    // True while a cloud hangs over the room (its guest's wish, or the cleaning one):
    // the only time its task marks have something to sit on. Work queued on a room
    // whose guest has gone out keeps its count (the maid drops it when she gets
    // there), but a mark would hang over nothing, where the cloud used to be.
    bool MarksShown() const override;
    int DoorCycle() const; // ms from open to closed

private:
    // Moves the door clock by ms towards where the door is going; true at its end.
    bool MoveDoor(int ms);
    void GuestStep(cHero& guest, sCommand& command, int ms);
    void MaidStep(cHero& maid, sCommand& command);
    uint32_t OutlineAndCloudColor();
    void DrawCleanCloud();
};

// The phases a staff member's Use starts with at a room (guests start at 0).
inline constexpr uint32_t kRoomCleanPhase = 10;
