/*
 * Checks that ListContains matches whole names in blank- or semicolon-separated lists regardless
 * of case, and that the object, new-object and upgrade lookups each read their own list of the
 * progress record.
 */
#include "game/kit/owned_lists.h"

#include <gtest/gtest.h>

#include "game/progress/name_list.h"
#include "game/progress/progress.h"

namespace {

// A name must equal a whole item: a prefix, or a name carrying a delimiter, fails, and an empty
// list or an empty name never matches.
TEST(OwnedLists, ItemsSplitAtBlanksAndSemicolonsIgnoringCase) {
    struct Case {
        const char* list;
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {"palm_4;reception;coffee;", "coffee", true},
        {"palm_4;reception;coffee;", "COFFEE", true},
        {"palm_4 reception  coffee", "reception", true},
        {"palm_4;reception;coffee;", "coffe", false},      // no prefix match
        {"palm_4;reception;coffee;", "reception;", false}, // delimiters are not part of a name
        {"lamp_1;lamp_1_u", "lamp_1_u", true},
        {"", "coffee", false},
        {";;  ;", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.list << "\" / " << c.name);
        EXPECT_EQ(ListContains(c.list, c.name), c.expected);
    }
}

TEST(OwnedLists, EachTestReadsItsOwnListOfTheProgress) {
    // The progress record is global, so it is reset before and after, keeping these lists out of
    // other tests.
    ResetProgress();
    SetProgressText(Progress().objects, "floor;room_1;");
    SetProgressText(Progress().newObjects, "fountain");
    SetProgressText(Progress().upgrades, "phone_u;news_u");
    EXPECT_TRUE(IsObjectOwned("Room_1"));
    EXPECT_FALSE(IsObjectOwned("fountain"));
    EXPECT_TRUE(IsObjectNew("fountain"));
    EXPECT_FALSE(IsObjectNew("floor"));
    EXPECT_TRUE(IsUpgradeOwned("news_u"));
    EXPECT_FALSE(IsUpgradeOwned("room_1"));
    EXPECT_FALSE(IsUpgradeOwned(nullptr));
    ResetProgress();
}

} // namespace
