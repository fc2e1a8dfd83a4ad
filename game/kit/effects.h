#pragma once
// The level's short-lived effects, three fixed pools that live for the process:
//   flying pops      100 stars with a fading trail flying on a curve from a guest
//                    to the mood bar of the interface (green gain, red loss)
//   floating numbers 100 money amounts that rise and fade
//   star sparks      250 tiny particles around characters
// Spawning takes the first free record and never allocates; a full pool drops
// the request. Also the quadratic curve the pops fly on.
#include <array>
#include <cstdint>

#include "gfx/draw.h"
#include "gfx/ini_sprite.h"

struct sFont;

inline constexpr int kFlyingPopCount = 100;
inline constexpr int kFloatingNumberCount = 100;
inline constexpr int kStarSparkCount = 250;
inline constexpr int kPopTrailLength = 5;
inline constexpr int kFloatingNumberRise = 35; // pixels per second
inline constexpr int kFloatingNumberVisibleLife = 100;
inline constexpr float kPopSoundT = 0.99f;
inline constexpr float kPopEndT = 1.5f;

struct sIntPoint {
    int32_t x = 0;
    int32_t y = 0;
};

struct cFlyingPop {
    int32_t active = 0;
    int32_t x = 0; // head, world pixels
    int32_t y = 0;
    float startX = 0, startY = 0;
    float controlX = 0, controlY = 0;
    const sPointF* target = nullptr; // screen point, read anew every step
    uint8_t soundPlayed = 0;
    float t = 0; // 1.0 per second
    uint8_t positive = 0;
    std::array<sIntPoint, kPopTrailLength> trail{};
    int32_t trailLength = kPopTrailLength;
};

struct cFloatingNumber {
    float x = 0;
    float y = 0;
    std::array<char, 20> text{}; // at most 9 characters
    float life = 0;              // free while 0 or less
    float fadeRate = 0;          // life units per second, growing
    int32_t riseSpeed = kFloatingNumberRise;
};

struct cStarSpark {
    float x = -1;
    float y = -1;
    int32_t life = 255;
    int32_t active = 0;
    int32_t age = 0; // ms; the frame clock
};

// (1-t)^2 p0 + 2t(1-t) p1 + t^2 p2, each coordinate truncated toward zero to a
// 16-bit integer.
sPointF BezierPoint(sPointF p0, sPointF p1, sPointF p2, float t);

// Flying pops. The target is a point of the interface in screen pixels that the
// caller keeps alive while pops fly to it.
void LoadFlyingPops(); // loads the four pop sprites, frees every pop
void SpawnFlyingPop(const sPointF* target, int positive, int sx, int sy);
void UpdateFlyingPop(cFlyingPop& pop, int ms);
// The head star shows until t passes 1; trail blob i (1..5) while t - 0.1 i is in 0..1.
bool PopShowsHead(const cFlyingPop& pop);
bool PopShowsTrailBlob(const cFlyingPop& pop, int i);
void DrawFlyingPop(const cFlyingPop& pop);
void UpdateFlyingPops(int ms); // every record
void DrawFlyingPops();

// Floating numbers, drawn with the digits font.
void LoadFloatingNumbers(); // loads the digits font, frees every number
void AddFloatingNumber(int amount, int x, int y, float life, float fadeRate);
void UpdateFloatingNumbers(int ms);
bool FloatingNumberVisible(const cFloatingNumber& number); // life above 100
void DrawFloatingNumbers();

// Star sparks with the shared "star_fx" sprite of data/sprites.ini.
void LoadStarSparks(); // reloads "star_fx" (the pool itself is cleared only at start-up)
void SpawnStarSparks(int px, int py);
void UpdateStarSparks(int ms);
void DrawStarSparksNear(int px, int py);

// The pools, for the level and for tests.
std::array<cFlyingPop, kFlyingPopCount>& FlyingPops();
std::array<cFloatingNumber, kFloatingNumberCount>& FloatingNumbers();
std::array<cStarSpark, kStarSparkCount>& StarSparks();

// Back to the start-up state: every pool free, no sprites held (tests).
void ResetEffects();
