// The base object: construction, the per-step update, drawing and hit tests.
#include "game/objects/object.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object_colors.h"
#include "game/objects/object_sounds.h"
#include "game/progress/progress.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {

constexpr int kGlowClock = 199;
constexpr int kSmokeCopies = 3;
// appearPhase grows by 1.5 per 1000 ms and wraps to 0 once it passes 1, so one glow cycle lasts
// about 667 ms.
constexpr float kGlowCyclesPerMs = 1.5f / 1000.0f;

} // namespace

cObject::cObject() {
    LoadCloudSprites();
}

// Each piece is loaded only when it is not yet held, so a second call loads nothing again. The
// ring's animation frames are set on every call.
void cObject::LoadCloudSprites() {
    if (cloudOutline.empty()) ReloadIniSprite(cloudOutline, kCloudOutlineSection, kSpritesIni);
    if (!progressRing) progressRing = grLoadSprite(kProgressRingSprite);
    if (progressRing) grSetAnim(progressRing, kProgressRingFrames, kProgressRingFrames);
    if (!cloud) cloud = grLoadSprite(kCloudSprite);
}

cObject::~cObject() {
    for (cIniSprite* d : {&smoke, &sprite, &outline, &taskIcon, &cloudOutline, &inHand.image})
        ReleaseIniSprite(*d);
    grRelease(progressRing);
    grRelease(cloud);
}

int cObject::Width() const {
    return sprite.sprite ? sprite.sprite->width : 0;
}

int cObject::Height() const {
    return sprite.sprite ? sprite.sprite->height : 0;
}

// A non-positive interval counts as fully broken. Otherwise the result is progress over interval,
// capped at 1: 5000 ms into an interval of 20000 gives 0.25.
float cObject::BreakFraction() const {
    const int interval = Progress().broke_interval;
    if (interval <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(breakProgress) / static_cast<float>(interval));
}

bool cObject::FullyBroken() const {
    if (working) return false;
    const int interval = Progress().broke_interval;
    return interval <= 0 || breakProgress >= interval;
}

// The appear sound plays on the first step, while the timer is still 0. The phase moves only after
// kAppearStillMs, and isNew clears after kAppearEndMs. The smoke clock advances in every state.
void cObject::UpdateAppear(int ms) {
    if (isNew) {
        if (appearTimer == 0) ObjectSoundEffect("object_appear");
        appearTimer += ms;
        if (appearTimer > kAppearStillMs) {
            appearPhase += static_cast<float>(ms) * kGlowCyclesPerMs;
            if (appearPhase > 1.0f) appearPhase = 0.0f;
        }
        if (appearTimer > kAppearEndMs) isNew = 0;
    }
    smoke.clock += ms;
}

void cObject::UpdateBreak(int ms) {
    // Held at the interval, so that a break is complete exactly there.
    const int interval = Progress().broke_interval;
    if (!working && breakProgress < interval)
        breakProgress = std::min(breakProgress + ms, interval);
}

// Decays by a fixed step on each update, whatever ms was, and never goes below 0.
void cObject::UpdatePulse() {
    pulse = std::max(0, pulse - kObjectPulseStep);
}

void cObject::Update(int ms) {
    UpdateAppear(ms);
    UpdateBreak(ms);
    UpdatePulse();
}

void cObject::DrawGlow(const cIniSprite& d, int ox, int oy) const {
    if (d.empty() || !d.sprite) return;
    // s is near 0 at both ends of the phase and near 1 at 0.5, so the fade's alpha rises from 40
    // to 255 and falls back.
    const float s = std::sin(3.14f * appearPhase);
    const int w = d.sprite->width, h = d.sprite->height;
    const int x = d.x + ox, y = d.y + oy, dw = d.flip == 1 ? -w : w;
    grDraw(MAT_BRIGHT, x, y, dw, h, d.sprite, 0, 0, w, h, kColorWhite, kGlowClock);
    const int alpha = std::min(255, static_cast<int>(215 * s + 40));
    grDraw(MAT_FADE, x, y, dw, h, d.sprite, 0, 0, w, h, static_cast<uint32_t>(alpha) << 24,
           kGlowClock);
}

void cObject::DrawSmoke() const {
    DrawIniSprite(smoke);
    // More puffs, out of phase, as the break runs on.
    const int interval = Progress().broke_interval;
    // The number of extra puffs grows with the break. With an interval of 9000 and 6000 ms of
    // progress, 6000 × 3 / 9000 gives 2 copies, shifted by a third and by two thirds of
    // smoke.time. A non-positive interval draws all three.
    const int copies = interval <= 0
                           ? kSmokeCopies
                           : std::clamp(breakProgress * kSmokeCopies / interval, 0, kSmokeCopies);
    for (int i = 1; i <= copies; ++i) {
        cIniSprite puff = smoke;
        puff.clock = smoke.clock + i * smoke.time / kSmokeCopies;
        DrawIniSprite(puff);
    }
}

void cObject::DrawTinted(const cIniSprite& d, uint32_t color) const {
    DrawTintedAt(d, 0, 0, sprite.flip == 1, color);
}

// When not hovered, only a waiting object is outlined, in yellow. When hovered and working, it is
// always outlined: green if it is waiting and its servicing hero does not have both hands planned,
// yellow otherwise. When hovered and broken, it is outlined in yellow only while waiting.
void cObject::DrawOutline() const {
    if (outline.empty()) return;
    const bool waiting = WantsOutline();
    if (!hover) {
        if (waiting) DrawTinted(outline, kOutlineYellow);
    } else if (working) {
        const bool canPlan = waiting && servicedBy &&
                             !(servicedBy->plannedLeft.thing && servicedBy->plannedRight.thing);
        DrawTinted(outline, canPlan ? kOutlineGreen : kOutlineYellow);
    } else if (waiting) {
        DrawTinted(outline, kOutlineYellow);
    }
}

void cObject::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(sprite);
    if (!working) DrawSmoke();
    DrawOutline();
}

int cObject::HitTest(int32_t point) {
    const int px = pointX(point), py = pointY(point);
    // Edges count as inside, and a point in either the sprite's rectangle or the click box is a
    // hit.
    const bool inSprite = HasSprite() && px >= sprite.x && px <= sprite.x + Width() &&
                          py >= sprite.y && py <= sprite.y + Height();
    const bool inClick = px >= click.x1 && px <= click.x2 && py >= click.y1 && py <= click.y2;
    return inSprite || inClick ? 1 : 0;
}

// The anchor is the sprite's corner, moved 5 right and 50 down for a shop. The cloud is first
// lifted clear of the boxes and then kept in view, so staying in view wins over clearing the
// boxes.
void cObject::DrawRepairCloud(sSprite* icon, uint32_t color, std::span<const sRect16> keepClear) {
    const bool shop = asciiEqualNoCase(inHand.type.data(), "shop");
    int ax = sprite.x + (shop ? 5 : 0), ay = sprite.y + (shop ? 50 : 0);
    sCloudExtent extent;
    extent.Add(cloudOutline, -4, -5);
    extent.Add(cloud, -5, -5);
    extent.Add(progressRing, 0, 0, true);
    extent.Add(icon, 2, 0);
    LiftCloudClear(ax, ay, extent, keepClear);
    KeepCloudInView(ax, ay, extent);
    float r = BreakFraction();
    // Keeps the frame index r × kProgressRingFrames below kProgressRingFrames, so a full break
    // shows the last frame.
    if (r == 1.0f) r = 0.99f;
    if (hover) DrawTintedAt(cloudOutline, ax - 4, ay - 5, false, color);
    if (cloud) grDraw(ax - 5, ay - 5, cloud, 0);
    DrawScaled(progressRing, ax, ay, PulseScale(pulse), RepairRingColor(r),
               static_cast<int>(r * kProgressRingFrames));
    if (icon) grDraw(ax + 2, ay, icon, 0);
}
