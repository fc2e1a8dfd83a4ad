/*
 * Tests the name-list helpers and the purchase of upgrades and trainings on a cProgress record.
 * RemoveListItem drops the first whole, case-insensitive match from a list whose items are
 * separated by ';' or spaces. AppendListItems adds trimmed items, each ending with ';'. BuyUpgrade
 * and BuyTraining move names between lists, take the price from money and apply the gains. They
 * return kTooPoor or kListsFull instead, and in that case they leave the record untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/actors/hero.h"
#include "game/progress/name_list.h"
#include "game/progress/progress.h"
#include "game/upgrades/purchase.h"

namespace {

TEST(UpgradeLists, RemovalTakesWholeItemsOnly) {
    struct Case {
        const char* list;
        const char* name;
        const char* expected;
        bool removed;
    };
    // Matching is by whole item, so "stone_1" never hits "stone_10". Case is ignored and only the
    // first hit goes, so "Coffee" removes "coffee" but not "COFFEE". Runs of spaces count as one
    // separator, and an empty list or an empty name removes nothing.
    const Case cases[] = {
        {"walls_u_old;floor_u;walls_u;", "walls_u", "walls_u_old;floor_u;", true},
        {"stone_10;stone_1;lamp_1", "stone_1", "stone_10;lamp_1", true},
        {"stone_10;stone_9;", "stone_1", "stone_10;stone_9;", false}, // absent: skipped
        {"coffee;COFFEE;news", "Coffee", "COFFEE;news", true},        // the first one only
        {"palm_1 torch_1  news", "torch_1", "palm_1 news", true},
        {"coffee;", "coffee", "", true},
        {"", "coffee", "", false},
        {"coffee;", "", "coffee;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.list << "\" - " << c.name);
        std::string list = c.list;
        EXPECT_EQ(RemoveListItem(list, c.name), c.removed);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(UpgradeLists, AppendAddsOneSeparatedRun) {
    std::string list = "coffee";
    // "coffee" gets a ';' before the new items, each item is trimmed and ends with ';', and a run
    // of separators alone adds nothing.
    AppendListItems(list, " lamp_1_u;palm_1 ;");
    EXPECT_EQ(list, "coffee;lamp_1_u;palm_1;");
    AppendListItems(list, " ; ");
    EXPECT_EQ(list, "coffee;lamp_1_u;palm_1;");
}

class UpgradePurchase : public testing::Test {
protected:
    void SetUp() override {
        ResetProgress();
        cProgress& p = Progress();
        p.money = 1000;
        p.popularity = 40;
        p.fake_popularity = 45;
        SetProgressText(p.objects, "walls_u_old;floor;lamp_1;stone_10;");
        SetProgressText(p.upgrades, "lamp_1_u;walls_u;stone_1;");
        SetProgressText(p.newObjects, "");
    }
    void TearDown() override { ResetProgress(); }
};

TEST_F(UpgradePurchase, EditsListsMoneyAndPopularity) {
    cProgress& p = Progress();
    // From the results, the first name leaves upgrades, the second joins objects and newObjects,
    // and the third leaves objects. The price {300, 10, 12} gives money 1000 - 300 = 700,
    // popularity 40 + 10 = 50, and fake popularity 45 + 12 = 57.
    const sListEdit lamp{"lamp_1_u", "lamp_1_u", "lamp_1"};
    EXPECT_EQ(BuyUpgrade(p, lamp, {300, 10, 12}), BuyResult::kBought);
    EXPECT_EQ(ListText(p.objects), "walls_u_old;floor;stone_10;lamp_1_u;");
    EXPECT_EQ(ListText(p.upgrades), "walls_u;stone_1;");
    EXPECT_EQ(ListText(p.newObjects), "lamp_1_u;");
    EXPECT_EQ(p.money, 700);
    EXPECT_EQ(p.popularity, 50);
    EXPECT_EQ(p.fake_popularity, 57);

    // Names inside longer names stay: walls_u_old and stone_10 are other objects.
    EXPECT_EQ(BuyUpgrade(p, {"walls_u", "walls_u", "walls_u"}, {0, 0, 0}), BuyResult::kBought);
    EXPECT_EQ(BuyUpgrade(p, {"stone_1", "stone_1", "stone_1"}, {0, 0, 0}), BuyResult::kBought);
    EXPECT_EQ(ListText(p.objects), "walls_u_old;floor;stone_10;lamp_1_u;walls_u;stone_1;");
    EXPECT_EQ(ListText(p.upgrades), "");
}

TEST_F(UpgradePurchase, RefusedWhenTooPoorOrListsWouldOverflow) {
    cProgress& p = Progress();
    // The copy taken before the purchase is what the refused purchases are checked against.
    const cProgress before = p;
    EXPECT_EQ(BuyUpgrade(p, {"lamp_1_u", "lamp_1_u", ""}, {1001, 5, 5}), BuyResult::kTooPoor);

    // An addition that would not fit the owned list: nothing changes, nothing is cut.
    const std::string longAdd(kProgressListChars - ListText(p.objects).size(), 'x');
    EXPECT_EQ(BuyUpgrade(p, {"lamp_1_u", longAdd, ""}, {10, 5, 5}), BuyResult::kListsFull);
    EXPECT_EQ(ListText(p.objects), ListText(before.objects));
    EXPECT_EQ(ListText(p.upgrades), ListText(before.upgrades));
    EXPECT_EQ(ListText(p.newObjects), "");
    EXPECT_EQ(p.money, 1000);
    EXPECT_EQ(p.popularity, 40);
}

// The maid amounts are applied: maidSpeed 80 + 20 = 100, cleanTime 4000 - 1000 = 3000, money 1000
// - 250 = 750. The bought item leaves maidTrainings. A training counts as learnt once no listed
// item carries its name, which is why wateringcan_speed still is not learnt.
TEST_F(UpgradePurchase, TrainingRaisesStaffParametersAndIsThenLearnt) {
    cProgress& p = Progress();
    p.maidSpeed = 80;
    p.cleanTime = 4000;
    SetProgressText(p.maidTrainings, "maid_speed_1;waterclean_speed_1;wateringcan_speed_1;");
    EXPECT_FALSE(TrainingLearnt(ListText(p.maidTrainings), "waterclean_speed"));

    sTrainingAmounts amounts;
    amounts.MaidSpeed = 20;
    amounts.WatercleanSpeed = -1000;
    EXPECT_EQ(BuyTraining(p, Staff::kMaid, {"waterclean_speed_1", "", ""}, 250, amounts),
              BuyResult::kBought);
    EXPECT_EQ(p.maidSpeed, 100);
    EXPECT_EQ(p.cleanTime, 3000);
    EXPECT_EQ(p.money, 750);
    EXPECT_EQ(ListText(p.maidTrainings), "maid_speed_1;wateringcan_speed_1;");
    EXPECT_TRUE(TrainingLearnt(ListText(p.maidTrainings), "waterclean_speed"));
    EXPECT_FALSE(TrainingLearnt(ListText(p.maidTrainings), "wateringcan_speed"));

    // 751 is one more than the 750 left, so the purchase is refused and no parameter moves.
    EXPECT_EQ(BuyTraining(p, Staff::kDoorman, {"photo_price_1", "", ""}, 751, amounts),
              BuyResult::kTooPoor);
    EXPECT_EQ(p.maidSpeed, 100);
}

} // namespace
