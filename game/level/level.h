#pragma once
// One working day in the hotel: the screen that owns every character and hotel
// object of the day as fixed members, builds them from the player's progress and
// the episode's object file, runs the day's phases (intro, working day, closing,
// finished) in 25 ms steps, turns the player's clicks into orders and draws the
// hotel into a 1600 x 768 world buffer whose visible part is copied to the screen
// under the panel.
//
// The constructor and destructor live in level.cpp, the set-up steps in
// level_setup.cpp, the guest flow (arrivals, wishes, check-out, breakdowns, staff
// movement, the end of the day) in level_guests.cpp, the player's orders in
// level_orders.cpp, the check marks over ordered items in task_marks.cpp, the step,
// the accounting and the closing in
// level_update.cpp (the score's arithmetic in score.cpp); the objects that serve
// wishes are listed once in served_objects.cpp.
#include <array>
#include <cstdint>
#include <optional>

#include "game/actors/hero.h"
#include "game/level/balance.h"
#include "game/level/falling_text.h"
#include "game/level/refusal_note.h"
#include "game/level/score.h"
#include "game/level/typed_words.h"
#include "game/objects/armor.h"
#include "game/objects/coffee.h"
#include "game/objects/fountain.h"
#include "game/objects/lamp.h"
#include "game/objects/reception.h"
#include "game/objects/room.h"
#include "game/objects/seats.h"
#include "game/objects/suitcase.h"
#include "game/objects/tree.h"
#include "game/objects/umbrella.h"
#include "gfx/ini_sprite.h"
#include "platform/window.h"
#include "ui/base_menu.h"

class cInterface;
struct sSprite;

inline constexpr int kWorldWidth = 1600;
inline constexpr int kWorldHeight = kScreenHeight;   // the world is as tall as the picture
inline constexpr int kLevelViewWidth = kScreenWidth; // the part of the world on the screen
inline constexpr int kDrawListCapacity = 100;
inline constexpr int kServiceCapacity = 15;
inline constexpr int kBreakableCapacity = 100;
inline constexpr int kCharacterCapacity = 35;
inline constexpr int kMarkCapacity = 50;
inline constexpr int kRoomPlaces = 8;
inline constexpr int kDecorationPlaces = 50;
inline constexpr int kWishRecord = 16;

// The wishes a guest has made today, as indexes into the service list.
struct sWishRecord {
    uint16_t made = 0;
    std::array<int16_t, kWishRecord> list{};
};

class cLevel : public UIBaseMenu {
public:
    // Builds the day from Progress() (episode, objects, popularity, speeds).
    cLevel();
    ~cLevel() override;

    int KeyDown(uint32_t code, int32_t p) override;
    int KeyUp(uint32_t code, int32_t p) override;
    int Char(uint32_t c, int32_t p) override;
    int MouseMove(uint32_t buttons, int32_t p) override;
    int Command(UIWnd* sender) override;
    int Update(int ms) override;
    int Draw() override;

    // Registration into the level's lists; a full list is a programming error
    // (assertion naming the limit).
    void RegisterDraw(cDrawList* item);
    void RegisterService(cObject* object);
    void RegisterBreakable(cObject* object);
    void RegisterCharacter(cHero* character);

    // --- the click in the hotel (world position); true when consumed ---
    bool ClickInHotel(int wx, int wy);

    // Where the k-th check mark of an item is drawn (world pixels).
    sPoint16 TaskMarkPoint(const cDrawList& item, int k) const;

    // --- state others read (panel, bot, tests) ---
    int episode = 1;
    int levelNumber = 1;
    cInterface* iface = nullptr;
    bool Finished() const { return phase == kPhaseFinished; }
    int Result() const { return GoalResult(score.money, score.goal, score.expertGoal); }
    int32_t UncollectedCash() const { return reception.pile.amount; }
    int FreeRooms() const;

    // 1. Surfaces.
    sSprite* world = nullptr;
    // 2. Episode-1 sky.
    cIniSprite sky, clouds1, clouds2, dark;
    int32_t skyClock = 0;
    // 3. Falling texts.
    cFallingText goalText, readyText, goText, finalText;
    // 5. Task marks.
    cIniSprite checkmark;
    sSprite* repairSprite = nullptr;
    // 6. Balance and score.
    sDayScore score;
    sDayBalance balance;
    int32_t visitTimer = 0;
    int32_t guestsShown = 0;
    // 7-10. Lists.
    std::array<cDrawList*, kMarkCapacity> marks{};
    int32_t markCount = 0;
    std::array<cDrawList*, kDrawListCapacity> drawList{};
    int32_t drawCount = 0;
    std::array<cObject*, kServiceCapacity> services{};
    int32_t serviceCount = 0;
    std::array<cObject*, kBreakableCapacity> breakables{};
    int32_t breakableCount = 0;
    std::array<cHero*, kCharacterCapacity> characters{};
    int32_t characterCount = 0;
    cObject* breakCandidate = nullptr;
    // 11. Characters.
    cHero heroine, doorman, maid;
    std::array<cHero, kGuestPlaces> guests{};
    std::array<sWishRecord, kGuestPlaces> wishes{};
    // 12. Background.
    cIniSprite background;
    cObject ladderTopLeft, ladderTopRight, ladderBottomLeft, ladderBottomRight;
    cObject doorJambLeft, doorJambRight, floor, walls;
    // 13. Hotel objects.
    std::array<cTree, 2> trees{};
    std::array<cLamp, 2> lamps{};
    std::array<cUmbrella, 2> umbrellas{};
    cObject news, phone, kitchen, vacuum, dryClean, pillow;
    cSuitcase suitcase;
    cObject receptionLeft, receptionRight;
    std::array<cObject, kRoomPlaces> arches{};
    std::array<cObject, kDecorationPlaces> decorations{};
    cArmor knight, shopWindow;
    cReception reception;
    cCoffee coffee;
    std::array<cSofa, 2> armchairs{};
    cTable table;
    cFountain fountain;
    std::array<cRoom, kRoomPlaces> rooms{};
    // 14. Counters and state.
    int32_t decorationCount = 0;
    int32_t guestsArrived = 0;
    int32_t roomCount = 0;
    int32_t freeRooms = 0;
    int32_t chosenRoom = -1;
    int32_t phase = kPhaseIntro;
    int32_t dayClock = 0;
    int32_t endIdle = 0;
    int32_t staffCall = 0;
    int32_t lastBreakdown = 0;
    int32_t breakdownTimer = 0;
    uint8_t broken = 0;
    int32_t heroineIdle = 0;
    sPoint16 maidPost{}, doorPoint{};
    int16_t mouseX = 0, mouseY = 0;
    int32_t steps = 0; // logic steps since the level began (event log)
    // Why the last refused order was refused, shown by the cursor.
    sRefusalNote refusal;
    // The quick pause (P, Space): the day holds still until the next key or click.
    bool paused = false;

private:
    // Set-up pieces (level_setup.cpp).
    void SetUpCharacters();
    void LoadObjects();
    void LoadBackground();
    void LoadRooms();
    void LoadDecorations();
    void LoadDecoration(const char* name);
    void RegisterLists();
    void PlaceAtDesk();
    void ApplyBalance();

    // Guest flow (level_guests.cpp).
    void ScheduleGuests(int ms);
    void CountFreeRooms();
    void GuestArrives();
    void PlanWish(int place);
    bool PlanArmchairWish(cHero& guest, cObject& wish);
    void PlanTableWish(cHero& guest, sWishRecord& record);
    void PlanArmorWish(cHero& guest, cArmor& armor, sWishRecord& record);
    void CheckOut(int place);
    void CheckEndOfDay(int ms);
    bool HotelTidy() const;
    void Breakdowns(int ms);
    void GuestSpacing();
    void StaffMovement(int ms);
    void VeilUmbrellas(int ms);

    // Tutorial hints (level_hints.cpp).
    void TutorialHints();
    void FirstHotelHints();
    bool FirstDayHints(bool keyCursor, bool maidSelected);
    bool HintAtObject(int n, bool when, const cObject& object);
    bool HintAtGuest(int n, bool when, const cHero* guest);
    bool HintAtIcon(int n, bool when, int icon);
    // Opens tip n over the rectangle when `shown` holds; true when it opened.
    bool ShowHint(int n, bool shown, int x1, int y1, int x2, int y2, int side, bool inWorld);
    const cHero* FirstGuestWishing(const cCommandTarget& object) const;
    // Tips of every hotel (level_mechanic_hints.cpp).
    void MechanicHints();
    bool StaffHints(bool maidOn, bool doormanOn);
    bool HintAtCash(int n);
    void OutOfViewHint();
    const cCommandTarget* DirtyFreeRoom() const;
    const cSofa* SeatWithWish() const;

public:
    // A hotel wider than the screen, and whether a guest's wish waits beyond its left
    // (side -1) or right (1) edge of the view.
    bool ViewScrolls() const;
    bool WishBeyond(int side) const;

private:
    // The step's pieces (level_update.cpp).
    void CountSuitcases();
    void EdgeScroll(int ms);
    void UpdateDrawList(int ms);
    void IntroStep(int ms);
    void DayStep(int ms);
    void LinkLamps();

    // Accounting and closing (level_update.cpp).
    void Accounting();
    void ConversionStep(int ms);
    void Closing(int ms);
    void SetPhase(int newPhase);

    // Orders (level_orders.cpp).
    bool ClickDeskGuest(int wx, int wy);
    int ClickRoomsToClean(int wx, int wy);
    int ClickBroken(int wx, int wy);
    int ClickGuests(int wx, int wy);
    int ClickMaidWish(cHero& guest, int wx);
    int ClickDoormanWish(cHero& guest, cCommandTarget& wish, int wx);
    int ClickSuitcaseWish(cHero& guest, int wx);
    bool ClickHeroineWish(cHero& guest);
    bool ClickLampsAndUmbrellas(int wx, int wy);
    int ClickLampOrParasolWish(const cHero& guest, int wx);
    void OrderLampOrParasol(cObject& thing, bool wanted, int wx);
    bool ClickServices(int wx, int wy);
    int CupsLeft() const;
    bool ClickReception(int wx, int wy);
    bool ClickCash();
    bool ClickTrees(int wx, int wy);
    bool ClickSuitcase(int wx, int wy);
    bool ClickTargets(int wx, int wy);
    bool HitsOrderTarget(int wx, int wy);
    bool InCashBox(int wx, int wy) const;
    void PulseRule(cObject& object);
    void Accept(int wx);
    void Refuse(eRefusal why, int wx);
    void RefuseUnlessTaken(eRefusal why);

    // The answer to the click being handled: whether it was accepted or refused, and the
    // refusal that stands when nothing later takes it (-1: none); where it was made.
    bool answered = false;
    int softRefusal = -1;
    int16_t clickX = 0, clickY = 0;
    void HoverAt(int wx, int wy);

    // Task marks (task_marks.cpp).
    void CollectTaskMarks();
    void MarkHeroineTasks();
    void MarkStaffTasks();
    std::optional<sPoint16> FirstMarkApart(const cDrawList& item) const;
    void Mark(cDrawList* item);
    void DrawTaskMarks(cDrawList* item);

    // The quick pause (level_pause.cpp).
    bool PauseKeyDown(uint32_t code);
    void DrawPause() const;

    // Drawing (level_draw.cpp).
    void DrawWorld();
    void DrawMessages() const;
    void DrawSky();
    void DrawViewArrows() const;
    void DrawDoorSign(const cRoom& room) const;

    cObject* ServiceAt(int index) const;
};

// What a room's door plate says: free, dirty or taken.
enum eDoorSign { kDoorFree, kDoorDirty, kDoorTaken };
int DoorSignState(const cRoom& room);
