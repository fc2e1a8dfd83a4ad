#pragma once
// What characters need to know of the running level: its episode (exit points,
// the second hotel's annex passages) and which character is the heroine (a
// guest's key outline looks at her last queued command). The level sets it up;
// tests reset it.
#include <cstdint>

class cHero;

// A passage of the second hotel at a ladder's foot: a character bound for an annex walks
// to the near point, then on to the far point fading out (and back the other way).
struct sPassage {
    int16_t nearX, nearY, farX, farY;
};

struct sActorContext {
    int episode = 0;          // 1..4 while a level runs
    cHero* heroine = nullptr; // the level's heroine
    // The usual places of the two ladders' passages; the level takes them from the
    // ladders' access points when its object file gives them.
    sPassage west{150, 690, 40, 690};
    sPassage east{870, 690, 980, 690};
};

sActorContext& ActorContext();
void ResetActorContext();
