#pragma once
// What characters need to know of the running level: its episode (exit points,
// the second hotel's annex passages) and which character is the heroine (a
// guest's key outline looks at her last queued command). The level sets it up;
// tests reset it.
class cHero;

struct sActorContext {
    int episode = 0;          // 1..4 while a level runs
    cHero* heroine = nullptr; // the level's heroine
};

sActorContext& ActorContext();
void ResetActorContext();
