// The working day's scheduler: free rooms, guest arrival, wish planning,
// check-out, the end of the day, breakdowns, guest spacing, staff movement and
// the tutorial hints.
#include <cmath>
#include <cstring>

#include "base/random.h"
#include "game/actors/hero_prototypes.h"
#include "game/kit/cursor.h"
#include "game/kit/level_events.h"
#include "game/kit/owned_lists.h"
#include "game/kit/sound_at.h"
#include "game/level/interface.h"
#include "game/level/level.h"
#include "game/progress/progress.h"
#include "gfx/sprite.h"
#include "sound/sound.h"

namespace {

constexpr int kSecondGuestEarlier = 8000;
constexpr int kEndIdleMs = 5000;
constexpr int kStaffCallMs = 3000;
constexpr int kSpacingDistance = 40;
constexpr int kHeroineIdleMs = 1000;
constexpr int kSameLookAtOnce = 2; // guests of one look in the hotel at a time
constexpr int kLookRedraws = 200;

// Guest kinds an episode never lets in (bit k: kind k of the prototype order).
constexpr uint32_t kExcludedKinds[4] = {
    (1u << 0) | (1u << 2) | (1u << 7) | (1u << 8), // biker, Housewife, MissThick, MissHarm
    (1u << 5) | (1u << 8),                         // Audio_Boy, MissHarm
    (1u << 1) | (1u << 4),                         // Elegant, English_Man
    (1u << 0) | (1u << 5) | (1u << 6),             // biker, Audio_Boy, Katrine
};

bool kindExcluded(int episode, int kind) {
    if (episode < 1 || episode > 4) return false;
    return (kExcludedKinds[episode - 1] >> kind) & 1u;
}

// How many of the arrived guests with the prototype's look are still in the hotel (not
// gone for good).
int lookInHotel(const cLevel& l, const cHero& look) {
    int n = 0;
    for (int i = 0; i < l.guestsArrived && i < kGuestPlaces; ++i) {
        const cHero& g = l.guests[i];
        const bool here = g.present || g.inRoom || !g.Queue().Empty();
        if (here && std::strcmp(g.name.data(), look.name.data()) == 0) ++n;
    }
    return n;
}

bool queueEmpty(const cHero& h) {
    return h.Queue().Empty();
}

bool atLastTarget(const cHero& h, sPoint16 p) {
    return h.lastTarget == p;
}

bool handsEmpty(const cHero& h) {
    return !h.leftHand.thing && !h.rightHand.thing;
}

// A service the guest has not wished for yet, drawn at random. A draw of exactly the count
// wraps to 0 before the repeats are skipped, so a guest never wishes for the same service
// twice.
int drawNewWish(const sWishRecord& rec, int serviceCount) {
    int o = static_cast<int>(static_cast<int64_t>(appRand()) * serviceCount / 32767);
    if (o >= serviceCount) o = 0;
    const auto made = [&](int index) {
        for (int i = 0; i < rec.made; ++i)
            if (rec.list[i] == index) return true;
        return false;
    };
    while (made(o))
        o = (o + 1) % serviceCount;
    return o;
}

// An idle staff member steps forward while called (the doorman also while he carries
// something) and goes back to the post once the call is over; `staffCall` is how long the
// call has lasted.
void answerCall(cHero& h, sPoint16 post, sPoint16 forward, bool called, bool staysWhileCarrying,
                int staffCall) {
    if (queueEmpty(h)) {
        const bool carrying = staysWhileCarrying && !handsEmpty(h);
        if (staffCall < kStaffCallMs && (called || carrying)) {
            if (!atLastTarget(h, forward)) h.GoTo(forward.x, forward.y);
        } else if ((!called || staffCall > kStaffCallMs) && !carrying && !atLastTarget(h, post)) {
            h.GoTo(post.x, post.y);
        }
    }
    h.present = (!h.Queue().Empty() || !atLastTarget(h, post)) ? 1 : 0;
}

} // namespace

int cLevel::FreeRooms() const {
    int n = 0;
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
        n += rooms[i].occupant == nullptr;
    return n;
}

void cLevel::CountFreeRooms() {
    freeRooms = FreeRooms();
    int candidates[kRoomPlaces];
    int n = 0;
    for (int i = std::min(roomCount, kRoomPlaces) - 1; i >= 0; --i)
        if (!rooms[i].occupant && rooms[i].clean) candidates[n++] = i;
    if (n > 0) chosenRoom = candidates[appRand() % n];
    cCursor* cursor = GetCursor();
    if (!reception.arrivingGuest && !reception.deskGuest && cursor && cursor->kind == kCursorKey)
        cursor->kind = kCursorArrow;
}

void cLevel::ScheduleGuests(int ms) {
    // An empty desk never owes a key, whatever a guest who gave up left behind.
    if (reception.pending < 0) reception.pending = 0;
    CountFreeRooms();
    const int waiting = (reception.arrivingGuest ? 1 : 0) + (reception.deskGuest ? 1 : 0);
    const int early = guestsArrived == 1 ? kSecondGuestEarlier : 0;
    if (guestsArrived < balance.guestsToday && visitTimer >= balance.visitDelay - early &&
        freeRooms - waiting > 0 && !reception.arrivingGuest)
        GuestArrives();
    guestsShown = guestsArrived;
    for (int place = 0; place < guestsArrived; ++place)
        PlanWish(place);
    CheckEndOfDay(ms);
}

void cLevel::GuestArrives() {
    if (guestsArrived >= kGuestPlaces) return;
    // A look the hotel already shows twice is drawn again (a third of one look in the
    // crowd reads as a copy); after many draws any look the episode lets in will do.
    const auto unwanted = [&](int k, int tries) {
        return kindExcluded(episode, k) ||
               (tries < kLookRedraws && lookInHotel(*this, PrototypeAt(3 + k)) >= kSameLookAtOnce);
    };
    int kind = appRand() % kGuestKindCount;
    for (int tries = 0; unwanted(kind, tries) && tries < 1000; ++tries)
        kind = appRand() % kGuestKindCount;
    cHero& g = guests[guestsArrived];
    CopyLook(PrototypeAt(3 + kind), g);
    int entranceX = 1020, waitX = 770;
    int laneY = episode == 2 ? 440 : episode == 3 ? 510 : episode == 4 ? 400 : 580;
    if (episode == 4) {
        const int w = background.sprite ? background.sprite->width : kWorldWidth;
        entranceX = w - w % 10;
        waitX = 1200;
    }
    g.x = static_cast<float>(entranceX);
    g.y = static_cast<float>(laneY);
    g.lastTarget = {static_cast<int16_t>(entranceX), static_cast<int16_t>(laneY)};
    g.depthKey = static_cast<int16_t>(laneY);
    g.present = 1;
    if (reception.deskGuest) g.GoToFacing(waitX, laneY);
    if (episode == 2) {
        g.leftAnnex = {rooms[0].accessX, rooms[0].accessY};
        g.rightAnnex = {rooms[4].accessX, rooms[4].accessY};
    }
    if (episode >= 3) g.luggage = appRand() % 100 <= 32 ? 1 : 0;
    // The check-in's key request is counted by the desk itself when the guest's visit
    // starts (cReception::Visit), so arriving adds nothing here.
    g.QueueVisit(reception);
    g.patienceTotal = g.patienceExtra = balance.patience;
    if (g.name[0]) RegisterDraw(&g);
    RegisterCharacter(&g);
    reception.arrivingGuest = &g;
    wishes[guestsArrived] = {};
    LogEvent(steps, "guest %d arrives %s%s", static_cast<int>(guestsArrived), g.name.data(),
             g.luggage ? " with luggage" : "");
    ++guestsArrived;
    visitTimer = 0;
    sndPlay("door_main_bell", 0);
}

void cLevel::PlanWish(int place) {
    cHero& g = guests[place];
    if (!g.present && !g.inRoom && g.Queue().Empty()) return; // gone for good
    if (!g.Queue().Empty()) return;
    if (!g.luggage && g.commandClock < balance.wishDelay) return;
    sWishRecord& rec = wishes[place];
    if (rec.made == 0 && g.luggage) {
        g.QueueVisit(suitcase);
        return;
    }
    if (rec.made >= balance.wishesPerGuest || rec.made >= kWishRecord) {
        CheckOut(place);
        return;
    }
    if (serviceCount <= 0 || !g.target) return;
    const int o = drawNewWish(rec, serviceCount);
    rec.list[rec.made++] = static_cast<int16_t>(o);
    cObject& t = *services[o];
    LogEvent(steps, "guest %d wishes %s", place, t.name.data());

    if (&t == &coffee || &t == &news) {
        if (PlanArmchairWish(g, t)) return;
    } else if (&t == &kitchen) {
        PlanTableWish(g, rec);
        return;
    } else if (&t == &knight || &t == &shopWindow) {
        PlanArmorWish(g, static_cast<cArmor&>(t), rec);
        return;
    }
    g.QueueVisit(t);
}

// Coffee or the newspaper in a free armchair: the guest walks from the room to the chair
// and, on the way, may ask for the lamp (the first hotel's evening) or the umbrella instead.
// False when no armchair is free.
bool cLevel::PlanArmchairWish(cHero& g, cObject& t) {
    cCommandTarget& room = *g.target;
    for (int i = 0; i < 2; ++i) {
        cSofa& chair = armchairs[i];
        if (!chair.HasSprite() || !chair.isFree) continue;
        ++t.pending;
        chair.isFree = 0;
        g.QueueUse(room);
        g.QueueUse(chair);
        if (episode == 1 && lamps[0].HasSprite() && skyClock > 3 && !lamps[0].IsOn()) {
            --t.pending;
            ++lamps[0].pending;
            ++lamps[1].pending;
            g.QueueVisit(lamps[0]);
        } else if (appRand() % 100 < 35 && umbrellas[i].HasSprite()) {
            --t.pending;
            g.QueueVisit(umbrellas[i]);
        }
        g.QueueVisit(t);
        g.QueueUse(chair);
        g.QueueUse(room);
        return true;
    }
    return false;
}

// A meal at the table; a taken table withdraws the wish.
void cLevel::PlanTableWish(cHero& g, sWishRecord& rec) {
    if (!table.isFree) {
        --rec.made;
        return;
    }
    cCommandTarget& room = *g.target;
    ++kitchen.pending;
    table.isFree = 0;
    g.QueueUse(room);
    g.QueueUse(table);
    g.QueueVisit(kitchen);
    g.QueueUse(table);
    g.QueueUse(room);
}

// The knight or the shop window, seen from its second access point; one in use withdraws
// the wish.
void cLevel::PlanArmorWish(cHero& g, cArmor& armor, sWishRecord& rec) {
    if (!armor.isFree) {
        --rec.made;
        return;
    }
    cCommandTarget& room = *g.target;
    armor.isFree = 0;
    g.QueueUse(room);
    g.GoTo(armor.additionalAccessX, armor.additionalAccessY);
    g.QueueVisit(armor);
    g.QueueUse(room);
}

void cLevel::CheckOut(int place) {
    cHero& g = guests[place];
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i) {
        if (g.target != &rooms[i]) continue;
        rooms[i].clean = 0;
        rooms[i].occupant = nullptr;
        if (g.inRoom) g.QueueUse(rooms[i]);
    }
    g.SendAway(&reception);
    LogEvent(steps, "guest %d checks out", place);
    freeRooms = 0;
    int lowest = -1;
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i) {
        if (rooms[i].occupant || !rooms[i].clean) continue;
        ++freeRooms;
        if (lowest < 0) lowest = i;
    }
    if (lowest >= 0) chosenRoom = lowest;
}

bool cLevel::HotelTidy() const {
    for (int i = 0; i < roomCount && i < kRoomPlaces; ++i)
        if (!rooms[i].clean) return false;
    for (const cTree& t : trees)
        if (t.HasSprite() && t.State() > kTreeFresh) return false;
    return !breakCandidate || breakCandidate->working;
}

void cLevel::CheckEndOfDay(int ms) {
    for (int place = 0; place < guestsArrived; ++place) {
        const cHero& g = guests[place];
        if (g.present || g.inRoom || !g.Queue().Empty()) return; // the day runs on
    }
    if (!queueEmpty(heroine) || !queueEmpty(maid) || !queueEmpty(doorman)) {
        endIdle = 0;
        return;
    }
    if (!HotelTidy()) {
        endIdle += ms;
        if (endIdle < kEndIdleMs) return;
    }
    score.conversion = kConversionStart;
    dayClock = 0;
    SetPhase(kPhaseClosing);
}

void cLevel::Breakdowns(int ms) {
    if (breakableCount == 0) return;
    if (breakCandidate && !breakCandidate->working) return; // waits for its repair
    if (breakCandidate && broken) {
        LogEvent(steps, "repaired %s", breakCandidate->name.data());
        breakCandidate = nullptr;
        broken = 0;
    }
    if (!breakCandidate && !broken) {
        int index = static_cast<int>(static_cast<int64_t>(appRand()) * breakableCount / 32767);
        if (index >= breakableCount) index = 0;
        breakCandidate = breakables[index];
        breakCandidate->breakProgress = 0;
        breakdownTimer = (appRand() * 60 / 32767) * 1000 + 30000;
    }
    breakdownTimer -= ms;
    if (breakdownTimer > 0) return;
    if (breakCandidate->working) {
        PlaySoundAt("broke", 512);
        LogEvent(steps, "breakdown %s", breakCandidate->name.data());
    }
    breakCandidate->working = 0;
    broken = 1;
    lastBreakdown = dayClock;
}

void cLevel::GuestSpacing() {
    for (int i = 0; i < characterCount; ++i) {
        cHero& a = *characters[i];
        if (!a.moving) continue;
        for (int j = i + 1; j < characterCount; ++j) {
            const cHero& b = *characters[j];
            if (!b.moving) continue;
            if (std::hypot(a.x - b.x, a.y - b.y) > kSpacingDistance) continue;
            if (!a.Queue().Empty() && a.Current().kind == kCmdWaitAfter) continue;
            a.InsertWait(25);
        }
    }
}

void cLevel::StaffMovement(int ms) {
    const bool maidSel = iface && iface->maidSelected;
    const bool porterSel = iface && iface->porterSelected;
    staffCall = (maidSel || porterSel) ? staffCall + ms : 0;
    const int d = episode == 2 ? 50 : 100;
    answerCall(maid, maidPost, {static_cast<int16_t>(maidPost.x + d), maidPost.y}, maidSel, false,
               staffCall);
    answerCall(doorman, doorPoint, {static_cast<int16_t>(doorPoint.x - d), doorPoint.y}, porterSel,
               true, staffCall);

    heroineIdle = queueEmpty(heroine) ? heroineIdle + ms : 0;
    const sPoint16 home{reception.accessX, reception.accessY};
    const bool atHome =
        static_cast<int>(heroine.x) == home.x && static_cast<int>(heroine.y) == home.y;
    if (!atHome && heroineIdle > kHeroineIdleMs) heroine.GoTo(home.x, home.y);
}
