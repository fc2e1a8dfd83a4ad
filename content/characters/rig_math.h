#pragma once
// Small vector maths for the character rig and the one fixed camera.
//
// World space: x to the right of the screen, y up, z towards the viewer (south). One
// world unit is one screen pixel horizontally. The camera looks down at the floor at
// kTiltDeg degrees, orthographically: heights shrink by cos(tilt), depths by sin(tilt).
#include <algorithm>
#include <cmath>

namespace content::chars {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTiltDeg = 28.0;
inline const double kCosTilt = std::cos(kTiltDeg * kPi / 180.0);
inline const double kSinTilt = std::sin(kTiltDeg * kPi / 180.0);

struct V2 {
    double x = 0, y = 0;
};
struct V3 {
    double x = 0, y = 0, z = 0;
};

inline V2 operator+(V2 a, V2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline V2 operator*(V2 a, double k) {
    return {a.x * k, a.y * k};
}
inline double len(V2 a) {
    return std::hypot(a.x, a.y);
}
inline V2 lerp(V2 a, V2 b, double t) {
    return a + (b - a) * t;
}
inline V2 perp(V2 a) {
    return {-a.y, a.x};
}
inline V2 norm(V2 a) {
    const double l = len(a);
    return l > 1e-9 ? a * (1.0 / l) : V2{0, 0};
}

inline V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(V3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline V3 operator-(V3 a) {
    return {-a.x, -a.y, -a.z};
}
inline double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double len(V3 a) {
    return std::sqrt(dot(a, a));
}
inline V3 norm(V3 a) {
    const double l = len(a);
    return l > 1e-9 ? a * (1.0 / l) : V3{0, 0, 0};
}
inline V3 lerp(V3 a, V3 b, double t) {
    return a + (b - a) * t;
}

// Screen offset of a world point from the projected origin (y grows downwards).
inline V2 project(V3 p) {
    return {p.x, -p.y * kCosTilt + p.z * kSinTilt};
}
// How near the camera a point is: larger is drawn later.
inline double depthOf(V3 p) {
    return p.z * kCosTilt + p.y * kSinTilt;
}
// Unit vector from the scene towards the camera.
inline V3 toCamera() {
    return {0, kSinTilt, kCosTilt};
}

inline double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
inline double deg(double d) {
    return d * kPi / 180.0;
}
inline double mix(double a, double b, double t) {
    return a + (b - a) * t;
}
// Ease in and out (smoothstep), the default between key poses.
inline double ease(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// Rotation of v about a unit axis by an angle (Rodrigues).
inline V3 rotate(V3 v, V3 axis, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
}

// A body frame: where a character stands and which way it faces. yaw 0 faces the
// viewer, 90 degrees faces screen left, 180 faces away.
struct Frame {
    V3 origin;
    V3 fwd, right, up{0, 1, 0};
    static Frame facing(double yawRad, V3 origin = {}) {
        Frame f;
        f.origin = origin;
        f.fwd = {-std::sin(yawRad), 0, std::cos(yawRad)};
        f.right = cross(f.fwd, f.up);
        return f;
    }
    // Local (right, up, forward) to world.
    V3 toWorld(V3 l) const { return origin + right * l.x + up * l.y + fwd * l.z; }
    V3 dirToWorld(V3 l) const { return right * l.x + up * l.y + fwd * l.z; }
};

} // namespace content::chars
