// Joins between the main menu and the pages: "Play" on an episode's first day opens
// that episode's comic page, and the menu's page buttons open the pages by name.
#include "menus/comics.h"
#include "menus/main_menu.h"
#include "menus/options_menu.h"
#include "pages_fixture.h"

namespace {

class PageJoins : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        navRegister(kNavComic, [](const NavArgs& a) -> UIWnd* { return new cComics(a.values[0]); });
        navRegister(kNavOptions, [](const NavArgs&) -> UIWnd* { return new cOptionsMenu; });
        navRegister(kNavMap, [](const NavArgs&) -> UIWnd* { return new PageStandIn("map"); });
    }
    // The main menu's button of that name, as its Command sees it.
    static int pressButton(cMainMenu* menu, const char* id) {
        UIWnd button;
        button.SetIdentifier(id);
        return menu->Command(&button);
    }
};

TEST_F(PageJoins, PlayOnTheFirstDayOfEpisodeThreeShowsComicFive) {
    NewEpisode("Anna", 3);
    auto* menu = new cMainMenu(false);
    PushScreen(menu);
    pressButton(menu, "start");
    auto* comic = dynamic_cast<cComics*>(top());
    ASSERT_NE(comic, nullptr);
    EXPECT_EQ(comic->page, 5);
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(PageJoins, PlayLaterInTheEpisodeGoesToTheMap) {
    NewEpisode("Anna", 3);
    Progress().level = 2;
    auto* menu = new cMainMenu(false);
    PushScreen(menu);
    pressButton(menu, "start");
    EXPECT_STREQ(top()->Identifier(), "map");
}

TEST_F(PageJoins, OptionsOpenOverTheMainMenu) {
    NewEpisode("Anna", 1);
    auto* menu = new cMainMenu(false);
    PushScreen(menu);
    pressButton(menu, "options");
    EXPECT_STREQ(top()->Identifier(), "opt");
    EXPECT_EQ(root->ChildCount(), 2);
}

} // namespace
