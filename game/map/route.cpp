/*
 * Reads each leg's start, control and end points from the map file, samples the curve through them
 * into whole-pixel dots, and moves the plane along the current leg. BuildMapRoute samples the
 * current leg into dots and every other leg into marks, each ranked passed or ahead by its number.
 * FlyStep is then called with elapsed milliseconds; it adds them to flightClock and derives
 * progress, plane position and heading from that clock alone. RouteHeading serves both, keeping
 * the previous angle when the two points coincide.
 */
#include "game/map/route.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "files/ini.h"
#include "game/kit/effects.h"

namespace {

float distance(float ax, float ay, float bx, float by) {
    return std::hypot(bx - ax, by - ay);
}

sPointF curveAt(const sMapLeg& leg, float t) {
    return BezierPoint(leg.start, leg.control, leg.end, t);
}

float legLength(const sMapLeg& leg) {
    return distance(leg.start.x, leg.start.y, leg.end.x, leg.end.y);
}

// Both coordinates truncated to integers, as the dots are placed on whole pixels.
sPointF whole(sPointF p) {
    return {std::trunc(p.x), std::trunc(p.y)};
}

} // namespace

sMapLeg LoadMapLeg(const char* file, int to) {
    char section[32];
    // For to = 2 the section is "ep1-ep2"; the 32-character buffer holds any pair of int values.
    std::snprintf(section, sizeof section, "ep%d-ep%d", to - 1, to);
    auto point = [&](const char* kx, const char* ky) {
        const float px = iniGetFloat(file, section, kx);
        const float py = iniGetFloat(file, section, ky);
        return sPointF{px, py};
    };
    return {point("sx", "sy"), point("mx", "my"), point("ex", "ey")};
}

std::vector<sRouteDot> SampleMapLeg(const sMapLeg& leg) {
    std::vector<sRouteDot> dots;
    const sPointF start = whole(leg.start);
    dots.push_back({start.x, start.y, 0.0f});
    for (int i = 1; i < kRouteSamples; ++i) {
        const float t = static_cast<float>(i) / kRouteSamples;
        const sPointF p = whole(curveAt(leg, t));
        // Distance is measured from the last kept dot, not the previous sample, so samples closer
        // than 30 pixels to it are dropped.
        const sRouteDot& last = dots.back();
        if (distance(last.x, last.y, p.x, p.y) >= kRouteDotSpacing) dots.push_back({p.x, p.y, t});
    }
    const sPointF end = whole(leg.end);
    const sRouteDot& last = dots.back();
    // Start and end on the same pixel with no sample kept: without this return, the end would be
    // pushed as a second dot on top of the start.
    if (end.x == start.x && end.y == start.y && dots.size() == 1) return dots; // no length
    // An end closer than 30 pixels replaces the last kept dot, so no dot sits that close before
    // it; the size check keeps the start from being replaced.
    if (dots.size() > 1 && distance(last.x, last.y, end.x, end.y) < kRouteDotSpacing)
        dots.back() = {end.x, end.y, 1.0f};
    else
        dots.push_back({end.x, end.y, 1.0f});
    return dots;
}

cMapRoute BuildMapRoute(const char* file, int episode) {
    cMapRoute route;
    // Episodes outside 1..4 are clamped: 0 shows the first leg, 7 the last.
    const int current = std::clamp(episode, 1, kRouteLegCount);
    route.leg = LoadMapLeg(file, current);
    route.dots = SampleMapLeg(route.leg);
    for (int to = 1; to <= kRouteLegCount; ++to) {
        if (to == current) continue;
        // Legs numbered below the current one are passed, those above are ahead; each leg's first
        // dot becomes a leg-start mark instead.
        const int32_t kind = to < current ? kMarkPassed : kMarkAhead;
        const std::vector<sRouteDot> dots = SampleMapLeg(LoadMapLeg(file, to));
        for (std::size_t i = 0; i < dots.size(); ++i)
            route.marks.push_back({dots[i].x, dots[i].y, i == 0 ? kMarkLegStart : kind});
    }
    route.planeX = static_cast<int32_t>(route.leg.start.x);
    route.planeY = static_cast<int32_t>(route.leg.start.y);
    // The first heading looks 0.15 along the curve, falling back to 0 when that point lies on the
    // start.
    route.heading = RouteHeading(route.leg.start, curveAt(route.leg, kFlightLookAhead), 0.0f);
    return route;
}

float RouteHeading(sPointF from, sPointF to, float previous) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (dx == 0.0f && dy == 0.0f) return previous;
    // atan of dy / dx, with a vertical move read as a quarter turn (dx = 0).
    const float slope = dx == 0.0f ? (dy > 0 ? 90.0f : -90.0f) : std::atan(dy / dx) * 57.29578f;
    // 57.29578 converts radians to degrees. Moving right and up, from (0,0) to (10,-10): slope
    // -45, heading 405. From (0,0) to (-10,-10): slope 45, heading 360 - 45 + 180 = 495. The
    // result is not reduced into 0..360.
    return 360.0f - slope + (to.x < from.x ? 180.0f : 0.0f);
}

void FlyStep(cMapRoute& route, int ms) {
    route.flightClock += ms;
    const float length = legLength(route.leg);
    // A leg without length (its keys missing) is flown at once, so the flight always ends.
    const float duration = length * 10000.0f / 512.0f;
    float progress = 1.0f;
    if (duration > 0.0f)
        progress = static_cast<float>(route.flightClock - kFlightWaitMs) / duration;
    route.progress = std::clamp(progress, 0.0f, 1.0f);
    const sPointF here = curveAt(route.leg, route.progress);
    route.planeX = static_cast<int32_t>(here.x);
    route.planeY = static_cast<int32_t>(here.y);
    const sPointF ahead = curveAt(route.leg, route.progress + kFlightLookAhead);
    route.heading = RouteHeading(here, ahead, route.heading);
}
