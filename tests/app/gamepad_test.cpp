// A game controller as the mouse: stick and d-pad move the cursor, A clicks, B and
// Start are Escape, a pad pulled out lets go of what it held.
#include <gtest/gtest.h>

#include <vector>

#include "app/gamepad.h"

namespace {

std::vector<PlatMessage> g_out;
void sink(const PlatMessage& m) {
    g_out.push_back(m);
}

PadEvent added(int pad) {
    PadEvent e;
    e.kind = PadEvent::Kind::Added;
    e.pad = pad;
    return e;
}
PadEvent removed(int pad) {
    PadEvent e = added(pad);
    e.kind = PadEvent::Kind::Removed;
    return e;
}
PadEvent button(int pad, PadButton b, bool down) {
    PadEvent e = added(pad);
    e.kind = PadEvent::Kind::Button;
    e.button = b;
    e.down = down;
    return e;
}
PadEvent axis(int pad, PadAxis a, int16_t v) {
    PadEvent e = added(pad);
    e.kind = PadEvent::Kind::Axis;
    e.axis = a;
    e.value = v;
    return e;
}

class Gamepad : public ::testing::Test {
protected:
    PadPointer pad{sink};
    void SetUp() override {
        g_out.clear();
        pad.Feed(added(7));
        pad.NoteMousePosition(100, 200);
    }
    // Steps the pointer for ms in frames of 16 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 16)
            pad.Step(16.0f);
    }
};

TEST_F(Gamepad, StickAtFullTiltMovesAtFullSpeedAndRestsInsideTheDeadZone) {
    pad.Feed(axis(7, PadAxis::LeftX, 32767));
    run(496); // 31 frames of 16 ms
    EXPECT_NEAR(pad.X(), 100 + PadPointer::kStickSpeed * 0.496f, 2);
    EXPECT_EQ(pad.Y(), 200);
    ASSERT_FALSE(g_out.empty());
    EXPECT_EQ(g_out.back().kind, PlatMsg::MouseMove);
    EXPECT_EQ(g_out.back().second, packPoint(pad.X(), pad.Y()));

    // A small tilt moves slowly (fine aim); a tilt inside the dead zone not at all.
    pad.NoteMousePosition(100, 200);
    pad.Feed(axis(7, PadAxis::LeftX, 16000));
    pad.Feed(axis(7, PadAxis::LeftY, -16000));
    run(480);
    EXPECT_GT(pad.X(), 100);
    EXPECT_LT(pad.X() - 100, PadPointer::kStickSpeed * 0.48f * 0.25f);
    EXPECT_EQ(pad.X() - 100, 200 - pad.Y());
    pad.NoteMousePosition(100, 200);
    g_out.clear();
    pad.Feed(axis(7, PadAxis::LeftX, PadPointer::kDeadZone));
    pad.Feed(axis(7, PadAxis::LeftY, -PadPointer::kDeadZone));
    run(1000);
    EXPECT_TRUE(g_out.empty());
}

TEST_F(Gamepad, DpadMovesAndTheCursorStopsAtTheScreenEdge) {
    pad.Feed(button(7, PadButton::DpadLeft, true));
    pad.Feed(button(7, PadButton::DpadDown, true));
    run(2000);
    EXPECT_EQ(pad.X(), 0);
    EXPECT_EQ(pad.Y(), 767);
    pad.Feed(button(7, PadButton::DpadLeft, false));
    pad.Feed(button(7, PadButton::DpadDown, false));
    g_out.clear();
    run(200);
    EXPECT_TRUE(g_out.empty());
}

TEST_F(Gamepad, AClicksWhereTheCursorIsAndDragsWhileHeld) {
    pad.Feed(button(7, PadButton::A, true));
    pad.Feed(button(7, PadButton::DpadRight, true));
    run(100);
    pad.Feed(button(7, PadButton::A, false));
    ASSERT_GE(g_out.size(), 3u);
    EXPECT_EQ(g_out.front().kind, PlatMsg::LButtonDown);
    EXPECT_EQ(g_out.front().second, packPoint(100, 200));
    EXPECT_EQ(g_out[1].kind, PlatMsg::MouseMove);
    EXPECT_EQ(g_out[1].first, kMkLButton); // a drag: the button is held
    EXPECT_EQ(g_out.back().kind, PlatMsg::LButtonUp);
    EXPECT_EQ(g_out.back().second, packPoint(pad.X(), 200));
}

TEST_F(Gamepad, BAndStartAreEscapeAsTheKeyboardSendsIt) {
    for (PadButton b : {PadButton::B, PadButton::Start}) {
        g_out.clear();
        pad.Feed(button(7, b, true));
        pad.Feed(button(7, b, false));
        ASSERT_EQ(g_out.size(), 3u);
        EXPECT_EQ(g_out[0].kind, PlatMsg::KeyDown);
        EXPECT_EQ(g_out[1].kind, PlatMsg::Char);
        EXPECT_EQ(g_out[2].kind, PlatMsg::KeyUp);
        for (const PlatMessage& m : g_out)
            EXPECT_EQ(m.first, kVkEscape);
    }
    g_out.clear();
    pad.Feed(button(7, PadButton::X, true)); // no meaning: nothing
    EXPECT_TRUE(g_out.empty());
}

TEST_F(Gamepad, HotPlugTwoPadsShareTheButtonAndAPulledPadLetsGo) {
    pad.Feed(added(9));
    EXPECT_EQ(pad.PadCount(), 2);
    pad.Feed(button(7, PadButton::A, true));
    pad.Feed(button(9, PadButton::A, true)); // the button is already down
    pad.Feed(button(7, PadButton::A, false));
    ASSERT_EQ(g_out.size(), 1u);
    EXPECT_EQ(g_out[0].kind, PlatMsg::LButtonDown);

    pad.Feed(axis(9, PadAxis::LeftX, 32767));
    pad.Feed(removed(9)); // pulled out holding A and the stick
    ASSERT_EQ(g_out.size(), 2u);
    EXPECT_EQ(g_out[1].kind, PlatMsg::LButtonUp);
    EXPECT_EQ(pad.PadCount(), 1);
    g_out.clear();
    run(500);
    EXPECT_TRUE(g_out.empty()); // its stick no longer steers
    pad.Feed(removed(9));       // a second removal changes nothing
    EXPECT_EQ(pad.PadCount(), 1);
}

} // namespace
