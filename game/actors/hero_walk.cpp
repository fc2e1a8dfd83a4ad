// Walking along a path of the walk grid, and the passages between the second
// hotel's corridor and its annexes.
#include "base/text.h"
#include <algorithm>
#include <cmath>

#include "game/actors/hero.h"
#include "game/actors/walk_grid.h"
#include "game/kit/effects.h"

namespace {

constexpr int kCell = kWalkCellPixels;
constexpr float kDiagonal = 707.0f / 1000.0f;
constexpr int kSparkRise = 10;

// Fast walkers leave sparks: the heroine above 250 pixels per second, the maid
// and the doorman above 220.
bool fastEnoughToSparkle(const cHero& c) {
    const char* n = c.name.data();
    if (asciiEqualNoCase(n, "mirra1")) return c.speed > 250;
    if (asciiEqualNoCase(n, "maid") || asciiEqualNoCase(n, "doorman")) return c.speed > 220;
    return false;
}

float distanceBetween(float ax, float ay, float bx, float by) {
    return std::hypot(ax - bx, ay - by);
}

// How much of a passage leg is left, as 1..255 (255 at its start). A leg of no
// length counts as done.
float legLeft(float distance, sPoint16 from, sPoint16 to) {
    const int length = static_cast<int>(distanceBetween(from.x, from.y, to.x, to.y));
    if (length <= 0) return 1.0f;
    return std::clamp(distance / static_cast<float>(length) * 255.0f, 1.0f, 255.0f);
}

} // namespace

bool cHero::PlanPath(sPoint16 goal) {
    const int sx = static_cast<int>(x) / kCell, sy = static_cast<int>(y) / kCell;
    if (!FindPath(sx, sy, goal.x / kCell, goal.y / kCell)) return false;
    std::array<sGridPoint, kMaxPathPoints> points;
    const int n = std::clamp(PathPoints(points.data()), 0, kHeroPathCapacity);
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        path[i] = {static_cast<int16_t>(points[i].x), static_cast<int16_t>(points[i].y)};
    pointCount = static_cast<uint16_t>(n);
    // The first point is the corner of the walker's own cell. A walker between cells
    // (turned round mid-step, up from a seat) goes on to the second point at once: back
    // to that corner first is a step the wrong way, a flick to a back view.
    const bool onFirst =
        x == static_cast<float>(path[0].x * kCell) && y == static_cast<float>(path[0].y * kCell);
    pathIndex = n > 1 && !onFirst ? 1 : 0;
    moving = 1;
    walkClock = 0;
    return true;
}

void cHero::StepAlongPath(int ms) {
    if (pathIndex >= pointCount) return;
    const float px = static_cast<float>(path[pathIndex].x * kCell);
    const float py = static_cast<float>(path[pathIndex].y * kCell);
    const float dt = static_cast<float>(ms);
    const float factor = static_cast<float>(speedFactor), v = static_cast<float>(speed);
    // Near the point the character steps onto it, even when that is less than a
    // full step: the path is followed exactly at any speed.
    if (distanceBetween(x, y, px, py) < (v + 2.0f) * factor * dt / 1000.0f) {
        x = px;
        y = py;
        ++pathIndex;
        return;
    }
    const float s = dt * factor * v / 1000.0f;
    if (HeadStraightFor(px, py, s)) return;
    // Each test sees the moves of the earlier ones.
    if (x == px && py < y) direction = kDirUp, y -= s;
    if (x == px && py > y) direction = kDirDown, y += s;
    if (x > px && y == py) direction = kDirLeft, x -= s;
    if (x < px && y == py) direction = kDirRight, x += s;
    const float d = s * kDiagonal;
    if (x > px && y > py) direction = kDirUpLeft, x -= d, y -= d;
    if (x < px && y > py) direction = kDirUpRight, x += d, y -= d;
    if (x > px && y < py) direction = kDirDownLeft, x -= d, y += d;
    if (x < px && y < py) direction = kDirDownRight, x += d, y += d;
}

// A walker off the straight and diagonal lines through its next point (a walk begun
// between cells: turned round mid-step, or up from a seat) walks straight at the point,
// seen from the side it mostly goes to. The steps of whole diagonals would overshoot the
// point's row or column and flick the view to the other diagonal, a back view on a walk
// that goes down.
bool cHero::HeadStraightFor(float px, float py, float s) {
    const float dx = px - x, dy = py - y;
    const float ax = std::fabs(dx), ay = std::fabs(dy);
    if (ax == 0.0f || ay == 0.0f || std::fabs(ax - ay) < 0.5f) return false;
    const float length = std::hypot(dx, dy);
    x += dx * s / length;
    y += dy * s / length;
    // Within 22.5 degrees of an axis the view is straight (tan 22.5 = 0.414).
    const int sx = ay > ax * 2.414f ? 0 : (dx > 0.0f ? 1 : -1);
    const int sy = ax > ay * 2.414f ? 0 : (dy > 0.0f ? 1 : -1);
    static constexpr int32_t kViews[3][3] = {{kDirUpLeft, kDirUp, kDirUpRight},
                                             {kDirLeft, kDirStand, kDirRight},
                                             {kDirDownLeft, kDirDown, kDirDownRight}};
    direction = kViews[sy + 1][sx + 1];
    return true;
}

void cHero::WalkStep(int ms) {
    if (fastEnoughToSparkle(*this))
        SpawnStarSparks(static_cast<int>(x), static_cast<int>(y) - kSparkRise);
    if (pointCount == 0 && !PlanPath(queue_.Front().points[0])) {
        PopCommand();
        return;
    }
    const sPoint16 last = path[pointCount - 1];
    const int cx = static_cast<int>(x) / kCell, cy = static_cast<int>(y) / kCell;
    if (cx == last.x && cy == last.y && pathIndex == pointCount) {
        x = static_cast<float>(last.x * kCell);
        y = static_cast<float>(last.y * kCell);
        moving = 0;
        walkClock = 0;
        if (queue_.Front().kind == kCmdGoTo && pointCount > 1) direction = kDirStand;
        pointCount = 0;
        pathIndex = 0;
        PopCommand();
        return;
    }
    StepAlongPath(ms);
}

void cHero::PassageStep(int ms) {
    sCommand& c = queue_.Front();
    const sPoint16 p1 = c.points[0], p2 = c.points[1], p3 = c.points[2], p4 = c.points[3];
    if (c.phase == 3) {
        PopCommand();
        return;
    }
    if (c.phase == 1) {
        x = p3.x;
        y = p3.y;
        c.phase = 2;
    }
    if (fastEnoughToSparkle(*this))
        SpawnStarSparks(static_cast<int>(x), static_cast<int>(y) - kSparkRise);
    const bool out = c.phase == 0;
    const sPoint16 to = out ? p2 : p4;
    if (pointCount == 0 && !PlanPath(to)) {
        PopCommand();
        return;
    }
    StepAlongPath(ms);
    const sPoint16 last = path[pointCount - 1];
    const int cx = static_cast<int>(x) / kCell, cy = static_cast<int>(y) / kCell;
    const float left = legLeft(distanceBetween(x, y, to.x, to.y), out ? p1 : p3, to);
    if (out) {
        alpha = left; // fading out on the way
        if (cx == last.x && cy == last.y) {
            ForgetPath();
            walkClock = 0;
            c.phase = 1;
        }
        return;
    }
    alpha = 256.0f - left; // fading in on the way
    if (cx == last.x && cy == last.y) {
        x = static_cast<float>(last.x * kCell);
        y = static_cast<float>(last.y * kCell);
        ForgetPath();
        walkClock = 0;
        const int32_t next = queue_.Count() > 1 ? queue_[1].kind : kCmdFree;
        if (next != kCmdGoTo && next != kCmdGoToFacing) direction = kDirStand;
        c.phase = 3;
    }
}
