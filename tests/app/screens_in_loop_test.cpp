// The frame loop and the window procedure driving real screens on the root window.
#include "shell_fixture.h"
#include "ui/base_menu.h"
#include "ui/layout.h"
#include "ui/screens.h"
#include "ui/wnd_sprite.h"

namespace {

// Enter on its button records a command; Escape removes every screen.
class ExitingScreen : public UIBaseMenu {
public:
    std::vector<std::string>* log;
    explicit ExitingScreen(std::vector<std::string>* l) : log(l) {
        auto* b = new UIWndSprite;
        AddLayoutChild(this, -1, b, nullptr, "ok", kStateNormal);
        SetFocus(1, 1);
    }
    int Command(UIWnd* sender) override {
        log->push_back(sender->identifier);
        if (std::string(sender->identifier) == "escape") return ReplaceAllScreens(nullptr);
        return 1;
    }
};

class ScreensInLoop : public ShellTest {
protected:
    UIWnd realRoot;
    std::vector<std::string> commands;
    void SetUp() override {
        ShellTest::SetUp();
        appSetRootWindow(&realRoot);
        realRoot.AddChild(new ExitingScreen(&commands));
    }
    void key(uint32_t code) {
        send(PlatMsg::KeyDown, code, 1);
        send(PlatMsg::KeyUp, code, static_cast<int32_t>(0xC0000001u));
    }
    int run(double ms) {
        g_fakeNow += static_cast<uint64_t>(ms * 1000.0);
        return appFrame();
    }
};

TEST_F(ScreensInLoop, KeysCountOnlyAfterTheFirstStepAndEscapeEndsTheProgram) {
    key(13);
    EXPECT_TRUE(commands.empty()); // the screen has not run a step yet
    EXPECT_EQ(run(25), 0);
    key(13);
    EXPECT_EQ(commands, std::vector<std::string>{"ok"});
    key(27); // the screen removes every screen from inside its own Command
    EXPECT_EQ(commands, (std::vector<std::string>{"ok", "escape"}));
    EXPECT_EQ(realRoot.ChildCount(), 0);
    EXPECT_EQ(uiPendingDestroyCount(), 0); // destroyed once the key's dispatch ended
    EXPECT_EQ(run(25), 1);                 // no screen left: the window closes
}

} // namespace
