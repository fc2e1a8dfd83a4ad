// The path search compared with a plain model of its rules (a sorted open list
// in which a cell goes in front of the first cell of greater or equal f) on
// random floors: both must find the same routes, point for point.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/actors/walk_grid.h"

namespace {

// maxX and maxY are the largest usable indices, both inclusive. blocked holds one flag per cell in
// row-major order with kWalkGridWidth as the stride, set to match the BlockArea calls.
struct ModelGrid {
    int maxX, maxY;
    std::vector<char> blocked;
    bool Blocked(int x, int y) const {
        return blocked[static_cast<std::size_t>(y * kWalkGridWidth + x)];
    }
};

// Returns the path as turning points; empty when none.
std::vector<sGridPoint> modelSearch(const ModelGrid& m, int sx, int sy, int tx, int ty) {
    struct Node {
        int f = -1, g = -1, h = -1, parent = -1;
        bool expanded = false;
    };
    auto inside = [](int x, int y) {
        return x >= 0 && x < kWalkGridWidth && y >= 0 && y < kWalkGridHeight;
    };
    // A blocked target is moved to the first free cell on rings d = 1, 2 and so on. For each ring,
    // each column is tried on the top row and then the bottom row, followed by the left and right
    // columns row by row. If no ring has a free cell there is no route.
    if (inside(tx, ty) && m.Blocked(tx, ty)) {
        bool moved = false;
        for (int d = 1; !moved && d <= 150; ++d) {
            for (int x = tx - d; !moved && x <= tx + d; ++x)
                for (int y : {ty - d, ty + d})
                    if (!moved && x >= 0 && x < 150 && y >= 0 && y <= 100 && !m.Blocked(x, y))
                        tx = x, ty = y, moved = true;
            for (int y = ty - d; !moved && y <= ty + d; ++y)
                for (int x : {tx - d, tx + d})
                    if (!moved && y >= 0 && y < 100 && x >= 0 && x <= 150 && !m.Blocked(x, y))
                        tx = x, ty = y, moved = true;
        }
        if (!moved) return {};
    }
    auto usable = [&](int x, int y) { return x >= 0 && x <= m.maxX && y >= 0 && y <= m.maxY; };
    // A start or (moved) target outside the usable extent gives no route.
    if (!usable(tx, ty) || !usable(sx, sy)) return {};
    std::vector<Node> nodes(kWalkGridWidth * kWalkGridHeight);
    auto id = [](int x, int y) { return y * kWalkGridWidth + x; };
    std::vector<int> open; // sorted
    // Walks past cells with strictly smaller f. A new cell therefore goes in front of equal f
    // values, and the newest of several ties is expanded first.
    auto insert = [&](int cell) {
        auto it = open.begin();
        while (it != open.end() &&
               nodes[static_cast<std::size_t>(*it)].f < nodes[static_cast<std::size_t>(cell)].f)
            ++it;
        open.insert(it, cell);
    };
    // The search runs from the target back to the start, so h is the distance to the start.
    // Example: start (0, 0) and target (3, 1) seed f = 10 * (3 + 1) = 40.
    const int start = id(sx, sy);
    Node& seed = nodes[static_cast<std::size_t>(id(tx, ty))];
    seed.g = 0;
    seed.h = seed.f = 10 * (std::abs(sx - tx) + std::abs(sy - ty));
    insert(id(tx, ty));
    // The neighbour order decides ties: the four straight steps come first, then the diagonals.
    const int steps[8][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    while (!open.empty()) {
        const int e = open.front();
        open.erase(open.begin());
        Node& en = nodes[static_cast<std::size_t>(e)];
        en.expanded = true;
        // Parents point back toward the target, so following them from the start gives the route
        // in walking order. It stops at kMaxPathPoints.
        if (e == start) {
            std::vector<sGridPoint> points{{sx, sy}};
            int prevDx = 0, prevDy = 0, cur = e;
            while (cur != id(tx, ty) && points.size() < kMaxPathPoints) {
                const int next = nodes[static_cast<std::size_t>(cur)].parent;
                const int dx = next % kWalkGridWidth - cur % kWalkGridWidth;
                const int dy = next / kWalkGridWidth - cur / kWalkGridWidth;
                const sGridPoint p{next % kWalkGridWidth, next / kWalkGridWidth};
                // A step in the same direction as the last one overwrites the last point, so only
                // turning points stay. The size check keeps the start point from being
                // overwritten.
                if (points.size() > 1 && dx == prevDx && dy == prevDy)
                    points.back() = p;
                else
                    points.push_back(p);
                prevDx = dx, prevDy = dy, cur = next;
            }
            return points;
        }
        const int ex = e % kWalkGridWidth, ey = e / kWalkGridWidth;
        for (const auto& st : steps) {
            const int nx = ex + st[0], ny = ey + st[1];
            if (!usable(nx, ny) || m.Blocked(nx, ny)) continue;
            Node& n = nodes[static_cast<std::size_t>(id(nx, ny))];
            if (n.expanded) continue;
            // A straight step costs 10 and a diagonal 14. One more is added when the step differs
            // from the step that reached e, a turn penalty. The seed has no parent, so the first
            // step is never penalised.
            int cost = (st[0] && st[1]) ? 14 : 10;
            if (en.parent >= 0) {
                const int px = en.parent % kWalkGridWidth, py = en.parent / kWalkGridWidth;
                if (st[0] != ex - px || st[1] != ey - py) cost += 1;
            }
            // f == -1 marks a cell that has not been reached yet.
            if (n.f == -1) {
                n.parent = e;
                n.h = 10 * (std::abs(nx - sx) + std::abs(ny - sy));
                n.g = en.g + cost;
                n.f = n.g + n.h;
                insert(id(nx, ny));
            } else if (en.g + cost + n.h <= n.f) {
                std::erase(open, id(nx, ny));
                n.parent = e;
                n.g = en.g + cost;
                n.f = n.g + n.h;
                insert(id(nx, ny));
            }
        }
    }
    return {};
}

TEST(WalkGridReference, SameRoutesAsTheSortedListModelOnRandomFloors) {
    // The fixed seed makes every floor and query repeat from run to run. The extent grows with
    // each floor.
    std::mt19937 rng(12345);
    for (int floor = 0; floor < 12; ++floor) {
        ResetWalkGrid();
        ModelGrid model{60 + floor * 5, 40 + floor * 3,
                        std::vector<char>(kWalkGridWidth * kWalkGridHeight, 0)};
        SetWalkGridExtent(model.maxX, model.maxY);
        for (int r = 0; r < 25 + floor * 4; ++r) {
            const int x = static_cast<int>(rng() % 150), y = static_cast<int>(rng() % 100);
            const int w = static_cast<int>(rng() % 12), h = static_cast<int>(rng() % 8);
            BlockArea(x, y, x + w, y + h);
            // The model marks rectangles clamped at 150 and 100 inclusive, as BlockArea is
            // expected to clamp them.
            for (int j = y; j <= std::min(y + h, 100); ++j)
                for (int i = x; i <= std::min(x + w, 150); ++i)
                    model.blocked[static_cast<std::size_t>(j * kWalkGridWidth + i)] = 1;
        }
        for (int q = 0; q < 15; ++q) {
            // Taking values modulo maxX + 3 produces coordinates up to two past the extent, so
            // rejected starts and targets are tested too.
            const int sx = static_cast<int>(rng() % (model.maxX + 3)),
                      sy = static_cast<int>(rng() % (model.maxY + 3));
            const int tx = static_cast<int>(rng() % (model.maxX + 3)),
                      ty = static_cast<int>(rng() % (model.maxY + 3));
            SCOPED_TRACE(testing::Message() << "floor " << floor << " from " << sx << "," << sy
                                            << " to " << tx << "," << ty);
            const std::vector<sGridPoint> expected = modelSearch(model, sx, sy, tx, ty);
            const bool found = FindPath(sx, sy, tx, ty);
            // Success must agree with the model, and the points are compared only when a route
            // exists.
            ASSERT_EQ(found, !expected.empty());
            sGridPoint out[kMaxPathPoints];
            const int n = PathPoints(out);
            if (found) {
                ASSERT_EQ(std::vector<sGridPoint>(out, out + n), expected);
            }
        }
    }
    ResetWalkGrid();
}

} // namespace
