#pragma once
// The base of everything the level sorts by depth and draws: characters and
// hotel objects. The level keeps one list of them, orders it by `depthKey`
// and calls Update once per 25 ms logic step and Draw once per frame.
#include <array>
#include <cstdint>

inline constexpr int kDrawListNameChars = 64;

class cDrawList {
public:
    virtual ~cDrawList() = default;

    virtual void Draw() = 0;
    virtual void Update(int ms) = 0;
    // Whether the level draws the check marks of the orders aimed at this item now; an
    // item whose marks sit on something that comes and goes (a room's cloud) says no
    // while it is gone.
    virtual bool MarksShown() const { return true; }

    // Where the level draws the check marks of the item's planned actions.
    int16_t markerX = 0;
    int16_t markerY = 0;
    // Queued staff orders aiming at this item: raised at the start of each level
    // draw and cleared after it.
    int16_t plannedCount = 0;
    // Draw order, farthest first; a character writes its y here after each update.
    int16_t depthKey = 0;
    // A character's prototype name (copies carry the same name), an object's
    // section name.
    std::array<char, kDrawListNameChars> name{};
};
