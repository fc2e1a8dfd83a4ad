// The tips of every hotel: the first time a kind of work comes up anywhere (luggage,
// laundry, towels, a meal, the phone, the newspaper, a lamp, a parasol, an armchair,
// a breakdown, the cash on the desk, a dirty room, a photo, a gift, a wish out of
// view), the tip window points at what to click. Each tip shows once per player, as
// the first hotel's tips do; the tip window keeps the marks.
#include <algorithm>

#include "game/kit/cursor.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/view_arrows.h"
#include "game/tips/tip_window.h"
#include "gfx/sprite.h"

namespace {

constexpr int kArrowLeft = -1;
constexpr int kArrowRight = 1;

// Tip numbers, after the first hotel's nine. 19 and 20 are left out: those numbers
// draw a second arrow of their own.
enum eMechanicTip {
    kTipLuggageCall = 10,
    kTipLuggageGuest = 11,
    kTipLaundry = 12,
    kTipTowels = 13,
    kTipMeal = 14,
    kTipPhone = 15,
    kTipNewspaper = 16,
    kTipLamp = 17,
    kTipParasol = 18,
    kTipBreakdownCall = 21,
    kTipBreakdownThing = 22,
    kTipCash = 23,
    kTipOutOfView = 24,
    kTipDirtyRoomCall = 25,
    kTipDirtyRoom = 26,
    kTipPhoto = 27,
    kTipGift = 28,
    kTipArmchair = 29,
};

// Some services have no picture of their own (the maid's machines): loaded is enough.
bool wanted(const cObject& o) {
    return o.name[0] != '\0' && o.pending > 0;
}

// The "call the staff member" tip of a pair is left out once its second tip, which
// points at the thing itself, has been shown: the player has called them already.
bool stillToCall(int secondTip) {
    return TipFlag(secondTip) != '0';
}

} // namespace

const cCommandTarget* cLevel::DirtyFreeRoom() const {
    if (vacuum.name[0] == '\0') return nullptr; // nobody could clean it
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
        if (!rooms[i].clean && !rooms[i].occupant) return &rooms[i];
    return nullptr;
}

const cSofa* cLevel::SeatWithWish() const {
    for (const cSofa& a : armchairs)
        if (a.HasSprite() && a.sitter && a.sitter->wished) return &a;
    return nullptr;
}

bool cLevel::WishBeyond(int side) const {
    constexpr int kMargin = 40; // a guest this near the edge has its cloud cut off
    const int left = static_cast<int>(LevelScrollX());
    for (int i = 0; i < guestsArrived; ++i) {
        const cHero& g = guests[i];
        if (!g.wished || !g.place) continue;
        const int gx = static_cast<int>(g.x);
        if ((side < 0 && gx < left + kMargin) ||
            (side > 0 && gx > left + kLevelViewWidth - kMargin))
            return true;
    }
    return false;
}

bool cLevel::ViewScrolls() const {
    return background.sprite && background.sprite->width > kLevelViewWidth;
}

// One tip per step at most, as for the first hotel; none while the heroine holds a key
// (the key goes to the desk guest first).
void cLevel::MechanicHints() {
    if (CursorIsKey()) return;
    const bool maidOn = iface->maidSelected != 0, doormanOn = iface->porterSelected != 0;
    if (StaffHints(maidOn, doormanOn)) return;
    // A meal, the phone or the paper is asked for at planning, before the guest has sat
    // down at the table or in an armchair: the tip waits until the guest waits for it.
    const auto waitedFor = [&](const cObject& o) { return wanted(o) && FirstGuestWishing(o); };
    if (HintAtObject(kTipMeal, waitedFor(kitchen), kitchen)) return;
    if (HintAtObject(kTipPhone, waitedFor(phone), phone)) return;
    if (HintAtObject(kTipNewspaper, waitedFor(news), news)) return;
    if (episode == 1 && HintAtObject(kTipLamp, wanted(lamps[0]) && !lamps[0].IsOn(), lamps[0]))
        return;
    for (const cUmbrella& u : umbrellas)
        if (episode == 1 && HintAtObject(kTipParasol, wanted(u), u)) return;
    if (HintAtCash(kTipCash)) return;
    if (const cSofa* seat = SeatWithWish(); seat && HintAtObject(kTipArmchair, true, *seat)) return;
    OutOfViewHint();
}

// The maid's and the doorman's work: first the staff member's icon, then, once called,
// the thing to click.
bool cLevel::StaffHints(bool maidOn, bool doormanOn) {
    const cHero* luggage = FirstGuestWishing(suitcase);
    if (HintAtIcon(kTipLuggageCall, luggage && !doormanOn && stillToCall(kTipLuggageGuest),
                   kIconSuit))
        return true;
    if (HintAtGuest(kTipLuggageGuest, luggage && doormanOn && !doorman.moving, luggage))
        return true;
    if (HintAtIcon(kTipLaundry, wanted(dryClean) && !maidOn, kIconClother)) return true;
    if (HintAtIcon(kTipTowels, wanted(pillow) && !maidOn, kIconPillow)) return true;
    if (HintAtIcon(kTipPhoto, wanted(knight) && !doormanOn, kIconCamera)) return true;
    if (HintAtIcon(kTipGift, wanted(shopWindow) && !doormanOn, kIconShop)) return true;
    const bool outOfOrder = breakCandidate && !breakCandidate->working;
    if (HintAtIcon(kTipBreakdownCall, outOfOrder && !doormanOn && stillToCall(kTipBreakdownThing),
                   kIconRepair))
        return true;
    if (outOfOrder &&
        HintAtObject(kTipBreakdownThing, doormanOn && !doorman.moving, *breakCandidate))
        return true;
    const auto* dirty = static_cast<const cObject*>(DirtyFreeRoom());
    if (HintAtIcon(kTipDirtyRoomCall, dirty && !maidOn && stillToCall(kTipDirtyRoom),
                   kIconWaterClean))
        return true;
    return dirty && HintAtObject(kTipDirtyRoom, maidOn && !maid.moving, *dirty);
}

bool cLevel::HintAtCash(int n) {
    int coins = 0;
    for (int32_t s : reception.pile.stacks)
        coins = std::max(coins, static_cast<int>(s));
    if (coins <= 0 || reception.pile.amount <= 0) return false;
    const int px = reception.sprite.x + reception.pileOffsetX;
    const int py = reception.sprite.y + reception.pileOffsetY;
    return ShowHint(n, true, px - 20, py - (2 * coins + 10), px + 37, py + 16, kArrowLeft, true);
}

// A wish beyond the edge of the wide hotel: the tip points at the edge's arrow.
void cLevel::OutOfViewHint() {
    if (!ViewScrolls()) return;
    const int side = WishBeyond(-1) ? -1 : WishBeyond(1) ? 1 : 0;
    if (side == 0) return;
    const sViewArrow a = ViewArrowRect(side);
    ShowHint(kTipOutOfView, true, a.x1, a.y1, a.x2, a.y2, side < 0 ? kArrowRight : kArrowLeft,
             false);
}
