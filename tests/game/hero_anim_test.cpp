// Extra animations: playing, re-timing, holding the queue, playing backwards,
// names a character lacks, slots read from files, copies of a look, and the
// sparks of learnt staff skills.
#include <algorithm>

#include "hero_anim_fixture.h"

namespace {

// Length 0 plays the natural length of cycle times loops: 400 ms x 2 = 800 ms, 32 steps of 25 ms.
// A forward animation starts its clock at 0, a backward one (forward 0) at the cycle minus 1, and
// counts down. The last argument sets mirror.
TEST_F(HeroAnimTest, NaturalLengthIsCycleTimesLoopsInEitherDirection) {
    sExtraAnim& yawn = Add("P1Yawn", 4, 400, 1, 2);
    hero.PlayAnim(0, "p1yawn", 0, 1); // names match without regard to case
    EXPECT_EQ(hero.CurrentAnim, &yawn);
    EXPECT_EQ(yawn.mirror, 1);
    EXPECT_EQ(hero.animClock, 0);
    EXPECT_EQ(PlayOut(), 32); // 800 ms

    sExtraAnim& back = Add("TransP2toP1", 4, 400, 0, 1);
    hero.PlayAnim(-1, "TransP2toP1", 0, 0);
    EXPECT_EQ(hero.CurrentAnim, &back);
    EXPECT_EQ(hero.animClock, 399); // from the last frame down
    EXPECT_EQ(PlayOut(), 16);
    EXPECT_EQ(hero.AnimLength("TransP2toP1"), 400);
    EXPECT_EQ(hero.AnimLength("joyStand"), 0);
}

// A duration below one cycle sets the sprite's period to it and plays once, so 300 ms ends after
// 12 steps. A longer duration keeps the period and plays whole cycles: 1400 / 500 gives 2.
TEST_F(HeroAnimTest, ADurationShorterThanACycleReTimesTheAnimation) {
    sExtraAnim& repair = Add("repair", 5, 500);
    hero.PlayAnim(300, "repair", 0, 0);
    EXPECT_EQ(repair.loops, 1);
    EXPECT_EQ(grPeriod(repair.sprite.sprite), 300);
    EXPECT_EQ(grFrames(repair.sprite.sprite), 5);
    EXPECT_EQ(hero.AnimLength("repair"), 300);
    EXPECT_EQ(PlayOut(), 12);

    sExtraAnim& photo = Add("photo", 5, 500);
    hero.PlayAnim(1400, "photo", 0, 0); // longer: whole cycles, not re-timed
    EXPECT_EQ(photo.loops, 2);
    EXPECT_EQ(grPeriod(photo.sprite.sprite), 500);
}

// Hold inserts a wait ahead of the pending GoTo lasting the length minus 75 ms (400 - 75 = 325)
// and resets commandClock. After 13 steps, 325 ms, the wait is done and the walk starts with 75 ms
// of animation left.
TEST_F(HeroAnimTest, HoldMakesTheQueueWaitUntil75MsBeforeTheEnd) {
    Add("joyStand", 4, 400);
    hero.GoTo(300, 200);
    hero.commandClock = 90;
    hero.PlayAnim(0, "joyStand", 1, 0);
    ASSERT_EQ(hero.Queue().Count(), 2);
    EXPECT_EQ(hero.Queue()[0].kind, kCmdWait);
    EXPECT_EQ(hero.Queue()[0].param, 325u);
    EXPECT_EQ(hero.commandClock, 0);
    for (int i = 0; i < 13; ++i)
        hero.Update(25);
    EXPECT_EQ(hero.Queue()[0].kind, kCmdGoTo); // walking on while it still plays
    EXPECT_NE(hero.CurrentAnim, nullptr);
}

// An unknown name neither plays nor inserts a hold wait, and it is written to the log.
TEST_F(HeroAnimTest, ANameTheCharacterLacksPlaysNothingAndSaysSo) {
    Add("Breath", 4, 400);
    hero.GoTo(300, 200);
    hero.PlayAnim(0, "angSitTable", 1, 0);
    EXPECT_EQ(hero.CurrentAnim, nullptr);
    EXPECT_EQ(hero.Queue().Count(), 1); // no hold wait either
    EXPECT_NE(Log().find("angSitTable"), std::string::npos);
}

// With zero frames and time, the length and loop count are kept at least 1, so both played and
// natural lengths finish.
TEST_F(HeroAnimTest, ASectionWithoutTimeOrLengthNeverDividesByZero) {
    sExtraAnim& odd = Add("odd", 0, 0);
    hero.PlayAnim(100, "odd", 1, 0);
    EXPECT_GE(hero.AnimLength("odd"), 1);
    EXPECT_GT(PlayOut(), 0);
    hero.PlayAnim(0, "odd", 0, 0);
    EXPECT_GT(PlayOut(), 0);
    EXPECT_GE(odd.loops, 1);
}

// Slot 0 is taken, so the names fill slots 1 and 2. Only forward=1 plays forward, and a missing
// Loops key gives 1. Once all kExtraAnimSlots are used, a further name is dropped.
TEST_F(HeroAnimTest, AddAnimFillsTheFirstFreeSlotFromTheCharactersFile) {
    folder.Write("data/CHARACTERS/mirra1/anims.ini", "[Breath]\nname=\nforward=1\nLoops=3\n"
                                                     "[P1Yawn]\nforward=2\n");
    Add("taken", 1, 100);
    AddAnim(hero, "Breath");
    AddAnim(hero, "P1Yawn");
    EXPECT_STREQ(hero.anims[1].name.data(), "Breath");
    EXPECT_EQ(hero.anims[1].forward, 1);
    EXPECT_EQ(hero.anims[1].loops, 3);
    EXPECT_STREQ(hero.anims[2].name.data(), "P1Yawn");
    EXPECT_EQ(hero.anims[2].forward, 0); // only 1 plays forward
    EXPECT_EQ(hero.anims[2].loops, 1);   // a missing count plays once

    for (int i = 3; i < kExtraAnimSlots; ++i)
        AddAnim(hero, "Breath");
    AddAnim(hero, "P2LegTaps"); // every slot taken: ignored
    EXPECT_EQ(hero.FindAnim("P2LegTaps"), -1);
}

// CopyLook copies the name, the slots (sharing their sprites) and the foot anchor. It then empties
// the copy's queue, current animation and planned thing.
TEST_F(HeroAnimTest, CopyLookTakesTheSlotsAndClearsTheQueue) {
    Add("eat", 4, 400);
    Add("read", 4, 400);
    hero.footX = 39;
    TestObject cup;
    cHero copy;
    copy.GoTo(500, 500);
    copy.plannedLeft.thing = &cup.inHand;
    copy.CurrentAnim = &copy.anims[0];
    CopyLook(hero, copy);
    EXPECT_STREQ(copy.name.data(), "mirra1");
    EXPECT_EQ(copy.FindAnim("read"), 1);
    EXPECT_EQ(copy.anims[1].sprite.sprite, hero.anims[1].sprite.sprite); // shared image
    EXPECT_EQ(copy.footX, 39);
    EXPECT_EQ(copy.Queue().Count(), 0);
    EXPECT_EQ(copy.CurrentAnim, nullptr);
    EXPECT_EQ(copy.plannedLeft.thing, nullptr);
}

// The training counts as unlearnt while the open list holds its name followed by "_" and a number,
// compared without regard to case. Entries are separated by ";" or a space, and a bare name
// without a number does not count.
TEST(TrainingLearnt, AnOpenNumberedLevelKeepsItsTrainingUnlearnt) {
    const struct {
        const char* open;
        const char* training;
        bool learnt;
    } cases[] = {{"", "waterclean_speed", true},
                 {"waterclean_speed_1", "waterclean_speed", false},
                 {"wateringcan_speed_2;WATERCLEAN_SPEED_3", "waterclean_speed", false},
                 {"wateringcan_speed_2 repair_speed_1", "waterclean_speed", true},
                 {"waterclean", "waterclean_speed", true}};
    for (const auto& c : cases)
        EXPECT_EQ(TrainingLearnt(c.open, c.training), c.learnt) << c.open;
}

// Sparks appear during the work animation only once the maid's training list no longer holds
// waterclean_speed with a number.
TEST_F(HeroAnimTest, LearntSkillsSparkleWhileTheirWorkPlays) {
    auto sparks = [] {
        return std::count_if(StarSparks().begin(), StarSparks().end(),
                             [](const cStarSpark& s) { return s.active != 0; });
    };
    Add("CleanRoom", 4, 400);
    SetProgressText(Progress().maidTrainings, "waterclean_speed_1");
    hero.PlayAnim(0, "CleanRoom", 0, 0);
    hero.Update(25);
    EXPECT_EQ(sparks(), 0);
    SetProgressText(Progress().maidTrainings, "wateringcan_speed_1");
    hero.Update(25);
    EXPECT_GT(sparks(), 0);
}

} // namespace
