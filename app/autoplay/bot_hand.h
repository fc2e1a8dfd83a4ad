#pragma once
// The whole-game bot's hand on the mouse and keyboard: input queued as window
// messages and delivered through the shell's window procedure at a person's pace,
// one gesture part per logic step (move, then press, then release), so every screen
// sees the same messages a player's mouse and keyboard would send.
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/events.h"

class UIWnd;

class cBotHand {
public:
    // Move there, press the left button on the next step, release it on the one after.
    void Click(int x, int y);
    // A click at the centre of a window's rectangle.
    void ClickOn(const UIWnd& w);
    // A mouse move only (hover, scrolling the hotel).
    void Move(int x, int y);
    // A key pressed and released on the next step.
    void Key(uint32_t code);
    // Each character typed, one per step.
    void Type(std::string_view text);
    // Nothing for this many steps (reading, looking).
    void Pause(int steps);

    bool Busy() const { return !queue_.empty(); }
    void Clear() { queue_.clear(); }
    // Delivers what is due at this step.
    void Step();

private:
    std::deque<std::vector<PlatMessage>> queue_; // one entry per step
};
