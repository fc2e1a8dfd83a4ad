#include "game/level/bot.h"

#include <algorithm>
#include <array>

#include "base/random.h"
#include "game/kit/cursor.h"
#include "game/kit/level_scroll.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/tips/tip_window.h"
#include "gfx/sprite.h"

namespace {

constexpr int kScrollMargin = 140;
constexpr int kScrollY = 500; // on the floor's edge strip, above the staff corners

enum class eWho { Heroine, Maid, Doorman };

struct sAction {
    int wx = 0, wy = 0; // world pixels
    eWho who = eWho::Heroine;
    bool valid = false;
    bool guarded = false; // a click that other things in the hotel may take first
};

sAction at(int wx, int wy, eWho who) {
    return {wx, wy, who, true};
}

sAction atObject(const cObject& o, eWho who) {
    const int x = (o.click.x1 + o.click.x2) / 2, y = (o.click.y1 + o.click.y2) / 2;
    return at(x, y, who);
}

sAction atGuest(const cHero& g, eWho who) {
    return at(static_cast<int>(g.x), static_cast<int>(g.y) - 60, who);
}

bool holds(const cHero& h, const cCommandTarget& o) {
    for (const sHandBlock* hand : {&h.plannedLeft, &h.plannedRight, &h.leftHand, &h.rightHand})
        if (hand->thing == &o.inHand) return true;
    return false;
}

bool guestServedSoon(const cLevel& l, const cHero& g) {
    for (const cHero* h : {&l.heroine, &l.maid, &l.doorman})
        for (const sCommand& c : h->Queue()) {
            if (c.kind == kCmdHandOver && c.other == &g) return true;
            if (c.kind == kCmdUseObject && g.target && c.object == g.target && h != &l.heroine)
                return true;
            if (c.kind == kCmdUseObject && c.object == g.wished && h == &l.doorman) return true;
        }
    return false;
}

// The answer to one guest's wish, when the bot can give one now.
sAction wishAction(cLevel& l, cHero& g) {
    if (!g.wished || !g.place || guestServedSoon(l, g)) return {};
    const cCommandTarget* w = g.wished;
    if (w == &l.vacuum || w == &l.dryClean || w == &l.pillow) return atGuest(g, eWho::Maid);
    if (w == &l.knight || w == &l.shopWindow || w == &l.suitcase) return atGuest(g, eWho::Doorman);
    // The beach's evening lamps and the parasols over the seats: the heroine goes to the
    // piece herself, her hands stay free. A parasol takes no click of its own: a click on
    // its seat opens it.
    for (int i = 0; i < 2; ++i) {
        if (w == &l.lamps[i])
            return l.heroine.Queue().Has(kCmdUseObject, w) ? sAction{}
                                                           : atObject(l.lamps[i], eWho::Heroine);
        if (w == &l.umbrellas[i])
            return l.heroine.Queue().Has(kCmdUseObject, w)
                       ? sAction{}
                       : atObject(l.armchairs[i], eWho::Heroine);
    }
    const cObject* o = nullptr;
    for (int s = 0; s < l.serviceCount; ++s)
        if (l.services[s] == w) o = l.services[s];
    if (!o) return {};
    if (holds(l.heroine, *o)) return atGuest(g, eWho::Heroine);
    if (!l.heroine.plannedLeft.thing || !l.heroine.plannedRight.thing)
        return atObject(*o, eWho::Heroine);
    return {};
}

sAction deskWork(cLevel& l) {
    // A desk guest that has its key (it cheers, then leaves) needs nothing more.
    cHero* d = l.reception.deskGuest;
    if (!d || d->moving || !d->wished) return {};
    const cCursor* c = GetCursor();
    // The legs, in front of the desk: higher up the body overlaps the desk, and a
    // click there is a click on the desk.
    if (c && c->kind == kCursorKey)
        return at(static_cast<int>(d->x), static_cast<int>(d->y) - 20, eWho::Heroine);
    if (l.heroine.Queue().Has(kCmdUseObject, &l.reception, 0) ||
        l.heroine.Queue().Has(kCmdHandKey, &l.reception))
        return {};
    if (l.chosenRoom < 0) return {};
    return atObject(l.reception, eWho::Heroine);
}

// A tree the bot has given up on today is passed over, so the work behind it (the
// next tree, the guests' wishes) is still seen.
sAction staffWork(cLevel& l, const cBot& bot) {
    if (l.breakCandidate && !l.breakCandidate->working &&
        !l.doorman.Queue().Has(kCmdRepair, l.breakCandidate))
        return atObject(*l.breakCandidate, eWho::Doorman);
    if (l.vacuum.name[0])
        for (int i = 0; i < l.roomCount && i < kRoomPlaces; ++i) {
            cRoom& r = l.rooms[i];
            if (!r.clean && !r.occupant && !l.maid.Queue().Has(kCmdUseObject, &r))
                return atObject(r, eWho::Maid);
        }
    for (cTree& t : l.trees)
        if (t.HasSprite() && t.State() > kTreeFresh && !l.maid.Queue().Has(kCmdUseObject, &t)) {
            sAction a = atObject(t, eWho::Maid);
            if (bot.Futile(a.wx, a.wy)) continue;
            a.guarded = true; // a seat, a parasol or a lamp may stand in front
            return a;
        }
    return {};
}

sAction cashWork(cLevel& l) {
    if (l.reception.pile.amount <= 0 ||
        l.heroine.Queue().Has(kCmdUseObject, &l.reception, kCollectMoneyPhase))
        return {};
    return at(l.reception.sprite.x + l.reception.pileOffsetX + 5,
              l.reception.sprite.y + l.reception.pileOffsetY, eWho::Heroine);
}

// The wish to answer: the oldest guest's that the bot notices, or, on a careless
// look, any one it notices.
sAction pickWish(cLevel& l, cBot& bot) {
    std::array<sAction, kGuestPlaces> seen{};
    int count = 0;
    for (int i = 0; i < l.guestsArrived && i < kGuestPlaces; ++i) {
        const sAction a = wishAction(l, l.guests[i]);
        if (!a.valid) continue;
        if (bot.Pace().overlookPercent == 0 && bot.Pace().poorOrderPercent == 0) return a;
        if (!bot.Chance(bot.Pace().overlookPercent)) seen[count++] = a;
    }
    if (count == 0) return {};
    return seen[bot.Chance(bot.Pace().poorOrderPercent) ? bot.Draw(count) : 0];
}

} // namespace

cBot::cBot(const sBotPace& pace, uint32_t seed) : pace_(pace), random_(seed) {}

void cBot::NewDay() {
    wait = 0;
    clicks = 0;
    seenStep = -1;
    lastX = lastY = -1;
    repeats = futileCount = 0;
}

bool cBot::Futile(int wx, int wy) const {
    for (int i = 0; i < futileCount; ++i)
        if (futileX[i] == wx && futileY[i] == wy) return true;
    return false;
}

void cBot::NoteClick(int wx, int wy) {
    if (wx != lastX || wy != lastY) {
        lastX = wx;
        lastY = wy;
        repeats = 0;
    }
    if (++repeats >= kFutileRepeats && futileCount < kFutileSpots) {
        futileX[futileCount] = wx;
        futileY[futileCount++] = wy;
    }
}

int cBot::Draw(int below) {
    const uint64_t z = appSplitMix(&random_);
    return below > 0 ? static_cast<int>(z % static_cast<uint64_t>(below)) : 0;
}

bool cBot::Chance(int percent) {
    return percent > 0 && Draw(100) < percent;
}

int cBot::Reaction() {
    const int jitter = pace_.reactionSteps * pace_.jitterPercent / 100;
    if (jitter <= 0) return pace_.reactionSteps;
    return pace_.reactionSteps - jitter + Draw(2 * jitter + 1);
}

int cBot::Next(cLevel& l, int& x, int& y) {
    const int32_t passed = seenStep < 0 ? 1 : l.steps - seenStep;
    seenStep = l.steps;
    if (wait > 0) {
        wait -= passed;
        if (wait >= 0) return kBotNothing;
        wait = 0;
    }
    // A tip holds the day until it is read: click what it points at.
    if (TipIsOpen()) {
        const cTipWindow& tip = TipWindow();
        x = (tip.x1 + tip.x2) / 2;
        y = (tip.y1 + tip.y2) / 2;
        wait = Reaction();
        ++clicks;
        return kBotClick;
    }
    if (l.phase != kPhaseDay || !l.iface) return kBotNothing;
    sAction a = deskWork(l);
    if (a.valid && Chance(pace_.overlookPercent)) a = {};
    if (!a.valid) a = staffWork(l, *this);
    if (!a.valid && l.heroine.Queue().Count() < pace_.busyQueue) a = pickWish(l, *this);
    if (!a.valid && l.heroine.Queue().Count() < 2) a = cashWork(l);
    if (!a.valid) {
        wait = pace_.idleLookSteps;
        return kBotNothing;
    }
    wait = Reaction();

    // The staff member takes the order only while selected on the panel.
    const cInterface& ui = *l.iface;
    if (a.who == eWho::Maid && !ui.maidSelected) {
        x = 40;
        y = 735;
        ++clicks;
        return kBotClick;
    }
    if (a.who == eWho::Doorman && !ui.porterSelected) {
        x = 984;
        y = 735;
        ++clicks;
        return kBotClick;
    }
    const int scroll = static_cast<int>(LevelScrollX());
    x = a.wx - scroll;
    y = a.wy;
    if (x < kScrollMargin && scroll > 0) { // scroll the wide hotel first
        x = 20;
        y = kScrollY;
        wait = 0;
        return kBotMove;
    }
    if (x > kLevelViewWidth - kScrollMargin && l.background.sprite &&
        scroll < l.background.sprite->width - kLevelViewWidth) {
        x = kLevelViewWidth - 20;
        y = kScrollY;
        wait = 0;
        return kBotMove;
    }
    if (a.guarded) NoteClick(a.wx, a.wy);
    ++clicks;
    return kBotClick;
}
