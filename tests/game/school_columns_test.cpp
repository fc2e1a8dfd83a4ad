#include <gtest/gtest.h>

#include "game/upgrades/column_scroll.h"

namespace {

// A maid column of four offers seen through three rows: one step down is all
// there is, and the selection rides along with its offer until it scrolls out.
TEST(SchoolColumns, SelectionFollowsItsOfferAndClearsWhenItLeaves) {
    sColumnView maid{4, 3, 0};
    int selected = 0;
    EXPECT_FALSE(CanScrollUp(maid));
    EXPECT_TRUE(ScrollColumn(maid, 1, &selected));
    EXPECT_EQ(maid.first, 1);
    EXPECT_EQ(selected, -1); // offer 0 left the visible rows
    EXPECT_FALSE(ScrollColumn(maid, 1, &selected));
    EXPECT_EQ(maid.first, 1);

    selected = 2; // offer 3
    EXPECT_TRUE(ScrollColumn(maid, -1, &selected));
    EXPECT_EQ(maid.first, 0);
    EXPECT_EQ(selected, -1); // offer 3 is below the three rows now

    selected = 1; // offer 1
    EXPECT_TRUE(ScrollColumn(maid, 1, &selected));
    EXPECT_EQ(selected, 0); // still offer 1
}

TEST(SchoolColumns, DownEnabledOnlyWhileOffersRemainBelow) {
    struct Case {
        sColumnView view;
        bool down;
    };
    const Case cases[] = {
        {{3, 2, 0}, true},  // heroine: two rows, three offers
        {{3, 2, 1}, false}, // scrolled once: the last offer is shown
        {{3, 3, 0}, false}, // all fit
        {{0, 3, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.count << " offers, first " << c.view.first);
        EXPECT_EQ(CanScrollDown(c.view), c.down);
    }
    // A selection in another column is not moved by this one's scroll.
    sColumnView heroine{3, 2, 0};
    EXPECT_TRUE(ScrollColumn(heroine, 1, nullptr));
    EXPECT_EQ(heroine.first, 1);
}

} // namespace
