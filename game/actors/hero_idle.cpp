// The heroine's idle animations: while she stands at home with empty hands she
// breathes, and now and then winks, yawns, fixes her hair, looks at her watch or
// shifts her weight to the other leg (pose two) and back.
#include "base/random.h"
#include "game/actors/hero.h"

namespace {

struct sIdleStep {
    int32_t state;
    const char* anim;
    int32_t next;
};

// From each state: what she plays and the state after it. States -1 and 0
// breathe and then draw the next state at random.
constexpr sIdleStep kIdleSteps[] = {
    {1, "Breath", 0},          {2, "BreatheAndWink", 0},
    {3, "P1Yawn", 0},          {4, "P1ShakeOffShoulder", 0},
    {5, "P1CorrectHairs", 0},  {6, "P1LookToClocks", 0},
    {7, "TransP1toP2", 701},   {8, "TransP1toP2", 801},
    {701, "P2LookAside", 702}, {801, "P2LegTaps", 802},
    {702, "TransP2toP1", 0},   {802, "TransP2toP1", 0},
};

} // namespace

void RunIdleChooser(cHero& h, sPoint16 home) {
    if (!h.Queue().Empty()) {
        h.CurrentAnim = nullptr;
        h.idleState = -1;
        return;
    }
    const bool atHome = h.x == static_cast<float>(home.x) && h.y == static_cast<float>(home.y);
    if (!atHome || h.leftHand.thing || h.rightHand.thing || h.CurrentAnim) return;
    for (const sIdleStep& step : kIdleSteps)
        if (step.state == h.idleState) {
            h.PlayAnim(0, step.anim, 0, 0);
            h.idleState = step.next;
            return;
        }
    h.PlayAnim(0, "Breath", 0, 0);
    const int r = appRand() % 10;
    h.idleState = r >= 1 && r <= 8 ? r : 0;
}
