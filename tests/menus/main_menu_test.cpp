// The main menu: its buttons' slide, its in-level form and where its commands lead.
#include <filesystem>

#include "menus/main_menu.h"
#include "menus_fixture.h"
#include "sound/engine_state.h"
#include "sound/music.h"
#include "sound/sound.h"

namespace {

std::string layout(int homeX = 700) {
    std::string s = "[mainmenu]\ntype=sprite\n";
    int y = 100;
    for (const char* b : {"start", "options", "scores", "player", "help", "exit"}) {
        s += std::string("[") + b + "]\ntype=ieButton\nx=" + std::to_string(homeX) +
             "\nxs=200\nys=40\ny=" + std::to_string(y) + "\nname=" + b + "\n";
        y += 60;
    }
    return s;
}

class MainMenu : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        write(kMainMenuIni, layout());
        sndResetForTests();
        sndInitWithoutOutput(false);
    }
    void TearDown() override {
        MenusTest::TearDown();
        sndResetForTests();
    }
    std::vector<int> xs(const cMainMenu& m) {
        std::vector<int> out;
        for (int i = 0; i < kMenuButtons; ++i)
            out.push_back(m.Button(i)->x);
        return out;
    }
    static UIWnd* button(cMainMenu* m, const char* id) { return m->FindChild(id); }
};

// The menu's clock runs at twice the rate (its own step and the window update both
// count the milliseconds), so the logo starts on the 10th step and reaches full size
// on the 66th (57 steps of growth); from then on the buttons come in from the right,
// 50 pixels apart, one pixel per ms.
TEST_F(MainMenu, ButtonsSlideInOneAfterAnotherOnceTheLogoHasArrived) {
    auto* m = new cMainMenu(false);
    root.AddChild(m);
    EXPECT_EQ(m->homeX, 700);
    steps(65);
    EXPECT_LT(m->logoScale, 1.0f);
    EXPECT_EQ(xs(*m), (std::vector<int>{1350, 1300, 1300, 1300, 1300, 1300}));
    steps(1);
    EXPECT_FLOAT_EQ(m->logoScale, 1.0f);
    EXPECT_NEAR(m->logoY, -100.0f, 0.01f);
    EXPECT_EQ(m->Button(0)->x, 1325);
    steps(11);
    EXPECT_EQ(xs(*m), (std::vector<int>{1050, 1100, 1150, 1200, 1250, 1300}));
    steps(23);
    EXPECT_EQ(xs(*m), (std::vector<int>{700, 700, 700, 700, 700, 725}));
    steps(1);
    EXPECT_EQ(xs(*m), std::vector<int>(6, 700));
    steps(5); // the sweep runs on to 400 pixels past home, then stops there
    EXPECT_EQ(m->sweepX, 700);
    steps(10);
    EXPECT_EQ(xs(*m), std::vector<int>(6, 700));
}

// A page opened from the menu slides the buttons out, each trailing the one before by
// 50 pixels; closing it moves "start" 50 pixels right, which slides them in again.
TEST_F(MainMenu, APageSlidesTheButtonsOutAndClosingItBringsThemBack) {
    standIn<kNavOptions>();
    auto* m = new cMainMenu(false);
    root.AddChild(m);
    steps(120);
    ASSERT_EQ(xs(*m), std::vector<int>(6, 700));
    m->Command(button(m, "options"));
    ASSERT_STREQ(top()->Identifier(), kNavOptions);
    for (int i = 0; i < 4; ++i)
        m->Update(25); // the page beneath keeps the menu running
    EXPECT_EQ(xs(*m), (std::vector<int>{800, 750, 700, 700, 700, 700}));
    for (int i = 0; i < 40; ++i)
        m->Update(25);
    EXPECT_EQ(m->Button(0)->x, 1300);
    EXPECT_EQ(m->Button(5)->x, 1050);

    PopScreen(top());
    m->Button(0)->x += 50;
    for (int i = 0; i < 60; ++i)
        m->Update(25);
    EXPECT_EQ(xs(*m), std::vector<int>(6, 700));
}

// A home x whose distance to the off-screen x is no whole number of 25 ms steps: the
// buttons still stay out for as long as the page is open.
TEST_F(MainMenu, ButtonsStayOutWhileAPageIsOpenWhateverTheirHome) {
    standIn<kNavOptions>();
    write(kMainMenuIni, layout(730));
    auto* m = new cMainMenu(false);
    root.AddChild(m);
    steps(120);
    ASSERT_EQ(xs(*m), std::vector<int>(6, 730));
    m->Command(button(m, "options"));
    for (int i = 0; i < 200; ++i)
        m->Update(25);
    EXPECT_EQ(xs(*m), (std::vector<int>{1300, 1250, 1200, 1150, 1100, 1050}));
}

TEST_F(MainMenu, StartLeadsToTheOpeningComicOnTheFirstDayElseToTheMap) {
    standIn<kNavMap>();
    standIn<kNavComic>();
    struct Case {
        int episode, level;
        const char* screen;
        int comic;
    };
    for (const Case c : {Case{1, 1, kNavComic, 1}, Case{3, 1, kNavComic, 5},
                         Case{4, 1, kNavComic, 6}, Case{3, 2, kNavMap, 0}}) {
        SCOPED_TRACE(std::to_string(c.episode) + "/" + std::to_string(c.level));
        Progress().epizode = c.episode;
        Progress().level = c.level;
        auto* m = new cMainMenu(false);
        root.AddChild(m);
        m->Command(button(m, "start"));
        ASSERT_EQ(root.ChildCount(), 1);
        EXPECT_STREQ(top()->Identifier(), c.screen);
        if (c.comic) {
            EXPECT_EQ(static_cast<StandInScreen*>(top())->args.values[0], c.comic);
        }
        root.RemoveChild(top());
    }
}

class InLevelMenu : public MainMenu {
protected:
    void SetUp() override {
        MainMenu::SetUp();
        std::filesystem::create_directories("data/SOUNDS");
        std::filesystem::copy_file(std::string(HOTEL_TEST_FIXTURES) + "/menu.ogg", kMenuMusic);
        write("data/translation.ini", "#MENU_MAIN_CONTINUE=Back to work\n#MENU_MAIN_ABORT=Leave\n");
    }
};

TEST_F(InLevelMenu, ShowsContinueAndAbortAndLeavesTheMusicAlone) {
    auto* m = new cMainMenu(true);
    root.AddChild(m);
    EXPECT_STREQ(m->Identifier(), "options");
    std::string caption;
    for (const char16_t* c = button(m, "start")->Caption(); *c; ++c)
        caption += static_cast<char>(*c);
    EXPECT_EQ(caption, "Back to work");
    EXPECT_EQ(button(m, "player")->Caption()[0], u'L');
    // "abort" moves up under "continue"; options and scores move down a place.
    EXPECT_EQ(button(m, "player")->y, 160);
    EXPECT_EQ(button(m, "options")->y, 220);
    EXPECT_EQ(button(m, "scores")->y, 280);
    EXPECT_FALSE(MusicIsPlaying());

    root.RemoveChild(m);
    root.AddChild(new cMainMenu(false));
    EXPECT_TRUE(MusicIsPlaying()); // the same layout out of a level starts the menu music
}

TEST_F(InLevelMenu, ContinueReturnsToTheRunningLevel) {
    standIn<kNavLevel>();
    auto* level = static_cast<StandInScreen*>(navMake(kNavLevel));
    root.AddChild(level);
    auto* m = new cMainMenu(true);
    root.AddChild(m);
    steps(3);
    EXPECT_EQ(level->updates, 0); // paused beneath the menu
    m->Command(button(m, "start"));
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.FocusedChild(), level);
    steps(2);
    EXPECT_EQ(level->updates, 2);
}

} // namespace
