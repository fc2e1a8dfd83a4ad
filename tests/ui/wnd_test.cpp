// The window tree: children, focus, states, destruction and the shared INI keys.
#include "ui/wnd.h"

#include "ui/wnd_sprite.h"
#include "ui_fixture.h"

namespace {

// Counts Counted destructions; it is global, so each test that reads it resets it first.
int g_destroyed = 0;
struct Counted : UIWnd {
    ~Counted() override { ++g_destroyed; }
};

struct FocusCounter : UIWnd {
    int focusChanges = 0;
    void FocusChanged() override { ++focusChanges; }
};

using WindowTree = UITest;

// kMaxChildren children are accepted. AddChild takes ownership even of a refused window and
// destroys it, and focus stays on the last child added.
TEST_F(WindowTree, AddingBeyondFortySevenChildrenIsRefused) {
    g_destroyed = 0;
    UIWnd parent;
    for (int i = 0; i < kMaxChildren; ++i)
        ASSERT_NE(parent.AddChild(new Counted), nullptr);
    EXPECT_EQ(parent.AddChild(new Counted), nullptr);
    EXPECT_EQ(g_destroyed, 1); // the refused window does not leak
    EXPECT_EQ(parent.ChildCount(), kMaxChildren);
    EXPECT_EQ(parent.children[kMaxChildren], nullptr); // the table still ends
    EXPECT_EQ(parent.focus, kMaxChildren - 1);
    EXPECT_EQ(parent.AddChild(nullptr), nullptr);
}

// RemoveChild destroys the window whichever window it is called on, and the real parent drops it
// from its table; a window in no table is destroyed too.
TEST_F(WindowTree, RemoveChildDestroysExactlyOnce) {
    g_destroyed = 0;
    {
        UIWnd a, b;
        UIWnd* inA = a.AddChild(new Counted);
        b.RemoveChild(inA); // not b's child: destroyed anyway, and a forgets it
        EXPECT_EQ(g_destroyed, 1);
        EXPECT_EQ(a.ChildCount(), 0);
        b.RemoveChild(new Counted); // a window in no table at all
        EXPECT_EQ(g_destroyed, 2);
        a.AddChild(new Counted);
    } // a's destructor destroys its remaining child once
    EXPECT_EQ(g_destroyed, 3);
}

// Inside a UIDispatchScope a removed child leaves the table at once but is destroyed only when the
// scope ends; removing it twice queues it once.
TEST_F(WindowTree, DestructionDuringADispatchWaitsForItsEnd) {
    g_destroyed = 0;
    UIWnd parent;
    UIWnd* c = parent.AddChild(new Counted);
    {
        UIDispatchScope scope;
        parent.RemoveChild(c);
        parent.RemoveChild(c); // a second removal of the same window changes nothing
        EXPECT_EQ(g_destroyed, 0);
        EXPECT_EQ(uiPendingDestroyCount(), 1);
        EXPECT_EQ(parent.ChildCount(), 0);
    }
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(uiPendingDestroyCount(), 0);
}

// Removing the focused last child moves focus to the new last, index 1, with one FocusChanged
// call. Removing a child above the focus leaves the index unchanged and makes no call.
TEST_F(WindowTree, RemovingTheFocusedLastChildFocusesTheNewLastOnce) {
    FocusCounter parent;
    parent.AddChild(new UIWnd);
    UIWnd* second = parent.AddChild(new UIWnd);
    UIWnd* third = parent.AddChild(new UIWnd);
    parent.RemoveChild(third);
    EXPECT_EQ(parent.focus, 1);
    EXPECT_EQ(parent.FocusedChild(), second);
    EXPECT_EQ(parent.focusChanges, 1);
    parent.focus = 0; // a focus below the end keeps its number
    parent.RemoveChild(second);
    EXPECT_EQ(parent.focus, 0);
    EXPECT_EQ(parent.focusChanges, 1);
}

// SetFocus(index, step) walks from index by step over Ignore children, wrapping at either end, and
// step 0 keeps the index. From focus -1, SetFocus(0, 1) skips c[0] to reach 1, and SetFocus(0, -1)
// skips c[0] and wraps to 3. With every child ignored, focus becomes -1.
TEST_F(WindowTree, SetFocusSkipsIgnoredChildrenAndWraps) {
    UIWnd parent;
    UIWnd* c[4];
    for (auto& w : c)
        w = parent.AddChild(new UIWnd);
    c[0]->state = kStateIgnore;
    c[2]->state = kStateIgnore;
    parent.focus = -1;
    parent.SetFocus(0, 1);
    EXPECT_EQ(parent.focus, 1);
    EXPECT_EQ(c[1]->state, kStateActive);
    parent.SetFocus(parent.focus - 1, -1); // back past the ignored first: wraps to the last
    EXPECT_EQ(parent.focus, 3);
    EXPECT_EQ(c[1]->state, kStateNormal);
    EXPECT_EQ(c[3]->state, kStateActive);
    parent.SetFocus(3, 0); // the same index keeps it
    EXPECT_EQ(parent.focus, 3);
    for (auto& w : c)
        w->state = kStateIgnore;
    parent.SetFocus(0, 1);
    EXPECT_EQ(parent.focus, -1);
}

// Setting the focused child to Ignore clears focus to -1 rather than moving it to the other child.
TEST_F(WindowTree, IgnoringTheFocusedChildClearsTheParentsFocus) {
    UIWnd parent;
    UIWnd* a = parent.AddChild(new UIWnd);
    parent.AddChild(new UIWnd);
    parent.focus = 0;
    a->SetState(kStateIgnore);
    EXPECT_EQ(parent.focus, -1);
}

// Lookups ignore case, and ChildIndex gives -1 when nothing matches. A negative size counts by its
// absolute value: xs = -5 covers x 10 to 14, so 15 is already outside.
TEST_F(WindowTree, FindChildIgnoresCaseAndHitTestUsesAbsoluteSizes) {
    UIWnd parent;
    UIWnd* ok = parent.AddChild(new UIWnd);
    ok->SetIdentifier("OkButton");
    EXPECT_EQ(parent.FindChild("okbutton"), ok);
    EXPECT_EQ(parent.ChildIndex("OKBUTTON"), 0);
    EXPECT_EQ(parent.ChildIndex("cancel"), -1);
    ok->x = 10, ok->y = 20, ok->xs = -5, ok->ys = 3;
    EXPECT_TRUE(ok->HitTest(10, 20));
    EXPECT_TRUE(ok->HitTest(14, 22));
    EXPECT_FALSE(ok->HitTest(15, 22));
    EXPECT_FALSE(ok->HitTest(9, 20));
    EXPECT_TRUE(ok->HitTestPacked(packPoint(12, 21)));
}

// SetText widens each byte to one char16_t, so 0xE9 becomes U+00E9. GetText narrows back and
// counts the terminator in its size, so size 3 gives "ca", and a 3000-character text keeps
// kCaptionChars - 1.
TEST_F(WindowTree, CaptionIsWidenedAndCutToItsField) {
    UIWnd w;
    w.SetText("caf\xE9");
    EXPECT_EQ(w.caption[3], u'\u00E9');
    char back[8];
    w.GetText(back, sizeof back);
    EXPECT_STREQ(back, "caf\xE9");
    w.GetText(back, 3);
    EXPECT_STREQ(back, "ca");
    const std::string longText(3000, 'x');
    w.SetText(longText.c_str());
    EXPECT_EQ(std::char_traits<char16_t>::length(w.caption), size_t(kCaptionChars - 1));
}

// The identifier and sound names keep 15 characters. x flips sit in the low four bits and y flips
// in the next four, each at the state's index, so normal x and press y give bits 1 and 4 + 3.
TEST_F(WindowTree, LoadReadsTheSharedKeysAndCutsNamesToTheirFields) {
    write("layout.ini", "[a_very_long_identifier_name]\n"
                        "x=11\ny=-12\nxs=30\nys=40\nname=Hello\nselect=1\nxalign=-1\n"
                        "sndNormalActive=a_sound_name_longer_than_fifteen\nsndActivePress=click\n"
                        "normal_flip_x=1\npress_flip_y=1\n");
    UIWnd w;
    w.Load("layout.ini", "a_very_long_identifier_name");
    EXPECT_STREQ(w.identifier, "a_very_long_ide");
    EXPECT_EQ(w.x, 11);
    EXPECT_EQ(w.y, -12);
    EXPECT_EQ(w.xs, 30);
    EXPECT_EQ(w.ys, 40);
    EXPECT_EQ(std::u16string(w.caption), u"Hello");
    EXPECT_EQ(w.select, 1);
    EXPECT_EQ(w.xalign, -1);
    EXPECT_STREQ(w.soundNormalActive, "a_sound_name_lo");
    EXPECT_STREQ(w.soundActivePress, "click");
    EXPECT_EQ(w.flip, (1u << 1) | (1u << (4 + 3)));
}

// A 24-bit uncompressed TGA of the given size.
std::string tga(int w, int h) {
    std::string t(18, '\0');
    t[2] = 2;
    t[12] = static_cast<char>(w), t[14] = static_cast<char>(h);
    t[16] = 24;
    t[17] = 0x20;
    t += std::string(static_cast<size_t>(w * h * 3), '\x40');
    return t;
}

// b has no size, so it takes 4 by 5 from its first loaded state sprite, normal. c keeps its xs of
// 9 and takes ys 7 from its first sprite, active.
TEST_F(WindowTree, AnUnsizedWindowTakesTheSizeOfItsFirstStateSprite) {
    write("img/n.tga", tga(4, 5));
    write("img/_n.tga", tga(4, 5));
    write("img/a.tga", tga(7, 7));
    write("img/_a.tga", tga(7, 7));
    write("layout.ini", "[b]\nnormal=img/n.tga\nactive=img/a.tga\n[c]\nxs=9\nactive=img/a.tga\n");
    UIWndSprite b, c;
    b.Load("layout.ini", "b");
    EXPECT_EQ(b.xs, 4);
    EXPECT_EQ(b.ys, 5);
    c.Load("layout.ini", "c");
    EXPECT_EQ(c.xs, 9);
    EXPECT_EQ(c.ys, 7);
    ASSERT_NE(b.stateSprites[2], nullptr);
    // Both windows load img/a.tga into the active slot, index 2, and get the same sprite.
    EXPECT_EQ(b.stateSprites[2], c.stateSprites[2]); // shared by name
}

} // namespace
