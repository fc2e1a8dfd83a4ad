#pragma once
// Input scripts: window messages keyed to logic-step numbers, so a headless run
// replays the same input at the same moments every time.
//
// One event a line, '#' starts a comment:
//   <step> key <key>            a key pressed and released (with its typed character
//   <step> down <key>           for Enter, Escape, Backspace and Tab), or only pressed
//   <step> up <key>             or released; <key> is a code or a name (Enter, Escape,
//                               Left, Up, Right, Down, Home, End, Delete, Backspace,
//                               Tab, Space, F1..F12, a letter or a digit)
//   <step> alt-enter            Alt+Enter
//   <step> click <x> <y> [b]    button b (1 left, 2 right, 4 middle) pressed and released
//   <step> press <x> <y> [b]    ... only pressed; release <x> <y> [b] only released
//   <step> move <x> <y> [flags] a mouse move with button flags (1 left, 2 right, 0x10 middle)
//   <step> text <characters>    each character typed (Latin-1 bytes)
//   <step> close                the window is closed
//   <step> msg <kind> <first> <second>   a raw message, as --record writes them
// Events of step s are delivered once s logic steps have run.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"

struct ScriptEvent {
    uint64_t step = 0;
    PlatMessage message;
};

// Parses a whole script; false with a message naming the line on the first error.
bool appParseScript(std::string_view text, std::vector<ScriptEvent>* out, std::string* error);
// One raw line for a recorded message.
std::string appFormatScriptEvent(uint64_t step, const PlatMessage& m);

// Delivers the events of a script in step order.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
    // Calls deliver for every event due at or before the given step count.
    template <class Deliver> void DeliverDue(uint64_t stepsRun, Deliver deliver) {
        while (next_ < events_.size() && events_[next_].step <= stepsRun)
            deliver(events_[next_++].message);
    }
    bool Done() const { return next_ >= events_.size(); }
    // The step of the next event still to deliver (the largest value when none is left).
    uint64_t NextStep() const { return Done() ? UINT64_MAX : events_[next_].step; }

private:
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
};
