// The fixed-step frame loop: elapsed time capped at 300 ms, 25 ms logic steps.
#include "shell_fixture.h"

namespace {

// Each 10 ms frame adds 10 to the accumulator, and a step runs while it is at zero or above,
// taking 25 off each time, so steps come on alternate frames with an extra gap whenever the
// remainder goes below -15.
TEST_F(ShellTest, TenMillisecondFramesStepOncePerTwentyFiveOnAverage) {
    // 0 -> 10 (step, -15) -> -5 (none) -> 5 (step, -20) -> -10 -> 0 (step, -25) ...
    const int expected[] = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1};
    std::vector<int> steps;
    for (int i = 0; i < 10; ++i)
        steps.push_back(frame(10));
    EXPECT_EQ(steps, std::vector<int>(std::begin(expected), std::end(expected)));
    // 100 ms were added and five 25 ms steps taken, so the accumulator ends at -25; the next frame
    // needs 25 ms more before it steps.
    EXPECT_FLOAT_EQ(appState().accumulator, 100.0f - 5 * 25.0f);
    // A frame with steps draws once; one without steps or input would repeat the
    // picture and does not draw.
    EXPECT_EQ(g_calls.presents, 5);
    // The move arrives between frames, so the next frame draws even though it runs no step; the
    // frame after it has neither steps nor input and does not draw.
    send(PlatMsg::MouseMove, 0, packPoint(1, 2));
    EXPECT_EQ(frame(1), 0);
    EXPECT_EQ(g_calls.presents, 6); // the input may have changed the picture
    EXPECT_EQ(frame(1), 0);
    EXPECT_EQ(g_calls.presents, 6);
}

// The accumulator starts at 0 and a step runs at zero, so the 300 ms cap gives 300, 275, …, 0: 13
// steps ending at -25; every later capped frame starts from -25, so 275 down to 0 gives 12.
TEST_F(ShellTest, FirstFrameRunsThirteenStepsAndLaterStallsTwelve) {
    EXPECT_EQ(frame(5000), 13); // capped at 300: 300 -> 275 -> ... -> 0 -> -25
    // However many steps a frame runs, it draws and presents one picture.
    EXPECT_EQ(root.draws, 1);
    EXPECT_EQ(g_calls.presents, 1);
    EXPECT_EQ(frame(5000), 12);
    EXPECT_EQ(root.draws, 2);
    EXPECT_EQ(g_calls.presents, 2);
    EXPECT_EQ(frame(300), 12);
    // From -25, a frame with no elapsed time runs no step.
    EXPECT_EQ(frame(0), 0);
}

// With the screen removed, the 30 ms frame still runs its steps (30 and 5, leaving -20), then
// reports the end through result without drawing or presenting.
TEST_F(ShellTest, RootWithoutScreensEndsTheProgramAfterItsSteps) {
    root.RemoveChild(root.Child(0));
    int result = 0;
    EXPECT_EQ(frame(30, &result), 2);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(root.draws, 0);
    EXPECT_EQ(g_calls.presents, 0);
}

// With 100 ms frames the first frame runs 5 steps and each later one runs 4 (75 down to 0). After
// 37 steps the next frame would reach 41, so the total of 40 shows the limit stops the frame in
// the middle; the 100-iteration bound keeps a loop that never quits from hanging.
TEST_F(ShellTest, StepLimitKeepsAnEmptyRootAliveAndStopsExactly) {
    root.RemoveChild(root.Child(0));
    appState().stepLimit = 40;
    int result = 0, total = 0;
    for (int i = 0; i < 100 && result == 0; ++i)
        total += frame(100, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(total, 40);
}

// Without a root, steps are still counted and the program quits, but nothing is updated.
TEST_F(ShellTest, NoRootWindowStillCountsStepsAndQuits) {
    appSetRootWindow(nullptr);
    int result = 0;
    frame(10, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(root.updates, 0);
}

// Enter with the alt bit toggles the display mode; the recorded argument is 1 on the way in and 0
// on the way back.
TEST_F(ShellTest, AltEnterFreezesLogicAndTheNextKeyResumesIt) {
    frame(25);
    send(PlatMsg::SysKeyDown, 13, 1 | kKeyAltBit);
    EXPECT_EQ(g_calls.displayInits, std::vector<uint32_t>{1});
    EXPECT_TRUE(root.log.empty()); // the switch never reaches the screen
    EXPECT_FALSE(appState().logicEnabled);
    // The first frame presented once; this frozen frame runs no step but still presents.
    EXPECT_EQ(frame(100), 0);       // time passes, nothing moves
    EXPECT_EQ(g_calls.presents, 2); // but drawing goes on

    send(PlatMsg::LButtonDown, kMkLButton, packPoint(3, 4));
    EXPECT_TRUE(appState().logicEnabled);
    ASSERT_EQ(root.log.size(), 1u); // the resuming click is delivered too
    EXPECT_EQ(root.log[0], (Recorded{"down", 1, packPoint(3, 4)}));
    // This gives 2 steps (-25 + 50 = 25, then 0), the same as a fresh 25 ms frame, so the 100 ms
    // spent frozen did not build up in the accumulator.
    EXPECT_EQ(frame(50), 2);

    send(PlatMsg::SysKeyDown, 13, 1 | kKeyAltBit);
    EXPECT_EQ(g_calls.displayInits, (std::vector<uint32_t>{1, 0})); // and back
}

TEST_F(ShellTest, EnterWithoutAltAndAltAloneReachTheScreen) {
    send(PlatMsg::KeyDown, 13, 1);
    send(PlatMsg::SysKeyDown, 18, 1 | kKeyAltBit);
    ASSERT_EQ(root.log.size(), 2u);
    EXPECT_EQ(root.log[0].code, 13u);
    EXPECT_EQ(root.log[1], (Recorded{"down", 18, 1 | kKeyAltBit}));
    EXPECT_TRUE(g_calls.displayInits.empty());
}

// Buttons map to codes 1, 2 and 4 for left, right and middle, and a double click counts as a down;
// the 0x11 sent as the first parameter replaces those codes only for moves and key-ups. The wheel
// is not routed.
TEST_F(ShellTest, MouseMessagesBecomeKeyCodesWithThePackedPosition) {
    const int32_t pos = packPoint(-2, 700);
    struct Case {
        PlatMsg kind;
        Recorded expected;
    } cases[] = {
        {PlatMsg::LButtonDown, {"down", 1, pos}},   {PlatMsg::LButtonDblClk, {"down", 1, pos}},
        {PlatMsg::LButtonUp, {"up", 1, pos}},       {PlatMsg::RButtonDown, {"down", 2, pos}},
        {PlatMsg::RButtonDblClk, {"down", 2, pos}}, {PlatMsg::RButtonUp, {"up", 2, pos}},
        {PlatMsg::MButtonDown, {"down", 4, pos}},   {PlatMsg::MButtonDblClk, {"down", 4, pos}},
        {PlatMsg::MButtonUp, {"up", 4, pos}},       {PlatMsg::MouseMove, {"move", 0x11, pos}},
        {PlatMsg::KeyUp, {"up", 0x11, pos}},        {PlatMsg::SysKeyUp, {"up", 0x11, pos}},
    };
    for (const Case& c : cases) {
        root.log.clear();
        send(c.kind, 0x11, pos);
        ASSERT_EQ(root.log.size(), 1u) << static_cast<int>(c.kind);
        EXPECT_EQ(root.log[0], c.expected) << static_cast<int>(c.kind);
    }
    root.log.clear();
    send(PlatMsg::MouseWheel, 0, 120);
    EXPECT_TRUE(root.log.empty());
}

// The word is matched without regard to case ("VWgfxLS" plus 'T'); its first seven letters still
// reach the screen. The second word ends in 's' before the swallowed 'T', which is why the last
// logged character is 's'.
TEST_F(ShellTest, DebugWordsMatchInAnyCaseAndSwallowTheirLastLetter) {
    for (char c : std::string("VWgfxLS"))
        send(PlatMsg::Char, static_cast<uint8_t>(c), 1);
    EXPECT_EQ(root.log.size(), 7u);
    send(PlatMsg::Char, 'T', 1);
    EXPECT_EQ(g_calls.graphicsDumps, 1);
    EXPECT_EQ(root.log.size(), 7u); // the completing letter is not passed on
    send(PlatMsg::Char, 'x', 1);
    EXPECT_EQ(root.log.size(), 8u); // the next one is
    for (char c : std::string("vwaudlisT"))
        send(PlatMsg::Char, static_cast<uint8_t>(c), 1);
    EXPECT_EQ(g_calls.soundDumps, 1);
    EXPECT_EQ(root.log.back(), (Recorded{"char", 's', 1}));
}

// Deactivation while minimize is 1 minimises and sets it to -1; reactivation sets it back to 1.
// Minimising and restoring the window also switch active, and every change is passed to the sound,
// giving the four-entry history.
TEST_F(ShellTest, ActivationFollowsFocusAndMinimiseAndTellsTheSound) {
    appState().minimize = 1;
    send(PlatMsg::ActivateApp, 0, 0);
    EXPECT_EQ(appState().active, 0);
    EXPECT_EQ(appState().minimize, -1); // minimised by us
    send(PlatMsg::ActivateApp, 2, 0);
    EXPECT_EQ(appState().active, 1);
    EXPECT_EQ(appState().minimize, 1); // armed again
    send(PlatMsg::Size, kSizeMinimized, 0);
    EXPECT_EQ(appState().active, 0);
    send(PlatMsg::Size, kSizeRestored, 0);
    EXPECT_EQ(appState().active, 1);
    EXPECT_EQ(g_calls.soundActivations, (std::vector<bool>{false, true, false, true}));
    appState().minimize = 0;
    send(PlatMsg::ActivateApp, 0, 0);
    EXPECT_EQ(appState().minimize, 0); // off stays off
}

// The system cursor is shown on leaving the picture only if it was hidden, and shownOverFrame
// records that so entering hides it again.
TEST_F(ShellTest, SystemCursorShowsOutsideThePictureOnlyWhenHidden) {
    appShowCursor(1);
    send(PlatMsg::MouseLeave, 0, 0);
    EXPECT_FALSE(appState().shownOverFrame); // shown already: nothing to do
    appShowCursor(0);                        // the game cursor hides it
    send(PlatMsg::MouseLeave, 0, 0);
    EXPECT_TRUE(appSystemCursorShown());
    EXPECT_TRUE(appState().shownOverFrame);
    send(PlatMsg::MouseEnter, 0, 0);
    EXPECT_FALSE(appSystemCursorShown());
    EXPECT_FALSE(appState().shownOverFrame);
    appShowCursor(1);
}

// Without a root window, neither keys nor Alt+Enter are handled.
TEST_F(ShellTest, NothingIsRoutedWithoutARootWindow) {
    appSetRootWindow(nullptr);
    send(PlatMsg::KeyDown, 'A', 1);
    send(PlatMsg::SysKeyDown, 13, kKeyAltBit);
    EXPECT_TRUE(root.log.empty());
    EXPECT_TRUE(g_calls.displayInits.empty());
}

} // namespace
