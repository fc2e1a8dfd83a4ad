// The player's orders: a click becomes work for the heroine, the maid or the
// doorman, tested against the hotel's targets in a fixed order; the hover under
// the mouse. The check marks over the ordered items are in task_marks.cpp.

#include <algorithm>

#include "base/key_codes.h"
#include "base/text.h"
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/kit/level_scroll.h"
#include "game/kit/sound_at.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/level/refusal_note.h"
#include "game/objects/guest_service.h"
#include "game/objects/staff_flags.h"
#include "game/progress/progress.h"
#include "game/tips/tip_window.h"

namespace {

constexpr uint32_t kLeft = 1, kRight = 2, kEscape = 27;
constexpr int kPulseMs = 500;
constexpr uint32_t kKeyPhase = 0;

bool hits(cCommandTarget& o, int wx, int wy) {
    return o.HitTest(packPoint(wx, wy)) != 0;
}

bool loaded(const cObject& o) {
    return o.name[0] != '\0';
}

// The planned hand a new pick-up goes into: the right when empty, else the left.
sHandBlock* freePlannedHand(cHero& h) {
    if (!h.plannedRight.thing) return &h.plannedRight;
    if (!h.plannedLeft.thing) return &h.plannedLeft;
    return nullptr;
}

bool sameThing(const sInHandThing* a, const sInHandThing& b) {
    return a && (a == &b || (a->type[0] && asciiEqualNoCase(a->type.data(), b.type.data())));
}

void queue(cHero& h, int kind, cCommandTarget* object, uint32_t phase = 0, cHero* other = nullptr) {
    sCommand c;
    c.kind = kind;
    c.object = object;
    c.phase = phase;
    c.other = other;
    h.Append(c);
}

} // namespace

namespace {
// The heroine holds a key for the desk guest, or her last order fetches one.
bool keyOnItsWay(const cHero& heroine, const cCommandTarget& reception) {
    const sCommand* last = heroine.Queue().Last();
    return CursorIsKey() || (last && last->kind == kCmdUseObject && last->object == &reception &&
                             last->phase == kKeyPhase);
}
} // namespace

void cLevel::Accept(int wx) {
    answered = true;
    PlaySoundAt("event_accepted", wx);
    LogEvent(steps, "order accepted");
}

// One answer per click: the first refusal says why, later ones of the same click are
// silent.
void cLevel::Refuse(eRefusal why, int wx) {
    if (answered) return;
    answered = true;
    PlaySoundAt("key_denied", wx);
    LogEvent(steps, "order denied: %s", RefusalName(why));
    refusal.Show(why, clickX, clickY);
}

// A refusal that stands only when nothing later in the click's tests takes the click.
void cLevel::RefuseUnlessTaken(eRefusal why) {
    if (softRefusal < 0) softRefusal = why;
}

void cLevel::PulseRule(cObject& o) {
    if (!o.working && o.breakProgress >= Progress().broke_interval && !iface->porterSelected)
        o.pulse = kPulseMs;
}

bool cLevel::InCashBox(int wx, int wy) const {
    int coins = 0;
    for (int32_t s : reception.pile.stacks)
        coins = std::max(coins, static_cast<int>(s));
    if (coins <= 0 && reception.pile.amount <= 0) return false;
    const int px = reception.sprite.x + reception.pileOffsetX;
    const int py = reception.sprite.y + reception.pileOffsetY;
    const int dx = wx - px, dy = wy - py;
    return dx >= -20 && dx <= 37 && dy >= -(2 * coins + 10) && dy <= 16;
}

int cLevel::KeyDown(uint32_t code, int32_t p) {
    if (PauseKeyDown(code)) return 1;
    if (!heroine.Queue().HasKind(kCmdTakeItem) && !heroine.Queue().HasKind(kCmdHandOver)) {
        heroine.plannedLeft.thing = heroine.leftHand.thing;
        heroine.plannedRight.thing = heroine.rightHand.thing;
    }
    // An open tip takes every click: one on its target closes it and acts as usual, one
    // on its card or check box goes no further, one in the dark is answered aloud with
    // what the tip waits for.
    if (code == kLeft || code == kRight) {
        const eTipClick tip = TipClickAt(pointY(p), pointX(p));
        if (tip == kTipClickMissed) {
            PlaySoundAt("key_denied", pointX(p) + static_cast<int>(LevelScrollX()));
            LogEvent(steps, "tip %d waits for its target", TipWindow().number);
            refusal.Show(kRefuseTipWaits, pointX(p), pointY(p));
        }
        if (tip != kTipClickActs) return 1;
    }
    const sPoint16 home{reception.accessX, reception.accessY};
    const bool idle = heroine.Queue().Count() == 1 && heroine.Current().kind == kCmdGoTo &&
                      heroine.Current().points[0] == home;
    if (code == kRight && !heroine.Queue().Empty() && heroine.Current().kind != kCmdGoToFacing &&
        heroine.Current().kind != kCmdPassage)
        heroine.CancelPlans(nullptr);
    if (iface->maidHovered || iface->porterHovered) {
        iface->KeyDown(code, p);
    } else if (code == kLeft && time > 0) {
        clickX = static_cast<int16_t>(pointX(p));
        clickY = static_cast<int16_t>(pointY(p));
        if (ClickInHotel(pointX(p) + static_cast<int>(LevelScrollX()), pointY(p))) return 1;
    }
    if (idle && heroine.Queue().Count() > 1) heroine.StopWalk();
    StaffSelection().maid = iface->maidSelected;
    StaffSelection().doorman = iface->porterSelected;
    if (time == 0) return 1;
    if (code == kEscape) escapePressed = 1;
    iface->KeyDown(code, p);
    StaffSelection().maid = iface->maidSelected;
    StaffSelection().doorman = iface->porterSelected;
    return 1;
}

// Every click on something that takes orders is answered: accepted, or refused with
// the reason a test found, or else refused as not wanted. A click beside everything
// clickable stays silent.
bool cLevel::ClickInHotel(int wx, int wy) {
    answered = false;
    softRefusal = -1;
    const bool consumed = ClickTargets(wx, wy);
    if (!answered && softRefusal >= 0) Refuse(static_cast<eRefusal>(softRefusal), wx);
    if (!answered && HitsOrderTarget(wx, wy)) Refuse(kRefuseNotWanted, wx);
    return consumed;
}

bool cLevel::ClickTargets(int wx, int wy) {
    if (cCursor* c = GetCursor()) c->pulseOn = 1;
    if (ClickDeskGuest(wx, wy)) return false;
    if (const int r = ClickRoomsToClean(wx, wy)) return r > 0;
    if (const int r = ClickBroken(wx, wy)) return r > 0;
    if (const int r = ClickGuests(wx, wy)) return r > 0;
    if (ClickSuitcase(wx, wy)) return true;
    if (keyOnItsWay(heroine, reception)) {
        // The key goes to the desk guest before anything else is done.
        if (softRefusal >= 0 || HitsOrderTarget(wx, wy)) softRefusal = kRefuseGiveKeyFirst;
        return false;
    }
    if (ClickLampsAndUmbrellas(wx, wy)) return false;
    if (ClickServices(wx, wy)) return false;
    if (ClickReception(wx, wy)) return false;
    return ClickTrees(wx, wy);
}

bool cLevel::ClickDeskGuest(int wx, int wy) {
    cHero* d = reception.deskGuest;
    if (!d) return false;
    if (heroine.Queue().KindAmongFirst(kCmdHandKey, 2)) return false;
    if (!d->HitTest(packPoint(wx, wy))) return false;
    const bool keyReady = keyOnItsWay(heroine, reception);
    // The guest stands in front of the desk, its head and shoulders over the desk's
    // picture: with a key on its way any click on the guest gives it (the desk has
    // nothing more to do until then); without one a click where the two overlap is
    // the desk's (it fetches a key). A guest still stepping up to the desk takes its
    // key too: the hand-over waits behind the fetch like any other order.
    if (!keyReady && hits(reception, wx, wy)) return false;
    if (keyReady) {
        if (!d->target && chosenRoom >= 0) {
            d->target = &rooms[chosenRoom];
            chosenRoom = -1;
        }
        heroine.GiveKey(*d, reception);
        Accept(wx);
        return true;
    }
    d->pulse = kPulseMs;
    RefuseUnlessTaken(kRefuseKeyFirst);
    return false;
}

int cLevel::ClickRoomsToClean(int wx, int wy) {
    if (!loaded(vacuum)) return 0;
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i) {
        cRoom& room = rooms[i];
        if (room.clean || room.occupant || !hits(room, wx, wy)) continue;
        if (iface->maidSelected && !maid.Queue().Has(kCmdUseObject, &room)) {
            Accept(wx);
            maid.GoToFacing(room.accessX, room.accessY);
            queue(maid, kCmdUseObject, &room, kRoomCleanPhase);
            return 1;
        }
        room.pulse = kPulseMs;
        Refuse(iface->maidSelected ? kRefuseAlreadyOrdered : kRefuseCallMaid, wx);
        return -1;
    }
    return 0;
}

int cLevel::ClickBroken(int wx, int wy) {
    cObject* b = breakCandidate;
    if (!b || b->working || b->pending < 0 || !hits(*b, wx, wy)) return 0;
    PulseRule(*b);
    if (!iface->porterSelected) {
        RefuseUnlessTaken(kRefuseBroken);
        return 0;
    }
    if (doorman.Queue().Has(kCmdRepair, b)) {
        Refuse(kRefuseAlreadyOrdered, wx);
        return 0;
    }
    Accept(wx);
    doorman.GoTo(b->repairX, b->repairY);
    queue(doorman, kCmdRepair, b);
    return 1;
}

int cLevel::ClickGuests(int wx, int wy) {
    for (int place = 0; place < guestsArrived; ++place) {
        cHero& g = guests[place];
        if (!g.wished || !g.place || !g.HitTest(packPoint(wx, wy))) continue;
        cCommandTarget* w = g.wished;
        if (const int r = ClickLampOrParasolWish(g, wx)) return r;
        if ((w == &vacuum && loaded(vacuum)) || (w == &dryClean && loaded(dryClean)) ||
            (w == &pillow && loaded(pillow)))
            return ClickMaidWish(g, wx);
        if ((w == &knight || w == &shopWindow) && static_cast<cObject*>(w)->working) {
            if (const int result = ClickDoormanWish(g, *w, wx); result != 0) return result;
            RefuseUnlessTaken(kRefuseAlreadyOrdered); // he is on his way already
        } else if (w == &suitcase && iface->porterSelected) {
            return ClickSuitcaseWish(g, wx);
        } else if (w == &suitcase) {
            RefuseUnlessTaken(kRefuseCallDoorman);
        }
        if (ClickHeroineWish(g)) return -1;
    }
    return 0;
}

// The guest's room wish the selected maid serves with her machine (1), else the guest
// pulses (-1).
int cLevel::ClickMaidWish(cHero& g, int wx) {
    if (!iface->maidSelected || !g.target || maid.Queue().Has(kCmdUseObject, g.target)) {
        g.pulse = kPulseMs;
        Refuse(iface->maidSelected ? kRefuseAlreadyOrdered : kRefuseCallMaid, wx);
        return -1;
    }
    Accept(wx);
    maid.GoToFacing(g.target->accessX, g.target->accessY);
    queue(maid, kCmdUseObject, g.target, kRoomCleanPhase);
    return 1;
}

// The knight's or the shop window's wish the selected doorman serves (1); -1 when he is not
// selected; 0 when he already goes there.
int cLevel::ClickDoormanWish(cHero& g, cCommandTarget& w, int wx) {
    if (!iface->porterSelected) {
        g.pulse = kPulseMs;
        Refuse(kRefuseCallDoorman, wx);
        return -1;
    }
    if (doorman.Queue().Has(kCmdUseObject, &w)) return 0;
    Accept(wx);
    doorman.GoToFacing(w.accessX, w.accessY);
    queue(doorman, kCmdUseObject, &w);
    return 1;
}

// The selected doorman takes a suitcase to the guest while any is left to take; the click is
// used either way.
int cLevel::ClickSuitcaseWish(cHero& g, int wx) {
    if (doorman.Queue().HandsOverTo(g)) {
        g.pulse = kPulseMs;
        Refuse(kRefuseAlreadyOrdered, wx);
        return -1;
    }
    sHandBlock* hand = freePlannedHand(doorman);
    if (!hand) {
        Refuse(kRefuseHandsFull, wx);
        return -1;
    }
    if (suitcase.pending <= 0 ||
        doorman.Queue().CountOf(kCmdTakeItem, &suitcase) >= suitcase.pending) {
        Refuse(kRefuseAlreadyOrdered, wx);
        return -1;
    }
    Accept(wx);
    hand->thing = &suitcase.inHand;
    doorman.GoTo(suitcase.accessX, suitcase.accessY);
    queue(doorman, kCmdTakeItem, &suitcase);
    doorman.Give(g);
    hand->thing = nullptr;
    return -1;
}

// The suitcase pile itself: with the doorman selected he carries the bag of the guest who
// has waited longest for one and has none on its way yet.
bool cLevel::ClickSuitcase(int wx, int wy) {
    if (!suitcase.HasSprite() || suitcase.pending <= 0 || !hits(suitcase, wx, wy)) return false;
    if (!iface->porterSelected) {
        Refuse(kRefuseCallDoorman, wx);
        return true;
    }
    for (int place = 0; place < guestsArrived; ++place) {
        cHero& g = guests[place];
        if (g.wished == &suitcase && g.place && !doorman.Queue().HandsOverTo(g)) {
            ClickSuitcaseWish(g, wx);
            return true;
        }
    }
    Refuse(kRefuseAlreadyOrdered, wx);
    return true;
}

// Whether the click lies on something that takes orders (a service, the desk or its
// cash, a seat, a lamp, a parasol, a tree, a room, the suitcase pile, a guest): such a
// click that ordered nothing is answered with the reason.
bool cLevel::HitsOrderTarget(int wx, int wy) {
    for (int i = 0; i < serviceCount; ++i)
        if (services[i]->pending >= 0 && hits(*services[i], wx, wy)) return true;
    if (InCashBox(wx, wy)) return true;
    for (cObject* o : {static_cast<cObject*>(&reception), static_cast<cObject*>(&armchairs[0]),
                       static_cast<cObject*>(&armchairs[1]), static_cast<cObject*>(&table),
                       static_cast<cObject*>(&lamps[0]), static_cast<cObject*>(&lamps[1]),
                       static_cast<cObject*>(&umbrellas[0]), static_cast<cObject*>(&umbrellas[1]),
                       static_cast<cObject*>(&trees[0]), static_cast<cObject*>(&trees[1]),
                       static_cast<cObject*>(&suitcase)})
        if (o->HasSprite() && hits(*o, wx, wy)) return true;
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
        if (rooms[i].HasSprite() && hits(rooms[i], wx, wy)) return true;
    for (int i = 0; i < guestsArrived; ++i)
        if (guests[i].present && guests[i].HitTest(packPoint(wx, wy))) return true;
    return false;
}

// A guest's wish the heroine serves: hand over what she will carry, or plan the
// pick-up when she is about to serve another guest with the same wish.
bool cLevel::ClickHeroineWish(cHero& g) {
    cCommandTarget& w = *g.wished;
    const int wx = static_cast<int>(g.x);
    const bool holds = sameThing(heroine.plannedLeft.thing, w.inHand) ||
                       sameThing(heroine.plannedRight.thing, w.inHand);
    if (!holds) {
        const sCommand* last = heroine.Queue().Last();
        sHandBlock* hand = freePlannedHand(heroine);
        const bool sameWish =
            last && last->kind == kCmdHandOver && last->other && last->other->wished == &w;
        if (!sameWish || !hand) {
            g.pulse = kPulseMs;
            RefuseUnlessTaken(sameWish ? kRefuseHandsFull : kRefuseFetchFirst);
            return false;
        }
        hand->thing = &w.inHand;
        heroine.GoTo(w.accessX, w.accessY);
        queue(heroine, kCmdTakeItem, &w);
        // The walk just queued ends at once: she takes the thing where she stands.
        heroine.SkipCommandBeforeLast();
    }
    if (keyOnItsWay(heroine, reception)) {
        // Nothing is handed over before the key: a pick-up planned above is the order.
        if (holds)
            Refuse(kRefuseGiveKeyFirst, wx);
        else
            Accept(wx);
        return true;
    }
    if (heroine.Queue().HandsOverTo(g)) {
        g.pulse = kPulseMs;
        Refuse(kRefuseAlreadyOrdered, wx);
        return true;
    }
    Accept(wx);
    heroine.Give(g);
    if (sameThing(heroine.plannedLeft.thing, w.inHand))
        heroine.plannedLeft.thing = nullptr;
    else if (sameThing(heroine.plannedRight.thing, w.inHand))
        heroine.plannedRight.thing = nullptr;
    return true;
}

// The heroine switches the lamps on or opens a parasol: a wish that is answered at the
// thing, not handed to the guest. A lit lamp orders nothing.
void cLevel::OrderLampOrParasol(cObject& thing, bool wanted, int wx) {
    if (!wanted) return;
    if (heroine.Queue().Has(kCmdUseObject, &thing)) {
        Refuse(kRefuseAlreadyOrdered, wx);
        return;
    }
    Accept(wx);
    heroine.GoTo(thing.accessX, thing.accessY);
    queue(heroine, kCmdUseObject, &thing);
}

bool cLevel::ClickLampsAndUmbrellas(int wx, int wy) {
    if (episode != 1) return false;
    for (cLamp& lamp : lamps) {
        if (!lamp.HasSprite() || lamp.pending < 0 || !hits(lamp, wx, wy)) continue;
        PulseRule(lamp);
        OrderLampOrParasol(lamp, lamp.pending >= 1 && !lamp.IsOn(), wx);
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        cUmbrella& u = umbrellas[i];
        if (!u.HasSprite() || u.pending < 1) continue;
        cObject* hit = hits(u, wx, wy) ? static_cast<cObject*>(&u)
                       : (armchairs[i].pending >= 0 && hits(armchairs[i], wx, wy)) ? &armchairs[i]
                                                                                   : nullptr;
        if (!hit) continue;
        PulseRule(*hit);
        OrderLampOrParasol(u, true, wx);
        return true;
    }
    return false;
}

// A seated guest who waits for the lamp or for its parasol covers most of its seat: a
// click on the guest orders what a click on the lamp or the parasol would. 0 for any
// other wish.
int cLevel::ClickLampOrParasolWish(const cHero& g, int wx) {
    if (episode != 1) return 0;
    cObject* thing = nullptr;
    bool wanted = false;
    for (cLamp& lamp : lamps)
        if (g.wished == &lamp && lamp.HasSprite()) {
            thing = &lamp;
            wanted = lamp.pending >= 1 && !lamp.IsOn();
        }
    for (cUmbrella& u : umbrellas)
        if (g.wished == &u && u.HasSprite()) {
            thing = &u;
            wanted = u.pending >= 1;
        }
    if (!thing) return 0;
    if (keyOnItsWay(heroine, reception))
        Refuse(kRefuseGiveKeyFirst, wx);
    else
        OrderLampOrParasol(*thing, wanted, wx);
    return -1;
}

// Cups of coffee the heroine may still take: the machine's cups less those she plans to
// carry.
int cLevel::CupsLeft() const {
    int cups = coffee.cupCount;
    for (const sHandBlock* h : {&heroine.plannedLeft, &heroine.plannedRight})
        cups -= sameThing(h->thing, coffee.inHand) ? 1 : 0;
    return cups;
}

bool cLevel::ClickServices(int wx, int wy) {
    for (int i = 0; i < serviceCount; ++i) {
        cObject& o = *services[i];
        if (o.pending < 0 || !hits(o, wx, wy)) continue;
        PulseRule(o);
        if (!(o.working || o.breakProgress < Progress().broke_interval)) {
            Refuse(kRefuseBroken, wx);
            return true;
        }
        if (&o == &knight || &o == &shopWindow) {
            Refuse(kRefuseDoormanJob, wx);
            return true;
        }
        sHandBlock* hand = freePlannedHand(heroine);
        if (!hand) {
            RefuseUnlessTaken(kRefuseHandsFull);
            continue;
        }
        if (o.pending <= 0) return true; // nobody wishes for it
        if (&o == &coffee && CupsLeft() <= 0) {
            Refuse(kRefuseNoCoffee, wx);
            return true;
        }
        if (heroine.Queue().CountOf(kCmdTakeItem, &o) >= o.pending) {
            Refuse(kRefuseAlreadyOrdered, wx);
            return true;
        }
        Accept(wx);
        hand->thing = &o.inHand;
        heroine.GoTo(o.accessX, o.accessY);
        queue(heroine, kCmdTakeItem, &o);
        return true;
    }
    return false;
}

bool cLevel::ClickCash() {
    const int wx = reception.accessX;
    if (heroine.Queue().Has(kCmdUseObject, &reception, kCollectMoneyPhase)) {
        Refuse(kRefuseAlreadyOrdered, wx);
        return true;
    }
    Accept(wx);
    heroine.GoTo(reception.accessX, reception.accessY);
    queue(heroine, kCmdUseObject, &reception, kCollectMoneyPhase);
    return true;
}

bool cLevel::ClickReception(int wx, int wy) {
    if (InCashBox(wx, wy)) return ClickCash();
    if (reception.pending < 0 || !hits(reception, wx, wy)) return false;
    PulseRule(reception);
    if (heroine.Queue().Has(kCmdUseObject, &reception, kKeyPhase)) {
        Refuse(kRefuseAlreadyOrdered, wx);
        return true;
    }
    // No key to fetch without a guest at the desk, nor while the desk guest has its key
    // and cheers on its way out (answered as not wanted).
    const cHero* d = reception.deskGuest;
    if (!d || (d->CurrentAnim && asciiEqualNoCase(d->CurrentAnim->name.data(), kJoyStand)))
        return true;
    if (chosenRoom < 0) {
        for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
            if (!rooms[i].clean && !rooms[i].occupant) rooms[i].pulse = kPulseMs;
        Refuse(kRefuseNoCleanRoom, wx);
        return true;
    }
    reception.deskGuest->target = &rooms[chosenRoom];
    chosenRoom = -1;
    Accept(wx);
    heroine.GoTo(reception.accessX, reception.accessY);
    queue(heroine, kCmdUseObject, &reception, kKeyPhase);
    return true;
}

bool cLevel::ClickTrees(int wx, int wy) {
    for (cTree& t : trees) {
        if (!t.HasSprite() || !hits(t, wx, wy)) continue;
        if (t.plannedCount != 0 || maid.Queue().Has(kCmdUseObject, &t)) {
            Refuse(kRefuseAlreadyOrdered, wx);
            return false;
        }
        if (!iface->maidSelected) {
            Refuse(kRefuseCallMaid, wx);
            return false;
        }
        Accept(wx);
        maid.GoTo(t.accessX, t.accessY);
        queue(maid, kCmdUseObject, &t);
        return true;
    }
    return false;
}

int cLevel::MouseMove(uint32_t buttons, int32_t p) {
    mouseX = static_cast<int16_t>(pointX(p));
    mouseY = static_cast<int16_t>(pointY(p));
    for (int i = 0; i < serviceCount; ++i)
        services[i]->hover = 0;
    for (cCommandTarget* o : std::initializer_list<cCommandTarget*>{
             &armchairs[0], &armchairs[1], &table, &trees[0], &trees[1], &lamps[0], &lamps[1],
             &umbrellas[0], &umbrellas[1], &suitcase, &reception})
        o->hover = 0;
    for (cRoom& r : rooms)
        r.hover = 0;
    for (int i = 0; i < guestsArrived; ++i)
        guests[i].hover = 0;
    reception.pile.hover = 0;
    if (iface->MouseMove(buttons, p)) return 1;
    HoverAt(mouseX + static_cast<int>(LevelScrollX()), mouseY);
    return 1;
}

void cLevel::HoverAt(int wx, int wy) {
    const int32_t point = packPoint(wx, wy);
    const auto hit = [&](cObject& o) {
        if (!o.HasSprite() || !o.HitTest(point)) return false;
        o.hover = 1;
        return true;
    };
    // With a key on its way a click on the desk guest gives it, over the desk too: the
    // guest alone lights up there, as the click goes.
    if (reception.deskGuest && keyOnItsWay(heroine, reception) &&
        reception.deskGuest->HitTest(point))
        return;
    if (suitcase.pending > 0 && iface->porterSelected && hit(suitcase)) return;
    for (int i = 0; i < serviceCount; ++i)
        if (hit(*services[i])) return;
    if (InCashBox(wx, wy)) {
        reception.pile.hover = 1;
        return;
    }
    if (hit(reception) || hit(armchairs[0]) || hit(armchairs[1]) || hit(table)) return;
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
        if (hit(rooms[i])) return;
    for (int i = 0; i < guestsArrived; ++i)
        if (guests[i].HitTest(point)) return;
    for (cObject* o : {static_cast<cObject*>(&trees[0]), static_cast<cObject*>(&trees[1]),
                       static_cast<cObject*>(&lamps[0]), static_cast<cObject*>(&lamps[1]),
                       static_cast<cObject*>(&umbrellas[0]), static_cast<cObject*>(&umbrellas[1])})
        if (hit(*o)) return;
    TrackHover(0, point);
}
