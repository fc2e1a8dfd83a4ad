/*
 * Tests the level's bottom interface panel. They cover the staff corner circles and the clicks
 * that select the maid or porter, the skill icons shown for owned objects, the money counter's
 * pace and its exact landing on large amounts, the mood bar's easing, and caption cutting. Each
 * test starts from reset progress and a translation file written into a temporary folder, and ends
 * by resetting progress and graphics state.
 */
#include "base/key_codes.h"
#include "game/level/interface.h"
#include "game/level/score.h"

#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "gfx/gfx.h"
#include "gfx/sprite.h"
#include "tests/support/temp_folder.h"

namespace {

class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgress();
        // The captions come from this file, so the caption test depends on these exact strings,
        // including the expert text longer than its field.
        folder.Write("data/translation.ini",
                     "#INTERFACE_GOAL=Goal:\n#INTERFACE_EXPERT=A very long expert caption\n"
                     "#INTERFACE_CLIENTS=Guests\n#INTERFACE_MENU=Menu\n");
    }
    void TearDown() override {
        ResetProgress();
        grResetState();
    }

    // Gives the icon a 40 x 40 frame at (x, y).
    static void PlaceIcon(cInterface& ui, int icon, int x, int y) {
        ui.icons[icon].sprite = grCreateSprite(40, 40, nullptr);
        ui.icons[icon].x = static_cast<int16_t>(x);
        ui.icons[icon].y = static_cast<int16_t>(y);
    }

    TempFolder folder{"interface"};
};

TEST_F(InterfaceTest, CornersAreCirclesAroundTheBottomCorners) {
    struct Case {
        int x, y;
        bool maid, porter;
    };
    const Case cases[] = {
        {26, 744, true, false},         {26 + 148, 744, true, false}, // 148^2 = 21904
        {26 + 149, 744, false, false},                                // 149^2 = 22201
        {26, 744 - 148, true, false},   {998 - 148, 744, false, true},
        {998 - 149, 744, false, false}, {512, 744, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(InMaidCircle(c.x, c.y), c.maid);
        EXPECT_EQ(InPorterCircle(c.x, c.y), c.porter);
    }
}

TEST_F(InterfaceTest, AClickOnACornerSelectsThatStaffMemberAndElsewhereNone) {
    cInterface ui(500, 1000);
    ui.Update(25); // keys count after the first step
    const auto click = [&](int x, int y) {
        ui.MouseMove(0, packPoint(x, y));
        ui.KeyDown(kVkMouseLeft, packPoint(x, y));
    };
    click(40, 730);
    EXPECT_EQ(ui.maidSelected, 1);
    EXPECT_EQ(ui.porterSelected, 0);
    click(990, 740);
    EXPECT_EQ(ui.maidSelected, 0);
    EXPECT_EQ(ui.porterSelected, 1);
    click(512, 300);
    EXPECT_EQ(ui.maidSelected, 0);
    EXPECT_EQ(ui.porterSelected, 0);
    // An icon outside the circle belongs to its corner too, strictly inside its frame.
    PlaceIcon(ui, kIconPillow, 300, 600);
    ui.iconVisible[kIconPillow] = 1;
    EXPECT_TRUE(ui.MouseMove(0, packPoint(320, 620)));
    EXPECT_EQ(ui.maidHovered, 1);
    // An x of 300 is the frame's left edge, which does not count as inside.
    EXPECT_FALSE(ui.MouseMove(0, packPoint(300, 620))); // on the frame's edge
    click(320, 620);
    EXPECT_EQ(ui.maidSelected, 1);
    // The press state is 2 while the button is held, and the release resets it to 0.
    EXPECT_EQ(ui.iconPress[kIconPillow], 2);
    ui.KeyUp(kVkMouseLeft, packPoint(320, 620));
    EXPECT_EQ(ui.iconPress[kIconPillow], 0);
}

TEST_F(InterfaceTest, IconsShowTheServicesTheHotelOwns) {
    SetProgressText(Progress().objects, "reception;tree_left;knight_u;suitcase");
    const cInterface ui(500, 1000);
    const uint8_t expected[kSkillIcons] = {1, 1, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < kSkillIcons; ++i)
        EXPECT_EQ(ui.iconVisible[i], expected[i]) << i;

    // This list uses spaces rather than semicolons, and it gives a different icon set from the
    // first list.
    SetProgressText(Progress().objects, "dry_clean pillow shopwindow knight");
    const cInterface other(500, 1000);
    const uint8_t expectedOther[kSkillIcons] = {1, 0, 1, 1, 1, 1, 1, 0};
    for (int i = 0; i < kSkillIcons; ++i)
        EXPECT_EQ(other.iconVisible[i], expectedOther[i]) << i;
}

TEST_F(InterfaceTest, MoneyCounterClimbsFasterForLargerGapsAndNeverCountsDown) {
    cInterface ui(500, 1000);
    EXPECT_EQ(ui.displayedMoney, 0);
    ui.money = 300;
    ui.Update(25);
    EXPECT_DOUBLE_EQ(ui.displayedMoney, 2.75); // 25 ms x (300 / 3 + 10) per second
    cInterface rich(500, 1000);
    rich.money = 3000;
    rich.Update(25);
    // The gap is 3000: 25 ms × (3000 / 3 + 10) / 1000 = 25.25.
    EXPECT_DOUBLE_EQ(rich.displayedMoney, 25.25); // ten times the gap: nine times the pace
    int calls = 1;
    while (ui.displayedMoney < 300 && calls < 2000) {
        ui.Update(25);
        ++calls;
    }
    EXPECT_LT(calls, 400);             // two calls a step: within 5 s
    EXPECT_EQ(ui.displayedMoney, 300); // it stops at the money, never past it
    const double shown = ui.displayedMoney;
    // With money now below the shown figure, the counter holds rather than falling.
    ui.money = 100;
    ui.Update(25);
    EXPECT_EQ(ui.displayedMoney, shown);
}

// A float counter stops short of amounts above 2^24 (its steps are lost to rounding),
// and the day then never ended: the counter must reach every 32-bit amount and the
// bar conversion end on it.
TEST_F(InterfaceTest, CounterReachesLargeAmountsAndTheDayEnds) {
    for (const int32_t money : {(1 << 24) + 1, (1 << 30) + 7, INT32_MAX}) {
        cInterface ui(500, 1000);
        ui.money = money;
        // Starting 5 below the target tests only the final approach, which is why under 40 steps
        // are allowed.
        ui.displayedMoney = money - 5.0;
        sDayScore score;
        score.money = money;
        score.conversion = kConversionWaiting;
        float bar = 0;
        int steps = 0;
        for (; steps < 1000 && score.conversion != kConversionDone; ++steps) {
            ui.Update(25);
            // The conversion reads the shown amount each step, so it can finish only once the
            // counter lands exactly on the money.
            ConversionStep(score, bar, ui.ShownMoney(), 25);
        }
        EXPECT_EQ(score.conversion, kConversionDone) << money;
        EXPECT_EQ(ui.ShownMoney(), money);
        EXPECT_LT(steps, 40) << money;
    }
}

TEST_F(InterfaceTest, ShownBarFollowsTheMoodBarInThreeSeconds) {
    cInterface ui(500, 1000);
    ui.moodBar = 1;
    // 119 iterations of two calls make 238 calls of 25 ms, just short of the bar's full climb. The
    // next two calls complete 240 calls, which is three seconds at two calls a step.
    for (int step = 0; step < 119; ++step) {
        ui.Update(25);
        ui.Update(25);
    }
    EXPECT_LT(ui.shownBar, 0.995f);
    ui.Update(25);
    ui.Update(25);
    EXPECT_GT(ui.shownBar, 0.995f);
    ui.moodBar = 0.5f;
    for (int i = 0; i < 400; ++i)
        ui.Update(25);
    // The tolerance of 1/240 is one call's share of the full 0-to-1 climb. 400 calls leave ample
    // time for the half-bar drop.
    EXPECT_NEAR(ui.shownBar, 0.5f, 1.0f / 240);
}

TEST_F(InterfaceTest, CaptionsAreCutToTheirTwentyCharacterFields) {
    const cInterface ui(1230, 98765);
    EXPECT_STREQ(ui.goalCaption.data(), "Goal: 1230$");
    // The field holds 20 characters with its terminator, so the text keeps its first 19.
    EXPECT_EQ(std::string(ui.expertCaption.data()),
              std::string("A very long expert caption").substr(0, 19));
    std::array<char, kInterfaceTextChars> field{};
    // With an empty label, the separating space still appears before the number. INT32_MIN + 1
    // checks that the widest negative figure fits.
    FormatCaption(field, "", -2147483647);
    EXPECT_STREQ(field.data(), " -2147483647$");
}

} // namespace
