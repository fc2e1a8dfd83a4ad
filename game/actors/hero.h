#pragma once
// A person of the hotel: the heroine, the maid, the doorman and the guests.
//
// A character is its look (standard walk and stand animations, up to 20 extra
// animations, hand sprites, cloud sprites, shadow), its command queue and its
// movement state. Everything is of fixed size: a level copies its characters
// from the prototypes (hero_prototypes.h) and never allocates while it runs.
//
// The queue holds up to 100 commands, the first being the one in progress; each
// update runs the first command by its kind. Walking follows a path of turning
// points found on the walk grid.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/actors/command_target.h"
#include "game/actors/draw_list.h"
#include "gfx/ini_sprite.h"

struct sSprite;

inline constexpr int kExtraAnimSlots = 20;
inline constexpr int kExtraAnimNameChars = 100;
inline constexpr int kCommandCapacity = 100;
inline constexpr int kHeroPathCapacity = 100;
inline constexpr int kHandViews = 5;        // Back, BackSide, Side, FrontSide, Front
inline constexpr int kHandSets = 3;         // free, "_T2", never loaded
inline constexpr int kHeroStartSpeed = 200; // pixels per second
inline constexpr int kHoldEarlyMs = 75;     // a held animation frees the queue this early
inline constexpr int kPulseStepMs = 25;

// Command kinds (stored codes).
enum eCommandKind : int32_t {
    kCmdFree = -1,
    kCmdGoTo = 0,
    kCmdGoToFacing = 1,
    kCmdTakeItem = 2,
    kCmdHandOver = 3,
    kCmdHandKey = 4,
    kCmdUseObject = 5,
    kCmdRepair = 6,
    kCmdWaitAfter = 7,
    kCmdWait = 8,
    kCmdVisit = 9,
    kCmdPassage = 10,
    kCmdLeave = 11,
};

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

struct sPoint16 {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const sPoint16&, const sPoint16&) = default;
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

struct sCommand {
    uint32_t phase = 0; // the command's own state counter
    uint32_t param = 0; // ms for the waits
    int32_t kind = kCmdFree;
    std::array<sPoint16, 4> points{}; // [0] is the walk target; a passage uses all four
    cCommandTarget* object = nullptr;
    cHero* other = nullptr;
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
    void GoTo(int x, int y);
    void GoToFacing(int x, int y);
    void PushPassage(sPoint16 p1, sPoint16 p2, sPoint16 p3, sPoint16 p4);
    void Give(cHero& client);
    void GiveKey(cHero& client, cCommandTarget& key);
    void QueueUse(cCommandTarget& object);
    void QueueVisit(cCommandTarget& object);
    void SendAway(cCommandTarget* object);
    void InsertWait(int ms);
    void InsertStandWait(int ms);
    void PopCommand();
    void CancelPlans(cCommandTarget* object);
    void StopWalk();

    // Sets and returns the hover flag for a point (packed x, y) of the world.
    bool HitTest(int32_t point);

    // Adds a command record to the end of the queue; false when it is full.
    bool Append(const sCommand& command);
    const sCommand& Current() const { return commands[0]; }
    sCommand& Current() { return commands[0]; }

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
    // Command queue.
    uint16_t commandCount = 0;
    std::array<sCommand, kCommandCapacity> commands{};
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
