#include "game/actors/walk_grid.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kCellCount = kWalkGridWidth * kWalkGridHeight; // 15251
using CellIndex = int16_t;                                   // fits 15251
constexpr CellIndex kNone = -1;

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kTurnPenalty = 1;

// Costs are kept in 32 bits: a long winding route on a full grid can cost more
// than a 16-bit value holds.
struct Cell {
    CellIndex parent = kNone;  // toward the search's seed (the target)
    CellIndex next = kNone;    // link in the list of expanded cells
    CellIndex heapPos = kNone; // place in the open list while the cell is on it
    uint32_t order = 0;        // when the cell last entered the open list
    int32_t f = -1;            // g + h; -1 while unvisited
    int32_t g = -1;
    int32_t h = -1;
    int16_t x = -1;
    int16_t y = -1;
    uint8_t openable = 1; // 0 once expanded
    uint16_t blocked = 0;
};

struct Step {
    int dx;
    int dy;
};
// Neighbour order decides which of several equal routes is found.
constexpr std::array<Step, 8> kNeighbours = {
    {{-1, 0}, {0, +1}, {+1, 0}, {0, -1}, {-1, +1}, {+1, +1}, {-1, -1}, {+1, -1}}};

struct WalkGrid {
    std::array<Cell, kCellCount> cells{};
    int maxX = kWalkGridWidth - 1;
    int maxY = kWalkGridHeight - 1;
    // The open list: a binary heap giving the cell of lowest f, and among equal f
    // the one that entered (or moved in) the list last.
    std::array<CellIndex, kCellCount> open{};
    int openSize = 0;
    uint32_t openOrder = 0;
    CellIndex expandedHead = kNone;
    CellIndex expandedTail = kNone;
    // The last found path, taken from the parents before the cells are reset.
    std::array<sGridPoint, kMaxPathPoints> path{};
    int pathCount = -1;
};

WalkGrid grid;

bool insideGrid(int x, int y) {
    return x >= 0 && x < kWalkGridWidth && y >= 0 && y < kWalkGridHeight;
}
CellIndex indexOf(int x, int y) {
    return static_cast<CellIndex>(y * kWalkGridWidth + x);
}
Cell& at(CellIndex i) {
    return grid.cells[static_cast<std::size_t>(i)];
}
bool blocked(int x, int y) {
    return at(indexOf(x, y)).blocked != 0;
}

int estimate(int x1, int y1, int x2, int y2) {
    return kStraightCost * (std::abs(x1 - x2) + std::abs(y1 - y2));
}

// The order of a list sorted by ascending f in which a cell goes in front of the
// first cell whose f is greater than or equal to its own: the newest first among
// equal f. A heap keeps that order without walking the list on every insert.
bool before(CellIndex a, CellIndex b) {
    const Cell& ca = at(a);
    const Cell& cb = at(b);
    return ca.f < cb.f || (ca.f == cb.f && ca.order > cb.order);
}

void placeInHeap(int pos, CellIndex index) {
    grid.open[static_cast<std::size_t>(pos)] = index;
    at(index).heapPos = static_cast<CellIndex>(pos);
}

void siftUp(int pos) {
    const CellIndex index = grid.open[static_cast<std::size_t>(pos)];
    while (pos > 0) {
        const int up = (pos - 1) / 2;
        const CellIndex parent = grid.open[static_cast<std::size_t>(up)];
        if (!before(index, parent)) break;
        placeInHeap(pos, parent);
        pos = up;
    }
    placeInHeap(pos, index);
}

void siftDown(int pos) {
    const CellIndex index = grid.open[static_cast<std::size_t>(pos)];
    for (;;) {
        int best = 2 * pos + 1;
        if (best >= grid.openSize) break;
        const int right = best + 1;
        if (right < grid.openSize && before(grid.open[static_cast<std::size_t>(right)],
                                            grid.open[static_cast<std::size_t>(best)]))
            best = right;
        const CellIndex child = grid.open[static_cast<std::size_t>(best)];
        if (!before(child, index)) break;
        placeInHeap(pos, child);
        pos = best;
    }
    placeInHeap(pos, index);
}

void insertOpen(CellIndex index) {
    at(index).order = ++grid.openOrder;
    placeInHeap(grid.openSize++, index);
    siftUp(grid.openSize - 1);
}

// After the cell's f fell or stayed: it moves in front of every cell of equal f.
void moveUpInOpen(CellIndex index) {
    at(index).order = ++grid.openOrder;
    siftUp(at(index).heapPos);
}

CellIndex takeFirstOpen() {
    const CellIndex first = grid.open[0];
    at(first).heapPos = kNone;
    if (--grid.openSize > 0) {
        placeInHeap(0, grid.open[static_cast<std::size_t>(grid.openSize)]);
        siftDown(0);
    }
    return first;
}

void clearSearchMarks(Cell& cell) {
    cell.parent = kNone;
    cell.next = kNone;
    cell.heapPos = kNone;
    cell.f = cell.g = cell.h = -1;
    cell.openable = 1;
}

void resetSearchLists() {
    for (int i = 0; i < grid.openSize; ++i)
        clearSearchMarks(at(grid.open[static_cast<std::size_t>(i)]));
    for (CellIndex cell = grid.expandedHead; cell != kNone;) {
        const CellIndex next = at(cell).next;
        clearSearchMarks(at(cell));
        cell = next;
    }
    grid.openSize = 0;
    grid.openOrder = 0;
    grid.expandedHead = grid.expandedTail = kNone;
}

// Square rings d = 1, 2, ... around the target: first the top and bottom rows,
// then the left and right columns. The bounds of the two loops are not the same
// (x < 150 in the first, y < 100 in the second); routes in existing levels
// depend on which cell wins, so they stay as they are.
bool nearestFreeCell(int& tx, int& ty) {
    const int farthest = std::max({tx, kWalkGridWidth - 1 - tx, ty, kWalkGridHeight - 1 - ty});
    for (int d = 1; d <= farthest; ++d) {
        for (int x = tx - d; x <= tx + d; ++x) {
            for (int y : {ty - d, ty + d}) {
                if (x >= 0 && x < kWalkGridWidth - 1 && y >= 0 && y <= kWalkGridHeight - 1 &&
                    !blocked(x, y)) {
                    tx = x, ty = y;
                    return true;
                }
            }
        }
        for (int y = ty - d; y <= ty + d; ++y) {
            for (int x : {tx - d, tx + d}) {
                if (y >= 0 && y < kWalkGridHeight - 1 && x >= 0 && x <= kWalkGridWidth - 1 &&
                    !blocked(x, y)) {
                    tx = x, ty = y;
                    return true;
                }
            }
        }
    }
    return false;
}

bool usable(int x, int y) {
    return x >= 0 && x <= grid.maxX && y >= 0 && y <= grid.maxY;
}

void expand(CellIndex index, int sx, int sy) {
    const Cell& e = at(index);
    const int ex = e.x, ey = e.y;
    int fromDx = 0, fromDy = 0;
    if (e.parent != kNone) {
        fromDx = ex - at(e.parent).x;
        fromDy = ey - at(e.parent).y;
    }
    for (const Step& step : kNeighbours) {
        const int nx = ex + step.dx, ny = ey + step.dy;
        if (!usable(nx, ny)) continue;
        const CellIndex ni = indexOf(nx, ny);
        Cell& n = at(ni);
        if (n.blocked != 0 || n.openable == 0) continue;
        int cost = (step.dx != 0 && step.dy != 0) ? kDiagonalCost : kStraightCost;
        if (e.parent != kNone && (step.dx != fromDx || step.dy != fromDy)) cost += kTurnPenalty;
        const int g = e.g + cost;
        if (n.f == -1) {
            n.parent = index;
            n.x = static_cast<int16_t>(nx);
            n.y = static_cast<int16_t>(ny);
            n.h = estimate(nx, ny, sx, sy);
            n.g = g;
            n.f = g + n.h;
            insertOpen(ni);
        } else if (g + n.h <= n.f) {
            n.parent = index;
            n.g = g;
            n.f = g + n.h;
            moveUpInOpen(ni);
        }
    }
}

// Follows the parents from the start toward the target, keeping the start,
// every cell where the direction changes and the last cell reached.
void storePath(CellIndex start, CellIndex target) {
    grid.path[0] = {at(start).x, at(start).y};
    int count = 1;
    int lastDx = 0, lastDy = 0; // the step into the last stored point
    CellIndex cur = start;
    while (cur != target && count < kMaxPathPoints) {
        const CellIndex next = at(cur).parent;
        if (next == kNone) break;
        const int dx = at(next).x - at(cur).x, dy = at(next).y - at(cur).y;
        const sGridPoint point{at(next).x, at(next).y};
        if (count > 1 && dx == lastDx && dy == lastDy)
            grid.path[static_cast<std::size_t>(count - 1)] = point;
        else
            grid.path[static_cast<std::size_t>(count++)] = point;
        lastDx = dx, lastDy = dy;
        cur = next;
    }
    grid.pathCount = count;
}

bool search(int sx, int sy, int tx, int ty) {
    const CellIndex seed = indexOf(tx, ty);
    const CellIndex start = indexOf(sx, sy);
    Cell& t = at(seed);
    t.x = static_cast<int16_t>(tx);
    t.y = static_cast<int16_t>(ty);
    t.g = 0;
    t.h = estimate(sx, sy, tx, ty);
    t.f = t.h;
    t.parent = kNone;
    insertOpen(seed);
    while (grid.openSize > 0) {
        const CellIndex e = takeFirstOpen();
        if (grid.expandedTail == kNone)
            grid.expandedHead = e;
        else
            at(grid.expandedTail).next = e;
        grid.expandedTail = e;
        at(e).openable = 0;
        if (e == start) {
            storePath(start, seed);
            return true;
        }
        expand(e, sx, sy);
    }
    return false;
}

} // namespace

void BlockArea(int x1, int y1, int x2, int y2) {
    x1 = std::clamp(x1, 0, kWalkGridWidth - 1);
    x2 = std::clamp(x2, 0, kWalkGridWidth - 1);
    y1 = std::clamp(y1, 0, kWalkGridHeight - 1);
    y2 = std::clamp(y2, 0, kWalkGridHeight - 1);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            at(indexOf(x, y)).blocked = 1;
}

bool FindPath(int sx, int sy, int tx, int ty) {
    grid.pathCount = -1;
    resetSearchLists();
    if (insideGrid(tx, ty) && blocked(tx, ty) && !nearestFreeCell(tx, ty)) return false;
    if (!usable(tx, ty) || !usable(sx, sy)) return false;
    const bool found = search(sx, sy, tx, ty);
    resetSearchLists();
    return found;
}

int PathPoints(sGridPoint* out) {
    if (grid.pathCount < 0) return -1;
    std::copy_n(grid.path.begin(), grid.pathCount, out);
    return grid.pathCount;
}

void SetWalkGridExtent(int maxX, int maxY) {
    grid.maxX = std::clamp(maxX, 0, kWalkGridWidth - 1);
    grid.maxY = std::clamp(maxY, 0, kWalkGridHeight - 1);
    for (int y = 0; y <= grid.maxY; ++y)
        for (int x = 0; x <= grid.maxX; ++x)
            at(indexOf(x, y)).blocked = 0;
}

int WalkGridMaxX() {
    return grid.maxX;
}
int WalkGridMaxY() {
    return grid.maxY;
}

bool IsCellBlocked(int x, int y) {
    return insideGrid(x, y) && blocked(x, y);
}

void ResetWalkGrid() {
    grid.cells.fill(Cell{});
    grid.maxX = kWalkGridWidth - 1;
    grid.maxY = kWalkGridHeight - 1;
    grid.openSize = 0;
    grid.openOrder = 0;
    grid.expandedHead = grid.expandedTail = kNone;
    grid.pathCount = -1;
}

bool WalkGridIsClean() {
    if (grid.openSize != 0 || grid.expandedHead != kNone) return false;
    return std::all_of(grid.cells.begin(), grid.cells.end(), [](const Cell& c) {
        return c.parent == kNone && c.next == kNone && c.heapPos == kNone && c.f == -1 &&
               c.g == -1 && c.h == -1 && c.openable == 1;
    });
}
