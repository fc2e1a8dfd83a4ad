#pragma once
// The walk grid and the path search characters use to cross the hotel floor.
//
// One grid for the process: 151 x 101 cells of 10 x 10 world pixels, cell (i, j)
// covering x 10i..10i+9 and y 10j..10j+9. Objects block the cells they stand on;
// a walking character asks FindPath for a route from its cell to its target cell
// and reads the route's turning points with PathPoints.
//
// The search is best-first from the target back to the start (so parents lead
// forward from the start), with a Manhattan estimate, straight steps costing 10,
// diagonal steps 14 and one extra point for every change of direction. It
// allocates nothing and touches only the cells it visits.
#include <cstdint>

inline constexpr int kWalkGridWidth = 151;  // x indexes 0..150
inline constexpr int kWalkGridHeight = 101; // y indexes 0..100
inline constexpr int kWalkCellPixels = 10;
inline constexpr int kMaxPathPoints = 100;

struct sGridPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const sGridPoint&, const sGridPoint&) = default;
};

// Marks every cell of the rectangle blocked. Corners may come in either order;
// each coordinate is clamped into the grid first.
void BlockArea(int x1, int y1, int x2, int y2);

// Searches a path from start cell (sx, sy) to target cell (tx, ty). A blocked
// target is first moved to the nearest free cell (square rings around it).
// Fails when the start or the (moved) target lies outside 0..the largest usable
// index. The grid is clean again when it returns, success or not.
bool FindPath(int sx, int sy, int tx, int ty);

// Writes the last found path as turning points (start, every cell where the
// direction changes, the last cell reached) into out, at most kMaxPathPoints.
// Returns their number; -1 when the last search found no path.
int PathPoints(sGridPoint* out);

// The level's set-up for an episode: clears the blocked flags of cells
// 0..maxX x 0..maxY and makes those the largest usable indexes (clamped into
// the grid).
void SetWalkGridExtent(int maxX, int maxY);
int WalkGridMaxX();
int WalkGridMaxY();

bool IsCellBlocked(int x, int y); // false outside the grid

// Back to the start-up state: every cell free and unvisited, the whole grid
// usable, no found path (tests).
void ResetWalkGrid();

// True when no cell carries search marks (tests check the reset after a search).
bool WalkGridIsClean();
