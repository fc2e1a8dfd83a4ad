// The tip window: once per player, the switch in character 0, the line layout and
// frame size, the check box, and what each click on an open tip does.
#include "game/tips/tip_window.h"

#include <gtest/gtest.h>

#include <string>

#include "game/progress/progress.h"
#include "gfx/display.h"
#include "tests/support/temp_folder.h"

namespace {

// An uncompressed 24-bit grey image.
std::string tga(int width, int height) {
    std::string bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = static_cast<char>(width);
    bytes[14] = static_cast<char>(height);
    bytes[16] = 24;
    bytes[17] = 0x20;
    bytes.append(static_cast<std::size_t>(width * height * 3), '\x80');
    return bytes;
}

constexpr int kFrameX = 300, kFrameY = 40;
// The target of every tip in these tests.
constexpr int kX1 = 100, kY1 = 400, kX2 = 200, kY2 = 500;

class TipWindowTest : public ::testing::Test {
protected:
    TempFolder folder{"tip_window"};
    void SetUp() override {
        grResetState();
        ResetProgress();
        SetProgressText(Progress().tips, "1111111111");
        folder.Write("data/tips/box.tga", tga(40, 52));
        folder.Write("data/tips/dark.tga", tga(220, 220));
        folder.Write("data/tips.ini",
                     "[frame]\nCheckBox=data/tips/box.tga\nCheckBoxEmpty=data/tips/box.tga\n"
                     "Arrow=data/tips/box.tga\n"
                     "[1]\nx=300\ny=40\ntext=#T1\n"
                     "[2]\nx=300\ny=40\ntext=#T3\n"
                     "[3]\nx=300\ny=40\ntext=#T3PAIRS\n");
        folder.Write("data/translation.ini",
                     "#T1=Click the desk.\n#T3=one<two>three\n#T3PAIRS=one<>two<>three\n");
        LoadTips();
    }
    void TearDown() override {
        ReleaseTips();
        ResetProgress();
        grResetState();
    }
    static void show(int n) { ShowTip(n, kX1, kY1, kX2, kY2, -1); }
    // The middle of the check box's click area.
    static void clickCheckBox() {
        const cTipWindow& t = TipWindow();
        TipClick(t.frame[1] + t.frame[3] - 55 + 20, t.frame[0] + 25 + 20);
    }
};

TEST_F(TipWindowTest, EachTipShowsOncePerPlayer) {
    show(1);
    EXPECT_TRUE(TipIsOpen());
    EXPECT_EQ(Progress().tips[1], '0');
    EXPECT_TRUE(TipClick((kY1 + kY2) / 2, (kX1 + kX2) / 2)); // on the target: closes
    EXPECT_FALSE(TipIsOpen());
    show(1);
    EXPECT_FALSE(TipIsOpen());
}

TEST_F(TipWindowTest, TipsSwitchedOffShowNothingAndChangeNothing) {
    Progress().tips[0] = '0';
    LoadTips();
    show(2);
    EXPECT_FALSE(TipIsOpen());
    EXPECT_STREQ(Progress().tips.data(), "0111111111");
}

TEST_F(TipWindowTest, AShortTipsStringStillRemembersTheShownTip) {
    SetProgressText(Progress().tips, "1");
    show(5);
    EXPECT_TRUE(TipIsOpen());
    EXPECT_STREQ(Progress().tips.data(), "111110");
    TipClick((kY1 + kY2) / 2, (kX1 + kX2) / 2);
    show(5);
    EXPECT_FALSE(TipIsOpen());
}

TEST_F(TipWindowTest, TextBreaksIntoLinesTwentyPixelsApartInAFrameOfAtLeast170) {
    for (int n : {2, 3}) {
        show(n);
        const cTipWindow& t = TipWindow();
        ASSERT_EQ(t.lines.size(), 3u) << "tip " << n;
        EXPECT_EQ(t.lines[2].text, "three");
        EXPECT_EQ(t.lines[0].x, kFrameX + 20);
        EXPECT_EQ(t.lines[0].y, kFrameY + 30);
        EXPECT_EQ(t.lines[1].y - t.lines[0].y, 20);
        EXPECT_EQ(t.lines[2].y - t.lines[1].y, 20);
        EXPECT_EQ(t.frame[3], 170); // 3 x 20 + 110 is below the minimum
        TipClick((kY1 + kY2) / 2, (kX1 + kX2) / 2);
    }
    show(1);
    EXPECT_EQ(TipWindow().lines.size(), 1u);
    EXPECT_EQ(TipWindow().frame[3], 170);
}

TEST_F(TipWindowTest, TheHoleIsCentredOnTheTarget) {
    show(1);
    const cTipWindow& t = TipWindow();
    EXPECT_EQ(t.hole[0], kX1 + (kX2 - 220 - kX1) / 2);
    EXPECT_EQ(t.hole[1], kY1 + (kY2 - 220 - kY1) / 2);
    EXPECT_EQ(t.hole[2] - t.hole[0], 220);
}

TEST_F(TipWindowTest, CheckBoxTwiceRestoresTheSwitchAndLeavesTheTipOpen) {
    show(1);
    clickCheckBox();
    EXPECT_EQ(Progress().tips[0], '0');
    EXPECT_FALSE(TipWindow().tipsOn);
    clickCheckBox();
    EXPECT_EQ(Progress().tips[0], '1');
    EXPECT_TRUE(TipIsOpen());
}

// Every click while a tip is open tells: the target and the lit square round it act, the
// card puts the tip away, the check box switches the tips, the dark makes the target
// flash for a moment.
TEST_F(TipWindowTest, EachClickOnAnOpenTipHasItsAnswer) {
    EXPECT_TRUE(TipClick(10, 10)); // no tip open: every click counts
    const int middle = (kY1 + kY2) / 2;
    struct Case {
        const char* where;
        int x, y;
        eTipClick answer;
        bool staysOpen;
    } const cases[] = {
        {"the target", (kX1 + kX2) / 2, middle, kTipClickActs, false},
        {"the target's edge", kX1, middle, kTipClickActs, false},
        {"the lit square beside the target", kX2 + 40, middle, kTipClickActs, false},
        {"the card", kFrameX + 50, kFrameY + 20, kTipClickClosed, false},
        {"the check box", kFrameX + 45, kFrameY + 170 - 35, kTipClickSwitch, true},
        {"the dark", 900, 700, kTipClickMissed, true},
        {"the dark just past the lit square", kX2 + 70, middle, kTipClickMissed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        SetProgressText(Progress().tips, "1111111111");
        show(1);
        EXPECT_EQ(TipClickAt(c.y, c.x), c.answer);
        EXPECT_EQ(TipIsOpen(), c.staysOpen);
        EXPECT_EQ(TipWindow().nudge, c.answer == kTipClickMissed ? kTipNudgeMs : 0);
        UpdateTip(kTipNudgeMs);
        EXPECT_EQ(TipWindow().nudge, 0);
        if (TipIsOpen()) TipClick(middle, (kX1 + kX2) / 2);
    }
}

// The arrow (40 pixels wide here) keeps its asked side unless it would leave the
// screen there and fits on the other side.
TEST_F(TipWindowTest, TheArrowMovesToTheOtherSideOnlyAtTheScreensEdge) {
    struct Case {
        int x1, x2, side, shown;
        const char* why;
    } const cases[] = {
        {100, 200, -1, -1, "room on the left"},
        {20, 120, -1, 1, "left edge: the arrow goes right"},
        {900, 1000, 1, -1, "right edge: the arrow goes left"},
        {900, 980, 1, 1, "40 pixels to the right edge still fit"},
        {20, 1000, -1, -1, "no room on either side: as asked"},
    };
    for (const Case& c : cases) {
        SetProgressText(Progress().tips, "1111111111");
        ShowTip(1, c.x1, kY1, c.x2, kY2, c.side);
        EXPECT_EQ(TipWindow().side, c.shown) << c.why;
        TipClick((kY1 + kY2) / 2, (c.x1 + c.x2) / 2);
    }
}

} // namespace
