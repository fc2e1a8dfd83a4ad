/*
 * Turns the offsets of an object's section into world geometry: each offset is added to the
 * sprite's corner and clamped to the 16-bit range, and standing points are also snapped to the
 * walk grid. The level and the checker call ReadObjectGeometry with the sprite's position and
 * frame size, then BlockObjectFloor when the object should occupy floor.
 */
#include "game/objects/object_geometry.h"

#include <algorithm>

#include "files/ini.h"
#include "game/actors/walk_grid.h"

// The sum is done in 64 bits so no input can overflow, e.g. offset 30000 at origin 5000 gives
// 35000, clamped to 32767.
int16_t ObjectPoint(int64_t offset, int64_t origin) {
    return static_cast<int16_t>(std::clamp<int64_t>(offset + origin, INT16_MIN, INT16_MAX));
}

namespace {

// Integer division truncates toward zero, so with a cell size of 16 a point at 137 becomes 128,
// while a negative point moves up toward zero.
int16_t cellCorner(int relative, int origin) {
    return static_cast<int16_t>(ObjectPoint(relative, origin) / kWalkCellPixels * kWalkCellPixels);
}

} // namespace

sObjectGeometry ReadObjectGeometry(const char* file, const char* section, int x, int y, int w,
                                   int h) {
    auto key = [&](const char* k) { return iniGetInt(file, section, k); };
    // A key counts as given when its text is non-empty, so a key written as 0 is still given.
    auto has = [&](const char* k) { return iniGetString(file, section, k)[0] != '\0'; };
    sObjectGeometry g;
    g.area = {ObjectPoint(key("AreaX1"), x), ObjectPoint(key("AreaY1"), y),
              ObjectPoint(key("AreaX2"), x), ObjectPoint(key("AreaY2"), y)};
    // Any nonzero area key makes the object block its floor.
    g.blocks = key("AreaX1") != 0 || key("AreaY1") != 0 || key("AreaX2") != 0 || key("AreaY2") != 0;
    // Left and top edges are measured from the sprite's top-left corner, right and bottom edges
    // from its bottom-right corner.
    g.click = {ObjectPoint(key("ClickX1"), x), ObjectPoint(key("ClickY1"), y),
               ObjectPoint(key("ClickX2"), int64_t{w} + x),
               ObjectPoint(key("ClickY2"), int64_t{h} + y)};
    g.accessX = cellCorner(key("AccessXS"), x);
    g.accessY = cellCorner(key("AccessYS"), y);
    g.hasAccess = has("AccessXS");
    g.additionalX = cellCorner(key("AditionalAccessXS"), x);
    g.additionalY = cellCorner(key("AditionalAccessYS"), y);
    g.hasAdditional = has("AditionalAccessXS");
    g.hasRepair = has("RepairPosXS");
    // Only RepairPosXS decides whether a repair point exists; if RepairPosYS is then missing, it
    // reads as 0 and snaps to the sprite's top row.
    g.repairX = g.hasRepair ? cellCorner(key("RepairPosXS"), x) : g.accessX;
    g.repairY = g.hasRepair ? cellCorner(key("RepairPosYS"), y) : g.accessY;
    // The depth key is the sprite's bottom edge (y + h) plus yPriority.
    g.depthKey = ObjectPoint(key("yPriority"), int64_t{y} + h);
    return g;
}

void BlockObjectFloor(const sObjectGeometry& g) {
    // The pixel corners are turned into cell indices by dividing by the cell size.
    if (g.blocks)
        BlockArea(g.area.x1 / kWalkCellPixels, g.area.y1 / kWalkCellPixels,
                  g.area.x2 / kWalkCellPixels, g.area.y2 / kWalkCellPixels);
}
