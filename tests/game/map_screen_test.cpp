// The episode map screen: its modes and fades, the buttons and the new-episode dialog,
// the flight with its pause key, and where each button and the flight's end lead.
#include <gtest/gtest.h>

#include "base/key_codes.h"
#include "game/map/map.h"
#include "map_fixture.h"

namespace {

class MapScreen : public MapScreens {
protected:
    void ReachGoal() {
        Progress().score = Progress().EpizodeGoal;
        SaveProgress();
    }
};

TEST_F(MapScreen, FromTheMenuItFadesForASecondThenOpensTheFrameAndMakesTheButtons) {
    cMap* map = Show(new cMap(kArriveFromMenu));
    EXPECT_EQ(map->Mode(), kMapFadeOut);
    Steps(41); // 1025 ms: the fade is over at the next step
    EXPECT_EQ(map->Mode(), kMapFadeOut);
    Steps(1);
    EXPECT_EQ(map->Mode(), kMapOpening);
    EXPECT_EQ(map->FindChild("play"), nullptr);
    Steps(20); // 0.5 s: the frame is open
    EXPECT_EQ(map->FrameOpening(), 100);
    Steps(2);
    EXPECT_EQ(map->Mode(), kMapIdle);
    ASSERT_NE(map->FindChild("play"), nullptr);
    EXPECT_EQ(map->FocusedChild(), map->FindChild("play"));
    // The shop and school captions are kept by the map and cleared on the controls.
    ASSERT_NE(map->FindChild("shop_but"), nullptr);
    EXPECT_EQ(map->FindChild("shop_but")->caption[0], u'\0');
    EXPECT_TRUE(NavRequests().empty()); // the goal is not reached: no dialog
}

TEST_F(MapScreen, BackFromTheShopSkipsTheFadesButStillOpensTheFrameInHalfASecond) {
    cMap* map = Show(new cMap(kArriveFromShop));
    EXPECT_EQ(map->Mode(), kMapOpening);
    EXPECT_GE(map->time, 2000); // past both fades
    Steps(10);
    EXPECT_EQ(map->FrameOpening(), 50);
    Steps(12);
    EXPECT_EQ(map->Mode(), kMapIdle);
}

TEST_F(MapScreen, CaptionsShowWeekMoneyAndScore) {
    Progress().level = 7;
    Progress().money = 1234;
    Progress().score = 300;
    SaveProgress();
    cMap* map = Show(new cMap(kArriveFromShop));
    char text[64];
    map->FindChild("stats_week")->GetText(text, sizeof text);
    EXPECT_STREQ(text, "week 2");
    map->FindChild("txt_cash")->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Cash 1234");
    map->FindChild("txt_score")->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Score 300/5000");
}

TEST_F(MapScreen, TheNewEpisodeDialogOpensOnlyOnceTheGoalIsReached) {
    ReachGoal();
    cMap* map = Show(new cMap(kArriveFromShop));
    Steps(21);
    EXPECT_TRUE(NavRequests().empty());
    Steps(1); // the buttons are made: the dialog follows at once
    ASSERT_EQ(NavRequests().size(), 1u);
    EXPECT_EQ(NavRequests()[0].name, kNavYesNo);
    EXPECT_EQ(NavRequests()[0].text, "new episode");
    EXPECT_EQ(map->Mode(), kMapIdle);
}

TEST_F(MapScreen, TheDialogsYesStartsTheFlightAndTheLeftKeyPausesIt) {
    ReachGoal();
    cMap* map = Show(new cMap(kArriveFromShop));
    Steps(22);
    PopTop();
    map->AnsweredYes(kYesNoNewEpisode); // the dialog's "yes"
    EXPECT_EQ(map->Mode(), kMapFlying);
    Steps(40); // 0.5 s of waiting, then 0.5 s of flight over a 512-pixel leg (10 s)
    EXPECT_NEAR(map->Route().progress, 0.05f, 0.0026f);
    const int x = map->Route().planeX;
    EXPECT_GT(x, 100);
    Key(kVkLeft);
    EXPECT_EQ(map->Mode(), kMapFlightPaused);
    Steps(40);
    EXPECT_EQ(map->Route().planeX, x);
    Key(kVkLeft);
    EXPECT_EQ(map->Mode(), kMapFlying);
    Steps(4);
    EXPECT_GT(map->Route().planeX, x);
    EXPECT_FLOAT_EQ(map->Route().heading, 360.0f); // straight to the right
}

TEST_F(MapScreen, LeftDoesNotStartAFlightBeforeTheGoalIsReached) {
    cMap* map = Show(new cMap(kArriveFromShop));
    Key(kVkLeft); // before the first step: swallowed
    Steps(22);
    Key(kVkLeft);
    EXPECT_EQ(map->Mode(), kMapIdle);
}

TEST_F(MapScreen, ArrivalStartsTheNextEpisodeWithItsComic) {
    ReachGoal();
    cMap* map = Show(new cMap(kArriveFromShop));
    Steps(22);
    PopTop();
    map->AnsweredYes(kYesNoNewEpisode);
    Steps(420); // 0.5 s + 10 s
    EXPECT_EQ(Progress().epizode, 2);
    EXPECT_EQ(Progress().score, 0);
    ASSERT_EQ(RequestNames(), (std::vector<std::string>{kNavYesNo, kNavComic}));
    EXPECT_EQ(NavRequests()[1].value, 4);
    EXPECT_EQ(root->FindChild(kMapSection), nullptr);
}

TEST_F(MapScreen, TheLastEpisodeEndsWithTheStorysLastComic) {
    NewEpisode("Tess", 4);
    ReachGoal();
    cMap* map = Show(new cMap(kArriveFromShop));
    Steps(22);
    PopTop();
    map->AnsweredYes(kYesNoNewEpisode);
    Steps(1);
    EXPECT_EQ(RequestNames(), (std::vector<std::string>{kNavYesNo, kNavComic}));
    EXPECT_EQ(NavRequests()[1].value, 7);
    EXPECT_EQ(Progress().epizode, 4);
}

TEST_F(MapScreen, WithoutComicPagesTheFlightLeadsToTheNextMapOnce) {
    navClear();
    navRegister(kNavMap, &RecordingMaker<&kMap>);
    ReachGoal();
    cMap* map = Show(new cMap(kArriveFromShop));
    Steps(22);
    map->SwitchFlight();
    Steps(420);
    EXPECT_EQ(Progress().epizode, 2);
    EXPECT_EQ(RequestNames(), std::vector<std::string>{kNavMap});
}

TEST_F(MapScreen, ButtonsLeadToTheirScreens) {
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case c : {Case{"play", kNavLoading}, Case{"back", kNavMainMenu},
                         Case{"shop_but", kNavShop}, Case{"button_shop", kNavShop}}) {
        SCOPED_TRACE(c.button);
        NavRequests().clear();
        cMap* map = Show(new cMap(kArriveFromShop));
        Steps(22);
        UIWnd* b = map->FindChild(c.button);
        ASSERT_NE(b, nullptr);
        map->SetFocus(map->ChildIndex(c.button), 1);
        Key(kVkEnter);
        EXPECT_EQ(RequestNames(), std::vector<std::string>{c.screen});
        EXPECT_EQ(root->FindChild(kMapSection), nullptr);
        Steps(1);
    }
}

} // namespace
