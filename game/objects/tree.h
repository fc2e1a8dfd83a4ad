#pragma once
// A potted tree that withers: fresh for its life time, then wilting (a
// withered overlay fades in and a leaf falls every 2 s), then dry (a leaf a
// second, and the guests' mood drops every penalty time) until the maid waters
// it. The action timer counts the tree's time, the use count holds its state.
#include <array>
#include <cstdint>

#include "game/objects/object.h"

inline constexpr int kLeafCount = 40;

enum eTreeState : int32_t { kTreeFresh = 0, kTreeWilting = 1, kTreeDry = 2 };
enum eLeafState : int32_t { kLeafFree = 0, kLeafSpawned = 1, kLeafFalling = 2, kLeafLanded = 3 };

struct sLeaf {
    float x = 0, y = 0;
    float startX = 0, startY = 0;
    int32_t age = 0; // ms since it began to fall
    int32_t state = kLeafFree;
    int32_t fallSpeed = 0; // px/s
    int32_t groundY = 0;
    int32_t swayAmplitude = 0; // px
    float swayFrequency = 0;   // per second
};

// One step of a leaf: a spawned leaf starts to fall (and falls in the same
// step); a falling leaf sways down until it lands on its ground line.
void StepLeaf(sLeaf& leaf, int ms);
// The leaf to spawn into: the first free one, else the last landed one, else
// null (the pool is busy falling).
sLeaf* LeafToSpawn(std::array<sLeaf, kLeafCount>& leaves);

class cTree : public cObject {
public:
    ~cTree() override;
    void Draw() override;
    void Update(int ms) override;
    void Use(cHero& maid, int ms) override;
    int Load(int episode, const char* name, bool blocksGrid, cHero* servicedBy) override;

    cIniSprite wither;
    cIniSprite leafGreen;
    cIniSprite leafOrange;
    cIniSprite leafGreen2;  // read, not drawn
    cIniSprite leafOrange2; // read, not drawn
    cIniSprite leafShadow;
    int32_t lifeTime = 0;    // ms fresh, and again ms wilting
    int32_t penaltyTime = 0; // ms between the dry tree's penalties
    int32_t targetAlpha = 1; // of the withered overlay
    float alpha = 1.0f;
    std::array<sLeaf, kLeafCount> leaves{};

    int32_t State() const { return useCount; }

private:
    void SpawnLeaf();
    void DrawLeaf(const sLeaf& leaf) const;
    int LeafClock(const sLeaf& leaf) const;
};
