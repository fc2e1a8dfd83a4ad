// The INI-described controls: factory, edit field, switches, progress bar, animated
// window, prompt, text breaking and the button skin.
#include <cmath>

#include "gfx/draw.h"
#include "gfx/sprite.h"
#include "ui/anim_wnd.h"
#include "ui/control_factory.h"
#include "ui/edit_ie.h"
#include "ui/layout.h"
#include "ui/progress.h"
#include "ui/switch.h"
#include "ui/text_static.h"
#include "ui_fixture.h"

namespace {

using Controls = UITest;

// Each row pairs a type name with whether the factory builds a control. The mixed-case spellings
// show that the name match ignores case, while "button" and the empty name are not factory types
// and give null.
TEST_F(Controls, FactoryKnowsItsTypesInAnyCase) {
    struct Case {
        const char* type;
        bool made;
    } cases[] = {{"sprite", true}, {"IEBUTTON", true}, {"text", true},
                 {"Switch", true}, {"progress", true}, {"SwitchSelect", true},
                 {"ieedit", true}, {"animwnd", true},  {"button", false},
                 {"", false}};
    for (const Case& c : cases) {
        std::unique_ptr<UIWnd> w(uiCreateControl(c.type));
        EXPECT_EQ(w != nullptr, c.made) << c.type;
    }
    // A non-null result would not prove the class, so the dynamic_cast checks that "PROGRESS"
    // builds a UIProgress; the temporary unique_ptr frees it at the end of the full expression.
    EXPECT_NE(dynamic_cast<UIProgress*>(std::unique_ptr<UIWnd>(uiCreateControl("PROGRESS")).get()),
              nullptr);
    EXPECT_EQ(uiCreateControl(nullptr), nullptr);
}

// The three sections cover a known type with a position, an unknown type and no type at all. Only
// the first is built, added to the screen and given x=5 from its section.
TEST_F(Controls, AddIniControlSkipsUnknownTypes) {
    write("layout.ini", "[ok]\ntype=ieButton\nx=5\n[odd]\ntype=slider\n[none]\nx=1\n");
    RecordingScreen s;
    UIWnd* ok = AddIniControl("ok", "layout.ini", &s, kStateNormal);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->x, 5);
    EXPECT_EQ(AddIniControl("odd", "layout.ini", &s, kStateNormal), nullptr);
    EXPECT_EQ(AddIniControl("none", "layout.ini", &s, kStateNormal), nullptr);
    EXPECT_EQ(s.ChildCount(), 2); // the escape child and "ok"
}

// Glyphs are 10 px and a space 5 px, and the 200 px field never limits typing unless a test
// narrows it. type() casts each byte to unsigned char so that bytes above 0x7F are not passed as
// negative codes.
class EditField : public Controls {
protected:
    FixedFont ff{10, 5};
    UIEditIE edit;
    void SetUp() override {
        Controls::SetUp();
        edit.SetFont(&ff.font);
        edit.xs = 200;
        edit.ys = 20;
    }
    std::u16string text() const { return edit.caption; }
    void type(const char* s) {
        for (; *s; ++s)
            edit.Char(static_cast<unsigned char>(*s), 0);
    }
};

// KeyDown returns 1 for caret moves even when the caret cannot move, as with Left at 0 or Right at
// the end. Backspace and Delete return 0 when there is nothing to remove, and a press of Enter is
// not handled. Trace: "abcd" leaves the caret at 4, Left moves it to 3, and Backspace removes
// index 2 and moves it to 2.
TEST_F(EditField, CaretKeysEditAroundTheCaret) {
    type("abcd");
    EXPECT_EQ(edit.caret, 4);
    EXPECT_EQ(edit.KeyDown(kVkLeft, 0), 1);
    EXPECT_EQ(edit.KeyDown(kVkBackspace, 0), 1); // Backspace removes 'c'
    EXPECT_EQ(text(), u"abd");
    EXPECT_EQ(edit.caret, 2);
    EXPECT_EQ(edit.KeyDown(kVkDelete, 0), 1); // Delete removes 'd'
    EXPECT_EQ(text(), u"ab");
    EXPECT_EQ(edit.KeyDown(kVkDelete, 0), 0); // at the end: nothing
    EXPECT_EQ(edit.KeyDown(kVkHome, 0), 1);
    EXPECT_EQ(edit.KeyDown(kVkBackspace, 0), 0); // at the start: nothing
    EXPECT_EQ(edit.KeyDown(kVkLeft, 0), 1);
    EXPECT_EQ(edit.caret, 0);
    type("X");
    EXPECT_EQ(text(), u"Xab");
    EXPECT_EQ(edit.KeyDown(kVkEnd, 0), 1);
    EXPECT_EQ(edit.caret, 3);
    EXPECT_EQ(edit.KeyDown(kVkRight, 0), 1); // Right stays at the end
    EXPECT_EQ(edit.caret, 3);
    EXPECT_EQ(edit.KeyDown(kVkEnter, 0), 0);
    edit.SetValue(99.0f); // a caret past the text is kept on it
    EXPECT_EQ(edit.caret, 3);
}

// The limit counts one slot beyond the text: with maxLength 10, nine characters are kept, the rest
// are dropped, and each refused Char returns 0.
TEST_F(EditField, MaxLengthTenStopsAtNineCharacters) {
    edit.maxLength = 10;
    type("abcdefghijkl");
    EXPECT_EQ(text(), u"abcdefghi");
    EXPECT_EQ(edit.Char('z', 0), 0);
}

// A character is accepted only while the text plus its glyph stays narrower than xs; reaching
// exactly xs already refuses it.
TEST_F(EditField, ACharacterThatWouldFillTheWidthIsRefused) {
    edit.xs = 50; // 10 px a glyph: four fit (40), a fifth would make 50
    type("abcdef");
    EXPECT_EQ(text(), u"abcd");
    EXPECT_EQ(edit.Char(7, 0), 0); // control characters are never typed
    EXPECT_EQ(edit.Char(0x100, 0), 0);
    // Backspace first leaves "abc" at 30 px, so width is not why 'q' is refused; only its zero
    // glyph width is.
    ff.font.glyphs['q'].width = 0; // a character without a glyph is refused
    edit.KeyDown(kVkBackspace, 0);
    EXPECT_EQ(edit.Char('q', 0), 0);
}

// With no INI file the child takes its identifier from the name argument. Enter acts on release
// and sends Command with the edit as sender, while an Escape release returns 0.
TEST_F(EditField, EnterReleaseSendsTheCommandToTheScreen) {
    RecordingScreen s;
    auto* e = new UIEditIE;
    AddLayoutChild(&s, -1, e, nullptr, "name", kStateActive);
    EXPECT_EQ(e->KeyUp(kVkEnter, 0), 1);
    EXPECT_EQ(e->KeyUp(kVkEscape, 0), 0);
    EXPECT_EQ(s.commands, std::vector<std::string>{"name"});
}

// A switch with items "0", "1", "2" laid out by an INI file.
const char* kSwitchLayout =
    "[sw]\ntype=switch\nx=10\ny=20\nxs=100\nys=30\n0=item0\n1=item1\n2=item2\n4=skipped\n"
    "[item0]\nname=zero\n[item1]\nname=one\n[item2]\nname=two\nx=7\n";

// The screen runs one Update first because a screen swallows keys until its first logic step.
// Items are read from keys 0, 1, 2 and so on until one is missing, each from its own section.
TEST_F(Controls, SwitchWrapsBothWaysAndPlacesItsItems) {
    write("layout.ini", kSwitchLayout);
    RecordingScreen s;
    s.Update(25);
    auto* sw = static_cast<UISwitch*>(AddIniControl("sw", "layout.ini", &s, kStateNormal));
    ASSERT_NE(sw, nullptr);
    ASSERT_EQ(sw->ChildCount(), 3); // "3" is missing, so "4" is never read
    EXPECT_EQ(sw->focus, 2);        // the last item added is selected
    EXPECT_EQ(sw->Child(0)->x, 10); // unset positions lie on the switch
    EXPECT_EQ(sw->Child(0)->ys, 30);
    EXPECT_EQ(sw->Child(2)->x, 7);
    // Selecting item 0 and then focusing the switch, at index 1 after the screen's escape child,
    // makes it Active so that keys reach it.
    sw->SetFocus(0, 0);
    s.SetFocus(1, 1);
    ASSERT_EQ(sw->state, kStateActive);
    auto release = [&](uint32_t key) {
        EXPECT_EQ(s.KeyDown(key, 0), 1);
        EXPECT_EQ(sw->state, kStatePress);
        EXPECT_EQ(s.KeyUp(key, 0), 1);
        return sw->focus;
    };
    EXPECT_EQ(release(kVkRight), 1);
    EXPECT_EQ(release(kVkRight), 2);
    EXPECT_EQ(release(kVkRight), 0); // three times Right: back to "0"
    EXPECT_EQ(release(kVkLeft), 2);  // Left from "0": the last
    EXPECT_EQ(release(kVkEnter), 0); // Enter goes forward
    EXPECT_EQ(s.commands.size(), 5u);
    EXPECT_EQ(sw->Child(0)->state, kStateActive);
}

// The arrows take their sizes from the [left] and [right] sections. The left one sits at the
// switch's x (100 + 0), and the right one ends at the switch's right edge, 100 + 300 - 25 = 375.
// Items fill the gap between the arrows from 120 with width 255, which overrides item a's own x=1.
TEST_F(Controls, SwitchSelectPlacesItemsBetweenItsArrows) {
    write("layout.ini",
          "[ss]\nx=100\ny=50\nxs=300\nys=40\n0=a\n1=b\n"
          "[left]\nx=0\ny=5\nxs=20\nys=30\n[right]\nx=0\ny=5\nxs=25\nys=30\n[a]\nx=1\n[b]\n");
    RecordingScreen s;
    s.Update(25);
    auto* ss = new UISwitchSelect;
    AddLayoutChild(&s, -1, ss, "layout.ini", "ss", kStateNormal);
    EXPECT_EQ(ss->left.x, 100);
    EXPECT_EQ(ss->right.x, 100 + 300 - 25);
    ASSERT_EQ(ss->ChildCount(), 2);
    EXPECT_EQ(ss->Child(0)->x, 120);
    EXPECT_EQ(ss->Child(0)->xs, 300 - 20 - 25);
    s.SetFocus(1, 1);
    EXPECT_EQ(ss->left.state, kStateActive); // the arrows follow the switch
    ss->SetFocus(0, 0);
    s.KeyDown(kVkRight, 0);
    EXPECT_EQ(ss->right.state, kStatePress);
    s.KeyUp(kVkRight, 0);
    EXPECT_EQ(ss->focus, 1);
    // The right arrow's own command, then the switch's.
    EXPECT_EQ(s.commands, (std::vector<std::string>{"right", "ss"}));
    // Move shifts the arrows and items with the switch: the left arrow goes from 100 to 110 and
    // item b from 120 to 130.
    ss->Move(10, 0);
    EXPECT_EQ(ss->left.x, 110);
    EXPECT_EQ(ss->Child(1)->x, 130);
}

// The bar spans x 100 to 300. It is the screen's child at index 1, after the escape child, and is
// focused so that mouse and arrow keys reach it.
class ProgressBar : public Controls {
protected:
    RecordingScreen s;
    UIProgress* bar = nullptr;
    void SetUp() override {
        Controls::SetUp();
        s.Update(25);
        bar = new UIProgress;
        AddLayoutChild(&s, -1, bar, nullptr, "bar", kStateNormal);
        bar->x = 100;
        bar->xs = 200;
        bar->ys = 20;
        s.Update(25); // the bar's clock runs from now on
        s.SetFocus(1, 1);
    }
    void release(uint32_t key, int32_t p = 0) { s.KeyUp(key, p); }
};

// A press sets the value to (x - 100) / 200, so 150 gives 50 / 200 = 0.25. At 101 and 297 the
// value would be 0.005 and 0.985, but these points lie near enough to an end to snap to 0 and 1.
TEST_F(ProgressBar, AClickNearAnEndSnapsToIt) {
    struct Case {
        int x;
        float value;
    } cases[] = {{299, 1.0f}, {297, 1.0f}, {101, 0.0f}, {100, 0.0f}, {150, 0.25f}};
    for (const Case& c : cases) {
        ASSERT_EQ(bar->state, kStateActive);
        EXPECT_EQ(s.KeyDown(kVkMouseLeft, packPoint(c.x, 5)), 1);
        EXPECT_FLOAT_EQ(bar->GetValue(), c.value) << c.x;
        release(kVkMouseLeft, packPoint(c.x, 5));
    }
}

// Each step is 0.1: the press moves 0.2 to 0.3 at once, and each 200 ms of holding adds one more
// step.
TEST_F(ProgressBar, AHeldArrowStepsAtOnceThenEveryTwoHundredMs) {
    bar->SetValue(0.2f);
    s.KeyDown(kVkRight, 0);
    EXPECT_NEAR(bar->GetValue(), 0.3f, 1e-5);
    std::vector<float> seen;
    // A step sees the time before its own 25 ms, so the k-th repeat comes with the step
    // that starts 200 * k ms after the press.
    for (int t = 25; t <= 1025; t += 25) {
        s.Update(25);
        // t is the time after this step. Sampling when t - 25 is a positive multiple of 200 gives
        // t = 225, 425, 625, 825 and 1025, expected 0.4 up to 0.8, so the min with 1 never bites.
        if (t > 25 && (t - 25) % 200 == 0) seen.push_back(bar->GetValue());
    }
    ASSERT_EQ(seen.size(), 5u);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], std::min(1.0f, 0.4f + 0.1f * i), 1e-4);
    release(kVkRight);
    const float held = bar->GetValue();
    s.Update(400);
    EXPECT_FLOAT_EQ(bar->GetValue(), held); // released: no more steps
    s.KeyDown(kVkLeft, 0);
    EXPECT_NEAR(bar->GetValue(), held - 0.1f, 1e-5);
    // The 200 ms step sees the time before it, which is 0. The repeat therefore comes with the
    // following 25 ms step, which sees 200 ms held, and one press step plus one repeat leaves held
    // - 0.2.
    s.Update(200);
    s.Update(25);
    EXPECT_NEAR(bar->GetValue(), held - 0.2f, 1e-5);
    release(kVkLeft);
}

// A move with button mask 1 sets the value from x as a click does: 200 gives (200 - 100) / 200 =
// 0.5, and 900 is clamped to 1.
TEST_F(ProgressBar, DraggingWithTheLeftButtonSetsTheValue) {
    const size_t before = s.commands.size();
    s.MouseMove(1, packPoint(200, 5));
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    s.MouseMove(1 | 2, packPoint(250, 5)); // not the left button alone
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.5f);
    s.MouseMove(1, packPoint(900, 5));
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    EXPECT_EQ(s.commands.size(), before + 3); // every move that reaches the bar
}

// Keys sit at 0 ms (0, 100) and 1000 ms (200, 0), and positions are interpolated linearly: at 250
// ms x = 50 and y = 75. Results are cut to integers, so 975 ms expects x 194 and y 2 from 2.5. At
// 1000 ms the animation starts over at the first key.
TEST_F(Controls, AnimatedWindowInterpolatesAndLoops) {
    write("anim.ini",
          "[0]\ntime=0\nx=0\ny=100\nvisible=1\n[1]\ntime=1000\nx=200\ny=0\nvisible=0\n");
    write("layout.ini", "[anim]\nanimkey=anim.ini\nx=5\ny=6\n");
    UIAnimWnd w;
    w.Load("layout.ini", "anim");
    ASSERT_EQ(w.keyCount, 2);
    struct Case {
        int time;
        int x, y;
    } cases[] = {{0, 0, 100},   {250, 50, 75},  {500, 100, 50},
                 {975, 194, 2}, {1000, 0, 100}, {1250, 50, 75}};
    // now counts the milliseconds already stepped; the inner loop brings it to the case's time in
    // 25 ms steps before the checked step.
    int now = 0;
    for (const Case& c : cases) {
        while (now < c.time) {
            w.Update(25);
            now += 25;
        }
        w.Update(25); // places the window for the time before this step
        now += 25;
        EXPECT_EQ(w.x, c.x) << c.time;
        EXPECT_EQ(w.y, c.y) << c.time;
        EXPECT_EQ(w.hidden, 0);
    }
    // An animkey that names a file that does not exist gives no keys, so updates leave the x and y
    // read from the layout, 5 and 6.
    UIAnimWnd still;
    write("none.ini", "[anim]\nanimkey=missing.ini\nx=5\ny=6\n");
    still.Load("none.ini", "anim");
    still.Update(500);
    still.Update(25);
    EXPECT_EQ(still.x, 5);
    EXPECT_EQ(still.y, 6);
}

// prompt=tip loads a prompt window from [tip] in the Ignore state, so it never takes focus. The
// prompt is shown only while b1 (index 1) is focused and is hidden once focus moves to b2.
TEST_F(Controls, PromptShowsOnlyWhileItsButtonIsFocused) {
    write("layout.ini", "[b1]\nprompt=tip\n[tip]\nname=Help\n[b2]\n");
    RecordingScreen s;
    auto* b1 = new UIWndButtonIE;
    auto* b2 = new UIWndButtonIE;
    AddLayoutChild(&s, -1, b1, "layout.ini", "b1", kStateNormal);
    AddLayoutChild(&s, -1, b2, "layout.ini", "b2", kStateNormal);
    ASSERT_NE(b1->prompt, nullptr);
    EXPECT_EQ(b1->prompt->state, kStateIgnore);
    s.SetFocus(1, 1);
    EXPECT_EQ(b1->prompt->hidden, 0);
    s.SetFocus(2, 1);
    EXPECT_EQ(b1->prompt->hidden, 1);
}

// A section whose prompt names itself would load prompts without end; walking the chain checks
// that loading stops at a bounded depth.
TEST_F(Controls, APromptNamingItselfDoesNotRecurseForever) {
    write("layout.ini", "[loop]\nprompt=loop\n");
    UIWndButtonIE b;
    b.Load("layout.ini", "loop");
    int depth = 0;
    for (UIWndButtonIE* p = b.prompt.get(); p; p = p->prompt.get())
        ++depth;
    EXPECT_LT(depth, 10);
}

// The measure counts 10 px a character whatever the content. Widths are inclusive: "aa bb" is 50
// px and fits 50, and the whole text is 80 px and fits 80. A word wider than the line stays whole
// on its own line, and empty text gives no lines.
TEST(TextLines, BreakGreedilyAtSpaces) {
    auto measure = [](const char16_t*, int n) { return n * 10; }; // 10 px a character
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"aa bb cc", 50, {u"aa bb", u"cc"}},
        {u"aa bb cc", 80, {u"aa bb cc"}},
        {u"verylongword aa", 30, {u"verylongword", u"aa"}},
        {u"aa verylongword", 30, {u"aa", u"verylongword"}},
        {u"", 30, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> got;
        // Each line is a start offset and a length into the text; the space at a break lies in
        // neither line.
        for (const UITextLine& l : uiBreakLines(c.text, c.width, measure))
            got.emplace_back(c.text + l.start, static_cast<size_t>(l.length));
        EXPECT_EQ(got, c.lines);
    }
}

// Solid-colour sprite of the given size.
sSprite* solid(int w, int h, uint16_t colour) {
    sSprite* s = grCreateSprite(w, h, "");
    grLock(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s->pixels[y * s->pitch / 2 + x] = colour;
    return s;
}

// Two children make the window a two-way switch, whose skin is inset 50 px on each side of its 300
// px. The 10 px left cap covers 50 to 59, the centre stretches over 60 to 239, and a 10 px cap
// covers 240 to 249. Outside these spans the canvas keeps its 0.
TEST_F(Controls, ButtonSkinOfATwoWaySwitchKeepsFiftyPixelsClear) {
    constexpr uint16_t kCap = 0xF800, kCentre = 0x07E0;
    UIMenuResources r;
    FixedFont menu, second;
    r.menuFont = &menu.font;
    r.menuFont2 = &second.font;
    // All four style slots get the same sprites, so the pixel checks hold whichever slot the draw
    // picks.
    for (int s = 0; s < 4; ++s) {
        r.skinLeft[s] = solid(10, 4, kCap);
        r.skinCenter[s] = solid(1, 4, kCentre);
    }
    uiSetMenuResources(r);
    sSprite* canvas = solid(300, 4, 0);
    grSetTarget(canvas);

    FixedFont own;
    UIWnd sw;
    sw.SetFont(&own.font);
    sw.xs = 300;
    sw.AddChild(new UIWnd);
    sw.AddChild(new UIWnd);
    DrawButtonSkin(&sw, 1.0f, 0);
    grLock(canvas);
    auto at = [&](int x) { return canvas->pixels[x]; };
    EXPECT_EQ(at(49), 0);
    EXPECT_EQ(at(50), kCap);
    EXPECT_EQ(at(59), kCap);
    EXPECT_EQ(at(60), kCentre);
    EXPECT_EQ(at(239), kCentre);
    EXPECT_EQ(at(240), kCap);
    EXPECT_EQ(at(249), kCap);
    EXPECT_EQ(at(250), 0);
    EXPECT_EQ(sw.font, &own.font); // the switch keeps its own font

    UIWnd button; // any other control: full width, font by style
    button.xs = 100;
    DrawButtonSkin(&button, 1.0f, 0);
    // Style 0 gives the second menu font, and style 2 gives the first.
    EXPECT_EQ(button.font, &second.font);
    DrawButtonSkin(&button, 1.0f, 2);
    EXPECT_EQ(button.font, &menu.font);
    // Drops the button's hold on the menu font before the resources are released and the FixedFont
    // objects leave scope.
    button.SetFont(nullptr);
    uiReleaseMenuResources();
    grSetTarget(nullptr);
}

} // namespace
