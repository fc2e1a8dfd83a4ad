// Help pages turning and their sections; comic pages typing their text, a key
// completing it, and each page's next screen.
#include "menus/comics.h"
#include "menus/help.h"
#include "pages_fixture.h"

namespace {

class HelpPages : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // Pages=10 sets the page count. The '<' in Text1.1 splits it into two lines, and ystep=30
        // puts the second line at 200 + 30 = 230. Text1.2 starts its own line at y=300, which
        // gives three lines on page 1.
        std::string ini = "[main]\nPages=10\n[text]\ntype=text\n"
                          "[back]\ntype=ieButton\nx=417\ny=680\nxs=190\nys=52\n"
                          "[next]\ntype=ieButton\nx=880\ny=676\nxs=64\nys=64\n"
                          "[last]\ntype=ieButton\nx=80\ny=676\nxs=64\nys=64\n"
                          "[img_1_1]\nname=data/help/a.tga\n[img_1_2]\nname=data/help/b.tga\n"
                          "[Text1.1]\nname=one<two\nx=100\ny=200\nystep=30\n"
                          "[Text1.2]\nname=three\nx=100\ny=300\n"
                          "[Text10.1]\nname=last page\n";
        write("data/help.ini", ini);
    }
    cHelp* open(int page, int focus) {
        PushScreen(new PageStandIn("main_menu"));
        auto* help = new cHelp(page, focus);
        PushScreen(help);
        help->Update(25);
        return help;
    }
};

TEST_F(HelpPages, PageOneReadsItsPicturesAndTextBlocks) {
    auto* help = open(1, kHelpFocusBack);
    EXPECT_EQ(help->pageCount, 10);
    EXPECT_EQ(help->pictureCount, 2);
    ASSERT_EQ(help->lines.size(), 3u);
    EXPECT_EQ(help->lines[1].text, "two");
    EXPECT_EQ(help->lines[1].y, 230);
    EXPECT_EQ(help->lines[2].y, 300);
    // Page 1 has no earlier page, so its "last" button is ignored.
    EXPECT_EQ(help->FindChild("last")->state, kStateIgnore);
    EXPECT_EQ(help->FocusedChild(), help->FindChild("back"));
}

TEST_F(HelpPages, TurningPagesSwapsThemAndTheLastPageHasNoNext) {
    auto* help = open(9, kHelpFocusBack);
    EXPECT_EQ(help->Command(help->FindChild("next")), 1);
    auto* ten = dynamic_cast<cHelp*>(top());
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->page, 10);
    EXPECT_EQ(root->ChildCount(), 2); // it took the old page's place
    EXPECT_EQ(ten->FindChild("next")->state, kStateIgnore);
    ASSERT_EQ(ten->lines.size(), 1u); // "Text10.1": the page number as a number
    EXPECT_EQ(ten->lines[0].text, "last page");
    // On page 10 "next" is ignored and returns 0.
    EXPECT_EQ(ten->Command(ten->FindChild("next")), 0);
    ten->Update(25);
    EXPECT_EQ(ten->Command(ten->FindChild("last")), 1);
    EXPECT_EQ(dynamic_cast<cHelp*>(top())->page, 9);
    // Going back lands on page 9 with "last" focused, the button that led there.
    EXPECT_EQ(top()->FocusedChild(), top()->FindChild("last"));
    top()->Update(25);
    EXPECT_EQ(top()->Command(top()->FindChild("escape")), 1);
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

class ComicPages : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // Page 1: 40 characters in two blocks; the first block's step stays in force.
        write("data/comics.ini", "[1]\nspr=data/comics/1.jpg\nnextComics=4\n"
                                 "[Text_1_1]\ntext=0123456789<0123456789\nx=30\ny=40\nystep=25\n"
                                 "[Text_1_2]\ntext=abcdefghij<abcdefghij\nx=40\ny=700\n"
                                 "[4]\nnextComics=0\n[Text_4_1]\ntext=x\n"
                                 "[7]\nnextComics=10\n");
    }
    // ReplaceAllScreens leaves the comic page as the only screen, so each open drops the page
    // before it.
    cComics* open(int page) {
        auto* c = new cComics(page);
        ReplaceAllScreens(c);
        return c;
    }
    // Counts the characters shown so far over all shown lines.
    static int typed(const cComics* c) {
        int n = 0;
        for (const auto& l : c->shown)
            n += static_cast<int>(l.text.size());
        return n;
    }
};

TEST_F(ComicPages, BlocksKeepTheLastStep) {
    auto* c = open(1);
    // Each block splits at '<' into two lines, which makes four. Text_1_2 has no ystep of its own,
    // so its second line uses the first block's 25: 700 + 25 = 725. The first block's second line
    // is at 40 + 25 = 65.
    ASSERT_EQ(c->full.size(), 4u);
    EXPECT_EQ(c->full[1].y, 65);
    EXPECT_EQ(c->full[3].y, 725);
}

TEST_F(ComicPages, TextTypesOneCharacterEvery50msAndAKeyCompletesIt) {
    auto* c = open(1);
    // 40 steps of 25 ms make 1000 ms. At one character per 50 ms that is 20 of the 40 characters,
    // and another 40 steps finish the text.
    for (int i = 0; i < 40; ++i) // one second
        c->Update(25);
    EXPECT_EQ(typed(c), 20);
    EXPECT_FALSE(c->TypingDone());
    for (int i = 0; i < 40; ++i)
        c->Update(25);
    EXPECT_TRUE(c->TypingDone());

    c = open(1);
    // One step is given first, because before it a key is not taken (see the last comic test).
    c->Update(25);
    EXPECT_EQ(c->KeyDown(1, 0), 0); // the click completes the text ...
    EXPECT_EQ(typed(c), 40);
    EXPECT_EQ(top(), c);
    c->KeyDown(1, 0); // ... and the next one moves on
    // Page 1's nextComics=4 names the page that follows.
    auto* four = dynamic_cast<cComics*>(top());
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->page, 4);
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(ComicPages, EachPageLeadsToItsNextScreen) {
    auto* c = open(4);
    c->Update(25); // types the page's one character
    c->KeyDown(13, 0);
    // Page 4 has nextComics=0 and leads to "loading". Page 7 below has nextComics=10 and leads to
    // "main_menu".
    EXPECT_STREQ(top()->Identifier(), "loading");

    c = open(7); // no text: the first key moves on
    c->Update(25);
    c->KeyDown(27, 0);
    EXPECT_STREQ(top()->Identifier(), "main_menu");
}

TEST_F(ComicPages, AKeyBeforeTheFirstStepIsNotForThePage) {
    auto* c = open(1);
    // KeyDown returns 1 here, which means the key was not handled, and no text has been typed yet.
    EXPECT_EQ(c->KeyDown(1, 0), 1);
    EXPECT_EQ(typed(c), 0);
}

TEST(OpeningComic, EachEpisodeHasItsPage) {
    // The episodes 1 to 4 open on comic pages 1, 4, 5 and 6.
    EXPECT_EQ(OpeningComicPage(1), 1);
    EXPECT_EQ(OpeningComicPage(2), 4);
    EXPECT_EQ(OpeningComicPage(3), 5);
    EXPECT_EQ(OpeningComicPage(4), 6);
}

} // namespace
