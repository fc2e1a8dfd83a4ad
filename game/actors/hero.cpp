// A character's construction and its update: sparks, fades, clocks and the
// command in progress.
#include "game/actors/hero.h"

#include <algorithm>
#include <cstring>

#include "base/text.h"

#include "game/kit/effects.h"
#include "game/progress/name_list.h"
#include "game/progress/progress.h"

namespace {

constexpr float kFadePerSecond = 510.0f; // a full fade takes 0.5 s
// Pixel rises above the character's y: check marks 150 up, sparks 10 up.
constexpr int kMarkerRise = 150;
constexpr int kSparkRise = 10;

bool same(const char* a, const char* b) {
    return asciiEqualNoCase(a, b);
}

// Reads up to the first zero, or the whole array when none.
bool learnt(const ProgressList& open, std::string_view training) {
    return TrainingLearnt({open.data(), strnlen(open.data(), open.size())}, training);
}
// Staff work animations sparkle once the training that speeds them up is learnt.
bool skillSparkles(const char* anim) {
    const cProgress& p = Progress();
    if (same(anim, "cleanroom")) return learnt(p.maidTrainings, "waterclean_speed");
    if (same(anim, "flowers")) return learnt(p.maidTrainings, "wateringcan_speed");
    if (same(anim, "repair")) return learnt(p.doormanTrainings, "repair_speed");
    if (same(anim, "photo")) return learnt(p.doormanTrainings, "photo_price");
    return false;
}

} // namespace

// Learnt means no item in the list starts with the name: the list holds the trainings still open.
bool TrainingLearnt(std::string_view list, std::string_view training) {
    return !ListHasItemStartingWith(list, training);
}

cHero::cHero() {
    leftHand.isLeft = 1;
    rightHand.isLeft = 0;
    plannedLeft.isLeft = 1;
    plannedRight.isLeft = 0;
}

void cHero::Update(int ms) {
    // Falls by kPulseStepMs each update, whatever ms is, and stops at 0.
    pulse = std::max(0, pulse - kPulseStepMs);

    if (CurrentAnim) {
        if (skillSparkles(CurrentAnim->name.data()))
            SpawnStarSparks(static_cast<int>(x), static_cast<int>(y) - kSparkRise);
        // Reversed animations count down. With cycle 400 and 2 loops, length is 800; the animation
        // ends once the clock reaches 800 or drops below 0.
        animClock += CurrentAnim->forward ? ms : -ms;
        const int length = CurrentAnim->cycle() * CurrentAnim->loops;
        if (animClock < 0 || animClock >= length) CurrentAnim = nullptr;
    }

    // At ms = 25, r is 12.75, so 255 needs 20 updates, 500 ms.
    const float r = static_cast<float>(ms) * kFadePerSecond / 1000.0f;
    if (!present && alpha != 0.0f) alpha = std::max(0.0f, alpha - r);
    if (present && alpha != 255.0f) alpha = std::min(255.0f, alpha + r);

    // Kept in 16 bits, so it wraps after 65535 ms.
    commandClock = static_cast<uint16_t>(commandClock + ms);
    walkClock += ms;
    markerX = static_cast<int16_t>(x);
    markerY = static_cast<int16_t>(static_cast<int>(y) - kMarkerRise);

    if (!queue_.Empty()) RunCommand(ms);
    // Written after the command, so this step's move sets the draw order.
    depthKey = static_cast<int16_t>(y);
}

void cHero::RunCommand(int ms) {
    sCommand& c = queue_.Front();
    switch (c.kind) {
    case kCmdGoTo:
    case kCmdGoToFacing:
        WalkStep(ms);
        return;
    case kCmdPassage:
        PassageStep(ms);
        return;
    // With param 100, a clock of 100 ends Wait but not WaitAfter.
    case kCmdWaitAfter:
        if (commandClock > c.param) PopCommand();
        return;
    case kCmdWait:
        if (commandClock >= c.param) PopCommand();
        return;
    // Only present drops; alpha then fades out over the next updates.
    case kCmdLeave:
        ClearQueue();
        present = 0;
        return;
    default:
        break;
    }
    // The commands that act on an object end at once without one.
    switch (c.kind) {
    case kCmdTakeItem:
        if (c.object) return c.object->Take(*this);
        break;
    case kCmdUseObject:
        if (c.object) return c.object->Use(*this, ms);
        break;
    case kCmdVisit:
        if (c.object) return c.object->Visit(*this, ms);
        break;
    case kCmdRepair:
        if (c.object) return c.object->Repair(*this, ms);
        break;
    case kCmdHandKey:
        if (c.object && c.other) return c.object->HandKey(*this, *c.other);
        break;
    case kCmdHandOver:
        // Called on the client's wished object, not on the command's object.
        if (c.other && c.other->wished) return c.other->wished->HandOver(*this, *c.other);
        break;
    default:
        break;
    }
    PopCommand();
}
