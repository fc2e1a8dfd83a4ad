#include "game/level/bot.h"

#include <algorithm>

#include "game/level/cursor.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/level_scroll.h"
#include "game/tips/tip_window.h"
#include "gfx/sprite.h"

namespace {

constexpr int kStepsBetweenClicks = 6; // a brisk player: four clicks a second
constexpr int kBusyQueue = 6;          // the heroine has enough to do for now
constexpr int kViewWidth = 1024;
constexpr int kScrollMargin = 140;

enum class eWho { Heroine, Maid, Doorman };

struct sAction {
    int wx = 0, wy = 0; // world pixels
    eWho who = eWho::Heroine;
    bool valid = false;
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
        for (int i = 0; i < h->commandCount; ++i) {
            const sCommand& c = h->commands[i];
            if (c.kind == kCmdHandOver && c.other == &g) return true;
            if (c.kind == kCmdUseObject && g.target && c.object == g.target && h != &l.heroine)
                return true;
            if (c.kind == kCmdUseObject && c.object == g.wished && h == &l.doorman) return true;
        }
    return false;
}

sAction wishWork(cLevel& l) {
    for (int i = 0; i < l.guestsArrived; ++i) {
        cHero& g = l.guests[i];
        if (!g.wished || !g.place || guestServedSoon(l, g)) continue;
        const cCommandTarget* w = g.wished;
        if (w == &l.vacuum || w == &l.dryClean || w == &l.pillow) return atGuest(g, eWho::Maid);
        if (w == &l.knight || w == &l.shopWindow || w == &l.suitcase)
            return atGuest(g, eWho::Doorman);
        const cObject* o = nullptr;
        for (int s = 0; s < l.serviceCount; ++s)
            if (l.services[s] == w) o = l.services[s];
        if (!o) continue;
        if (holds(l.heroine, *o)) return atGuest(g, eWho::Heroine);
        if (!l.heroine.plannedLeft.thing || !l.heroine.plannedRight.thing)
            return atObject(*o, eWho::Heroine);
    }
    return {};
}

sAction deskWork(cLevel& l) {
    cHero* d = l.reception.deskGuest;
    if (!d || d->moving) return {};
    const cCursor* c = GetCursor();
    // The legs, in front of the desk: higher up the body overlaps the desk, and a
    // click there is a click on the desk.
    if (c && c->kind == kCursorKey)
        return at(static_cast<int>(d->x), static_cast<int>(d->y) - 20, eWho::Heroine);
    if (HasCommand(l.heroine, kCmdUseObject, &l.reception, 0) ||
        HasCommand(l.heroine, kCmdHandKey, &l.reception))
        return {};
    if (l.chosenRoom < 0) return {};
    return atObject(l.reception, eWho::Heroine);
}

sAction staffWork(cLevel& l) {
    if (l.breakCandidate && !l.breakCandidate->working &&
        !HasCommand(l.doorman, kCmdRepair, l.breakCandidate))
        return atObject(*l.breakCandidate, eWho::Doorman);
    if (l.vacuum.name[0])
        for (int i = 0; i < l.roomCount && i < kRoomPlaces; ++i) {
            cRoom& r = l.rooms[i];
            if (!r.clean && !r.occupant && !HasCommand(l.maid, kCmdUseObject, &r))
                return atObject(r, eWho::Maid);
        }
    for (cTree& t : l.trees)
        if (t.HasSprite() && t.State() > kTreeFresh && !HasCommand(l.maid, kCmdUseObject, &t))
            return atObject(t, eWho::Maid);
    return {};
}

sAction cashWork(cLevel& l) {
    if (l.reception.pile.amount <= 0 ||
        HasCommand(l.heroine, kCmdUseObject, &l.reception, kCollectMoneyPhase))
        return {};
    return at(l.reception.sprite.x + l.reception.pileOffsetX + 5,
              l.reception.sprite.y + l.reception.pileOffsetY, eWho::Heroine);
}

} // namespace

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
        wait = kStepsBetweenClicks;
        ++clicks;
        return kBotClick;
    }
    if (l.phase != kPhaseDay || !l.iface) return kBotNothing;
    sAction a = deskWork(l);
    if (!a.valid) a = staffWork(l);
    if (!a.valid && l.heroine.commandCount < kBusyQueue) a = wishWork(l);
    if (!a.valid && l.heroine.commandCount < 2) a = cashWork(l);
    if (!a.valid) return kBotNothing;
    wait = kStepsBetweenClicks;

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
        y = 600;
        wait = 0;
        return kBotMove;
    }
    if (x > kViewWidth - kScrollMargin && l.background.sprite &&
        scroll < l.background.sprite->width - kViewWidth) {
        x = kViewWidth - 20;
        y = 600;
        wait = 0;
        return kBotMove;
    }
    ++clicks;
    return kBotClick;
}
