#pragma once
// A person of the hotel: the heroine, the maid, the doorman and the guests.
//
// A character is its look (standard walk and stand animations, up to 20 extra
// animations, hand sprites, cloud sprites, shadow), its command queue and its
// movement state. Everything is of fixed size: a level copies its characters
// from the prototypes (hero_prototypes.h) and never allocates while it runs.
//
// The queue (command_queue.h) holds up to kCommandCapacity commands, the first
// being the one in progress; each update runs the first command by its kind. Code
// outside the character reads the queue through Queue() and changes it only
// through the operations below. Walking follows a path of turning
// points found on the walk grid.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/actors/command_queue.h"
#include "game/actors/command_target.h"
#include "game/actors/draw_list.h"
#include "gfx/ini_sprite.h"

struct sSprite;

inline constexpr int kExtraAnimSlots = 20;
inline constexpr int kExtraAnimNameChars = 100;
inline constexpr int kHeroPathCapacity = 100;
// Places a walk request needs free in the queue: a walk from one annex to the other
// takes three commands, and one place stays for the command the walk leads to.
inline constexpr int kWalkRoom = 4;
inline constexpr int kHandViews = 5;        // Back, BackSide, Side, FrontSide, Front
inline constexpr int kHandSets = 3;         // free, "_T2", never loaded
inline constexpr int kHeroStartSpeed = 200; // pixels per second
inline constexpr int kHoldEarlyMs = 75;     // a held animation frees the queue this early
inline constexpr int kPulseStepMs = 25;

// Directions (stored codes): how the body is drawn.
enum eDirection : int32_t {
    kDirStand = 0,
    kDirUp = 1,
    kDirUpRight = 2,
    kDirRight = 3,
    kDirDownRight = 4,
    kDirDown = 5,
    kDirDownLeft = 6,
    kDirLeft = 7,
    kDirUpLeft = 8,
    kDirSeated = 11,      // on a sofa or armchair, drawn by the seat
    kDirSeatedTable = 12, // at a dining table, drawn by the table
};

// Hand sprite views, in the order the hand sets hold them.
enum eHandView : int { kViewBack, kViewBackSide, kViewSide, kViewFrontSide, kViewFront };

// The nine standard animations, in the order of their fields.
enum eStandardAnim : int {
    kAnimMoveBack,
    kAnimMoveBackSide,
    kAnimMoveSide,
    kAnimMoveFrontSide,
    kAnimMoveFront,
    kAnimStay,
    kAnimStayOutline, // "stay_a"
    kAnimSit,
    kAnimSitTable,
    kStandardAnimCount
};

struct sExtraAnim {
    cIniSprite sprite;
    uint8_t forward = 1; // 1 plays the clock up from 0, 0 down from the end
    std::array<char, kExtraAnimNameChars> name{}; // empty: a free slot
    int32_t loops = 1;                            // cycles one playing lasts
    uint8_t mirror = 0;                           // set by each PlayAnim

    bool isFree() const { return name[0] == '\0'; }
    // One cycle in ms: the sprite's animation period, or the descriptor's cycle when
    // it has no sprite; never 0, so it can divide.
    int cycle() const;
};

struct sHandBlock {
    uint8_t isLeft = 1;
    // [set][view]: set 0 free hand, set 1 "_T2", set 2 never loaded.
    std::array<std::array<cIniSprite, kHandViews>, kHandSets> sprites{};
    const sInHandThing* thing = nullptr; // the carried thing, or none
};

class cHero : public cDrawList {
public:
    cHero();

    void Draw() override;
    void Update(int ms) override;

    // --- Look and animations ---------------------------------------------------
    // Starts the named extra animation. duration <= 0: its natural length; above 0
    // and shorter than a cycle: one cycle re-timed to last duration. hold: the queue
    // waits for it (resuming 75 ms before its end). A name the character lacks logs
    // a warning and plays nothing.
    void PlayAnim(int duration, const char* name, int hold, int mirror);
    // One cycle of the named extra animation in ms; 0 when the character lacks it.
    int AnimLength(const char* name) const;
    // Index of the named extra-animation slot, -1 when there is none.
    int FindAnim(std::string_view name) const;

    // --- Queue operations (each drops a request that would overflow the queue) --
    // A walk to (x, y), with the second hotel's passages when it leads into or out
    // of an annex; nothing when fewer than kWalkRoom places are left.
    void GoTo(int x, int y);
    // The same, keeping the last step's direction on arrival.
    void GoToFacing(int x, int y);
    void PushPassage(sPoint16 p1, sPoint16 p2, sPoint16 p3, sPoint16 p4);
    void Give(cHero& client);
    void GiveKey(cHero& client, cCommandTarget& key);
    void QueueUse(cCommandTarget& object);
    void QueueVisit(cCommandTarget& object);
    void SendAway(cCommandTarget* object);
    // A wait before the command in progress; a full queue loses its last command.
    void InsertWait(int ms);
    void InsertStandWait(int ms);
    // A walk to (x, y) before the command in progress, which resumes after it;
    // false (nothing queued) when the queue is full.
    bool WalkFirst(int x, int y);
    // Ends the command in progress.
    void PopCommand();
    // Sets the phase of the command in progress back to 0 (after PopCommand, the
    // next command starts afresh); nothing on an empty queue.
    void RestartCurrent();
    // Turns the command before the last into a free one, which ends at once when
    // its turn comes: the walk queued for a pick-up the character makes where it
    // already stands. Nothing with fewer than two commands.
    void SkipCommandBeforeLast();
    void CancelPlans(cCommandTarget* object);
    void StopWalk();

    // Sets and returns the hover flag for a point (packed x, y) of the world.
    bool HitTest(int32_t point);

    // Adds a command record to the end of the queue; false when it is full.
    bool Append(const sCommand& command);
    // The queue, to read.
    const cCommandQueue& Queue() const { return queue_; }
    // The command in progress: the object running it keeps its state in phase. A
    // free command when the queue is empty.
    const sCommand& Current() const { return queue_.Front(); }
    sCommand& Current() { return queue_.Front(); }

    // --- Fields ----------------------------------------------------------------
    // Extra animations and their clock.
    std::array<sExtraAnim, kExtraAnimSlots> anims{};
    int32_t animClock = 0;
    sExtraAnim* CurrentAnim = nullptr;
    // The heroine's idle chooser.
    int32_t idleState = -1;
    // The point inside a body frame that stands on the position.
    int16_t footX = 0;
    int16_t footY = 0;
    // Cloud set.
    cIniSprite avatarSmile;
    cIniSprite avatarNorm;
    cIniSprite avatarAngry;
    cIniSprite wishesAvatarCloud;
    sSprite* progressSprite = nullptr; // 20 frames over 20 ms: a frame per clock value
    sSprite* cloudSprite = nullptr;
    cIniSprite wishesStroke;
    cIniSprite taskCloudOutline;
    // Cloud swell, ms.
    int32_t pulse = 0;
    // Shared by all characters.
    sSprite* shadow = nullptr;
    // Standard animations.
    std::array<cIniSprite, kStandardAnimCount> standard{};
    // Clocks the stand animation and the timed commands; 0 when a command ends.
    uint16_t commandClock = 0;
    // Annex points of the second hotel.
    sPoint16 leftAnnex{};
    sPoint16 rightAnnex{};
    // Service state.
    cCommandTarget* wished = nullptr;
    cCommandTarget* target = nullptr;
    cCommandTarget* place = nullptr;
    int16_t cloudX1 = 0, cloudY1 = 0, cloudX2 = 0, cloudY2 = 0;
    int32_t patienceElapsed = 0;
    int32_t patienceTotal = 0;
    int32_t patienceExtra = 0;
    // Presence.
    float alpha = 0.0f;  // 0..255
    uint8_t present = 0; // 1 fades in, 0 fades out
    uint8_t inRoom = 0;  // a guest inside its room
    uint8_t hover = 0;   // set by HitTest
    uint8_t luggage = 0; // arrived with a suitcase not yet handed over
    // Movement.
    int32_t direction = kDirStand;
    uint8_t moving = 0;
    float x = 0.0f; // world pixels
    float y = 0.0f;
    sPoint16 lastTarget{};
    std::array<sPoint16, kHeroPathCapacity> path{}; // grid cells
    uint16_t pointCount = 0;
    uint16_t pathIndex = 0;
    int16_t speed = kHeroStartSpeed; // pixels per second
    int16_t speedFactor = 1;
    int32_t walkClock = 0;
    // Hands now and as planned.
    sHandBlock leftHand{};
    sHandBlock rightHand{};
    sHandBlock plannedLeft{};
    sHandBlock plannedRight{};

    bool isMoving() const { return moving != 0; }
    // Drops every queued command.
    void ClearQueue();

private:
    cCommandQueue queue_;

    void RunCommand(int ms);
    // One step of the walk of the current GoTo or GoToFacing.
    void WalkStep(int ms);
    // One step of the current passage between the floor and an annex.
    void PassageStep(int ms);
    // A step straight at a point off the grid's straight and diagonal lines from here;
    // false when the point lies on one of them.
    bool HeadStraightFor(float px, float py, float s);
    // Finds a path from the position to the target; false (nothing stored) when
    // there is none.
    bool PlanPath(sPoint16 target);
    // Moves towards the current path point, or onto it when it is near.
    void StepAlongPath(int ms);
    void ForgetPath();
    void SnapToGrid();
    // The walk to a target with the second hotel's passages; facing asks to keep
    // the last step's direction on arrival.
    void QueueWalk(int x, int y, bool facing);
    bool bothPlannedHandsFull() const {
        return plannedLeft.thing != nullptr && plannedRight.thing != nullptr;
    }
};

// Appearance from data/CHARACTERS/<name>/sprites.ini and the shared files.
void LoadLook(const char* name, cHero& character);
// Puts the named animation of data/CHARACTERS/<character's name>/anims.ini into
// the first free slot; nothing when all slots are taken.
void AddAnim(cHero& character, const char* name);
// Makes a level character look like the prototype and clears its queue.
void CopyLook(const cHero& prototype, cHero& character);

// A staff training counts as learnt when no entry of the list of open trainings
// (names separated by blanks or semicolons) starts with its name: the list holds
// numbered levels, so "waterclean_speed_1" still open keeps "waterclean_speed"
// unlearnt. Compared without regard to case.
bool TrainingLearnt(std::string_view openTrainings, std::string_view training);

// The heroine's idle animations while she stands at home with empty hands.
void RunIdleChooser(cHero& heroine, sPoint16 home);
