#pragma once
// Where an object stands, read from its section of an episode's object file: the
// floor it blocks, its click box, the points characters stand on and its depth.
// The level's objects and the data checker both read it here, so the checker
// judges the hotel exactly as the game lays it out.
#include <cstdint>

// A world point from an offset the object file gives (any 32-bit number) and the
// sprite's position: added without overflow and held to the 16-bit range points use.
int16_t ObjectPoint(int64_t offset, int64_t origin);

struct sRect16s {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// World pixels. The file gives every point relative to the sprite's top-left
// corner (the click box's right and bottom edges relative to its bottom-right
// corner); access and repair points are moved to the cell corner of the walk
// grid they lie in, where characters stand.
struct sObjectGeometry {
    sRect16s area;       // floor blocked on the walk grid
    bool blocks = false; // false when the four area keys are 0: a decoration walked past
    sRect16s click;      // clicks here hit the object too
    int16_t accessX = 0, accessY = 0;
    int16_t additionalX = 0, additionalY = 0;
    int16_t repairX = 0, repairY = 0; // the access point unless the section gives its own
    bool hasAccess = false;           // the section names each point it gives
    bool hasAdditional = false;
    bool hasRepair = false;
    int16_t depthKey = 0; // the sprite's bottom edge moved by "yPriority"
};

// Section `section` of object file `file` for a sprite at (x, y) whose frame is
// w x h pixels; keys the section lacks count as 0.
sObjectGeometry ReadObjectGeometry(const char* file, const char* section, int x, int y, int w,
                                   int h);

// Blocks the walk-grid cells under the geometry's floor, unless it blocks nothing.
void BlockObjectFloor(const sObjectGeometry& g);
