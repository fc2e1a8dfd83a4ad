// The main menu: its buttons' slide, its in-level form and where its commands lead.
#include <filesystem>

#include "base/key_codes.h"
#include "menus/dialog_page.h"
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
// 50 pixels; closing it slides them in again.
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

// A page of the dialog family standing in for the options page: it keeps the menus
// beneath running and closes as the real pages do.
class SlidePage : public cDialogPage {
public:
    SlidePage() : cDialogPage("data/no_page.ini") { SetIdentifier("opt"); }
    int Update(int ms) override { return UpdateOverMenus(ms); }
    using cDialogPage::Close;
};

// Pages opened and closed at every kind of moment, over the main menu and over its
// in-level form: while a page is open no button ever moves back in, a page open for
// 600 ms has every button off the screen, and once the last page has closed every
// button comes home (in the in-level form, "Back to work" among them).
TEST_F(MainMenu, ButtonsComeBackWhateverTheTimingOfPagesOpenedAndClosed) {
    navRegister(kNavOptions, [](const NavArgs&) -> UIWnd* { return new SlidePage; });
    standIn<kNavLevel>();
    struct Page {
        int open, close; // steps after the menu has settled; close == open: the same step
    };
    struct Case {
        const char* name;
        std::vector<Page> pages;
    };
    const Case cases[] = {
        {"closed on the step it opened", {{0, 0}}},
        {"closed after one step", {{0, 1}}},
        {"closed with start at 950", {{0, 10}}},
        {"closed with start at 1200", {{0, 20}}},
        {"closed with start at 1250", {{0, 22}}},
        {"closed with start at 1275", {{0, 23}}},
        {"closed with every button out", {{0, 24}}},
        {"closed long after", {{0, 80}}},
        {"several quickly in a row", {{0, 3}, {4, 6}, {6, 9}, {9, 30}, {31, 32}}},
        {"reopened on the step it closed", {{0, 10}, {10, 20}}},
        {"reopened while sliding in", {{0, 30}, {45, 50}, {52, 90}}},
    };
    for (const bool inLevel : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inLevel ? " (in-level)" : ""));
            if (inLevel) root.AddChild(navMake(kNavLevel));
            auto* m = new cMainMenu(inLevel);
            root.AddChild(m);
            steps(120);
            ASSERT_EQ(xs(*m), std::vector<int>(6, 700));
            const int last = c.pages.back().close;
            SlidePage* page = nullptr;
            int openSince = 0;
            for (int step = 0; step <= last + 60; ++step) {
                for (const Page& p : c.pages) {
                    if (p.open == step) {
                        m->Command(button(m, "options"));
                        page = dynamic_cast<SlidePage*>(top());
                        ASSERT_NE(page, nullptr);
                        openSince = step;
                    }
                    if (p.close == step) {
                        page->Close();
                        page = nullptr;
                    }
                }
                const std::vector<int> before = xs(*m);
                steps(1);
                const std::vector<int> after = xs(*m);
                if (!page) continue;
                for (int i = 0; i < kMenuButtons; ++i) {
                    EXPECT_GE(after[i], before[i]) << "button " << i << " came in at step " << step;
                    if (step - openSince >= 23) {
                        EXPECT_GE(after[i], 1024) << "button " << i << " shows at step " << step;
                    }
                }
            }
            EXPECT_EQ(top(), m);
            EXPECT_EQ(xs(*m), std::vector<int>(6, 700));
            while (root.ChildCount())
                root.RemoveChild(root.Child(0));
        }
    }
}

TEST(WelcomeLine, OneBlankBetweenGreetingAndNameAndNoneBeforeTheMark) {
    struct Case {
        const char *greeting, *name, *line;
    };
    for (const Case c :
         {Case{"Welcome,", "Tessa", "Welcome, Tessa!"},
          Case{" Welcome, ", "  Tessa ", "Welcome, Tessa!"}, Case{"Welcome,", "", "Welcome!"},
          Case{"Welcome,", "   ", "Welcome!"}, Case{"", "Tessa", "Tessa!"}}) {
        SCOPED_TRACE(std::string("'") + c.greeting + "' '" + c.name + "'");
        EXPECT_EQ(WelcomeText(c.greeting, c.name), c.line);
    }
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

TEST_F(InLevelMenu, ContinueOrEscapeReturnsToTheRunningLevel) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "continue");
        standIn<kNavLevel>();
        auto* level = static_cast<StandInScreen*>(navMake(kNavLevel));
        root.AddChild(level);
        auto* m = new cMainMenu(true);
        root.AddChild(m);
        steps(3);
        EXPECT_EQ(level->updates, 0); // paused beneath the menu
        if (escape) {
            m->KeyDown(kVkEscape, 0);
            m->KeyUp(kVkEscape, 0);
        } else {
            m->Command(button(m, "start"));
        }
        ASSERT_EQ(root.ChildCount(), 1);
        EXPECT_EQ(root.FocusedChild(), level);
        steps(2);
        EXPECT_EQ(level->updates, 2);
        root.RemoveChild(level);
    }
}

// "Leave" in a day and "exit" ask their question through the yes/no screen by name,
// over the menu that asked: the in-level form ("options") or the title's.
TEST_F(InLevelMenu, LeaveAndExitAskTheYesNoScreenOverTheMenu) {
    standIn<kNavYesNo>();
    for (const bool inLevel : {true, false}) {
        SCOPED_TRACE(inLevel ? "leave" : "exit");
        auto* m = new cMainMenu(inLevel);
        root.AddChild(m);
        m->Command(button(m, inLevel ? "player" : "exit"));
        ASSERT_EQ(root.ChildCount(), 2);
        const auto* asked = static_cast<StandInScreen*>(top());
        EXPECT_STREQ(asked->Identifier(), kNavYesNo);
        EXPECT_STREQ(asked->args.text, inLevel ? kYesNoAbort : kYesNoExit);
        EXPECT_EQ(asked->args.owner, m);
        EXPECT_STREQ(m->Identifier(), inLevel ? "options" : "main_menu");
        while (root.ChildCount())
            root.RemoveChild(root.Child(0));
    }
}

} // namespace
