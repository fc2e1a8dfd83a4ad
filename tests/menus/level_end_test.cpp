// The level-end screen: the day's result, the medal's zoom and what its buttons store.
#include "game/kit/cursor.h"
#include "gfx/sprite_internal.h"
#include "menus/level_end.h"
#include "menus_fixture.h"

namespace {

constexpr const char* kLayout = "[frame]\nx=170\ny=40\nxs=670\nys=680\n"
                                "[ok]\ntype=ieButton\nx=290\ny=620\nxs=200\nys=52\n"
                                "[restart]\ntype=ieButton\nx=530\ny=620\nxs=220\nys=52\n"
                                "[txt_goal]\ntype=text\n[txt_expert]\ntype=text\n"
                                "[txt_profit]\ntype=text\n[txt_grand_total]\ntype=text\n"
                                "[txt_bank_debt]\ntype=text\n";

class LevelEnd : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        write(kLevelEndIni, kLayout);
        standIn<kNavMap>();
        standIn<kNavLevel>();
        cProgress& p = Progress();
        SetProgressText(p.player, "Anna");
        p.level = 4;
        p.score = 1000;
        p.money = 500;
        SetProgressText(p.newObjects, "lamp fountain");
        SaveProgress();
    }
    cLevelEndMenu* pushed(int32_t profit) {
        auto* e = new cLevelEndMenu(profit, 600, 900);
        root.AddChild(navMake(kNavLevel));
        root.AddChild(e);
        return e;
    }
    static int32_t stored(const char* group, const char* key) {
        int32_t v = -1;
        prfSelect("Anna");
        prfGetInt(group, key, &v, -1048575, 1048575, -1);
        return v;
    }
};

TEST(DayResultTest, EachGoalCountsWhenReachedExactly) {
    struct Case {
        int32_t profit, goal, expert, result;
    };
    for (const Case c : {Case{900, 600, 900, kDayExpert}, Case{901, 600, 900, kDayExpert},
                         Case{600, 600, 900, kDayGoal}, Case{899, 600, 900, kDayGoal},
                         Case{599, 600, 900, kDayFailed}, Case{-50, 600, 900, kDayFailed},
                         Case{600, 600, 600, kDayExpert}}) {
        EXPECT_EQ(DayResult(c.profit, c.goal, c.expert), c.result)
            << c.profit << " of " << c.goal << "/" << c.expert;
    }
}

// 20 percent per 100 ms: 115 after 575 ms, then down to 100 in another 75 ms.
// A day that ended with a key in the heroine's hand leaves the key cursor behind: the
// level end (and the map after it) shows the arrow.
TEST_F(LevelEnd, TheCursorIsTheArrowAgain) {
    CreateCursor()->kind = kCursorKey;
    pushed(700);
    EXPECT_EQ(GetCursor()->kind, kCursorArrow);
    DestroyCursor();
}

TEST_F(LevelEnd, TheMedalZoomsPastFullSizeAndSettles) {
    cLevelEndMenu* e = pushed(700);
    EXPECT_EQ(e->result, kDayGoal);
    steps(22);
    EXPECT_FLOAT_EQ(e->medalZoom, 110.0f);
    steps(1);
    EXPECT_FLOAT_EQ(e->medalZoom, 115.0f);
    steps(1);
    EXPECT_FLOAT_EQ(e->medalZoom, 110.0f);
    steps(2);
    EXPECT_FLOAT_EQ(e->medalZoom, 100.0f);
    steps(20);
    EXPECT_FLOAT_EQ(e->medalZoom, 100.0f);
}

TEST_F(LevelEnd, OkBanksTheDayAndSavesItBeforeTheMap) {
    cLevelEndMenu* e = pushed(300); // a failed day still counts
    e->Command(e->FindChild("ok"));
    const cProgress& p = Progress();
    EXPECT_EQ(p.level, 5);
    EXPECT_EQ(p.score, 1300);
    EXPECT_EQ(p.money, 800);
    EXPECT_STREQ(p.newObjects.data(), "");
    EXPECT_EQ(stored("score", "level_4"), 300);
    EXPECT_EQ(stored("main", "level"), 5);
    EXPECT_EQ(stored("main", "score"), 1300);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_STREQ(top()->Identifier(), kNavMap);
}

TEST_F(LevelEnd, RestartPlaysTheSameDayAndStoresNothing) {
    cLevelEndMenu* e = pushed(950);
    e->Command(e->FindChild("restart"));
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_STREQ(top()->Identifier(), kNavLevel);
    EXPECT_EQ(static_cast<StandInScreen*>(top())->args.values[0], 4);
    EXPECT_EQ(Progress().level, 4);
    EXPECT_EQ(Progress().score, 1000);
    EXPECT_EQ(stored("score", "level_4"), -1);
}

// Without a map to go on to, "ok" stays where it is and banks nothing, so pressing it
// again cannot count the day twice.
TEST_F(LevelEnd, OkWithoutAMapBanksNothing) {
    navClear();
    cLevelEndMenu* e = pushed(700);
    e->Command(e->FindChild("ok"));
    e->Command(e->FindChild("ok"));
    EXPECT_EQ(Progress().level, 4);
    EXPECT_EQ(Progress().money, 500);
    EXPECT_EQ(stored("score", "level_4"), -1);
    EXPECT_EQ(top(), e);
}

// Every picture the screen loads leaves the registry with the screen, so a run of
// many days holds none of them at the map.
TEST_F(LevelEnd, ItsPicturesLeaveWithTheScreen) {
    std::string tga(18, '\0'); // a 1x1 24-bit picture
    tga[2] = 2, tga[12] = 1, tga[14] = 1, tga[16] = 24;
    tga += std::string(3, '\x40');
    std::string layout = kLayout;
    for (const char* s :
         {"1star", "2star", "3star", "4star", "5star", "6star", "medal_goal", "medal_expert",
          "mirra_cries", "goal", "expert", "gameover", "mirra", "feature"}) {
        write(std::string("pics/") + s + ".tga", tga);
        layout += std::string("[") + s + "]\nname=pics/" + s + ".tga\n";
    }
    write(kLevelEndIni, layout);
    iniRelease();
    for (int32_t profit : {300, 700, 900}) {
        auto* e = new cLevelEndMenu(profit, 600, 900);
        ASSERT_NE(e->medal.sprite ? e->medal.sprite : e->mirraCries.sprite, nullptr);
        root.AddChild(e);
        root.RemoveChild(e); // destroys it
        for (const char* s :
             {"pics/1star.tga", "pics/medal_goal.tga", "pics/medal_expert.tga",
              "pics/mirra_cries.tga", "pics/goal.tga", "pics/mirra.tga", "pics/feature.tga"})
            EXPECT_EQ(gfxFindByKey(s), nullptr) << s << " after a day with profit " << profit;
    }
}

} // namespace
