// The heroine's idle chooser: what she plays at home, and when she stops.
#include "base/random.h"
#include "hero_anim_fixture.h"

namespace {

// idleState selects the next pose. Each pick is played out with PlayOut before the next
// RunIdleChooser call, so every call starts a new pose.
TEST_F(HeroAnimTest, IdleChooserCyclesThroughThePosesAtHome) {
    for (const char* name :
         {"Breath", "BreatheAndWink", "P1Yawn", "P1ShakeOffShoulder", "P1CorrectHairs",
          "P1LookToClocks", "TransP1toP2", "TransP2toP1", "P2LookAside", "P2LegTaps"})
        Add(name, 2, 50);
    const sPoint16 home{200, 200};
    auto playing = [&] {
        return std::string(hero.CurrentAnim ? hero.CurrentAnim->name.data() : "");
    };

    hero.idleState = 7;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        RunIdleChooser(hero, home);
        seen.push_back(playing());
        PlayOut();
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"TransP1toP2", "P2LookAside", "TransP2toP1", "Breath"}));

    // Draws once with seed 7 to learn the value the chooser will receive, then reseeds so the
    // chooser gets that same draw. From state 0 the chooser plays Breath and moves to r when r is
    // 1 to 8, otherwise it stays at 0; r = 3, for instance, gives idleState 3.
    appSrand(7);
    const int r = appRand() % 10;
    appSrand(7);
    hero.idleState = 0;
    RunIdleChooser(hero, home);
    EXPECT_EQ(playing(), "Breath");
    EXPECT_EQ(hero.idleState, r >= 1 && r <= 8 ? r : 0);

    RunIdleChooser(hero, home); // still breathing: nothing new
    EXPECT_EQ(playing(), "Breath");
    hero.GoTo(400, 200);
    RunIdleChooser(hero, home); // any command stops it
    EXPECT_EQ(hero.CurrentAnim, nullptr);
    EXPECT_EQ(hero.idleState, -1);
    // After the walk is popped the queue is empty again, and x 210 is 10 pixels from home. This
    // shows the chooser also needs the heroine exactly at home.
    hero.PopCommand();
    hero.x = 210;
    RunIdleChooser(hero, home); // away from home: nothing
    EXPECT_EQ(hero.CurrentAnim, nullptr);
}

} // namespace
