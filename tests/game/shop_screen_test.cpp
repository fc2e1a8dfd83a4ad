// The shop screen on the generated pack, driven through the root window as the frame
// loop drives it: it grows in, a click selects a cell, the arrows scroll and repeat
// while held, "buy" spends the money and rebuilds the shop, "back" slides it out
// over the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/kit/owned_lists.h"
#include "game/progress/name_list.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/school.h"
#include "game/upgrades/shop.h"
#include "ui/menu_resources.h"
#include "ui/navigation.h"
#include "ui/screens.h"
#include "ui/wnd.h"
#include "upgrade_page_fixture.h"

namespace {

int g_mapsMade = 0;

class ShopScreen : public UpgradePageTest {
protected:
    void SetUp() override {
        StartPlayer("shop_screen_user", "Shopper", 500);
        RegisterShopScreen();
        g_mapsMade = 0;
        navRegister(kNavMap, [](const NavArgs&) -> UIWnd* {
            ++g_mapsMade;
            return new UIBaseMenu;
        });
        root->AddChild(new cShop(0, 400, 500, 0));
    }

    cShop* Shop() const { return dynamic_cast<cShop*>(root->FindChild("shop")); }
    // A control of the shop, or of the school standing in its place.
    void ClickControl(const char* name) {
        const UIWnd* screen = Shop() ? root->FindChild("shop") : root->FindChild("school");
        ASSERT_NE(screen, nullptr);
        const UIWnd* c = screen->FindChild(name);
        ASSERT_NE(c, nullptr) << name;
        Click(c->x + c->xs / 2, c->y + c->ys / 2);
    }
    void ClickCell(int cell) {
        int x, y, w, h;
        ASSERT_TRUE(Shop()->CellRect(cell, x, y, w, h));
        Click(x + w / 2, y + h / 2);
    }
};

TEST_F(ShopScreen, GrowsInWithTheCheapestAffordableUpgradeSelected) {
    cShop* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Slide(), 0);
    const UpgradeOffers& offers = shop->Offers();
    ASSERT_GT(offers.size(), 5u);
    for (std::size_t i = 1; i < offers.size(); ++i)
        EXPECT_LE(offers[i - 1]->cost.price, offers[i]->cost.price);
    EXPECT_EQ(shop->Conveyor().selected, 0);
    Steps(20);
    EXPECT_EQ(shop->Slide(), 100);
    EXPECT_GT(shop->Miniature().Pieces().size(), 10u);
}

TEST_F(ShopScreen, CandidatePulsesOnceASecondWithoutVanishing) {
    int faintest = 255, solidest = 0;
    for (int step = 0; step < 40; ++step) { // one second
        Steps(1);
        faintest = std::min(faintest, Shop()->PulseAlpha());
        solidest = std::max(solidest, Shop()->PulseAlpha());
    }
    EXPECT_EQ(solidest, 255);
    EXPECT_GE(faintest, kShopPulseFaintest);
    EXPECT_LE(faintest, kShopPulseFaintest + 4);
}

TEST_F(ShopScreen, TooPoorForTheCheapestMeansNoSelectionAndNoBuy) {
    root.reset();
    root = std::make_unique<UIWnd>();
    uiSetRootWindow(root.get());
    Progress().money = 10;
    root->AddChild(new cShop(0, 400, 500, 100));
    EXPECT_EQ(Shop()->Conveyor().selected, -1);
    EXPECT_EQ(Shop()->FindChild("buy")->state, kStateIgnore);
    Steps(2);
    // With nothing selected the mouse chooses what the panel and the miniature show.
    int x, y, w, h;
    ASSERT_TRUE(Shop()->CellRect(3, x, y, w, h));
    Move(x + 5, y + 5);
    EXPECT_EQ(Shop()->Conveyor().hovered, 3);
    Move(x, y); // on the edge: not strictly inside
    EXPECT_EQ(Shop()->Conveyor().hovered, -1);
}

// With every upgrade bought the conveyor is empty: the panel says so in words, beside
// the count of what was bought, rather than leave five blank cells unexplained. While
// anything is on offer the panel describes that instead.
TEST_F(ShopScreen, AnEmptyShelfSaysEverythingIsBought) {
    Steps(20);
    EXPECT_EQ(Shop()->AboutText(), Shop()->Offers().at(0)->about);
    const int offered = static_cast<int>(Shop()->Offers().size());
    root.reset();
    root = std::make_unique<UIWnd>();
    uiSetRootWindow(root.get());
    Progress().upgrades = {};
    root->AddChild(new cShop(0, 400, 500, 100));
    Steps(2);
    EXPECT_TRUE(Shop()->Offers().empty());
    EXPECT_EQ(Shop()->FindChild("buy")->state, kStateIgnore);
    const sAboutLines about = SplitAbout(Shop()->AboutText());
    ASSERT_EQ(about.main.size(), 2u) << Shop()->AboutText();
    EXPECT_EQ(about.main[0], "All bought");
    EXPECT_NE(about.main[1].find("every upgrade"), std::string::npos) << about.main[1];
    EXPECT_NE(Shop()->PanelNote().find(std::to_string(offered)), std::string::npos)
        << Shop()->PanelNote();
}

TEST_F(ShopScreen, ArrowsScrollKeepingTheSelectionInSightAndRepeatWhileHeld) {
    Steps(20);
    ClickCell(2);
    EXPECT_EQ(Shop()->Conveyor().selected, 2);
    ClickControl("right_arrow");
    EXPECT_EQ(Shop()->Conveyor().first, 1);
    EXPECT_EQ(Shop()->Conveyor().selected, 2); // the same upgrade, now in cell 1
    EXPECT_EQ(Shop()->Conveyor().SelectedCell(), 1);

    const UIWnd* right = Shop()->FindChild("right_arrow");
    const int rx = right->x + right->xs / 2, ry = right->y + right->ys / 2;
    Press(rx, ry);
    Steps(20); // half a second held: one more step
    EXPECT_EQ(Shop()->Conveyor().first, 2);
    Steps(200); // held on: it stops at the last five
    const int last = static_cast<int>(Shop()->Offers().size()) - kConveyorCells;
    EXPECT_EQ(Shop()->Conveyor().first, last);
    Release(rx, ry);
    EXPECT_EQ(Shop()->Conveyor().first, last);
    // Item 2 scrolled out of sight: nothing is selected and "buy" buys nothing.
    EXPECT_EQ(Shop()->Conveyor().selected, -1);
    EXPECT_EQ(Shop()->FindChild("buy")->state, kStateIgnore);
    const int money = Progress().money;
    const std::size_t offered = Shop()->Offers().size();
    ClickControl("buy");
    EXPECT_EQ(Progress().money, money);
    EXPECT_EQ(Shop()->Offers().size(), offered);
    ClickCell(0);
    EXPECT_EQ(Shop()->Conveyor().selected, last);
    EXPECT_NE(Shop()->FindChild("buy")->state, kStateIgnore);
}

TEST_F(ShopScreen, BuyingSpendsTheMoneyEditsTheListsSavesAndRebuilds) {
    Steps(20);
    ClickCell(1);
    const std::size_t offered = Shop()->Offers().size();
    const sUpgradeOffer& shown = *Shop()->Offers()[1];
    const sUpgradeOffer offer{shown.edit, {}, shown.mirror, shown.cost, shown.about, shown.requare};
    const std::string name = offer.edit.name;
    const sUpgradeCost cost = offer.cost;
    const int popularity = Progress().popularity, fake = Progress().fake_popularity;
    ASSERT_FALSE(IsObjectOwned(name.c_str()));
    ClickControl("buy");

    EXPECT_EQ(Progress().money, 500 - cost.price);
    EXPECT_EQ(Progress().popularity, popularity + cost.pop);
    EXPECT_EQ(Progress().fake_popularity, fake + cost.fakePop);
    EXPECT_TRUE(IsObjectOwned(name.c_str()));
    EXPECT_TRUE(IsObjectNew(name.c_str()));
    EXPECT_FALSE(IsUpgradeOwned(name.c_str()));
    // A new shop, already grown, offers one upgrade less.
    cShop* again = Shop();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(again->Slide(), 100);
    EXPECT_EQ(again->Offers().size(), offered - 1);
    // It says what was bought, for a few seconds.
    const std::string banner = again->Confirmation();
    EXPECT_EQ(banner.rfind("Bought:", 0), 0u) << banner;
    EXPECT_NE(banner.find(SplitAbout(offer.about).main.at(0)), std::string::npos) << banner;
    // Nothing is picked for the player after a purchase: the panel beside the banner
    // tells what the hotel owns, not an offer the player never chose.
    EXPECT_LT(again->Conveyor().selected, 0);
    EXPECT_NE(again->PanelNote().find('1'), std::string::npos) << again->PanelNote();
    Steps(kShopConfirmationMs / 25 + 1);
    EXPECT_EQ(Shop()->Confirmation(), "");
    // The purchase is in the profile: loading the player again finds it.
    ResetProgress();
    LoadProgress("Shopper");
    EXPECT_EQ(Progress().money, 500 - cost.price);
    EXPECT_TRUE(IsObjectOwned(name.c_str()));
}

// An upgrade that brings more guests a day raises the next days' goals too, and the
// panel says so; one that brings none has no such note.
TEST_F(ShopScreen, AnOfferThatBringsGuestsNotesTheHigherGoal) {
    Steps(20);
    int withGuests = -1, without = -1;
    for (int cell = 0; cell < kConveyorCells; ++cell) {
        const int guests = Shop()->Offers()[static_cast<std::size_t>(cell)]->cost.pop / 5;
        (guests >= 1 ? withGuests : without) = cell;
    }
    ASSERT_GE(withGuests, 0);
    ASSERT_GE(without, 0);
    ClickCell(withGuests);
    EXPECT_NE(Shop()->PanelNote().find("goal"), std::string::npos) << Shop()->PanelNote();
    ClickCell(without);
    EXPECT_EQ(Shop()->PanelNote(), "");
}

// The note stands under the offer's description and ends on the parchment, for every
// offer of the hotel (the goal note runs to three lines and used to hang off the panel).
TEST_F(ShopScreen, ThePanelsNoteFitsUnderTheDescriptionOfEveryOffer) {
    Steps(20);
    int noted = 0;
    for (int item = 0; item < static_cast<int>(Shop()->Offers().size()); ++item) {
        for (int n = 0; n < 40 && item >= Shop()->Conveyor().first + kConveyorCells; ++n)
            ClickControl("right_arrow");
        Steps(2);
        ClickCell(item - Shop()->Conveyor().first);
        ASSERT_EQ(Shop()->Conveyor().selected, item);
        const sShopNoteBox box = Shop()->NoteBox();
        if (box.lines.empty()) continue;
        SCOPED_TRACE(Shop()->Offers()[static_cast<std::size_t>(item)]->edit.name);
        ++noted;
        EXPECT_GE(box.top, box.aboutBottom);
        EXPECT_LE(box.bottom, kShopPanelFoot);
    }
    EXPECT_GT(noted, 0);
}

TEST_F(ShopScreen, BackSlidesOutOverANewMapAndThenLeaves) {
    Steps(20);
    ClickControl("back");
    EXPECT_EQ(g_mapsMade, 1);
    EXPECT_EQ(root->ChildCount(), 2);
    cShop* shop = Shop();
    {
        UIDispatchScope scope;
        shop->Update(25); // the map updates the shop sliding over it
    }
    EXPECT_EQ(shop->Slide(), 95);
    ClickControl("back"); // ignored while sliding out
    EXPECT_EQ(g_mapsMade, 1);
    for (int i = 0; i < 20 && Shop(); ++i) {
        UIDispatchScope scope;
        shop->Update(25);
    }
    EXPECT_EQ(Shop(), nullptr);
    EXPECT_EQ(root->ChildCount(), 1);
}

// The school in place of the shop, grown in.
class SchoolScreen : public ShopScreen {
protected:
    void SetUp() override {
        ShopScreen::SetUp();
        root->RemoveChild(Shop());
        root->AddChild(new cSchool(400, 500));
        Steps(20);
    }
    cSchool* School() const { return dynamic_cast<cSchool*>(root->FindChild("school")); }
    void ClickRow(int column, int row) {
        const sSchoolColumn& c = School()->Column(column);
        Click(c.rowX + 40, c.firstRowY + kSchoolRowStep * row + 40);
    }
};

// "Train" acts on a selected training: it is disabled until a row is chosen, and again
// once the choice has scrolled out of sight or been bought.
TEST_F(SchoolScreen, TrainIsEnabledOnlyWithATrainingSelected) {
    cSchool* school = School();
    ASSERT_NE(school, nullptr);
    ASSERT_EQ(school->Slide(), 100);
    const UIWnd* buy = school->FindChild("buy");
    EXPECT_EQ(buy->state, kStateIgnore);
    const int money = Progress().money;
    ClickControl("buy");
    EXPECT_EQ(Progress().money, money);

    ClickRow(0, 0);
    ASSERT_EQ(school->SelectedColumn(), 0);
    EXPECT_NE(buy->state, kStateIgnore);
    if (school->Column(0).view.count > school->Column(0).view.visible) {
        ClickControl("m_button_down"); // the chosen row scrolls out of sight
        EXPECT_EQ(school->SelectedRow(), -1);
        EXPECT_EQ(buy->state, kStateIgnore);
        ClickControl("m_button_up");
        ClickRow(0, 0);
    }
    Progress().money = 100000;
    ClickControl("buy");
    EXPECT_LT(Progress().money, 100000);
    EXPECT_EQ(school->SelectedRow(), -1);
    EXPECT_EQ(buy->state, kStateIgnore);
}

} // namespace
