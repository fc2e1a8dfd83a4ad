// The guest's wish cycle at an object: it arrives and starts waiting, gives up
// when its patience runs out, or accepts the service, cheers when served
// quickly, does what the object offers and moves on.
#include "base/text.h"
#include "game/actors/hero.h"
#include "game/kit/level_events.h"
#include "game/objects/guest_service.h"
#include "game/objects/object.h"
#include "game/objects/object_sounds.h"
#include "game/progress/progress.h"

namespace {

const char* const kSeats[] = {"armchair_left",    "armchair_left_u", "armchair_right",
                              "armchair_right_u", "table_for_eat",   "table_for_eat_u"};

constexpr int kAngerWindowMs = 50;
constexpr int kHoldEarly = 75;

int truncX(const cHero& h) {
    return static_cast<int>(h.x);
}

const char* orDefault(const char* name, const char* fallback) {
    return name && name[0] ? name : fallback;
}

} // namespace

bool IsSeat(const cCommandTarget* place) {
    if (!place) return false;
    for (const char* seat : kSeats)
        if (asciiEqualNoCase(place->name.data(), seat)) return true;
    return false;
}

cCommandTarget* NextWish(const cHero& guest) {
    const cCommandQueue& q = guest.Queue();
    if (q.Count() < 2 || q[1].kind != kCmdVisit) return nullptr;
    return q[1].object;
}

void AngerCheck(cHero& guest) {
    if (PatienceFraction(guest) < kAngerFrom) return;
    const auto* place = dynamic_cast<const cObject*>(guest.place);
    const char* anim = orDefault(place ? place->clientAngAnim.data() : nullptr, kAngStand);
    const int sinceAnger = guest.patienceElapsed - guest.patienceTotal * 65 / 100;
    if (sinceAnger >= 0 && sinceAnger % kAngerEveryMs < kAngerWindowMs && !guest.CurrentAnim &&
        guest.AnimLength(anim) + guest.patienceElapsed + kHoldEarly < guest.patienceTotal)
        guest.PlayAnim(0, anim, 0, 0);
}

float cObject::MissedTaskPenalty() {
    return Progress().missedTaskPenalty;
}

const char* cObject::QuickServiceAnim(const cHero& guest) const {
    if (guest.inRoom) return nullptr;
    const auto* place = dynamic_cast<const cObject*>(guest.place);
    return orDefault(place ? place->clientJoyAnim.data() : nullptr, kJoyStand);
}

bool cObject::VisitServed(cHero& guest) {
    return guest.wished == nullptr;
}

void cObject::VisitGiveUp(cHero& guest) {
    // The request held back for the next wish comes back to it, not to this object.
    cCommandTarget* next = NextWish(guest);
    guest.wished = nullptr;
    guest.PopCommand();
    outcomePopularity = MissedTaskPenalty();
    outcomeClient = &guest;
    const int before = pending;
    if (ReturnsRequestOnGiveUp() && next) ++next->pending;
    --pending;
    if (!servicedBy) return;
    // A hand-over on its way, or a thing already taken for this request (the
    // count was 0), is called off.
    if (servicedBy->Queue().HandsOverTo(guest) || before == 0) servicedBy->CancelPlans(this);
}

void cObject::Visit(cHero& guest, int ms) {
    if (!guest.inRoom) AngerCheck(guest);
    guest.patienceElapsed += ms;
    sCommand& command = guest.Current();
    if (command.phase == 0) StartVisit(guest, command);
    if (command.phase == 1) {
        if (guest.patienceTotal < guest.patienceElapsed && !guest.CurrentAnim) {
            LogEvent(EventStep(), "guest gives up %s", name.data());
            VisitGiveUp(guest);
            return;
        }
        if (!VisitServed(guest)) return;
        command.phase = 2;
    }
    switch (command.phase) {
    case 2:
        AcceptVisit(guest, command);
        return;
    case 3:
        command.phase = 4;
        VisitFinishing(guest);
        if (clientAnim[0] && !guest.inRoom) guest.PlayAnim(0, clientAnim.data(), 1, 0);
        return;
    case 4:
        VisitEnds(guest);
        guest.PopCommand();
        return;
    default:
        return;
    }
}

// The guest calls for the service: its patience starts and the request is counted.
void cObject::StartVisit(cHero& guest, sCommand& command) {
    ObjectSoundAt("call", truncX(guest));
    guest.patienceTotal = guest.patienceExtra + waitTime;
    // A seated guest has the seat's patience too; the level counted this
    // wish's request when it seated the guest, so it is not counted twice.
    const eSeatRule seatRule = VisitSeatRule();
    if (seatRule != eSeatRule::None && IsSeat(guest.place)) {
        if (const auto* seat = dynamic_cast<const cObject*>(guest.place))
            guest.patienceTotal += seat->waitTime;
        if (seatRule == eSeatRule::Full) --pending;
    }
    guest.wished = command.object;
    guest.patienceElapsed = 0;
    ++pending;
    command.phase = 1;
    VisitBegins(guest);
}

// The service arrived: the sounds, what serving brings and, when it came quickly, a cheer.
void cObject::AcceptVisit(cHero& guest, sCommand& command) {
    if (asciiEqualNoCase(inHand.type.data(), "phone"))
        ObjectSoundAt("action_phone2", truncX(guest));
    ObjectSoundAt("service_accepted", truncX(guest));
    ServiceDone(guest);
    VisitAccepted(guest);
    command.phase = 3;
    guest.commandClock = 0;
    if (PatienceFraction(guest) < kQuickService)
        if (const char* joy = QuickServiceAnim(guest)) guest.PlayAnim(0, joy, 1, 0);
}
