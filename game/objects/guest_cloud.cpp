// The guest's thought cloud: the wished thing's icon in a cloud with a ring
// that fills and reddens as patience runs out.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/guest_service.h"
#include "game/objects/object.h"
#include "game/objects/object_colors.h"
#include "game/objects/object_sounds.h"
#include "gfx/material.h"
#include "gfx/sprite.h"

namespace {

constexpr float kAvatarSmileBelow = 0.25f;
constexpr float kAvatarNormBelow = 0.75f;
constexpr int kAvatarBoxExtraHeight = 25;
constexpr int kStrokeDx = 22, kStrokeDy = -11;
constexpr int kRingDx = 4, kRingDy = 5;
constexpr int kMarkerOffset = 35;
constexpr int kThrobPeriodMs = 1000;

// The scale runs between 0.74 and 1.0 in a cycle of about 1000 ms: t = 0 gives 1.0, and t = 500
// gives about 0.74.
float throb(int t) {
    return 0.13f * std::cos(static_cast<float>(t) * 6.28f / kThrobPeriodMs) + 0.87f;
}

// The cloud is drawn every frame but the ring's time moves once per logic
// step: remember the last warning each guest sounded so that a frame drawn
// twice in one step does not sound it twice.
struct sWarned {
    const cHero* guest = nullptr;
    int t = -1;
};
// A fixed table of 40 slots. When no slot holds the guest and none is free, slot 0 is overwritten.
std::array<sWarned, 40> gWarned{};

// Uses the guest's own slot if it has one, else the first free slot, else slot 0. The sound plays
// only when that slot does not already hold this guest at this same t.
void soundWarningOnce(const cHero& guest, int t) {
    sWarned* slot = nullptr;
    for (sWarned& w : gWarned)
        if (w.guest == &guest) slot = &w;
    if (!slot)
        for (sWarned& w : gWarned)
            if (!slot && !w.guest) slot = &w;
    if (!slot) slot = &gWarned[0];
    if (slot->guest == &guest && slot->t == t) return;
    *slot = {&guest, t};
    ObjectSoundAt("patience_off", static_cast<int>(guest.x));
}

// Below 0.25 the guest shows the smiling face, below 0.75 the normal one, and from 0.75 on the
// angry one.
const cIniSprite& avatar(const cHero& guest, float f) {
    if (f < kAvatarSmileBelow) return guest.avatarSmile;
    if (f < kAvatarNormBelow) return guest.avatarNorm;
    return guest.avatarAngry;
}

// Replaces the ring-sized box that DrawGuestCloud stored with the avatar cloud's box, made 25
// pixels taller. If the cloud sprite is not loaded, the box has zero width and a height of 25.
void drawAvatarCloud(cHero& guest, int x, int y, uint32_t c, float f) {
    if (guest.hover) {
        DrawTintedAt(guest.taskCloudOutline, x, y, false, c);
        DrawTintedAt(guest.wishesStroke, x + kStrokeDx, y + kStrokeDy, false, c);
    }
    const cIniSprite& cloud = guest.wishesAvatarCloud;
    DrawPlainAt(cloud, x, y);
    DrawPlainAt(avatar(guest, f), x, y);
    const int w = cloud.sprite ? cloud.sprite->width : 0;
    const int h = cloud.sprite ? cloud.sprite->height : 0;
    guest.cloudX1 = static_cast<int16_t>(cloud.x + x);
    guest.cloudY1 = static_cast<int16_t>(cloud.y + y);
    guest.cloudX2 = static_cast<int16_t>(guest.cloudX1 + w);
    guest.cloudY2 = static_cast<int16_t>(guest.cloudY1 + h + kAvatarBoxExtraHeight);
}

} // namespace

float PatienceFraction(const cHero& guest) {
    if (guest.patienceTotal <= 0) return 1.0f;
    return static_cast<float>(guest.patienceElapsed) / static_cast<float>(guest.patienceTotal);
}

// The ring goes from green to yellow over the first half of kLastWarning, then from yellow to red.
// f = 0 gives pure green, f = 0.425 gives red 255 and green 255, and f = 0.6375 gives green 255 -
// 0.25 × 510 = 127.5 before ColorChannel.
uint32_t PatienceRingColor(float f) {
    if (f >= kLastWarning) return 0xFFFF0000u;
    const float half = kLastWarning / 2;
    const uint32_t red = f <= half ? ColorChannel(f / kLastWarning * 510) : 255u;
    const uint32_t green = f <= half ? 255u : ColorChannel(255 - (f - half) / kLastWarning * 510);
    return 0xFF000000u | red << 16 | green << 8;
}

float PatienceRingScale(float f, int t) {
    return f >= kLastWarning ? throb(t) : 1.0f;
}

// The frames are spread over 0..kLastWarning, so the ring is full when the throbbing starts. f =
// 0.425 gives frame kProgressRingFrames / 2, and the clamp keeps a negative f at frame 0.
int PatienceRingFrame(float f) {
    if (f >= kLastWarning) return kProgressRingFrames - 1;
    const int frame = static_cast<int>(f * kProgressRingFrames / kLastWarning);
    return std::clamp(frame, 0, kProgressRingFrames - 1);
}

// True when the sample at t - 25 is above the samples at t - 50 and at t, that is, when a peak
// fell in the last 50 ms. Small values of t clamp to 0, so near the start no sample rises above
// its neighbours and nothing sounds.
bool PatienceThrobPeak(int t) {
    const float before = throb(std::max(0, t - 25));
    return before > throb(t) && before > throb(std::max(0, t - 50));
}

// The extent includes every piece that may be drawn, including the room pieces and the wished
// icon, so the corner is moved into view before any drawing. A moving guest, or one with no wish,
// gets only that move and the marker.
sCloudCorner DrawGuestCloud(cHero& guest, int x, int y, uint32_t c) {
    sCloudExtent extent;
    extent.Add(guest.cloudSprite, 0, 0, true);
    extent.Add(guest.progressSprite, kRingDx, kRingDy, true);
    extent.Add(guest.taskCloudOutline, 0, 0);
    if (guest.inRoom) {
        extent.Add(guest.wishesAvatarCloud, 0, 0);
        extent.Add(guest.wishesStroke, kStrokeDx, kStrokeDy);
    }
    if (const auto* wished = dynamic_cast<const cObject*>(guest.wished))
        extent.Add(wished->taskIcon, 0, 0);
    KeepCloudInView(x, y, extent);
    if (guest.direction == kDirStand) {
        guest.markerX = static_cast<int16_t>(x + kMarkerOffset);
        guest.markerY = static_cast<int16_t>(y + kMarkerOffset);
    }
    if (!guest.place && c == kCloudWhite) c = kOutlineYellow;
    const sCloudCorner at{x, y};
    if (guest.isMoving() || !guest.wished) return at;

    const int ringW = guest.progressSprite ? guest.progressSprite->width : 0;
    const int ringH = guest.progressSprite ? guest.progressSprite->height : 0;
    guest.cloudX1 = static_cast<int16_t>(x);
    guest.cloudY1 = static_cast<int16_t>(y);
    guest.cloudX2 = static_cast<int16_t>(x + ringW);
    guest.cloudY2 = static_cast<int16_t>(y + ringH);
    const float f = PatienceFraction(guest);
    if (guest.inRoom) drawAvatarCloud(guest, x, y, c, f);
    if (guest.hover) DrawTintedAt(guest.taskCloudOutline, x, y, false, c);

    // Milliseconds since f reached kLastWarning. A total of 10000 and elapsed 9000 give 9000 -
    // 8500 = 500; the value is negative before that point.
    const int t = static_cast<int>(static_cast<float>(guest.patienceElapsed) -
                                   kLastWarning * static_cast<float>(guest.patienceTotal));
    float scale = PatienceRingScale(f, t);
    if (f >= kLastWarning && PatienceThrobPeak(t)) soundWarningOnce(guest, t);
    // An active pulse overrides both the plain scale and the throbbing scale.
    if (guest.pulse > 0) scale = PulseScale(guest.pulse);

    if (f < kLastWarning) DrawScaled(guest.cloudSprite, x, y, scale, kColorWhite, 0);
    DrawScaled(guest.progressSprite, x + kRingDx, y + kRingDy, scale, PatienceRingColor(f),
               PatienceRingFrame(f));
    if (const auto* wished = dynamic_cast<const cObject*>(guest.wished))
        DrawPlainAt(wished->taskIcon, x, y);
    return at;
}

void cObject::DrawCloud(cHero& client, int x, int y, uint32_t outlineColour) {
    DrawGuestCloud(client, x, y, outlineColour);
}
