// The command queue: appending walks, passages and object commands, inserting
// waits, ending and cancelling commands. Every operation drops a request that
// would overflow the queue; storage is never written past its capacity.
#include <algorithm>
#include <cmath>

#include "files/log.h"
#include "game/actors/actor_context.h"
#include "game/actors/hero.h"

namespace {

// Episode number in which QueueWalk turns walks to or from the two annex points into passages.
constexpr int kSecondHotel = 2;
// The x where a character coming out of the second hotel's passages appears in an annex.
constexpr int16_t kLeftEdgeX = 0, kRightEdgeX = 1020;

// Two points a leaving guest walks to in order, each with a facing walk, before the leave command.
struct sExitWalk {
    sPoint16 first, second;
};
// Where leaving guests walk out, by episode 1..4.
constexpr sExitWalk kExits[4] = {{{900, 580}, {1020, 580}},
                                 {{900, 440}, {1020, 440}},
                                 {{900, 510}, {1020, 510}},
                                 {{1200, 400}, {1410, 400}}};

// Builds a command from its kind, the object it acts on and the other character involved; every
// other field keeps the sCommand default.
sCommand make(int32_t kind, cCommandTarget* object = nullptr, cHero* other = nullptr) {
    sCommand c;
    c.kind = kind;
    c.object = object;
    c.other = other;
    return c;
}

sPoint16 point(int x, int y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

sPoint16 nearEnd(const sPassage& p) {
    return {p.nearX, p.nearY};
}
sPoint16 farEnd(const sPassage& p) {
    return {p.farX, p.farY};
}

} // namespace

bool cHero::Append(const sCommand& command) {
    return queue_.Append(command);
}

void cHero::ClearQueue() {
    queue_.Clear();
}

// A walk to the point the queue already ends at is dropped. In episode 2 a target equal to an
// annex point becomes a passage: near end, far end, the screen edge at the annex's y, then the
// annex. A later target reached from an annex first queues the reverse passage. For example, with
// lastTarget at the left annex and a target of (300, 400), the passage ends at the west near end,
// then a plain walk to (300, 400) follows.
void cHero::QueueWalk(int tx, int ty, bool facing) {
    const sPoint16 to = point(tx, ty);
    if (to == lastTarget) return;
    if (ActorContext().episode == kSecondHotel) {
        const sPoint16 left = leftAnnex, right = rightAnnex;
        const sPassage& west = ActorContext().west;
        const sPassage& east = ActorContext().east;
        if (to == left) {
            PushPassage(nearEnd(west), farEnd(west), {kLeftEdgeX, left.y}, left);
            lastTarget = left;
            return;
        }
        if (to == right) {
            PushPassage(nearEnd(east), farEnd(east), {kRightEdgeX, right.y}, right);
            lastTarget = right;
            return;
        }
        if (lastTarget == left || lastTarget == right) {
            if (lastTarget == left) {
                PushPassage(left, {kLeftEdgeX, left.y}, farEnd(west), nearEnd(west));
                lastTarget = nearEnd(west);
            } else {
                PushPassage(right, {kRightEdgeX, right.y}, farEnd(east), nearEnd(east));
                lastTarget = nearEnd(east);
            }
            // Out of an annex the character always arrives standing.
            facing = false;
            if (to == lastTarget) return;
        }
    }
    sCommand c = make(facing ? kCmdGoToFacing : kCmdGoTo);
    c.points[0] = to;
    // lastTarget moves only when the walk was really queued, so a dropped walk does not suppress a
    // later request for the same point.
    if (Append(c)) lastTarget = to;
}

void cHero::GoTo(int tx, int ty) {
    // The room check covers the worst case of QueueWalk, a passage with its lead-in walk plus the
    // walk itself.
    if (queue_.Room() < kWalkRoom) return;
    QueueWalk(tx, ty, false);
}

void cHero::GoToFacing(int tx, int ty) {
    if (queue_.Room() < kWalkRoom) return;
    QueueWalk(tx, ty, true);
}

// The lead-in walk to p1 goes through QueueWalk, so it is skipped when the queue already ends at
// p1, as in the reverse passage out of an annex. PassageStep reads all four points.
void cHero::PushPassage(sPoint16 p1, sPoint16 p2, sPoint16 p3, sPoint16 p4) {
    if (queue_.Full()) return;
    GoToFacing(p1.x, p1.y);
    sCommand c = make(kCmdPassage);
    c.points = {p1, p2, p3, p4};
    Append(c);
}

// A client without a place gets nothing and no command is queued.
void cHero::Give(cHero& client) {
    if (queue_.Full()) return;
    if (!client.place) {
        errPrint("Character %s: nothing handed to %s, who has no place\n", name.data(),
                 client.name.data());
        return;
    }
    GoTo(client.place->accessX, client.place->accessY);
    Append(make(kCmdHandOver, nullptr, &client));
}

// Unlike Give, the key command is queued even when the client has no place; only the walk is left
// out.
void cHero::GiveKey(cHero& client, cCommandTarget& key) {
    if (queue_.Full()) return;
    if (client.place) GoTo(client.place->accessX, client.place->accessY);
    Append(make(kCmdHandKey, &key, &client));
}

void cHero::QueueUse(cCommandTarget& object) {
    if (queue_.Full()) return;
    GoToFacing(object.accessX, object.accessY);
    Append(make(kCmdUseObject, &object));
}

void cHero::QueueVisit(cCommandTarget& object) {
    if (queue_.Full()) return;
    Append(make(kCmdVisit, &object));
}

// The checkout use starts at phase 10 instead of 0. Outside episodes 1..4 the guest leaves from
// wherever the queue ends.
void cHero::SendAway(cCommandTarget* object) {
    if (queue_.Room() < kWalkRoom) return;
    if (object) {
        int16_t payX = 0, payY = 0;
        object->CheckOutPoint(payX, payY);
        GoTo(payX, payY);
        sCommand checkout = make(kCmdUseObject, object);
        checkout.phase = 10;
        Append(checkout);
    }
    const int episode = ActorContext().episode;
    if (episode >= 1 && episode <= 4) {
        const sExitWalk& exit = kExits[episode - 1];
        GoToFacing(exit.first.x, exit.first.y);
        GoToFacing(exit.second.x, exit.second.y);
    }
    Append(make(kCmdLeave));
}

// Rounds to the nearest multiple of 10: x 134 becomes 130, 137 becomes 140.
void cHero::SnapToGrid() {
    x = std::round(x / 10.0f) * 10.0f;
    y = std::round(y / 10.0f) * 10.0f;
}

void cHero::ForgetPath() {
    pointCount = 0;
    pathIndex = 0;
    moving = 0;
}

// The wait goes in front of the current command, and the path is forgotten so that the interrupted
// walk replans from the snapped position. Negative times become 0.
void cHero::InsertWait(int ms) {
    SnapToGrid();
    ForgetPath();
    // A full queue loses its last command rather than the wait.
    if (queue_.Full()) queue_.DropLast();
    sCommand wait = make(kCmdWait);
    wait.param = static_cast<uint32_t>(std::max(0, ms));
    queue_.PushFront(wait);
}

void cHero::InsertStandWait(int ms) {
    InsertWait(ms);
    direction = kDirStand;
}

// moving is set only when the walk could be put in front.
bool cHero::WalkFirst(int tx, int ty) {
    sCommand walk = make(kCmdGoTo);
    walk.points[0] = point(tx, ty);
    if (!queue_.PushFront(walk)) return false;
    moving = 1;
    return true;
}

// Resets commandClock so the next command times itself from zero.
void cHero::PopCommand() {
    commandClock = 0;
    queue_.PopFront();
}

void cHero::RestartCurrent() {
    if (!queue_.Empty()) queue_.Front().phase = 0;
}

void cHero::SkipCommandBeforeLast() {
    if (queue_.Count() >= 2) queue_.At(queue_.Count() - 2).kind = kCmdFree;
}

// Only the first hand holding the object's inHand is emptied. A facing walk at the front becomes a
// plain walk. When the front command is not a walk or passage, lastTarget becomes the current
// position, truncated.
void cHero::CancelPlans(cCommandTarget* object) {
    queue_.KeepFront();
    if (object && object->pending == -1) {
        for (sHandBlock* hand : {&leftHand, &rightHand})
            if (hand->thing == &object->inHand) {
                hand->thing = nullptr;
                break;
            }
        object->pending = 0;
    }
    plannedLeft = leftHand;
    plannedRight = rightHand;
    sCommand& c = queue_.Front();
    if (!queue_.Empty() &&
        (c.kind == kCmdGoTo || c.kind == kCmdGoToFacing || c.kind == kCmdPassage)) {
        lastTarget = c.points[0];
        if (c.kind == kCmdGoToFacing) c.kind = kCmdGoTo;
    } else {
        lastTarget = point(static_cast<int>(x), static_cast<int>(y));
    }
}

// With exactly two commands and a second that is not a plain walk, nothing is stopped.
void cHero::StopWalk() {
    if (queue_.Count() == 2 && queue_[1].kind != kCmdGoTo) return;
    SnapToGrid();
    ForgetPath();
    PopCommand();
}
