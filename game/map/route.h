#pragma once
// The plane's route on the world map: quadratic curves from one episode's place to
// the next (sections "ep0-ep1" .. "ep3-ep4" of the map file), sampled into dots about
// 30 pixels apart, and the flight of the plane along the current leg.
//
// The current leg is the one that ends at the current episode's number; the plane
// waits on its start and, once the player moves on, flies it at 51.2 pixels per second.
#include <cstdint>
#include <vector>

#include "gfx/draw.h"

inline constexpr int kRouteLegCount = 4;         // "ep0-ep1" .. "ep3-ep4"
inline constexpr float kRouteDotSpacing = 30.0f; // pixels between kept dots
inline constexpr int kRouteSamples = 1000;       // t = i / 1000
inline constexpr int32_t kFlightWaitMs = 500;    // the plane stands still first
inline constexpr float kFlightLookAhead = 0.15f; // heading looks this far along the curve

struct sMapLeg {
    sPointF start, control, end;
};

// A dot of the current leg with the curve parameter where it lies.
struct sRouteDot {
    float x = 0, y = 0, t = 0;
};

enum eRouteMarkKind : int32_t { kMarkLegStart = 0, kMarkPassed = 1, kMarkAhead = 2 };

// A dot of another leg.
struct sRouteMark {
    float x = 0, y = 0;
    int32_t kind = kMarkLegStart;
};

struct cMapRoute {
    sMapLeg leg{};                  // the current leg
    std::vector<sRouteDot> dots;    // the current leg, start to end
    std::vector<sRouteMark> marks;  // passed legs and legs ahead
    float progress = 0;             // 0..1 along the current leg
    int32_t planeX = 0, planeY = 0; // on the world map
    float heading = 0;              // degrees, counted counter-clockwise
    int32_t flightClock = 0;        // ms since the flight began
};

// The leg that arrives at episode `to` (1..4); missing keys read as 0.
sMapLeg LoadMapLeg(const char* file, int to);
// The leg's dots: its start (t = 0), every sample at least 30 pixels from the last
// kept dot, and its end (t = 1), which takes the last dot's place when that is closer
// than 30 pixels. A leg whose points all coincide samples to its start alone.
std::vector<sRouteDot> SampleMapLeg(const sMapLeg& leg);
// The current leg of the episode and the marks of the others; the plane on its start.
cMapRoute BuildMapRoute(const char* file, int episode);
// Advances the flight by ms: progress, plane position and heading.
void FlyStep(cMapRoute& route, int ms);
// The heading of a plane at `from` moving towards `to`; `previous` when they coincide.
float RouteHeading(sPointF from, sPointF to, float previous);
