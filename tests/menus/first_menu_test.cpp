// The title page: its bar, when it leaves, and what a first run sets up.
#include "menus/first_menu.h"
#include "menus_fixture.h"

namespace {

constexpr const char* kFirstMenu =
    "[back]\ntype=sprite\n"
    "[bar]\ntype=progress\nx=10\ny=10\nxs=100\nys=10\n0=empty\n1=full\n"
    "[empty]\nx=10\n[full]\nx=10\n"
    "[press]\ntype=text\nname=press a key\n";

class FirstMenu : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        write(kFirstMenuIni, kFirstMenu);
        standIn<kNavMainMenu>();
        standIn<kNavPlayer>();
    }
    // A profile that already knows a player (the settings section and the player's).
    static void existingPlayer() {
        prfSelect(kSettingsSection);
        prfSetString("main", "player", "Anna");
        prfSelect("Anna");
        prfSetInt("main", "level", 3);
        prfSetInt("main", "epizode", 2);
    }
};

TEST_F(FirstMenu, TheBarIsFullBeforeTheFrameLoopRuns) {
    auto* page = new UIFirstMenu;
    EXPECT_FLOAT_EQ(page->FindChild("bar")->GetValue(), 1.0f);
    EXPECT_STREQ(page->Identifier(), "first_menu");
    root.AddChild(page);
}

// A key pressed during the preload reaches the page before its first step and makes it
// leave half a second later; without any key it leaves once shown for more than 7 s.
TEST_F(FirstMenu, LeavesHalfASecondAfterAKeyOrAfterSevenSeconds) {
    struct Case {
        bool key;
        int stepsStaying; // the page is still there after this many steps, gone one later
    };
    for (const Case c : {Case{true, 19}, Case{false, 300}}) {
        SCOPED_TRACE(c.key ? "key" : "no key");
        existingPlayer();
        root.AddChild(new UIFirstMenu);
        if (c.key) root.KeyDown(1, 0); // the click waited in the queue during the preload
        steps(c.stepsStaying);
        ASSERT_STREQ(top()->Identifier(), "first_menu");
        steps(1);
        ASSERT_EQ(root.ChildCount(), 1);
        EXPECT_STREQ(top()->Identifier(), kNavMainMenu);
        root.RemoveChild(top());
    }
    // The last player goes on where they left off.
    EXPECT_STREQ(Progress().player.data(), "Anna");
    EXPECT_EQ(Progress().level, 3);
    EXPECT_EQ(Progress().epizode, 2);
}

TEST_F(FirstMenu, AFirstRunCopiesTheDefaultScoresAndOpensThePlayerPageOverTheMainMenu) {
    write("data/translation.ini", "#SCORES_NAME_1=Rosalind\n");
    std::string scores = "[default]\n";
    for (int i = 1; i <= 10; ++i)
        scores += "name_" + std::to_string(i) + "=" +
                  (i == 1 ? "#SCORES_NAME_1" : "Guest" + std::to_string(i)) + "\nscore_" +
                  std::to_string(i) + "=" + std::to_string(1000 * (11 - i)) + "\n";
    write(kScoresIni, scores);

    root.AddChild(new UIFirstMenu);
    root.KeyDown(1, 0);
    steps(20);
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_STREQ(root.Child(0)->Identifier(), kNavMainMenu);
    EXPECT_STREQ(root.Child(1)->Identifier(), kNavPlayer);

    prfSelect(kSettingsSection);
    char name[32];
    int32_t score = 0;
    prfGetString("scoretable", "name_1", name, sizeof name);
    EXPECT_STREQ(name, "Rosalind");
    prfGetString("scoretable", "name_10", name, sizeof name);
    EXPECT_STREQ(name, "Guest10");
    prfGetInt("scoretable", "score_10", &score, 0, 1000000, -1);
    EXPECT_EQ(score, 1000);
    prfGetInt("scoretable", "score_1", &score, 0, 1000000, -1);
    EXPECT_EQ(score, 10000);
}

} // namespace
