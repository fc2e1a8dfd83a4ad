// The options and score pages over the main menu: the half-second guard, volumes and
// the tips switch applied and saved, and the score table.
#include "base/app_services.h"
#include "menus/options_menu.h"
#include "menus/score_table.h"
#include "menus/scores.h"
#include "pages_fixture.h"
#include "ui/marked_text.h"

namespace {

constexpr const char* kOptions =
    "[frame]\nx=290\ny=110\nxs=480\nys=642\n"
    "[OK]\ntype=ieButton\nx=435\ny=640\nxs=190\nys=52\n"
    "[strsound]\ntype=text\n[strmusic]\ntype=text\n"
    "[sound]\ntype=progress\nx=350\ny=220\nxs=360\nys=38\n"
    "[music]\ntype=progress\nx=350\ny=320\nxs=360\nys=38\n"
    "[window_mode]\ntype=switch\nx=310\ny=400\nxs=440\nys=52\n0=w0\n1=w1\n"
    "[tips_mode]\ntype=switch\nx=310\ny=480\nxs=440\nys=52\n0=t0\n1=t1\n"
    "[w0]\nname=full\n[w1]\nname=window\n[t0]\nname=off\n[t1]\nname=on\n";

class DialogPages : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        write("data/options_menu.ini", kOptions);
        write("data/scores.ini", "[frame]\nx=290\ny=110\nxs=480\nys=642\n"
                                 "[OK]\ntype=ieButton\nx=435\ny=640\nxs=190\nys=52\n");
        NewEpisode("Anna", 1);
    }
    // Steps of 25 ms; the page's own time runs twice as fast.
    static void steps(UIWnd* page, int n) {
        for (int i = 0; i < n; ++i)
            page->Update(25);
    }
    static std::string stored(const char* key) {
        char value[32] = {};
        prfGetString("main", key, value, sizeof value);
        return value;
    }
};

TEST_F(DialogPages, OptionsIgnoreOkAndEscapeForHalfASecond) {
    auto* page = overMainMenu<cOptionsMenu>();
    EXPECT_EQ(page->Command(page->FindChild("escape")), 0);
    EXPECT_EQ(page->Command(page->FindChild("OK")), 0);
    steps(page, 18); // 19 steps: 950 ms of page time
    EXPECT_EQ(page->Command(page->FindChild("escape")), 0);
    EXPECT_EQ(top(), page);
    steps(page, 1);
    EXPECT_EQ(page->Command(page->FindChild("escape")), 1);
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

TEST_F(DialogPages, OkKeepsTheVolumesEscapeLeavesThemAsStored) {
    auto* page = overMainMenu<cOptionsMenu>();
    EXPECT_FLOAT_EQ(page->FindChild("music")->GetValue(), 0.5f); // a new game's music volume
    page->FindChild("sound")->SetValue(0.25f);
    page->FindChild("music")->SetValue(0.75f);
    steps(page, 20);
    page->Command(page->FindChild("escape"));
    EXPECT_FLOAT_EQ(Progress().soundVolume, 1.0f);

    page = new cOptionsMenu;
    PushScreen(page);
    page->FindChild("sound")->SetValue(0.25f);
    steps(page, 20);
    page->Command(page->FindChild("ok"));
    EXPECT_FLOAT_EQ(Progress().soundVolume, 0.25f);
    EXPECT_EQ(std::stof(stored("snd")), 0.25f);
}

// The switches' captions state how things are, so the item shown must follow the
// display and the tips setting whatever changed them, not only the page's own clicks.
TEST_F(DialogPages, SwitchesShowTheStateThatHoldsNow) {
    appSetDisplayFlags(0);
    auto* page = overMainMenu<cOptionsMenu>();
    UIWnd* window = page->FindChild("window_mode");
    UIWnd* tips = page->FindChild("tips_mode");
    EXPECT_EQ(window->focus, 1);            // "in a window"
    EXPECT_EQ(tips->focus, 1);              // "shown"
    appSetDisplayFlags(kDisplayFullScreen); // Alt+Enter while the page is open
    Progress().tips[0] = '0';
    steps(page, 1);
    EXPECT_EQ(window->focus, 0);
    EXPECT_EQ(tips->focus, 0);
    // A click that moved the switch on while the display stayed as it was.
    appSetDisplayFlags(0);
    window->focus = 0;
    page->Command(tips);
    EXPECT_EQ(window->focus, 1);
    EXPECT_EQ(tips->focus, 1);
    appSetDisplayFlags(0);
}

TEST_F(DialogPages, TipsSwitchFlipsTheFirstCharacterAndSaves) {
    auto* page = overMainMenu<cOptionsMenu>();
    EXPECT_EQ(page->FindChild("tips_mode")->focus, 1); // a new game shows tips
    page->Command(page->FindChild("tips_mode"));
    EXPECT_EQ(Progress().tips[0], '0');
    char tips[64] = {};
    prfGetString("upgrades", "TipsString", tips, sizeof tips);
    EXPECT_EQ(tips[0], '0');
    EXPECT_EQ(tips[1], '1');
    page->Command(page->FindChild("tips_mode"));
    EXPECT_EQ(Progress().tips[0], '1');
}

// --- the score table ------------------------------------------------------------------

class Scores : public DialogPages {
protected:
    static void defaults(std::initializer_list<int> scores) {
        prfSelect(kSettingsSection);
        int i = 1;
        for (int s : scores) {
            prfSetString("scoretable", ("name_" + std::to_string(i)).c_str(),
                         ("Default" + std::to_string(i)).c_str());
            prfSetInt("scoretable", ("score_" + std::to_string(i)).c_str(), s);
            ++i;
        }
    }
    static void player(const char* name, int score, int total) {
        prfSelect(name);
        prfSetInt("main", "score", score);
        prfSetInt("main", "totalscore", total);
    }
};

TEST_F(Scores, SortedHighestFirstAndALaterEqualScoreGoesFirst) {
    defaults({900, 700, 500, 300, 100, 90, 80, 70, 60, 50});
    player("Anna", 200, 300); // 500, like the third default
    player("Bob", 950, 0);
    prfSelect("Anna");
    auto table = ReadScoreTable();
    SortScoreTable(table);
    ASSERT_EQ(table.size(), 12u);
    EXPECT_EQ(table[0].name, "Bob");
    EXPECT_EQ(table[1].score, 900);
    EXPECT_EQ(table[3].name, "Anna");
    EXPECT_EQ(table[4].name, "Default3");
    EXPECT_STREQ(prfCurrent(), "Anna"); // the store is left on the player it was on
}

TEST_F(Scores, TheTableStopsAtThirtyEntriesAndCutsLongNames) {
    defaults({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    player(std::string(200, 'n').c_str(), 5000, 0);
    for (int i = 0; i < 40; ++i)
        player(("P" + std::to_string(i)).c_str(), i, 0);
    auto table = ReadScoreTable();
    EXPECT_EQ(table.size(), static_cast<std::size_t>(kScoreEntries));
    SortScoreTable(table);
    EXPECT_EQ(table[0].name, std::string(kScoreNameChars, 'n'));
}

// The page lights the player's own row and tells the player's own best below the
// table, also when it is not among the ten shown.
TEST_F(Scores, ThePlayersOwnBestIsShownAndItsRowFound) {
    write("data/scores.ini", "[frame]\nx=290\ny=110\nxs=480\nys=642\n"
                             "[OK]\ntype=ieButton\nx=435\ny=640\nxs=190\nys=52\n"
                             "[yours]\ntype=text\nx=320\ny=588\nxs=420\nys=34\n"
                             "name=Your best:\n");
    struct Case {
        int score;
        int row; // -1: below the ten shown
    };
    for (const Case c : {Case{650, 3}, Case{10, -1}}) { // 650 comes after Bob, 900 and 700
        SCOPED_TRACE(c.score);
        defaults({900, 700, 500, 300, 100, 90, 80, 70, 60, 50});
        player("Bob", 950, 0);
        player("Anna", c.score, 0);
        auto* page = overMainMenu<cScores>();
        ASSERT_TRUE(page->own.has_value());
        EXPECT_EQ(page->own->name, "Anna");
        EXPECT_EQ(page->ownRow, c.row);
        EXPECT_EQ(uiNarrow(page->FindChild("yours")->Caption()),
                  "Your best: " + std::to_string(c.score));
        EXPECT_FALSE(page->FindChild("yours")->hidden);
        PopScreen(page);
    }
}

TEST_F(Scores, ThePageClosesAfterItsGuard) {
    auto* page = overMainMenu<cScores>();
    EXPECT_EQ(page->Command(page->FindChild("ok")), 1);
    EXPECT_EQ(top(), page);
    steps(page, 20);
    page->Command(page->FindChild("escape"));
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

} // namespace
