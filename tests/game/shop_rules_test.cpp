// The shop's rules apart from its screen: the price order, the offer's requirement
// filter, the description's lines and their wrapping, the conveyor's window and arrow repeat, and
// which pieces of the miniature are drawn for a selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/kit/owned_lists.h"
#include "game/progress/progress.h"
#include "game/upgrades/about_text.h"
#include "game/upgrades/conveyor.h"
#include "game/upgrades/miniature.h"
#include "game/upgrades/upgrade_offer.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/ui_fixture.h"

namespace {

TEST(ShopOffers, PriceOrderIsThatOfTheExchangeSort) {
    struct Case {
        std::vector<int32_t> prices;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{300, 100, 200}, {1, 2, 0}},
        {{100, 200, 300}, {0, 1, 2}},
        // Equal prices do not keep their order: the swaps of the exchange sort decide.
        {{50, 20, 50, 20}, {1, 3, 2, 0}},
        {{7}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.prices.size() << " prices");
        EXPECT_EQ(PriceOrder(c.prices), c.order);
    }
}

TEST(ShopOffers, OnlyUpgradesWhoseRequiredObjectIsOwnedAreOfferedCheapestFirst) {
    TempFolder folder("ShopOffers");
    folder.Write("data/SHOP/EP2/upgrades.ini",
                 "[coffee_u]\nabout=Cocktail bar@Fresh drinks&+1 guest\nrequare=coffee\n"
                 "add=coffee_u;\ndel=coffee\n"
                 "[phone_u]\nrequare=phone\nadd=phone_u\n"
                 "[lamp_1]\nadd=lamp_1;lamp_2\nflip=1\n"
                 "[palm_1]\nadd=palm_1\n");
    folder.Write("data/balance_hotel_upgrade_2.ini",
                 "[coffee_u]\nprice=300\npop=5\nfake_pop=7\n"
                 "[phone_u]\nprice=50\n"
                 "[lamp_1]\nprice=120\n"); // palm_1 has no price: it costs 0
    ResetProgress();
    SetProgressText(Progress().objects, "Coffee;floor;phone_booth;");

    const UpgradeOffers offers = LoadUpgradeOffers(2, "coffee_u; phone_u lamp_1;palm_1;missing");
    std::vector<std::string> names;
    for (const auto& o : offers)
        names.push_back(o->edit.name);
    // phone_u needs a phone ("phone_booth" is not one); an unknown name costs 0 too.
    EXPECT_EQ(names, (std::vector<std::string>{"palm_1", "missing", "lamp_1", "coffee_u"}));
    const sUpgradeOffer& bar = *offers[3];
    EXPECT_EQ(bar.cost.price, 300);
    EXPECT_EQ(bar.cost.pop, 5);
    EXPECT_EQ(bar.cost.fakePop, 7);
    EXPECT_EQ(bar.edit.add, "coffee_u;");
    EXPECT_EQ(bar.edit.del, "coffee");
    EXPECT_EQ(bar.about, "Cocktail bar@Fresh drinks&+1 guest");
    EXPECT_TRUE(offers[2]->mirror);
    EXPECT_FALSE(bar.mirror);
    ResetProgress();
}

TEST(ShopAbout, SplitsIntoTitleLinesAndExtraLinesSkippingEmptyPieces) {
    struct Case {
        const char* about;
        std::vector<std::string> main, extra;
    };
    const Case cases[] = {
        {"Title@one@two&+1 guest", {"Title", "one", "two"}, {"+1 guest"}},
        {"Title", {"Title"}, {}},
        {"@@Title@@one@&&@extra@@more@", {"Title", "one"}, {"extra", "more"}},
        {"&only extra", {"only extra"}, {}}, // the first piece is the main part
        {"a&b&c", {"a"}, {"b"}},             // a third part is not shown
        {"", {}, {}},
        {"@&@", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        const sAboutLines lines = SplitAbout(c.about);
        EXPECT_EQ(lines.main, c.main);
        EXPECT_EQ(lines.extra, c.extra);
    }
}

// The body's own breaks give way to the column: its lines are joined and wrapped anew
// (a translation broken for another language's word lengths still fills the column and
// keeps inside it); the title stays whole and the additional lines wrap on their own.
TEST(ShopAbout, WrapsTheBodyAsOneParagraphAndTheAdditionalLinesToTheirColumns) {
    const FixedFont fixed(10, 5); // "one two" is 65 pixels wide, "one two three" 120
    struct Case {
        const char* about;
        int width, extraWidth;
        std::vector<std::string> main, extra;
    };
    const Case cases[] = {
        {"A long title@one@two three&+1 guest a day",
         75,
         200,
         {"A long title", "one two", "three"},
         {"+1 guest a day"}},
        {"A long title@one@two three", 200, 200, {"A long title", "one two three"}, {}},
        {"T@one&+1 guest a day", 200, 60, {"T", "one"}, {"+1", "guest", "a day"}},
        {"T@unbreakableword", 50, 50, {"T", "unbreakableword"}, {}},
        {"Title", 50, 50, {"Title"}, {}},
        {"", 50, 50, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.about);
        const sAboutLines lines = WrapAbout(&fixed.font, c.about, c.width, c.extraWidth);
        EXPECT_EQ(lines.main, c.main);
        EXPECT_EQ(lines.extra, c.extra);
    }
}

TEST(ShopConveyor, ArrowsStopAtTheEndsAndTheSelectionStaysOnItsItemWhileItShows) {
    sConveyor three{3, 0, 1, -1};
    EXPECT_FALSE(three.ScrollRight()); // fewer than five: nowhere to go
    EXPECT_FALSE(three.ScrollLeft());
    EXPECT_EQ(three.first, 0);
    EXPECT_EQ(three.FilledCells(), 3);
    EXPECT_EQ(three.ItemInCell(3), -1);

    sConveyor seven{7, 0, 1, -1};
    EXPECT_TRUE(seven.ScrollRight());
    EXPECT_EQ(seven.selected, 1); // the same upgrade, now in the first cell
    EXPECT_EQ(seven.SelectedCell(), 0);
    EXPECT_TRUE(seven.ScrollRight());
    EXPECT_FALSE(seven.ScrollRight()); // the last item is in the last cell
    EXPECT_EQ(seven.first, 2);
    EXPECT_EQ(seven.selected, -1); // scrolled out of sight: nothing is selected
    EXPECT_EQ(seven.SelectedCell(), -1);
    EXPECT_TRUE(seven.ScrollLeft()); // items 1..5 shown
    EXPECT_EQ(seven.selected, -1);   // it does not come back by itself
    seven.selected = 5;
    EXPECT_EQ(seven.SelectedCell(), 4);
    seven.selected = 6;
    EXPECT_EQ(seven.SelectedCell(), -1);
    EXPECT_EQ(seven.ItemInCell(-1), -1);
    EXPECT_EQ(seven.ItemInCell(5), -1);

    sConveyor shrunk{4, 3, -1, -1}; // the offer shrank under the window
    shrunk.ClampFirst();
    EXPECT_EQ(shrunk.first, 0);
}

TEST(ShopConveyor, HeldArrowRepeatsEveryHalfSecondAndStartsAgainAfterARelease) {
    cArrowRepeat repeat;
    std::vector<int> firedAt;
    for (int ms = 25; ms <= 1500; ms += 25)
        if (repeat.Step(true, 25)) firedAt.push_back(ms);
    EXPECT_EQ(firedAt, (std::vector<int>{500, 1000, 1500}));
    EXPECT_FALSE(repeat.Step(false, 25));
    EXPECT_EQ(repeat.Held(), 0);
    // Uneven frames still fire once per half second of holding.
    EXPECT_FALSE(repeat.Step(true, 300));
    EXPECT_TRUE(repeat.Step(true, 300));
    EXPECT_FALSE(repeat.Step(true, 300));
}

// Pieces named only (no sprites): what the plan draws, in order.
class MiniaturePlan : public testing::Test {
protected:
    void Add(const char* name, bool candidate) {
        auto p = std::make_unique<sPreviewPiece>();
        p->name = name;
        p->candidate = candidate;
        pieces.push_back(std::move(p));
    }
    std::vector<std::string> Plan(const sMiniatureFocus& focus,
                                  std::vector<std::string> owned) const {
        std::vector<const sPreviewPiece*> view;
        for (const auto& p : pieces)
            view.push_back(p.get());
        auto isOwned = [&owned](std::string_view n) {
            return std::find(owned.begin(), owned.end(), n) != owned.end();
        };
        std::vector<std::string> out;
        for (const sPieceDraw& d : PlanMiniature(view, focus, isOwned))
            out.push_back(view[d.piece]->name + (d.pulse ? "*" : ""));
        return out;
    }
    std::vector<std::unique_ptr<sPreviewPiece>> pieces;
};

TEST_F(MiniaturePlan, SelectedUpgradePulsesInPlaceOfWhatItReplaces) {
    for (const char* owned : {"floor", "coffee", "news", "reception_left", "reception_u_left"})
        Add(owned, false);
    for (const char* offer : {"coffee_u", "lamp_1", "reception_u"})
        Add(offer, true);
    const std::vector<std::string> owned = {"floor", "coffee", "news", "reception_left",
                                            "reception_u_left"};
    sMiniatureFocus none;
    EXPECT_EQ(Plan(none, owned),
              (std::vector<std::string>{"floor", "coffee", "reception_left", "news"}));
    sMiniatureFocus bar;
    bar.selected = "coffee_u";
    bar.selectedRequare = "coffee";
    bar.hovered = "lamp_1"; // a hovered cell is shown too, without pulsing
    EXPECT_EQ(Plan(bar, owned),
              (std::vector<std::string>{"floor", "reception_left", "news", "coffee_u*", "lamp_1"}));
    // Considering the new reception puts its left end beside the newspapers.
    sMiniatureFocus desk;
    desk.selected = "reception_u";
    EXPECT_EQ(Plan(desk, owned), (std::vector<std::string>{"floor", "coffee", "reception_u_left",
                                                           "news", "reception_u*"}));
}

TEST_F(MiniaturePlan, CompanionPiecesStandInForTheirOwners) {
    for (const char* name : {"walls_u", "palm_4", "walls_u_old", "palm_1"})
        Add(name, false);
    Add("floor_u", true);
    sMiniatureFocus second;
    second.episode = 2;
    EXPECT_EQ(Plan(second, {"walls_u_old", "palm_1", "palm_4", "walls_u"}),
              (std::vector<std::string>{"walls_u_old", "palm_1"}));
    second.selected = "floor_u"; // the new floor comes with the new walls
    EXPECT_EQ(Plan(second, {"walls_u_old", "palm_1"}),
              (std::vector<std::string>{"walls_u", "palm_1", "floor_u*"}));

    sMiniatureFocus first;
    first.episode = 1; // the fourth palm comes with the first
    pieces.clear();
    Add("palm_4", false);
    Add("palm_1", false);
    EXPECT_EQ(Plan(first, {"palm_1", "palm_4"}), (std::vector<std::string>{"palm_1", "palm_4"}));
    pieces.clear();
    Add("palm_4", false);
    Add("palm_1", true);
    first.selected = "palm_1";
    EXPECT_EQ(Plan(first, {"palm_4"}), (std::vector<std::string>{"palm_1*", "palm_4*"}));
    first.selected = "";
    EXPECT_TRUE(Plan(first, {"palm_4"}).empty());

    sMiniatureFocus fourth;
    fourth.episode = 4; // the fourth hotel sells its walls as an upgrade of their own
    fourth.selected = "walls_u";
    pieces.clear();
    Add("walls_u", true);
    EXPECT_EQ(Plan(fourth, {}), (std::vector<std::string>{"walls_u*"}));
}

} // namespace
