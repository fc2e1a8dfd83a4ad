// The event pump under the dummy video driver: synthetic SDL events must come out
// as the window messages and codes the shell routes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/events.h"
#include "platform/window.h"

namespace {

class EventPump : public ::testing::Test {
protected:
    // Passing true starts the platform headless: the Window test below sees platIsHeadless() true
    // after platInit(true).
    void SetUp() override {
        ASSERT_TRUE(platInit(true));
        ASSERT_TRUE(platWindowCreate("events", 0, 0, kScreenWidth, kScreenHeight, false));
        // Messages from creating the window are dropped here, so each test sees only what it
        // injects.
        drain();
    }
    void TearDown() override { platQuit(); }

    // Pops messages until platPeekMessage reports none, which leaves the queue empty.
    std::vector<PlatMessage> drain() {
        std::vector<PlatMessage> out;
        PlatMessage m;
        while (platPeekMessage(&m))
            out.push_back(m);
        return out;
    }
    // Only the keyboard, character and mouse messages (window events may interleave).
    std::vector<PlatMessage> input() {
        std::vector<PlatMessage> out;
        for (const PlatMessage& m : drain())
            if (m.kind >= PlatMsg::KeyDown) out.push_back(m);
        return out;
    }
};

// Letters map to their uppercase code ("z" gives 'Z'). The F keys run from 112 (F1) to 123 (F12),
// and keypad digits are 96 plus the digit. A name with no code, such as "Volume Up", gives 0.
TEST_F(EventPump, KeysMapToVirtualKeyCodes) {
    struct Case {
        const char* name;
        uint32_t vk;
    } cases[] = {{"Return", 13}, {"Escape", 27},   {"Left", 37},     {"Up", 38},
                 {"Right", 39},  {"Down", 40},     {"Home", 36},     {"End", 35},
                 {"Delete", 46}, {"Backspace", 8}, {"A", 'A'},       {"z", 'Z'},
                 {"7", '7'},     {"F1", 112},      {"F12", 123},     {"Left Alt", 18},
                 {"Space", 32},  {"Keypad 0", 96}, {"Keypad 5", 101}};
    for (const Case& c : cases)
        EXPECT_EQ(platVirtualKeyOfName(c.name), c.vk) << c.name;
    EXPECT_EQ(platVirtualKeyOfName("Volume Up"), 0u);
}

// Return pressed with the alt flag gives SysKeyDown and SysKeyUp carrying kKeyAltBit. Left Alt
// pressed without the flag still comes out as a system key with the bit set. "A" without alt is a
// plain KeyDown with the bit clear.
TEST_F(EventPump, AltMarksTheKeyParameterAndMakesASystemKey) {
    platInjectKey("Return", true, true);
    platInjectKey("Return", false, true);
    platInjectKey("Left Alt", true, false);
    platInjectKey("A", true, false);
    auto m = input();
    ASSERT_EQ(m.size(), 4u); // Alt+Enter types no character
    EXPECT_EQ(m[0].kind, PlatMsg::SysKeyDown);
    EXPECT_EQ(m[0].first, 13u);
    EXPECT_NE(m[0].second & kKeyAltBit, 0);
    EXPECT_EQ(m[1].kind, PlatMsg::SysKeyUp);
    EXPECT_EQ(m[2].kind, PlatMsg::SysKeyDown); // Alt alone
    EXPECT_EQ(m[2].first, 18u);
    EXPECT_NE(m[2].second & kKeyAltBit, 0);
    EXPECT_EQ(m[3].kind, PlatMsg::KeyDown);
    EXPECT_EQ(m[3].second & kKeyAltBit, 0);
}

// Each pass drains its own messages: a KeyDown, then a Char with the same code.
TEST_F(EventPump, ControlKeysAlsoTypeTheirCharacter) {
    for (const char* name : {"Backspace", "Return", "Escape", "Tab"}) {
        platInjectKey(name, true, false);
        auto m = input();
        ASSERT_EQ(m.size(), 2u) << name;
        EXPECT_EQ(m[0].kind, PlatMsg::KeyDown);
        EXPECT_EQ(m[1].kind, PlatMsg::Char);
        EXPECT_EQ(m[1].first, m[0].first);
    }
}

// The bytes C3 A9 decode to U+00E9, which fits in Latin-1 and arrives as 0xE9. E2 82 AC decode to
// U+20AC, above 0xFF, so that character is dropped and three Chars remain.
TEST_F(EventPump, TextBecomesLatin1CharactersAndDropsTheRest) {
    platInjectText("a\xC3\xA9\xE2\x82\xAC"
                   "Z"); // a, e-acute, euro sign (outside), Z
    auto m = input();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].first, uint32_t('a'));
    EXPECT_EQ(m[1].first, 0xE9u);
    EXPECT_EQ(m[2].first, uint32_t('Z'));
    for (const auto& c : m)
        EXPECT_EQ(c.kind, PlatMsg::Char);
}

// 0x80 is a continuation byte with no lead, so it is dropped. 0xC3 expects a continuation but is
// followed by 'y', so it is dropped too. That leaves "xy", a count of 2. "abcdef" stops at the
// capacity of 4, and a null string yields 0.
TEST(Utf8ToLatin1, MalformedBytesAreDroppedAndCapacityHolds) {
    uint8_t out[4];
    // A lone continuation byte and a cut sequence vanish; the letters around them stay.
    EXPECT_EQ(platUtf8ToLatin1("\x80x\xC3"
                               "y",
                               out, 4),
              2);
    EXPECT_EQ(out[0], 'x');
    EXPECT_EQ(out[1], 'y');
    EXPECT_EQ(platUtf8ToLatin1("abcdef", out, 4), 4);
    EXPECT_EQ(platUtf8ToLatin1(nullptr, out, 4), 0);
}

// As traced here: button 1 gives the L messages, button 2 with a click count of 2 gives
// RButtonDblClk, and button 4 gives MButtonDown. The move keeps the held-button mask and the
// negative x.
TEST_F(EventPump, MouseButtonsCarryThePackedPositionAndDoubleClicks) {
    platInjectMouseButton(1, true, 1, 100, 200);
    platInjectMouseButton(1, false, 1, 100, 200);
    platInjectMouseButton(2, true, 2, 5, 6);
    platInjectMouseButton(4, true, 1, 1023, 767);
    platInjectMouseMove(-3, 40, kMkLButton | kMkMButton);
    platInjectWheel(1);
    auto m = input();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].kind, PlatMsg::LButtonDown);
    EXPECT_EQ(m[0].second, packPoint(100, 200));
    EXPECT_EQ(m[1].kind, PlatMsg::LButtonUp);
    EXPECT_EQ(m[2].kind, PlatMsg::RButtonDblClk);
    EXPECT_EQ(m[3].kind, PlatMsg::MButtonDown);
    EXPECT_EQ(m[4].kind, PlatMsg::MouseMove);
    EXPECT_EQ(m[4].first & (kMkLButton | kMkRButton | kMkMButton), kMkLButton | kMkMButton);
    EXPECT_EQ(pointX(m[4].second), -3);
    EXPECT_EQ(pointY(m[4].second), 40);
    EXPECT_EQ(m[5].kind, PlatMsg::MouseWheel);
}

// Other window events may come in between, so only ActivateApp and Size are kept. Losing focus
// gives ActivateApp with 0, and minimizing then restoring gives the two Size codes in order. The
// quit posted after draining is the next message out.
TEST_F(EventPump, WindowEventsAndQuitOrder) {
    platInjectWindowFocus(false);
    platInjectMinimize(true);
    platInjectMinimize(false);
    auto m = drain();
    std::vector<PlatMessage> seen;
    for (const auto& x : m)
        if (x.kind == PlatMsg::ActivateApp || x.kind == PlatMsg::Size) seen.push_back(x);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, PlatMsg::ActivateApp);
    EXPECT_EQ(seen[0].first, 0u);
    EXPECT_EQ(seen[1].first, kSizeMinimized);
    EXPECT_EQ(seen[2].first, kSizeRestored);
    platPostQuit();
    PlatMessage q;
    ASSERT_TRUE(platPeekMessage(&q));
    EXPECT_EQ(q.kind, PlatMsg::Quit);
}

// x fills the low 16 bits and y the high ones, so (1, 2) packs to 0x00020001. Both halves come
// back sign-extended, which keeps -1 and -5.
TEST(Packing, PositionsAreSignedSixteenBitHalves) {
    EXPECT_EQ(packPoint(1, 2), 0x00020001);
    EXPECT_EQ(pointX(packPoint(-1, 767)), -1);
    EXPECT_EQ(pointY(packPoint(1023, -5)), -5);
}

TEST_F(EventPump, PresentShowsA565FrameAndRefusesNone) {
    // In 565, 0xF800 sets only the five red bits, so this is a full red frame.
    std::vector<uint16_t> frame(kScreenWidth * kScreenHeight, 0xF800);
    EXPECT_TRUE(platPresent565(frame.data(), kScreenWidth, kScreenHeight, kScreenWidth * 2));
    // A smaller frame gets a texture of its own size, and back again.
    EXPECT_TRUE(platPresent565(frame.data(), 320, 200, 320 * 2));
    EXPECT_TRUE(platPresent565(frame.data(), kScreenWidth, kScreenHeight, kScreenWidth * 2));
    EXPECT_FALSE(platPresent565(nullptr, kScreenWidth, kScreenHeight, kScreenWidth * 2));
    // A zero width with a zero pitch is refused, as is a null frame.
    EXPECT_FALSE(platPresent565(frame.data(), 0, kScreenHeight, 0));
    // The dummy driver has no refresh to wait for: the caller paces its frames.
    EXPECT_FALSE(platPresentWaitsForRefresh());
}

} // namespace

namespace {

// Runs headless without the fixture. Creating, switching modes, moving and destroying the window
// all go through, and the screen size still reports positive values. After destroy, presenting a
// null frame is harmless and the refresh rate reads 0.
TEST(Window, ModeSwitchesAndQueriesWorkWithoutADisplay) {
    ASSERT_TRUE(platInit(true));
    EXPECT_TRUE(platIsHeadless());
    EXPECT_FALSE(platWindowExists());
    ASSERT_TRUE(platWindowCreate("modes", 10, 20, kScreenWidth, kScreenHeight, false));
    EXPECT_TRUE(platWindowExists());
    int w = 0, h = 0;
    platScreenSize(&w, &h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    platWindowSetFullscreen(true);
    platWindowSetFullscreen(false);
    platWindowMinimize();
    platWindowRestore();
    int x = -1, y = -1;
    platWindowPosition(&x, &y);
    platWindowDestroy();
    EXPECT_FALSE(platWindowExists());
    platPresent565(nullptr, 0, 0, 0); // no window: nothing to do
    EXPECT_EQ(platRefreshRate(), 0);
    platQuit();
}

} // namespace
