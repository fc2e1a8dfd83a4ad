// Screens: press and release, hover, Escape, keyboard navigation, the input guard,
// and the screen moves on the root window.
#include "ui/layout.h"
#include "ui/wnd_sprite.h"
#include "ui_fixture.h"

namespace {

using Screens = UITest;

// A screen with three buttons side by side (b0 at x 0, b1 at 100, b2 at 200).
RecordingScreen* screenWithButtons(int count = 3) {
    auto* s = UITest::readyScreen();
    for (int i = 0; i < count; ++i) {
        auto* b = new UIWndSprite;
        AddLayoutChild(s, -1, b, nullptr, ("b" + std::to_string(i)).c_str(), kStateNormal);
        b->x = static_cast<int16_t>(i * 100);
        b->xs = 50;
        b->ys = 20;
    }
    s->focus = -1;
    return s;
}

TEST_F(Screens, HoverFocusesTheFirstHitChildAndAClickFiresOneCommand) {
    std::unique_ptr<RecordingScreen> s(screenWithButtons());
    s->KeyDown(kVkMouseLeft, packPoint(110, 5)); // not focused yet: the click is not seen
    s->KeyUp(kVkMouseLeft, packPoint(110, 5));
    EXPECT_TRUE(s->commands.empty());
    s->MouseMove(0, packPoint(110, 5));
    EXPECT_EQ(s->FocusedChild(), s->FindChild("b1"));
    EXPECT_EQ(s->FindChild("b1")->state, kStateActive);
    EXPECT_EQ(s->KeyDown(kVkMouseLeft, packPoint(110, 5)), 1);
    EXPECT_EQ(s->FindChild("b1")->state, kStatePress);
    EXPECT_EQ(s->KeyUp(kVkMouseLeft, packPoint(110, 5)), 1);
    EXPECT_EQ(s->commands, std::vector<std::string>{"b1"});
    EXPECT_EQ(s->FindChild("b1")->state, kStateActive);
}

TEST_F(Screens, EnterPressAndReleaseFireExactlyOneCommand) {
    std::unique_ptr<RecordingScreen> s(screenWithButtons());
    s->SetFocus(1, 1); // b0 (the escape child is index 0)
    s->KeyDown(kVkEnter, 0);
    s->KeyUp(kVkEnter, 0);
    s->KeyUp(kVkEnter, 0); // a second release without a press does nothing
    EXPECT_EQ(s->commands, std::vector<std::string>{"b0"});
}

TEST_F(Screens, MovingOffAHeldButtonThenReleasingDoesNothing) {
    std::unique_ptr<RecordingScreen> s(screenWithButtons());
    s->MouseMove(0, packPoint(10, 5));
    s->KeyDown(kVkMouseLeft, packPoint(10, 5));
    s->MouseMove(1, packPoint(70, 5)); // off every button
    UIWnd* b0 = s->FindChild("b0");
    EXPECT_EQ(b0->state, kStateActive);
    s->KeyUp(kVkMouseLeft, packPoint(70, 5));
    EXPECT_TRUE(s->commands.empty());
    EXPECT_EQ(b0->state, kStateActive);
}

TEST_F(Screens, EscapeSendsOneCommandFromTheEscapeChild) {
    std::unique_ptr<RecordingScreen> s(screenWithButtons());
    EXPECT_EQ(s->KeyUp(kVkEscape, 0), 0); // a release without a press
    EXPECT_TRUE(s->commands.empty());
    EXPECT_NE(s->KeyDown(kVkEscape, 0), 0);
    EXPECT_NE(s->KeyUp(kVkEscape, 0), 0);
    EXPECT_EQ(s->commands, std::vector<std::string>{"escape"});
    s->KeyUp(kVkEscape, 0);
    EXPECT_EQ(s->commands.size(), 1u);
    UIWnd* escape = s->Child(0);
    EXPECT_STREQ(escape->identifier, "escape");
    EXPECT_EQ(escape->state, kStateIgnore);
}

TEST_F(Screens, KeysBeforeTheFirstUpdateAreSwallowed) {
    RecordingScreen s;
    auto* b = new UIWndSprite;
    AddLayoutChild(&s, -1, b, nullptr, "b", kStateNormal);
    s.SetFocus(1, 1);
    EXPECT_EQ(s.KeyDown(kVkEnter, 0), 1);
    EXPECT_EQ(s.KeyDown(kVkEscape, 0), 1);
    EXPECT_EQ(s.KeyUp(kVkEscape, 0), 1);
    EXPECT_EQ(s.KeyUp(kVkEnter, 0), 1);
    EXPECT_TRUE(s.commands.empty());
    EXPECT_EQ(b->state, kStateActive);
    s.Update(25);
    s.KeyDown(kVkEnter, 0);
    s.KeyUp(kVkEnter, 0);
    EXPECT_EQ(s.commands, std::vector<std::string>{"b"});
}

TEST_F(Screens, NavigationOnReleaseSkipsTheEscapeChildAndWraps) {
    std::unique_ptr<RecordingScreen> s(screenWithButtons());
    s->KeyUp(kVkHome, 0); // Home: the first focusable control, not the escape child
    EXPECT_STREQ(s->FocusedChild()->identifier, "b0");
    s->KeyUp(kVkUp, 0); // Up from the first: the last
    EXPECT_STREQ(s->FocusedChild()->identifier, "b2");
    s->KeyUp(kVkDown, 0); // Down from the last: the first
    EXPECT_STREQ(s->FocusedChild()->identifier, "b0");
    s->KeyUp(kVkEnd, 0); // End
    EXPECT_STREQ(s->FocusedChild()->identifier, "b2");
    EXPECT_EQ(s->KeyUp('Q', 0), 0);
}

TEST_F(Screens, ReplaceAllScreensWithNoneEmptiesTheRoot) {
    UIWnd root;
    uiSetRootWindow(&root);
    PushScreen(readyScreen());
    PushScreen(readyScreen());
    EXPECT_EQ(ReplaceAllScreens(nullptr), 1);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(Screens, APopReturnsInputToTheScreenBeneathAtOnce) {
    UIWnd root;
    uiSetRootWindow(&root);
    auto* below = screenWithButtons();
    PushScreen(below);
    auto* overlay = screenWithButtons();
    PushScreen(overlay);
    root.KeyDown(kVkEscape, 0);
    root.KeyUp(kVkEscape, 0);
    EXPECT_EQ(overlay->commands.size(), 1u);
    EXPECT_TRUE(below->commands.empty());
    EXPECT_EQ(root.Update(25), 1); // only the top screen runs
    EXPECT_EQ(PopScreen(overlay), 1);
    EXPECT_EQ(root.FocusedChild(), below);
    root.KeyDown(kVkEscape, 0);
    root.KeyUp(kVkEscape, 0);
    EXPECT_EQ(below->commands, std::vector<std::string>{"escape"});
}

TEST_F(Screens, SwapScreenAddsTheNewOneAndRemovesTheOld) {
    UIWnd root;
    uiSetRootWindow(&root);
    auto* first = readyScreen();
    PushScreen(first);
    auto* second = readyScreen();
    SwapScreen(second, first);
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.FocusedChild(), second);
}

// Replaces every screen (itself included) from inside its own Command.
class SelfReplacingScreen : public UIBaseMenu {
public:
    bool withNext = true;
    int Command(UIWnd*) override {
        return ReplaceAllScreens(withNext ? UITest::readyScreen() : nullptr);
    }
};

TEST_F(Screens, AScreenMayReplaceAllScreensFromItsOwnCommand) {
    UIWnd root;
    uiSetRootWindow(&root);
    for (bool dispatched : {false, true}) {
        auto* s = readyScreen<SelfReplacingScreen>();
        auto* b = new UIWndSprite;
        AddLayoutChild(s, -1, b, nullptr, "go", kStateNormal);
        s->SetFocus(1, 1);
        ReplaceAllScreens(s);
        {
            std::unique_ptr<UIDispatchScope> scope(dispatched ? new UIDispatchScope : nullptr);
            root.KeyDown(kVkEnter, 0);
            EXPECT_EQ(root.KeyUp(kVkEnter, 0), 1); // the screen and its button are gone by now
            root.KeyDown(kVkEscape, 0);
            root.KeyUp(kVkEscape, 0); // the new screen has not run a step: swallowed
        }
        ASSERT_EQ(root.ChildCount(), 1);
        EXPECT_NE(root.Child(0), s);
    }
}

} // namespace
