// The check marks over the items the heroine, the maid and the doorman have been
// ordered to serve: collected from their queues each frame, one mark per order,
// drawn in a column over the item (the first apart for a repair or the cash).

#include <algorithm>
#include <optional>

#include "game/level/level.h"
#include "gfx/ini_sprite.h"

// Each item goes into the frame's mark list once; a full list raises no count
// that would not be cleared after the frame.
void cLevel::Mark(cDrawList* item) {
    if (!item) return;
    for (int i = 0; i < markCount; ++i) {
        if (marks[i] == item) {
            ++item->plannedCount;
            return;
        }
    }
    if (markCount >= kMarkCapacity) return;
    marks[markCount++] = item;
    ++item->plannedCount;
}

void cLevel::CollectTaskMarks() {
    MarkHeroineTasks();
    MarkStaffTasks();
    for (cLamp& l : lamps)
        l.plannedCount = std::min<int16_t>(l.plannedCount, 1);
}

void cLevel::MarkHeroineTasks() {
    const cCommandQueue& queue = heroine.Queue();
    for (int i = 0; i < queue.Count(); ++i) {
        const sCommand& c = queue[i];
        switch (c.kind) {
        case kCmdTakeItem:
            if (i == 0 || queue[i - 1].kind != kCmdFree) Mark(c.object);
            break;
        case kCmdUseObject:
            Mark(c.object);
            break;
        case kCmdHandOver:
            if (c.other) Mark(c.other->place);
            break;
        case kCmdHandKey:
            if (c.other && c.other == reception.deskGuest) Mark(c.other);
            break;
        default:
            break;
        }
    }
}

// The maid's and the doorman's queued work past the current command (and past the second
// one while it is already under way).
void cLevel::MarkStaffTasks() {
    const auto skipSecond = [](const cHero& h, bool needsWait) {
        return h.CurrentAnim &&
               (!needsWait || (!h.Queue().Empty() && h.Current().kind == kCmdWait));
    };
    for (int i = 1; i < maid.Queue().Count(); ++i) {
        if (i == 1 && skipSecond(maid, true)) continue;
        const sCommand& c = maid.Queue()[i];
        if (c.kind == kCmdUseObject && c.object && c.object->plannedCount == 0) Mark(c.object);
    }
    for (int i = 1; i < doorman.Queue().Count(); ++i) {
        if (i == 1 && skipSecond(doorman, false)) continue;
        const sCommand& c = doorman.Queue()[i];
        if (c.kind == kCmdHandOver && c.other) Mark(c.other->place);
        if (c.kind == kCmdUseObject || c.kind == kCmdRepair) Mark(c.object);
    }
}

// The first mark can sit apart from the column: over the repair spot of an object the
// doorman will mend, over the cash the heroine will collect.
std::optional<sPoint16> cLevel::FirstMarkApart(const cDrawList& item) const {
    for (const cObject* o :
         {static_cast<const cObject*>(&knight), static_cast<const cObject*>(&shopWindow),
          static_cast<const cObject*>(&coffee), &phone})
        if (&item == o && doorman.Queue().HasBehind(kCmdRepair, o)) {
            const bool shop = o == &shopWindow;
            return sPoint16{static_cast<int16_t>(o->sprite.x + 30 + (shop ? 8 : 0)),
                            static_cast<int16_t>(o->sprite.y + 30 + (shop ? 43 : 0))};
        }
    if (&item == &reception &&
        heroine.Queue().HasBehind(kCmdUseObject, &reception, kCollectMoneyPhase))
        return sPoint16{static_cast<int16_t>(item.markerX + 20),
                        static_cast<int16_t>(item.markerY - 65)};
    return std::nullopt;
}

sPoint16 cLevel::TaskMarkPoint(const cDrawList& item, int k) const {
    if (k == 0)
        if (const std::optional<sPoint16> apart = FirstMarkApart(item)) return *apart;
    int dx = 0, dy = 0;
    if (&item == &knight) {
        dx = episode == 3 ? 100 : 0;
        dy = episode == 3 ? -85 : -3;
    }
    if (&item == &shopWindow) dy = -10;
    for (const cRoom& r : rooms)
        if (&item == &r && !r.clean && !r.occupant) dx = dy = -5;
    return {static_cast<int16_t>(item.markerX + dx),
            static_cast<int16_t>(item.markerY + dy + 10 * k)};
}

void cLevel::DrawTaskMarks(cDrawList* item) {
    if (item->plannedCount <= 0 || !checkmark.sprite || !item->MarksShown()) return;
    for (int k = 0; k < item->plannedCount; ++k) {
        const sPoint16 p = TaskMarkPoint(*item, k);
        DrawIniSpriteFlipped(checkmark, 255, 0, p.x, p.y, checkmark.flip);
    }
}
