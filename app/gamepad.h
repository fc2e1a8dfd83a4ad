#pragma once
// A game controller as the game's mouse: the left stick or the d-pad moves the cursor
// smoothly, A is the left button, B is Escape (back), and Start is Escape as well,
// which is the key that opens the in-level menu (and backs out of the other screens).
//
// Fed with the platform's controller events (platform/controller.h) and stepped once a
// frame with the elapsed time; what it makes are ordinary window messages (mouse moves,
// button and key messages) sent through the window procedure, like real input. Several
// pads may be plugged in; they all steer the one cursor.
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/controller.h"
#include "platform/events.h"

using PadSink = void (*)(const PlatMessage& m);

class PadPointer {
public:
    // Cursor speed in pixels a second: the stick at full tilt, and the d-pad.
    static constexpr float kStickSpeed = 900.0f;
    static constexpr float kDpadSpeed = 420.0f;
    // Stick positions within this distance of the centre are rest.
    static constexpr int kDeadZone = 8000;

    explicit PadPointer(PadSink sink) : sink_(sink) {}

    void Feed(const PadEvent& e);
    // Moves the cursor for the time passed since the previous step.
    void Step(float elapsedMs);
    // The cursor's place as the mouse left it, so the pad goes on from there.
    void NoteMousePosition(int x, int y);

    int X() const { return static_cast<int>(std::lround(x_)); }
    int Y() const { return static_cast<int>(std::lround(y_)); }
    int PadCount() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        int16_t stickX = 0, stickY = 0;
        bool up = false, down = false, left = false, right = false;
        bool a = false;
    };
    void Button(Pad& pad, PadButton button, bool down);
    void Click(bool down);
    void Escape(bool down);
    void Send(PlatMsg kind, uint32_t first, int32_t second);

    PadSink sink_;
    std::map<int32_t, Pad> pads_;
    float x_ = 512.0f, y_ = 384.0f;
    int buttonsHeld_ = 0; // pads holding A: the button is down while any holds it
};
