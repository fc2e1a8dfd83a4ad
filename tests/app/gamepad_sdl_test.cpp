// A pad plugged in through SDL itself (a virtual joystick, dummy video driver): SDL
// recognises it by its controller mapping, its buttons, hat and sticks come out of the
// event pump as pad events, and the pad pointer turns them into the game's input.
#include <gtest/gtest.h>

#include <vector>

#include "app/gamepad.h"
#include "platform/controller.h"
#include "platform/events.h"
#include "platform/virtual_pad.h"
#include "platform/window.h"

namespace {

std::vector<PlatMessage> g_input; // what the pad pointer sends to the window procedure
void sink(const PlatMessage& m) {
    g_input.push_back(m);
}

class SdlPad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platInit(true));
        ASSERT_TRUE(platWindowCreate("pad", 0, 0, kScreenWidth, kScreenHeight, false));
        pump();
        g_input.clear();
    }
    void TearDown() override {
        platVirtualPadDetach();
        platPadCloseAll();
        platQuit();
    }

    // Runs the event pump and returns the pad events it queued.
    static std::vector<PadEvent> pump() {
        PlatMessage m;
        while (platPeekMessage(&m)) {
        }
        std::vector<PadEvent> out;
        PadEvent e;
        while (platPollPad(&e))
            out.push_back(e);
        return out;
    }
    // Plugs in the virtual pad with its mapping known and returns its arrival.
    static PadEvent plugMappedPad() {
        EXPECT_TRUE(platVirtualPadAttach()) << platVirtualPadError();
        EXPECT_TRUE(platVirtualPadAddMapping()) << platVirtualPadError();
        // SDL decides at plug-in time whether a joystick is a controller.
        EXPECT_TRUE(platVirtualPadDetach()) << platVirtualPadError();
        pump();
        EXPECT_TRUE(platVirtualPadAttach()) << platVirtualPadError();
        const std::vector<PadEvent> events = pump();
        PadEvent arrival;
        arrival.pad = -1;
        EXPECT_EQ(events.size(), 1u);
        if (events.empty()) return arrival;
        EXPECT_EQ(events[0].kind, PadEvent::Kind::Added);
        // SDL's first look at the open pad reports where its axes rest (the triggers
        // half way); nothing else moves.
        for (const PadEvent& e : pump())
            EXPECT_EQ(e.kind, PadEvent::Kind::Axis);
        return events[0];
    }
};

TEST_F(SdlPad, AJoystickWithoutMappingIsNoPad) {
    ASSERT_TRUE(platVirtualPadAttach()) << platVirtualPadError();
    EXPECT_FALSE(platVirtualPadGuid().empty());
    EXPECT_TRUE(pump().empty());
    ASSERT_TRUE(platVirtualPadButton(PadButton::A, true));
    EXPECT_TRUE(pump().empty());
    ASSERT_TRUE(platVirtualPadDetach());
    EXPECT_TRUE(pump().empty());
}

TEST_F(SdlPad, ButtonsHatAndAxesComeOutAsPadEvents) {
    const int id = plugMappedPad().pad;
    ASSERT_GE(id, 0);
    const PadButton buttons[] = {
        PadButton::A,      PadButton::B,        PadButton::X,         PadButton::Y,
        PadButton::Back,   PadButton::Start,    PadButton::LeftStick, PadButton::RightShoulder,
        PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,  PadButton::DpadRight};
    for (const PadButton b : buttons) {
        for (const bool down : {true, false}) {
            ASSERT_TRUE(platVirtualPadButton(b, down)) << platVirtualPadError();
            const std::vector<PadEvent> events = pump();
            ASSERT_EQ(events.size(), 1u) << int(b) << " down " << down;
            EXPECT_EQ(events[0].kind, PadEvent::Kind::Button);
            EXPECT_EQ(events[0].pad, id);
            EXPECT_EQ(events[0].button, b);
            EXPECT_EQ(events[0].down, down);
        }
    }
    const struct {
        PadAxis axis;
        int value;
    } axes[] = {{PadAxis::LeftX, 32767},
                {PadAxis::LeftX, -32768},
                {PadAxis::LeftY, 20000},
                {PadAxis::RightY, -12345},
                {PadAxis::LeftTrigger, 32767}};
    for (const auto& a : axes) {
        ASSERT_TRUE(platVirtualPadAxis(a.axis, a.value)) << platVirtualPadError();
        const std::vector<PadEvent> events = pump();
        ASSERT_EQ(events.size(), 1u) << int(a.axis) << " " << a.value;
        EXPECT_EQ(events[0].kind, PadEvent::Kind::Axis);
        EXPECT_EQ(events[0].axis, a.axis);
        EXPECT_EQ(events[0].value, a.value);
    }
}

TEST_F(SdlPad, PlugMoveClickEscapeAndPullOut) {
    PadPointer pointer(sink);
    const PadEvent arrival = plugMappedPad();
    const int id = arrival.pad;
    ASSERT_GE(id, 0);
    pointer.Feed(arrival);
    pointer.NoteMousePosition(300, 300);
    const auto feed = [&pointer] {
        for (const PadEvent& e : pump())
            pointer.Feed(e);
    };
    const auto steps = [&pointer](int frames) {
        for (int i = 0; i < frames; ++i)
            pointer.Step(16.0f);
    };
    feed();
    EXPECT_EQ(pointer.PadCount(), 1);

    // The left stick pushed right, then the d-pad held down: the cursor follows.
    ASSERT_TRUE(platVirtualPadAxis(PadAxis::LeftX, 32767));
    feed();
    steps(10);
    ASSERT_TRUE(platVirtualPadAxis(PadAxis::LeftX, 0));
    ASSERT_TRUE(platVirtualPadButton(PadButton::DpadDown, true));
    feed();
    steps(10);
    ASSERT_TRUE(platVirtualPadButton(PadButton::DpadDown, false));
    feed();
    steps(10); // at rest: no more moves
    EXPECT_NEAR(pointer.X(), 300 + PadPointer::kStickSpeed * 0.16f, 2);
    EXPECT_NEAR(pointer.Y(), 300 + PadPointer::kDpadSpeed * 0.16f, 2);
    ASSERT_FALSE(g_input.empty());
    EXPECT_EQ(g_input.back().kind, PlatMsg::MouseMove);
    EXPECT_EQ(g_input.back().second, packPoint(pointer.X(), pointer.Y()));
    for (const PlatMessage& m : g_input)
        EXPECT_EQ(m.kind, PlatMsg::MouseMove);

    // A clicks where the cursor is; B and Start are Escape. (SDL keeps only a virtual
    // pad's latest state until its next update: each change is pumped on its own.)
    g_input.clear();
    for (const PadButton b : {PadButton::A, PadButton::B, PadButton::Start}) {
        for (const bool down : {true, false}) {
            ASSERT_TRUE(platVirtualPadButton(b, down));
            feed();
        }
    }
    const int32_t at = packPoint(pointer.X(), pointer.Y());
    const std::vector<PlatMsg> escape = {PlatMsg::KeyDown, PlatMsg::Char, PlatMsg::KeyUp};
    std::vector<PlatMsg> kinds;
    for (const PlatMessage& m : g_input)
        kinds.push_back(m.kind);
    std::vector<PlatMsg> want = {PlatMsg::LButtonDown, PlatMsg::LButtonUp};
    want.insert(want.end(), escape.begin(), escape.end());
    want.insert(want.end(), escape.begin(), escape.end());
    ASSERT_EQ(kinds, want);
    EXPECT_EQ(g_input[0].second, at);
    EXPECT_EQ(g_input[1].second, at);
    for (std::size_t i = 2; i < g_input.size(); ++i)
        EXPECT_EQ(g_input[i].first, kVkEscape);

    // Pulled out with A held: the pad leaves and lets the button go.
    g_input.clear();
    ASSERT_TRUE(platVirtualPadButton(PadButton::A, true));
    feed();
    ASSERT_TRUE(platVirtualPadDetach());
    const std::vector<PadEvent> left = pump();
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back().kind, PadEvent::Kind::Removed);
    EXPECT_EQ(left.back().pad, id);
    for (const PadEvent& e : left)
        pointer.Feed(e);
    EXPECT_EQ(pointer.PadCount(), 0);
    ASSERT_EQ(g_input.size(), 2u);
    EXPECT_EQ(g_input[0].kind, PlatMsg::LButtonDown);
    EXPECT_EQ(g_input[1].kind, PlatMsg::LButtonUp);
}

} // namespace
