// The loading screen: the goal estimate, the captions from data, the hint, and the
// three seconds before a key or click starts the day.
#include <gtest/gtest.h>

#include "base/key_codes.h"
#include "game/map/goal_estimate.h"
#include "game/map/loading.h"
#include "map_fixture.h"

namespace {

constexpr const char* kEstimateBalance =
    "[1]\nepizode_score=5000\nstart_client_count=6\ngoal_percent=50\n"
    "additional_chair_percent=10\nclient_maximum_action_count=2\n"
    "price_coffee=30\nprice_news=60\nprice_phone=0\nprice_reception=90\n"
    "price_coffee_u=45\nprice_kitchen=40\nprice_table_for_eat=20\n";

class LoadingScreen : public MapScreens {
protected:
    void SetUp() override {
        MapScreens::SetUp();
        folder->folder().Write("data/balance.ini", kEstimateBalance);
        folder->folder().Write("data/loading.ini",
                               "[main]\nhintscount=3\n"
                               "[txt_press]\ntype=sprite\nname=Click\n"
                               "[txt_level]\ntype=sprite\nname=Day \n"
                               "[txt_debt]\ntype=sprite\nname=%s%n %d of %d\n"
                               "[progress]\ntype=progress\nxs=100\n"
                               "[TXT_1]\nname=a<b\n[TXT_2]\nname=c\n[TXT_3]\nname=d<e<f\n");
    }
    static void Own(const char* objects) {
        SetProgressText(Progress().objects, objects);
        Progress().popularity = 30; // six guests
    }
};

// The figure is the goal the day sets: the level's rule over the owned services (an
// upgrade in place of its plain piece, the table's price added to the kitchen's, the
// reception's price in the sum).
TEST_F(LoadingScreen, GoalEstimateIsTheGoalTheDaySets) {
    struct Case {
        const char* objects;
        int32_t goal;
    };
    const Case cases[] = {
        {"floor;room_1;reception;", 0},                       // no service: no wish to earn from
        {"coffee;phone;", 90},                                // 50% x 6 guests x 3 x (30 / 3)
        {"coffee;news;", 270},                                // 50% x 6 x 3 x (90 / 3)
        {"coffee;news;reception;", 540},                      // 50% x 6 x 3 x (180 / 3)
        {"coffee;news;armchair_left;armchair_right_u;", 370}, // 70% x 6 x 3 x 30 = 378
        {"coffee;coffee_u;news;", 310},  // the upgrade's 45: 50% x 18 x 35 = 315
        {"kitchen;table_for_eat;", 180}, // 50% x 6 x 2 x (60 / 2)
    };
    for (const Case& c : cases) {
        Own(c.objects);
        EXPECT_EQ(EstimateDayGoal(), c.goal) << c.objects;
    }
}

TEST_F(LoadingScreen, CaptionsTakeTheirNumbersAndADataFormatPrintsAsText) {
    Progress().level = 3;
    Progress().score = 120;
    auto* loading = Show(new cLoadingMenu(0));
    char text[64];
    loading->FindChild("txt_level")->GetText(text, sizeof text);
    EXPECT_STREQ(text, "Day 1-3");
    loading->FindChild("txt_debt")->GetText(text, sizeof text);
    EXPECT_STREQ(text, "%s%n 120 of 5000");
}

TEST_F(LoadingScreen, PicksAHintAndSplitsItIntoLines) {
    auto* loading = Show(new cLoadingMenu(5)); // 5 mod 3 = 2: the third hint
    EXPECT_EQ(loading->HintNumber(), 3);
    EXPECT_EQ(loading->HintLines().size(), 3u);
}

TEST_F(LoadingScreen, NoHintWhenThePackHasNone) {
    folder->folder().Write("data/loading.ini", "[main]\nhintscount=0\n");
    auto* loading = Show(new cLoadingMenu(5));
    EXPECT_EQ(loading->HintNumber(), 0);
    EXPECT_TRUE(loading->HintLines().empty());
}

TEST_F(LoadingScreen, RefusesKeysForThreeSecondsThenStartsTheDay) {
    auto* loading = Show(new cLoadingMenu(0));
    UIWnd* press = loading->FindChild("txt_press");
    UIWnd* bar = loading->FindChild("progress");
    ASSERT_NE(press, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(press->hidden);
    Steps(60); // 1.5 s
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    Key(kVkMouseLeft, 0); // a click
    Key(kVkEnter);
    EXPECT_TRUE(NavRequests().empty());
    Steps(59);
    EXPECT_TRUE(press->hidden);
    EXPECT_GT(loading->Countdown(), 0);
    Steps(1);
    EXPECT_EQ(loading->Countdown(), 0);
    EXPECT_FALSE(press->hidden);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    Key(kVkEnter);
    EXPECT_EQ(RequestNames(), std::vector<std::string>{kNavLevel});
}

} // namespace
