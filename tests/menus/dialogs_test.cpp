// The dialog frame, the yes/no dialog and the farewell page it leads to.
#include <string>
#include <vector>

#include "menus/dialog_frame.h"
#include "menus/exit_menu.h"
#include "menus/yes_no_dialog.h"
#include "menus_fixture.h"

namespace {

constexpr const char* kDialogLayout = "[frame]\nname=\nx=0\ny=0\n"
                                      "[yes]\ntype=ieButton\nx=300\ny=400\nxs=200\nys=52\n"
                                      "[no]\ntype=ieButton\nx=520\ny=400\nxs=200\nys=52\n"
                                      "[stay]\ntype=ieButton\nx=300\ny=400\nxs=200\nys=52\n"
                                      "[next_ep]\ntype=ieButton\nx=520\ny=400\nxs=200\nys=52\n"
                                      "[txt_abort]\ntype=text\n[txt_exit]\ntype=text\n"
                                      "[txt_new_episode_1]\ntype=text\n"
                                      "[txt_new_episode_2]\ntype=text\n";

using Dialogs = MenusTest;

// Without its pieces the frame is the panel alone: a small request still covers the
// minimum size, only a veil alpha other than 60 darkens the screen around it, and
// nothing of the screen beneath shows through the panel.
TEST_F(Dialogs, TheFrameIsNeverSmallerThanItsMinimumAndSixtyMeansNoVeil) {
    constexpr uint16_t kGrey = 0x8410;
    for (const int alpha : {kDialogNoVeil, 210}) {
        SCOPED_TRACE(alpha);
        sSprite* t = screenTarget(kGrey);
        DrawDialogFrame(alpha, 100, 50, 300, 500);
        EXPECT_EQ(at(t, 100, 50), 0xFFFF); // the white panel
        EXPECT_EQ(at(t, 100 + 471, 50 + 641), 0xFFFF);
        EXPECT_EQ(at(t, 300, 400), 0xFFFF);
        const uint16_t outside[] = {at(t, 572, 50), at(t, 100, 692), at(t, 10, 10)};
        for (uint16_t p : outside) {
            if (alpha == kDialogNoVeil)
                EXPECT_EQ(p, kGrey);
            else
                EXPECT_LT(p, kGrey);
        }
        grSetTarget(nullptr);
        grRelease(t);
    }
}

TEST_F(Dialogs, TheNewEpisodeButtonsAnswerAsNoAndYes) {
    write(kDialogIni, kDialogLayout);
    auto* d = new cAbortDlg("global_map", kYesNoNewEpisode);
    root.AddChild(new StandInScreen("global_map", {}));
    root.AddChild(d);
    EXPECT_EQ(d->FindChild("stay"), nullptr);
    EXPECT_EQ(d->FindChild("next_ep"), nullptr);
    ASSERT_NE(d->FindChild("yes"), nullptr);
    EXPECT_EQ(d->FocusedChild(), d->FindChild("yes"));
    EXPECT_EQ(d->ChildCount(), 5); // escape, the two buttons and the two lines of text
    EXPECT_EQ(d->FindChild("txt_abort"), nullptr);
    EXPECT_EQ(d->Command(d->FindChild("escape")), 0); // Escape leaves the question open
    EXPECT_EQ(top(), d);
    d->Command(d->FindChild("no"));
    EXPECT_STREQ(top()->Identifier(), "global_map");
    EXPECT_EQ(root.FocusedChild(), top());
}

// "Yes" to the new-episode question goes to the screen that asked, and only once.
class AskingScreen : public StandInScreen {
public:
    AskingScreen() : StandInScreen("global_map", {}) {}
    std::vector<std::string> answers;
    void AnsweredYes(const char* question) override { answers.emplace_back(question); }
};

TEST_F(Dialogs, YesToTheNewEpisodeIsTheAskingScreensToActOn) {
    write(kDialogIni, kDialogLayout);
    auto* map = new AskingScreen;
    root.AddChild(map);
    auto* d = new cAbortDlg("global_map", kYesNoNewEpisode);
    root.AddChild(d);
    d->Command(d->FindChild("yes"));
    EXPECT_EQ(top(), map);
    EXPECT_EQ(map->answers, std::vector<std::string>{kYesNoNewEpisode});
}

// From the main menu's question to the farewell page, and from there to the end.
TEST_F(Dialogs, YesToLeavingShowsTheFarewellPageWhoseKeyEndsTheProgram) {
    write(kDialogIni, kDialogLayout);
    navRegister(kNavExitMenu, [](const NavArgs&) -> UIWnd* { return new UIExitMenu; });
    root.AddChild(new StandInScreen("main_menu", {}));
    auto* d = new cAbortDlg("main_menu", kYesNoExit);
    root.AddChild(d);
    EXPECT_NE(d->FindChild("txt_exit"), nullptr);
    d->Command(d->FindChild("yes"));
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_STREQ(top()->Identifier(), "exit_menu");
    steps(3);
    root.KeyDown(1, 0);
    EXPECT_EQ(root.ChildCount(), 0);
}

// Yes to aborting the day leaves every screen for the main menu, asked for by name.
TEST_F(Dialogs, YesToAbortingTheDayReplacesEveryScreenByTheMainMenu) {
    write(kDialogIni, kDialogLayout);
    standIn<kNavMainMenu>();
    root.AddChild(new StandInScreen("level", {}));
    root.AddChild(new StandInScreen("options", {}));
    auto* d = new cAbortDlg("options", kYesNoAbort);
    root.AddChild(d);
    EXPECT_NE(d->FindChild("txt_abort"), nullptr);
    d->Command(d->FindChild("yes"));
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_STREQ(top()->Identifier(), kNavMainMenu);
}

} // namespace
