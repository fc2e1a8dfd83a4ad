// The level-end screen of each result on the real content pack: every piece its layout
// names is found, and a picture of each is written for people to look at
// (build/tests/tmp_menus/levelend_<result>.png).
#include <filesystem>

#include "app/screenshot.h"
#include "base/text.h"
#include "files/ini.h"
#include "gfx/draw.h"
#include "menus/level_end.h"
#include "menus_fixture.h"
#include "tests/support/scratch_folder.h"
#include "ui/control_factory.h"

namespace {

// The finished day beneath: the main menu's courtyard stands in for the hotel.
class Backdrop : public UIBaseMenu {
public:
    Backdrop() {
        SetIdentifier("level");
        picture = grLoadSprite("data/menu/main/back.jpg");
    }
    ~Backdrop() override { grRelease(picture); }
    int Draw() override {
        if (picture) grDraw(0, 0, picture, 0);
        return 1;
    }
    sSprite* picture = nullptr;
};

class LevelEndPictures : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        const std::filesystem::path pack(HOTEL_PACK_FOR_TESTS);
        if (!std::filesystem::exists(pack / "data" / "levelend.ini"))
            GTEST_SKIP() << "no content pack in " << pack;
        std::filesystem::create_symlink(pack / "data", "data");
        uiLoadMenuResources(); // the dialog frame's pieces are left to the first draw
        cProgress& p = Progress();
        p.score = 4200;
        p.EpizodeGoal = 12000;
    }
};

TEST_F(LevelEndPictures, EveryResultFindsItsPiecesAndIsDrawn) {
    struct Case {
        int32_t profit;
        const char* resultPiece; // the medal, or the crying heroine
    };
    const Case cases[] = {{450, "mirra_cries"}, {1100, "medal_goal"}, {1900, "medal_expert"}};
    for (int result = 0; result < 3; ++result) {
        SCOPED_TRACE(result);
        sSprite* target = screenTarget(0);
        root.AddChild(new Backdrop);
        auto* end = new cLevelEndMenu(cases[result].profit, 1000, 1800);
        root.AddChild(end);
        ASSERT_EQ(end->result, result);
        for (const cIniSprite* piece : {&end->mirra, &end->feature, &end->title})
            EXPECT_NE(piece->sprite, nullptr);
        for (const cIniSprite& star : end->stars)
            EXPECT_NE(star.sprite, nullptr);
        const cIniSprite& shown = result == 0 ? end->mirraCries : end->medal;
        EXPECT_NE(shown.sprite, nullptr) << cases[result].resultPiece;
        ASSERT_NE(end->FindChild("txt_profit"), nullptr);
        EXPECT_NE(end->FindChild("txt_profit")->Font(), nullptr);
        steps(40);
        root.Draw();
        // The frame's golden band edges the panel, as in a run that began at the title.
        EXPECT_NE(target->pixels[(end->frameY + 100) * (target->pitch / 2) + end->frameX + 13 + 6],
                  0xFFFF);
        const std::string file =
            (test_support::scratchPath() / ("levelend_" + std::to_string(result) + ".png"))
                .string();
        EXPECT_TRUE(appWritePng565(file.c_str(), target->pixels, target->width, target->height,
                                   target->pitch));
        while (root.ChildCount())
            root.RemoveChild(root.Child(0));
        grSetTarget(nullptr);
        grRelease(target);
    }
}

// The third number is the episode's score with today's profit (the map shows the money
// apart, as cash): its label names it with the map's word for that score.
TEST_F(LevelEndPictures, TheTotalIsLabelledAsTheEpisodesScore) {
    auto* end = new cLevelEndMenu(1100, 1000, 1800);
    root.AddChild(end);
    char label[kCaptionChars] = {};
    ASSERT_NE(end->FindChild("txt_grand_total"), nullptr);
    end->FindChild("txt_grand_total")->GetText(label, sizeof label);
    std::string score;
    for (const char16_t* c = iniTranslate("data/translation.ini", "#MAP_SCORE"); c && *c; ++c)
        score += static_cast<char>(*c);
    ASSERT_FALSE(score.empty());
    EXPECT_NE(asciiToLower(label).find(asciiToLower(score)), std::string::npos) << label;
}

} // namespace
