// The first hotel's tutorial hints: the first time a step of the work comes up
// (the first guest at the desk, the key, a coffee wish, the maid's first job, the
// trees), the tip window points at the thing to click. The tip window itself
// remembers which tips the player has seen.
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/kit/owned_lists.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/tips/tip_window.h"
#include "gfx/sprite.h"

namespace {

constexpr int kArrowLeft = -1;   // the arrow sits left of the target, mirrored
constexpr int kArrowRight = 1;   // ... right of it
constexpr int kFirstStepMs = 25; // the command clock after a command's first step
constexpr int kTreeHintMs = 15000;

struct sHintRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

sHintRect imageRect(const cObject& o) {
    return {o.sprite.x, o.sprite.y, o.sprite.x + o.Width(), o.sprite.y + o.Height()};
}

// The guest's standing picture, centred on its feet.
sHintRect standingFrame(const cHero& g) {
    const sSprite* s = g.standard[kAnimStay].sprite;
    const int w = s ? s->width : 0, h = s ? s->height : 0;
    const int x = static_cast<int>(g.x), y = static_cast<int>(g.y);
    return {x - w / 2, y - h, x + w / 2, y};
}

bool standsOn(const cHero& h, int x, int y) {
    return static_cast<int>(h.x) == x && static_cast<int>(h.y) == y;
}

} // namespace

const cHero* cLevel::FirstGuestWishing(const cCommandTarget& object) const {
    for (int i = 0; i < guestsArrived; ++i)
        if (guests[i].wished == &object) return &guests[i];
    return nullptr;
}

bool cLevel::ShowHint(int n, bool shown, int x1, int y1, int x2, int y2, int side, bool inWorld) {
    if (!shown) return false;
    const int scroll = inWorld ? static_cast<int>(LevelScrollX()) : 0;
    ShowTip(n, x1 - scroll, y1, x2 - scroll, y2, side);
    if (!TipIsOpen()) return false;
    LogEvent(steps, "tip %d", n);
    return true;
}

// Tip n over an object, a guest or a panel icon when `when` holds; true when it opened.
bool cLevel::HintAtObject(int n, bool when, const cObject& o) {
    const sHintRect r = imageRect(o);
    return ShowHint(n, when && o.HasSprite(), r.x1, r.y1, r.x2, r.y2, kArrowLeft, true);
}

bool cLevel::HintAtGuest(int n, bool when, const cHero* g) {
    if (!when || !g) return false;
    const sHintRect r = standingFrame(*g);
    return ShowHint(n, true, r.x1, r.y1, r.x2, r.y2, kArrowLeft, true);
}

bool cLevel::HintAtIcon(int n, bool when, int which) {
    int ix = 0, iy = 0, w = 0, h = 0;
    if (!when || !iface->IconFrame(which, ix, iy, w, h)) return false;
    return ShowHint(n, true, ix, iy, ix + w, iy + h, kArrowRight, false);
}

// Only one tip opens per step: a second one would hide the first, which the player would
// then never see although it counts as shown.
void cLevel::TutorialHints() {
    if (TipIsOpen()) return;
    if (episode == 1) FirstHotelHints();
    if (!TipIsOpen()) MechanicHints();
}

void cLevel::FirstHotelHints() {
    const bool keyCursor = CursorIsKey();
    const bool maidSelected = iface->maidSelected != 0;
    if (levelNumber == 1 && FirstDayHints(keyCursor, maidSelected)) return;
    if (keyCursor) return;
    const char seen7 = TipFlag(7), seen8 = TipFlag(8), seen9 = TipFlag(9);
    if (HintAtIcon(7, seen7 == '1' && IsObjectOwned("tree_left") && dayClock > kTreeHintMs,
                   kIconWateringCan))
        return;
    if (HintAtObject(8, seen7 == '0' && seen8 == '1' && maidSelected, trees[0])) return;
    HintAtObject(9, seen7 == '0' && seen8 == '0' && seen9 == '1' && maidSelected, trees[1]);
}

// The first day's tips, from the first guest at the desk to the maid's vacuum cleaner;
// true when one opened or the key cursor holds the tips back.
bool cLevel::FirstDayHints(bool keyCursor, bool maidSelected) {
    const cHero& first = guests[0];
    const bool oneGuest = guestsArrived == 1;
    const bool firstAtDesk =
        oneGuest && standsOn(first, reception.additionalAccessX, reception.additionalAccessY);
    const bool coffeeSecond = heroine.Queue().Count() > 1 &&
                              heroine.Queue()[1].kind == kCmdTakeItem &&
                              heroine.Queue()[1].object == &coffee;
    if (!keyCursor &&
        HintAtObject(1, firstAtDesk && first.commandClock == kFirstStepMs && !first.target,
                     reception))
        return true;
    if (HintAtGuest(2, firstAtDesk && keyCursor, &first)) return true;
    if (keyCursor) return true;
    if (HintAtObject(3, coffee.pending > 0, coffee)) return true;
    if (HintAtGuest(4, coffeeSecond, FirstGuestWishing(coffee))) return true;
    if (HintAtIcon(5, vacuum.pending > 0, kIconWaterClean)) return true;
    return HintAtGuest(6, !maid.moving && maidSelected && vacuum.pending > 0,
                       FirstGuestWishing(vacuum));
}
