// Screens made by name: the makers get the arguments, the moves act on the root
// window's stack, and an unknown name changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "files/log.h"
#include "ui/navigation.h"
#include "ui_fixture.h"

namespace {

// A screen that remembers what it was made with.
class MadeScreen : public UIWnd {
public:
    NavArgs args;
    std::string text;
    explicit MadeScreen(const NavArgs& a) : args(a), text(a.text ? a.text : "") {}
};

UIWnd* makeScreen(const NavArgs& a) {
    return new MadeScreen(a);
}
UIWnd* makeNothing(const NavArgs&) {
    return nullptr;
}

class Navigation : public UITest {
protected:
    UIWnd root;
    void SetUp() override {
        UITest::SetUp();
        errSetLogFolder(dir.c_str());
        navClear();
        uiSetRootWindow(&root);
    }
    void TearDown() override {
        navClear();
        errCloseLog();
        errSetLogFolder(".");
        UITest::TearDown();
    }
    MadeScreen* top() { return static_cast<MadeScreen*>(root.Child(root.ChildCount() - 1)); }
    std::string log() {
        errCloseLog();
        std::ifstream in(dir / "gerr.log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Navigation, MovesByNameMakeTheScreenWithItsArguments) {
    ASSERT_TRUE(navRegister(kNavMap, makeScreen));
    ASSERT_TRUE(navRegister(kNavYesNo, makeScreen));

    NavArgs episode;
    episode.values[0] = 3;
    EXPECT_EQ(navReplaceAll("MAP", episode), 1); // names ignore ASCII case
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(top()->args.values[0], 3);

    NavArgs question;
    question.text = "#QUIT";
    question.owner = top();
    EXPECT_EQ(navPush(kNavYesNo, question), 1);
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(top()->text, "#QUIT");
    EXPECT_EQ(top()->args.owner, root.Child(0));

    EXPECT_EQ(navSwap(kNavMap, root.Child(0)), 1); // the map under the dialog is replaced
    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(top()->args.values[0], 0);
    EXPECT_EQ(log(), "");
}

TEST_F(Navigation, AnUnknownNameOrAFailedMakerChangesNothingAndIsLogged) {
    ASSERT_TRUE(navRegister(kNavMap, makeScreen));
    ASSERT_EQ(navReplaceAll(kNavMap), 1);
    UIWnd* map = root.Child(0);
    ASSERT_TRUE(navRegister(kNavShop, makeNothing));

    EXPECT_EQ(navReplaceAll("nowhere"), 0);
    EXPECT_EQ(navPush(kNavShop), 0);
    EXPECT_EQ(navSwap(nullptr, map), 0);
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0), map);
    const std::string text = log();
    EXPECT_NE(text.find("\"nowhere\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"shop\""), std::string::npos) << text;
}

TEST_F(Navigation, RegisteringAgainReplacesAndTheTableHasAFixedSize) {
    ASSERT_TRUE(navRegister(kNavHelp, makeNothing));
    ASSERT_TRUE(navRegister("HELP", makeScreen)); // same name: replaced, not added
    EXPECT_EQ(navPush(kNavHelp), 1);

    EXPECT_FALSE(navRegister("", makeScreen));
    EXPECT_FALSE(navRegister(nullptr, makeScreen));
    EXPECT_FALSE(navRegister("a name of thirty-two characters!", makeScreen));
    EXPECT_FALSE(navRegister("no maker", nullptr));

    for (int i = 1; i < kNavMaxMakers; ++i)
        ASSERT_TRUE(navRegister(("screen " + std::to_string(i)).c_str(), makeScreen));
    EXPECT_FALSE(navRegister("one too many", makeScreen));
    EXPECT_TRUE(navKnows("screen 47"));
    EXPECT_TRUE(navRegister("screen 47", makeScreen)); // replacing still works when full
}

// A screen is taken as its class only when both its identifier and its type match: a
// page that happens to carry another screen's identifier is not cast to that screen.
TEST_F(Navigation, ScreenAsChecksTheIdentifierAndTheType) {
    MadeScreen made{NavArgs{}};
    made.SetIdentifier(kScreenLevelMenu);
    UIWnd plain;
    plain.SetIdentifier(kScreenLevelMenu);
    EXPECT_EQ(ScreenAs<MadeScreen>(&made, kScreenLevelMenu), &made);
    EXPECT_EQ(ScreenAs<MadeScreen>(&made, kScreenOptions), nullptr);    // "options" vs "opt"
    EXPECT_EQ(ScreenAs<MadeScreen>(&made, "OPTIONS"), nullptr);         // exact, as stored
    EXPECT_EQ(ScreenAs<MadeScreen>(&plain, kScreenLevelMenu), nullptr); // another class
    EXPECT_EQ(ScreenAs<MadeScreen>(nullptr, kScreenLevelMenu), nullptr);
    EXPECT_TRUE(IsScreen(&plain, "options"));
}

} // namespace
