// The player page: the first run, the name box, the captions that follow the typed
// name, creating, choosing and deleting players.
#include "menus/player_menu.h"

#include "pages_fixture.h"
#include "ui/edit_ie.h"

namespace {

// The page's layout, written to data/name.ini in SetUp. The #MENU_OK and #MENU_BACK captions
// resolve through the translation.ini that the fixture writes. The tests then show the page
// changing these captions to Create or Delete as the typed name changes.
constexpr const char* kLayout = "[frame]\nx=290\ny=110\nxs=480\nys=642\n"
                                "[txt_enter_name]\ntype=text\nx=300\ny=150\nxs=400\nys=30\n"
                                "[ok]\ntype=ieButton\nx=300\ny=600\nxs=190\nys=52\nname=#MENU_OK\n"
                                "[delete]\ntype=ieButton\nx=520\ny=600\nxs=190\nys=52\n"
                                "name=#MENU_BACK\n"
                                "[name_box]\ntype=ieEdit\nx=380\ny=200\nxs=300\nys=52\n"
                                "[player]\ntype=ieButton\nx=400\ny=300\nxs=260\nys=48\n";

class PlayerPage : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // The layout has to be on disk before overMainMenu constructs the page. write also calls
        // iniRelease, so the page reads this file rather than a cached copy.
        write("data/name.ini", kLayout);
    }
    // Each name gets a new episode-1 progress, so the tests start with that many player profiles.
    // Four names fill every name button.
    static void addPlayers(std::initializer_list<const char*> names) {
        for (const char* n : names)
            NewEpisode(n, 1);
    }
    static UIWnd* ok(cPlayerMenu* p) { return p->FindChild("ok"); }
    static UIWnd* del(cPlayerMenu* p) { return p->FindChild("delete"); }
    // The player name is stored under "main"/"player" in the settings section. The section
    // selected before the call is restored afterwards, so later profile reads in the test still
    // land where they did. The zeroed buffer gives an empty string if nothing is written into it.
    static std::string currentPlayer() {
        const std::string kept = prfCurrent();
        prfSelect(kSettingsSection);
        char name[32] = {};
        prfGetString("main", "player", name, sizeof name);
        prfSelect(kept.c_str());
        return name;
    }
};

// With no profiles, the page opens in new-player mode. Enter (13) does nothing until a name is
// typed and an Update has run to show ok. The count of 2 is the settings section plus Anna's.
TEST_F(PlayerPage, FirstRunShowsCreateOnlyOnceANameIsTypedAndCreatesThePlayer) {
    auto* page = overMainMenu<cPlayerMenu>();
    EXPECT_TRUE(page->newPlayerMode);
    EXPECT_TRUE(ok(page)->hidden);
    EXPECT_EQ(caption(ok(page)), "Create");
    press(page, 13); // nothing to create yet
    EXPECT_EQ(top(), page);
    type(page, "Anna");
    page->Update(25);
    EXPECT_FALSE(ok(page)->hidden);
    press(page, 13);
    EXPECT_STREQ(top()->Identifier(), "main_menu"); // the page closed
    EXPECT_EQ(prfCount(), 2);
    EXPECT_STREQ(Progress().player.data(), "Anna");
    EXPECT_EQ(currentPlayer(), "Anna");
}

// The brackets are dropped as they are typed. The remaining "Abcdefghijklm" is then cut to its
// first nine letters.
TEST_F(PlayerPage, NameBoxTakesNineCharactersAndNoBrackets) {
    auto* page = overMainMenu<cPlayerMenu>();
    type(page, "Ab[cd]efghijklm");
    EXPECT_EQ(caption(page->nameBox), "Abcdefghi");
}

// The settings section's own name never shows ok. Enter leaves the page open, and no profile is
// written.
TEST_F(PlayerPage, TheSettingsSectionNameCannotBeCreated) {
    auto* page = overMainMenu<cPlayerMenu>();
    type(page, "GAME.INI");
    page->Update(25);
    EXPECT_TRUE(ok(page)->hidden);
    press(page, 13);
    EXPECT_EQ(top(), page);
    EXPECT_EQ(prfCount(), 0);
}

// Two players fill buttons 0 and 1. Button 2 is hidden and button 3 is set to kStateIgnore. "anna"
// matches Anna in other letters, which gives Delete/OK. Typing "x" makes "annax", which is no
// listed name, so the captions go back to Back/Create.
TEST_F(PlayerPage, CaptionsFollowTheTypedName) {
    addPlayers({"Anna", "Bob"});
    auto* page = overMainMenu<cPlayerMenu>();
    EXPECT_FALSE(page->newPlayerMode);
    EXPECT_EQ(caption(page->players[0]), "Anna");
    EXPECT_EQ(caption(page->players[1]), "Bob");
    EXPECT_TRUE(page->players[2]->hidden);
    EXPECT_EQ(page->players[3]->state, kStateIgnore);

    type(page, "anna"); // a listed name, in other letters
    page->Update(25);
    EXPECT_EQ(caption(del(page)), "Delete");
    EXPECT_EQ(caption(ok(page)), "OK");
    type(page, "x");
    page->Update(25);
    EXPECT_EQ(caption(del(page)), "Back");
    EXPECT_EQ(caption(ok(page)), "Create");
    EXPECT_FALSE(ok(page)->hidden);
}

TEST_F(PlayerPage, WithFourPlayersThereIsNoRoomToCreate) {
    addPlayers({"Anna", "Bob", "Cleo", "Dan"});
    auto* page = overMainMenu<cPlayerMenu>();
    type(page, "Eve");
    page->Update(25);
    EXPECT_TRUE(ok(page)->hidden);
    EXPECT_FALSE(page->players[3]->hidden);
}

// Pressing a name button returns 0, so the page stays open with the box filled. After an Update,
// ok returns 1, loads Anna and closes the page.
TEST_F(PlayerPage, ANameButtonFillsTheBoxAndOkLoadsThatPlayer) {
    addPlayers({"Anna", "Bob"});
    LoadProgress("Bob");
    auto* page = overMainMenu<cPlayerMenu>();
    EXPECT_EQ(page->Command(page->players[0]), 0);
    EXPECT_EQ(caption(page->nameBox), "Anna");
    page->Update(25);
    EXPECT_EQ(page->Command(ok(page)), 1);
    EXPECT_STREQ(Progress().player.data(), "Anna");
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

// Deleting the current Anna makes Bob current. The following save and iniRelease force a fresh
// read, and the count of 3 shows Anna's section does not come back. The name buttons shift up and
// the box is emptied.
TEST_F(PlayerPage, DeletingTheCurrentFirstPlayerStaysDeleted) {
    addPlayers({"Anna", "Bob", "Cleo"});
    LoadProgress("Anna");
    SaveProgress();
    auto* page = overMainMenu<cPlayerMenu>();
    page->Command(page->players[0]);
    page->Update(25);
    EXPECT_EQ(page->Command(del(page)), 0);
    EXPECT_EQ(top(), page);
    EXPECT_STREQ(Progress().player.data(), "Bob");
    EXPECT_EQ(currentPlayer(), "Bob");
    SaveProgress(); // what the map or the exit would do next
    iniRelease();
    EXPECT_EQ(prfCount(), 3); // settings, Bob, Cleo
    EXPECT_EQ(caption(page->players[0]), "Bob");
    EXPECT_EQ(caption(page->nameBox), "");
}

// Once the only player is deleted, the page returns to new-player mode and delete is hidden.
// Command on the hidden button returns 0.
TEST_F(PlayerPage, DeletingTheLastPlayerReturnsToNewPlayerMode) {
    addPlayers({"Anna"});
    auto* page = overMainMenu<cPlayerMenu>();
    page->Command(page->players[0]);
    page->Update(25);
    page->Command(del(page));
    EXPECT_TRUE(page->newPlayerMode);
    EXPECT_TRUE(del(page)->hidden);
    EXPECT_EQ(page->Command(del(page)), 0); // a hidden button cannot close the page
    EXPECT_EQ(top(), page);
}

TEST_F(PlayerPage, BackAndEscape) {
    addPlayers({"Anna"});
    auto* page = overMainMenu<cPlayerMenu>();
    EXPECT_EQ(page->Command(page->FindChild("escape")), 0);
    EXPECT_EQ(top(), page);
    // With no listed name typed, this button reads Back. Pressing it returns 1 and closes the
    // page.
    EXPECT_EQ(page->Command(del(page)), 1);
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

} // namespace
