#pragma once
// The hotel's objects: everything in a level that is not a person. An object
// reads its look and its service data from the episode's object file and the
// balance file, draws itself (sprite, highlight outline, the glow of a newly
// bought object, breakdown smoke), keeps the count of open requests for its
// thing, hands that thing to the characters that come for it and posts the
// outcome of each service for the level's accounting.
//
// The level owns every object as a fixed member for the day: it calls Load for
// the names it wants, lists the present ones in its draw list, sets the hover
// flag of the object under the mouse, raises pending requests, breaks objects
// (working = 0) and reads and clears the outcome fields (outcomeMoney,
// outcomePopularity, outcomeClient). The characters' command queues call Take,
// Use, Visit, HandOver, HandKey and Repair while the matching command is first.
//
// Positions are world pixels; every point an object file gives is relative to
// the object's sprite and is stored absolute. Access and repair points are cell
// corners of the walk grid (multiples of its cell size).
#include <array>
#include <cstdint>
#include <span>

#include "game/actors/command_target.h"
#include "game/objects/object_geometry.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

struct sCommand;

inline constexpr int kObjectTextChars = 20; // animation, sound and thing names: 19 characters
inline constexpr int kObjectFileChars = 128;
inline constexpr const char* kObjectFileFormat = "data/objects/epizode%d.ini";

inline constexpr const char* kProgressRingSprite = "data/CHARACTERS/Task/prokrutka.tga";
inline constexpr const char* kCloudSprite = "data/CHARACTERS/Task/task_cloud.tga";
inline constexpr const char* kCloudOutlineSection = "task_cloud_a";
inline constexpr int kProgressRingFrames = 20; // over 20 ms: the clock picks the frame

// New-object glow: still for 1.5 s, then 1.5 glow cycles a second until 5 s.
inline constexpr int kAppearStillMs = 1500;
inline constexpr int kAppearEndMs = 4999;
inline constexpr int kObjectPulseStep = 25; // the cloud swell shrinks by this per update

using ObjectText = std::array<char, kObjectTextChars>;

class cObject : public cCommandTarget {
public:
    cObject();
    ~cObject() override;
    cObject(const cObject&) = delete;
    cObject& operator=(const cObject&) = delete;

    // The object's own operations, in slot order.
    void Draw() override;
    void Update(int ms) override;
    int HitTest(int32_t point) override;
    // Posts the outcome of a service the client has just accepted.
    virtual void ServiceDone(cHero& client);
    // The ring over the broken object the level shows: green turning red as the
    // break runs on; icon is the repair sign drawn in the cloud.
    // The repair cloud over the object's corner, lifted above any of the boxes to keep
    // clear (the guests' wish clouds nearby), so that both stay readable.
    virtual void DrawRepairCloud(sSprite* icon, uint32_t color, std::span<const sRect16> keepClear);
    void Take(cHero& character) override;
    void Use(cHero& character, int ms) override;
    void Visit(cHero& client, int ms) override;
    // Reads section `name` of the episode's object file. blocksGrid: a level
    // object (owned when in the player's objects list; blocks its floor area),
    // else a shop preview (owned when in the upgrades list). Returns 0, or -1
    // when the player does not own it (the object is then left unchanged).
    virtual int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy);

    // The character service every object offers.
    void HandOver(cHero& giver, cHero& client) override;
    void HandKey(cHero& giver, cHero& client) override;
    void Repair(cHero& repairer, int ms) override;
    void DrawCloud(cHero& client, int x, int y, uint32_t outline) override;

    bool HasSprite() const { return !sprite.empty(); }
    int Width() const; // of the sprite's frame, 0 without a sprite
    int Height() const;
    // Broken and left so long that the break is complete: nothing more can be
    // taken from it until the doorman repairs it.
    bool FullyBroken() const;
    // How far the break has run, 0..1 (1 at once when the balance gives no
    // interval).
    float BreakFraction() const;
    bool WantsOutline() const { return pending > plannedCount; }

    float appearPhase = 0;
    int32_t appearTimer = 0;
    uint8_t isNew = 0;
    cIniSprite smoke;
    ObjectText clientAnim{};     // what a served guest then does here
    ObjectText clientJoyAnim{};  // a quickly served guest's cheer
    ObjectText clientAngAnim{};  // a waiting guest's fuming
    ObjectText activateSound{};  // played when the thing is taken at the access point
    float outcomePopularity = 0; // of the last finished or failed service
    int32_t outcomeMoney = 0;
    cHero* outcomeClient = nullptr;
    int32_t waitTime = 0; // ms of patience a client has for this object
    int32_t price = 0;
    cHero* servicedBy = nullptr; // whose hands and plans colour the outline
    std::array<char, kObjectFileChars> fileName{};
    std::array<char, kObjectFileChars> spriteFile{};
    cIniSprite sprite; // its position is the object's position
    cIniSprite outline;
    cIniSprite taskIcon; // shown in a client's cloud
    sSprite* progressRing = nullptr;
    sSprite* cloud = nullptr;
    cIniSprite cloudOutline;
    sRect16s area;  // floor blocked on the walk grid
    sRect16s click; // clicks here hit the object too
    int32_t actionTimer = 0;
    int32_t useCount = 0;
    uint8_t working = 1;
    uint8_t breakable = 0;
    int32_t breakProgress = 0; // ms since it broke, up to the balance's interval
    int32_t pulse = 0;         // ms; the cloud swells while above 0
    int16_t repairX = 0, repairY = 0;
    uint8_t repairMirror = 0;
    int32_t episode = 0; // of the last successful Load
    // Where a kind wants its task marks, from the sprite's centre. Kept apart
    // from the marker itself so that loading a second name (the upgraded look)
    // places the marker afresh instead of adding to the first one.
    int16_t markerOffsetX = 0, markerOffsetY = 0;

protected:
    // The guest's wish cycle (Visit) and the points where the kinds change it.
    enum class eSeatRule {
        Full,         // a seat adds its patience; the request was counted when seating
        PatienceOnly, // a seat adds its patience only
        None,
    };
    virtual eSeatRule VisitSeatRule() const { return eSeatRule::Full; }
    void StartVisit(cHero& guest, sCommand& command);
    void AcceptVisit(cHero& guest, sCommand& command);
    virtual void VisitBegins(cHero& /*guest*/) {}
    // The guest's patience ran out while it waited.
    virtual void VisitGiveUp(cHero& guest);
    // Whether the waited-for service has been delivered.
    virtual bool VisitServed(cHero& guest);
    virtual void VisitAccepted(cHero& /*guest*/) {}
    // The cheer of a quickly served guest; null for none.
    virtual const char* QuickServiceAnim(const cHero& guest) const;
    virtual void VisitFinishing(cHero& /*guest*/) {}
    virtual void VisitEnds(cHero& /*guest*/) {}
    // A guest giving up here hands its request back to the command's object
    // first (lamps and umbrellas).
    virtual bool ReturnsRequestOnGiveUp() const { return false; }
    // The popularity lost when a guest gives up here.
    static float MissedTaskPenalty();

    // The base update steps the kinds reuse.
    void UpdateAppear(int ms);
    void UpdateBreak(int ms);
    void UpdatePulse();
    // The glow of one descriptor while the object is new.
    void DrawGlow(const cIniSprite& d, int ox, int oy) const;
    void DrawSmoke() const;
    // The base outline rule (yellow while requests wait, green when the
    // serviced-by character could plan a pick-up).
    void DrawOutline() const;
    // The descriptor tinted, mirrored when the object's sprite is.
    void DrawTinted(const cIniSprite& d, uint32_t color) const;
    // Reads a descriptor from the section that a key of the object's section
    // names, releasing what it held: in the object's sprite file, or in
    // data/sprites.ini.
    void LoadKeyedSprite(cIniSprite& d, const char* key, bool inSpriteFile);
    const char* Section() const { return name.data(); }
    // The cloud pieces every object shares; taken at construction, and again
    // by Load when they were not there yet.
    void LoadCloudSprites();
    // The owned-object test every Load starts with.
    static bool Owned(const char* name, bool blocksGrid);
};

// Puts the object's thing into the character's left hand when empty, else the
// right; false (nothing taken) when both hands carry something.
bool PutInHand(cHero& character, cObject& object);

// True when the character stands exactly on the object's access point.
bool OnAccessPoint(const cHero& character, const cCommandTarget& object);
