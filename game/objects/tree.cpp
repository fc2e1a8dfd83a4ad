// Trees: withering, falling leaves, watering.
#include "game/objects/tree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/random.h"
#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object_colors.h"
#include "game/objects/object_sounds.h"
#include "game/objects/staff_flags.h"
#include "game/progress/balance_values.h"
#include "game/progress/progress.h"
#include "gfx/draw.h"
#include "gfx/sprite.h"

namespace {

// random(r) scales appRand by r / 32767. For example, 16383 with a range of 40 gives 19.
constexpr int kRandMax = 32767;
constexpr int kWiltingLeafEvery = 2000;
constexpr int kDryLeafEvery = 1000;
constexpr int kWiltingAlpha = 127;
constexpr int kDryAlpha = 255;
constexpr int kAlphaFadeMs = 5000; // 1 to 255 in about 6.4 s at one unit per step
// The orange leaves stay 80 alpha units below the wither layer.
constexpr int kOrangeFade = 80;
constexpr int kFirstEpisode = 1;

int random(int range) {
    return appRand() * range / kRandMax;
}

// Draws a copy moved to (x, y). Full alpha goes through DrawIniSprite; negative alpha is raised to
// 0.
void drawFadedAt(const cIniSprite& d, int x, int y, int alpha, int clock) {
    if (d.empty() || !d.sprite) return;
    cIniSprite at = d;
    at.x = static_cast<int16_t>(x);
    at.y = static_cast<int16_t>(y);
    at.clock = clock;
    if (alpha >= 255) {
        DrawIniSprite(at);
        return;
    }
    DrawSpriteAlpha(at.sprite, std::max(0, alpha), at.flip == 1, at.x, at.y, clock);
}

} // namespace

// A spawned leaf gets a random sway of 10..20 pixels, a frequency of 0.3..1.3 cycles per second
// (6.28 turns it into radians) and a fall speed of 40..80 pixels per second. For example, 60
// pixels per second over 16 ms drops the leaf 0.96 pixels. Landed leaves stop but are still drawn.
void StepLeaf(sLeaf& leaf, int ms) {
    if (leaf.state == kLeafSpawned) {
        leaf.age = 0;
        leaf.state = kLeafFalling;
        leaf.swayAmplitude = 10 + random(10);
        leaf.swayFrequency = 0.3f + static_cast<float>(appRand()) / kRandMax;
        leaf.fallSpeed = 40 + random(40);
    }
    if (leaf.state != kLeafFalling) return;
    leaf.age += ms;
    leaf.y += static_cast<float>(leaf.fallSpeed) * static_cast<float>(ms) / 1000.0f;
    leaf.x = leaf.startX +
             static_cast<float>(leaf.swayAmplitude) *
                 std::sin(leaf.swayFrequency * 6.28f * static_cast<float>(leaf.age) / 1000.0f);
    if (leaf.y > static_cast<float>(leaf.groundY)) leaf.state = kLeafLanded;
}

// Free slots come first. Failing that, a landed leaf is reused, searching from the end. Returns
// null when every leaf is falling.
sLeaf* LeafToSpawn(std::array<sLeaf, kLeafCount>& leaves) {
    for (sLeaf& leaf : leaves)
        if (leaf.state == kLeafFree) return &leaf;
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it)
        if (it->state == kLeafLanded) return &*it;
    return nullptr;
}

cTree::~cTree() {
    for (cIniSprite* d : {&wither, &leafGreen, &leafOrange, &leafGreen2, &leafOrange2, &leafShadow})
        ReleaseIniSprite(*d);
}

int cTree::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    // The timer and state are reset before the base Load, so they are set even when that Load
    // fails.
    actionTimer = 0;
    useCount = kTreeFresh;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    LoadKeyedSprite(wither, "wither", true);
    LoadKeyedSprite(leafGreen, "leaves_green", true);
    LoadKeyedSprite(leafOrange, "leaves_orange", true);
    LoadKeyedSprite(leafGreen2, "leaves_green_2", true);
    LoadKeyedSprite(leafOrange2, "leaves_orange_2", true);
    LoadKeyedSprite(leafShadow, "shadow", true);
    char section[16];
    // The balance section is the episode number as text, for example "3".
    std::snprintf(section, sizeof section, "%d", episodeNumber);
    lifeTime = BalanceInt(section, "tree_life_time");
    penaltyTime = BalanceInt(section, "tree_penalty_time");
    alpha = 1.0f;
    targetAlpha = 1;
    return 0;
}

void cTree::SpawnLeaf() {
    sLeaf* leaf = LeafToSpawn(leaves);
    if (!leaf) return;
    leaf->startX = static_cast<float>(sprite.x + random(40));
    leaf->startY = static_cast<float>(sprite.y + random(60));
    leaf->x = leaf->startX;
    leaf->y = leaf->startY;
    leaf->groundY = sprite.y + Height() - 40 + random(30);
    leaf->state = kLeafSpawned;
}

void cTree::Update(int ms) {
    // Planned work on a tree is held to 0 or 1.
    plannedCount = static_cast<int16_t>(std::clamp<int>(plannedCount, 0, 1));
    cObject::Update(ms);
    actionTimer += ms;
    // Fresh turns to wilting after lifeTime, and wilting turns to dry after another lifeTime. A
    // dry tree costs popularity every penaltyTime until it is watered.
    switch (useCount) {
    case kTreeFresh:
        if (actionTimer >= lifeTime) {
            useCount = kTreeWilting;
            targetAlpha = kWiltingAlpha;
            actionTimer = 0;
        }
        break;
    case kTreeWilting:
        // A leaf spawns only on an update where actionTimer is an exact multiple of the interval.
        if (actionTimer % kWiltingLeafEvery == 0) SpawnLeaf();
        if (actionTimer >= lifeTime) {
            ObjectSoundAt("action_flowers1", sprite.x);
            useCount = kTreeDry;
            targetAlpha = kDryAlpha;
            actionTimer = 0;
        }
        break;
    case kTreeDry:
        if (actionTimer % kDryLeafEvery == 0) SpawnLeaf();
        if (actionTimer >= penaltyTime) {
            outcomePopularity = Progress().flowerDrying;
            actionTimer = 0;
        }
        break;
    default:
        break;
    }
    for (sLeaf& leaf : leaves)
        StepLeaf(leaf, ms);
    // Alpha moves towards the target by ms*255/5000 per update, in integer steps, within 1..255.
    // It is compared with the target as a whole number.
    if (static_cast<int>(alpha) != targetAlpha) {
        const float step = static_cast<float>(ms * 255 / kAlphaFadeMs);
        alpha += alpha < static_cast<float>(targetAlpha) ? step : -step;
        alpha = std::clamp(alpha, 1.0f, 255.0f);
    }
}

// Outside the first episode the frame follows the leaf's age. In the first, the fallen share of
// the drop picks the frame. For example, 8 frames over 800 ms with 50 of 101 pixels fallen gives
// step 3 and clock 299.
int cTree::LeafClock(const sLeaf& leaf) const {
    if (episode != kFirstEpisode) return leaf.age;
    // The first hotel's leaves turn over once on their way down.
    const int n = std::max<int>(1, leafGreen.lenght);
    const int cycle = leafGreen.time;
    const float fallen = std::fabs(leaf.y - leaf.startY);
    const int step = static_cast<int>(static_cast<float>(n) * fallen /
                                      (static_cast<float>(leaf.groundY) - leaf.startY + 1));
    return std::max(0, step * cycle / n - 1);
}

void cTree::DrawLeaf(const sLeaf& leaf) const {
    const int lx = static_cast<int>(leaf.x), ly = static_cast<int>(leaf.y);
    // The shadow is drawn at the landing line and grows more opaque as the leaf nears it. A leaf
    // 100 pixels above gives 155, and 254 or more gives 1.
    const int shadowAlpha = 255 - std::min(254, leaf.groundY - ly);
    drawFadedAt(leafShadow, leafShadow.x + lx, leafShadow.y + leaf.groundY, shadowAlpha, 0);
    const int clock = LeafClock(leaf);
    drawFadedAt(leafGreen, leafGreen.x + lx, leafGreen.y + ly, 255, clock);
    drawFadedAt(leafOrange, leafOrange.x + lx, leafOrange.y + ly,
                std::max(0, static_cast<int>(alpha) - kOrangeFade), clock);
}

void cTree::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    DrawIniSprite(sprite);
    // The green outline marks a tree the selected maid can water, and only while none is planned.
    if (hover && StaffSelection().maid && plannedCount == 0) DrawTinted(outline, kOutlineGreen);
    drawFadedAt(wither, wither.x, wither.y, static_cast<int>(alpha), wither.clock);
    for (const sLeaf& leaf : leaves)
        if (leaf.state == kLeafFalling || leaf.state == kLeafLanded) DrawLeaf(leaf);
}

// Watering. Phase 0 resets the tree and starts the animation; the next call pops the command.
void cTree::Use(cHero& maid, int /*ms*/) {
    sCommand& command = maid.Current();
    if (command.phase != 0) {
        maid.PopCommand();
        maid.RestartCurrent();
        return;
    }
    // Every leaf is cleared, including those still falling on screen.
    leaves = {};
    maid.commandClock = 0;
    useCount = kTreeFresh;
    actionTimer = 0;
    targetAlpha = 1;
    command.phase = 1;
    maid.PlayAnim(Progress().wateringTime, "Flowers", 1, sprite.flip == 1 ? 1 : 0);
    ObjectSoundAt("action_flowers2", sprite.x);
}
