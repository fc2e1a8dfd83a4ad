// The school's blackboard and price tags on the generated pack: the board names the
// training under the mouse, what it changes and by how much and what the staff member
// has learnt; a purchase is confirmed on the board; prices the money does not cover
// are drawn red.
#include <gtest/gtest.h>

#include <string>

#include "game/upgrades/school.h"
#include "gfx/display.h"
#include "gfx/draw.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "ui/menu_resources.h"
#include "upgrade_page_fixture.h"

namespace {

class SchoolBoard : public UpgradePageTest {
protected:
    void SetUp() override {
        StartPlayer("school_board_user", "Pupil", 800);
        root->AddChild(new cSchool(0, 400));
        for (int i = 0; i < 80 && School()->Slide() < 100; ++i)
            Steps(1);
    }
    cSchool* School() const { return dynamic_cast<cSchool*>(root->FindChild("school")); }
};

constexpr int kMaidRowX = 180, kMaidRowY = 300;     // the maid's first row: her walking
constexpr int kEmptyWallX = 500, kEmptyWallY = 600; // no row there

TEST_F(SchoolBoard, TheBoardDescribesTheTrainingAndConfirmsThePurchase) {
    ASSERT_NE(School(), nullptr);
    Move(kEmptyWallX, kEmptyWallY);
    ASSERT_EQ(School()->BoardLines().size(), 1u); // only the prompt

    Move(kMaidRowX, kMaidRowY);
    std::vector<std::string> lines = School()->BoardLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Faster maid"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find('1'), std::string::npos) << "the level: " << lines[0];
    // The pack's first maid training adds 20 to a walking speed of 180.
    EXPECT_NE(lines[1].find("+11%"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Nothing"), std::string::npos) << lines[2];

    Click(kMaidRowX, kMaidRowY);
    const int32_t speed = Progress().maidSpeed;
    {
        UIDispatchScope scope;
        School()->Command(School()->FindChild("buy"));
    }
    ASSERT_GT(Progress().maidSpeed, speed) << "not bought";
    Move(kEmptyWallX, kEmptyWallY);
    lines = School()->BoardLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Learnt:", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("+11%"), std::string::npos) << "what it did: " << lines[1];

    // Once the confirmation has had its time, a maid row tells what she has learnt.
    for (int ms = 0; ms <= kSchoolConfirmationMs; ms += 25) {
        UIDispatchScope scope;
        root->Update(25);
    }
    Move(kMaidRowX, kMaidRowY);
    lines = School()->BoardLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("faster maid"), std::string::npos) << lines.back();
}

// Counts clearly red pixels (red high, green and blue low) in a rectangle of the target.
int redPixels(sSprite* target, int x, int y, int w, int h) {
    grLock(target);
    int red = 0;
    for (int row = y; row < y + h; ++row) {
        const auto* line = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(target->pixels) + row * target->pitch);
        for (int col = x; col < x + w; ++col) {
            const unsigned p = line[col];
            if ((p >> 11) > 24 && ((p >> 5) & 0x3F) < 16 && (p & 0x1F) < 8) ++red;
        }
    }
    grUnlock(target);
    return red;
}

TEST(SchoolPrices, APriceTheMoneyDoesNotCoverIsRed) {
    PackFolder pack;
    sFont* font = grLoadFont("data/ifacefont.tga", "data/_ifacefont.tga");
    ASSERT_NE(font, nullptr);
    sSprite* target = grCreateSprite(200, 60, "price target");
    ASSERT_NE(target, nullptr);
    grSetTarget(target);
    struct Case {
        int32_t money;
        bool red;
    };
    for (const Case c : {Case{299, true}, Case{300, false}, Case{1000, false}}) {
        SCOPED_TRACE(c.money);
        grFillRect(0, 0, 200, 60, 0xFFFFF8E4u);
        DrawSchoolPrice(font, 100, 30, 300, c.money);
        EXPECT_EQ(redPixels(target, 0, 0, 200, 60) > 20, c.red);
    }
    grSetTarget(nullptr);
    grRelease(target);
    grRelease(font);
}

} // namespace
