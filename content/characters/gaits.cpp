#include "content/characters/gaits.h"

#include <algorithm>
#include <cmath>

namespace content::chars {

const char* viewName(View v) {
    switch (v) {
    case View::Back:
        return "Back";
    case View::BackSide:
        return "BackSide";
    case View::Side:
        return "Side";
    case View::FrontSide:
        return "FrontSide";
    case View::Front:
        return "Front";
    }
    return "";
}

const char* moveSection(View v) {
    switch (v) {
    case View::Back:
        return "move_back";
    case View::BackSide:
        return "move_backside";
    case View::Side:
        return "move_side";
    case View::FrontSide:
        return "move_frontside";
    case View::Front:
        return "move_front";
    }
    return "";
}

double viewYaw(View v) {
    switch (v) {
    case View::Back:
        return 180;
    case View::BackSide:
        return 135;
    case View::Side:
        return 90;
    case View::FrontSide:
        return 45;
    case View::Front:
        return 0;
    }
    return 0;
}

V2 carryAnchor(View v, int side) {
    switch (v) {
    case View::Front:
        return side == 0 ? V2{68, 72} : V2{10, 72};
    case View::Back:
        return side == 0 ? V2{10, 70} : V2{68, 70};
    case View::Side:
        return {8, 74};
    case View::BackSide:
        return side == 0 ? V2{1, 72} : V2{37, 72};
    case View::FrontSide:
        return side == 0 ? V2{37, 72} : V2{1, 72};
    }
    return {};
}

double walkPhase(int frame) {
    return (frame + 0.5) / kWalkFrames;
}
int standFrame() {
    return kStandClock * kWalkFrames / kWalkTime;
}

namespace {

// The hips of a seated figure: at the seat of a chair made for the common build, whatever
// the length of the legs (long legs bend higher at the knee instead).
double seatHeight(const Measures& m) {
    return (m.hipY - m.legLift) * 0.62;
}

void setV(double* d, V3 v) {
    d[0] = v.x, d[1] = v.y, d[2] = v.z;
}

// The wrist target that puts the hand's grip on a screen point (relative to the foot).
V3 wristForScreen(const Look& look, double yaw, int side, V2 target, V3 prefer) {
    const Measures m = measure(look);
    const Frame B = Frame::facing(deg(yaw));
    // Screen x = right.x * lx + fwd.x * lz: keep (lx, lz) nearest the preferred spot.
    const double rx = B.right.x, fx = B.fwd.x;
    const double t = (target.x - (rx * prefer.x + fx * prefer.z)) / (rx * rx + fx * fx);
    const double lx = prefer.x + rx * t, lz = prefer.z + fx * t;
    const double wz = B.right.z * lx + B.fwd.z * lz;
    const double wy = (wz * kSinTilt - target.y) / kCosTilt;
    (void)side;
    // The grip is a little ahead of the wrist.
    V3 wrist{lx, wy, lz};
    wrist = wrist - V3{0, 0, m.handLen * 0.45};
    return wrist;
}

} // namespace

void carryArms(const Look& look, View v, Pose& p) {
    const Measures m = measure(look);
    p.elbowL = p.elbowR = 0.12;
    p.gripL = p.gripR = 1;
    V2 aim[2], want[2];
    for (int side = 0; side < 2; ++side) {
        const V2 a = carryAnchor(v, side);
        want[side] = aim[side] = {a.x - kFootX, a.y - kFrameH};
    }
    // Aim the wrists, look where the grips land, and correct the aim by the miss: the
    // grip sits ahead of the wrist by an amount that depends on the arm's bend.
    for (int round = 0; round < 6; ++round) {
        for (int side = 0; side < 2; ++side) {
            const double s = side == 0 ? -1 : 1;
            const V3 prefer{s * m.shoulderW * 1.0, 0, m.T * 0.2};
            setV(side == 0 ? p.handL : p.handR,
                 wristForScreen(look, viewYaw(v), side, aim[side], prefer));
        }
        const Skeleton sk = solve(look, p);
        for (int side = 0; side < 2; ++side) {
            const V2 got = project(sk.hand[side]);
            aim[side] = aim[side] + (want[side] - got);
        }
    }
}

namespace {

// The walk without its hanging hair.
Pose stridePose(const Look& look, View v, double s, bool carry) {
    const Measures m = measure(look);
    Pose p = standingPose(look, viewYaw(v));
    // Half a step, world units. Front and back views step towards the camera, where depth
    // moves a foot down the frame: a shorter step there keeps the near sole inside it.
    const double A = v == View::Side ? 19 : v == View::Front || v == View::Back ? 13 : 10;
    const double lift = 0.11 * m.T; // the passing foot's height over the floor
    int stance = 0;
    for (int side = 0; side < 2; ++side) {
        const double ph = std::fmod(s + (side == 0 ? 0.0 : 0.5), 1.0);
        double z, y = m.ankleH, heel;
        if (ph < 0.5) { // on the ground, sliding back under the body
            const double u = ph / 0.5;
            z = A - 2 * A * u;
            heel = u < 0.2 ? -14 * (1 - u / 0.2) : (u > 0.7 ? 28 * (u - 0.7) / 0.3 : 0);
            stance = side;
        } else { // swinging forward through the air, highest as it passes the other leg
            const double u = (ph - 0.5) / 0.5;
            z = -A + 2 * A * ease(u);
            y += lift * std::pow(std::sin(kPi * std::min(1.0, u * 1.15)), 1.5);
            heel = u < 0.4 ? 28 * (1 - u / 0.4) : -14 * (u - 0.4) / 0.6;
        }
        // A heel lifted off the floor pivots the foot round its toe: the ankle rises so the
        // toe stays on the floor instead of sinking into it.
        if (heel > 0) y += m.footLen * std::sin(deg(heel)) * 0.8;
        double* f = side == 0 ? p.footL : p.footR;
        f[2] = z - 3;
        f[1] = y;
        (side == 0 ? p.heelL : p.heelR) = heel;
    }
    const double c = std::cos(2 * kPi * s);
    // The pelvis turns with the leading leg and the shoulders against it (the shoulder of
    // the arm swinging forward comes forward); the hips sway over the standing leg.
    p.hipYaw = 7 * c;
    p.twist = -8 * c;
    // A skirt's hem trails the body's speed, which dips at each heel strike: it swings
    // forward as the body slows, back as it picks up, twice a cycle and a little late.
    p.hemSwing = 0.012 * m.T * std::sin(4 * kPi * (s - 0.08));
    p.rootX = 2.6 * std::sin(2 * kPi * s);
    p.roll = 2.6 * std::sin(2 * kPi * s);
    p.lean = 3;
    p.headYaw = -3 * c;
    p.headTilt = -p.roll * 0.6;
    p.breath = 0.5;
    const double armLen = (m.upperArm + m.foreArm) * 0.95;
    for (int side = 0; side < 2; ++side) {
        double sw = deg(28) * (side == 0 ? -c : c); // forward positive
        if (sw < 0) sw *= 0.6;                      // a shorter swing behind the body
        const double sgn = side == 0 ? -1 : 1;
        const double fwd = std::max(0.0, std::sin(sw));
        const double bend = 0.12 + 0.3 * fwd;
        // Hands are drawn behind the body from the front and back: on a wide figure they
        // hang clear of the hips and skirt, and the hand with a handbag holds it out from
        // the body where the bag shows beside the skirt.
        const double clear = std::max(0.0, m.hipA * 1.2 + m.armR2 - m.shoulderW - 0.03 * m.T);
        const double out = std::max(clear, look.handbag && side == 0 ? 0.06 * m.T : 0.0);
        const V3 h{sgn * (m.shoulderW + 0.03 * m.T + out - 0.035 * m.T * fwd),
                   m.shoulderY - armLen * std::cos(sw) * (1 - bend * 0.3),
                   armLen * std::sin(sw) + 0.015 * m.T};
        setV(side == 0 ? p.handL : p.handR, h);
    }
    p.elbowL = p.elbowR = 0.25;
    p.fxPhase = s;
    // The pelvis rides on the standing leg held nearly straight (straight at contact, the
    // bob coming from the stride); the swinging leg folds under it.
    {
        const double* f = stance == 0 ? p.footL : p.footR;
        const double straight = (m.thigh + m.shin) * 0.997;
        const V3 hip = hipOffset(m, p, stance);
        const double dx = f[0] - hip.x, dz = f[2] - hip.z;
        // After the heel strikes the knee gives a little under the weight, then straightens.
        const double u = std::fmod(s + (stance == 0 ? 0.0 : 0.5), 1.0) / 0.5;
        const double give = u < 0.45 ? 1.8 * std::sin(kPi * u / 0.45) : 0.0;
        const double want =
            f[1] + std::sqrt(std::max(0.0, straight * straight - dx * dx - dz * dz)) - give;
        p.pelvisLift = want - legPelvisHeight(m, p);
    }
    if (carry) carryArms(look, v, p);
    return p;
}

// Where hanging hair is tied on: high on the back of the head.
V3 hairRoot(const Skeleton& k) {
    return k.headC - k.head.fwd * k.m.headR + k.head.up * (0.5 * k.m.headR);
}

} // namespace

Pose walkPose(const Look& look, View v, double s, bool carry) {
    Pose p = stridePose(look, v, s, carry);
    // Hanging hair follows its root a frame and a half late: its tip hangs where the root
    // was then, so it swings against the head's sway and turn and lifts as the body drops.
    constexpr double kLag = 0.15;
    const Skeleton now = solve(look, stridePose(look, v, s, false));
    const Skeleton then = solve(look, stridePose(look, v, s + 1 - kLag, false));
    const V3 lag = (hairRoot(then) - hairRoot(now)) * 1.3;
    p.hairSwing = dot(lag, now.body.right);
    p.hairLift = lag.y;
    return p;
}

Pose standPose(const Look& look, double breath) {
    const Measures m = measure(look);
    Pose p = walkPose(look, View::Front, walkPhase(standFrame()), false);
    // Standing at the height of the walk's passing frame keeps the shoulders where the
    // hand sprites (drawn from that frame) expect them.
    const double walkPelvis = legPelvisHeight(m, p) + p.pelvisLift;
    const Pose rest = standingPose(look, 0);
    // Legs together and still; arms exactly as the walk's standing frame shows them.
    for (int i = 0; i < 3; ++i)
        p.footL[i] = rest.footL[i], p.footR[i] = rest.footR[i];
    p.heelL = p.heelR = 0;
    p.pelvisLift = 0;
    p.pelvisLift = walkPelvis - legPelvisHeight(m, p);
    p.rootX = 0, p.roll = 0, p.twist = 0, p.hipYaw = 0, p.hemSwing = 0, p.headYaw = 0,
    p.headTilt = 0, p.hairSwing = 0, p.hairLift = 0;
    p.breath = breath;
    p.headPitch = -1.5 * breath;
    return p;
}

Pose sitPose(const Look& look, bool table, double breath) {
    const Measures m = measure(look);
    Pose p = standingPose(look, table ? 60 : -40);
    p.seatY = seatHeight(m);
    p.lean = table ? 8 : -4;
    p.breath = breath;
    p.headPitch = -1.5 * breath;
    const double knee = 0.2 * m.T;
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        double* f = side == 0 ? p.footL : p.footR;
        f[0] = s * m.hipW * 1.1;
        f[1] = m.ankleH;
        f[2] = knee + 0.02 * m.T;
    }
    if (table) { // forearms resting on the table in front
        p.handL[0] = -m.shoulderW * 0.7, p.handL[1] = p.seatY + 0.2 * m.T, p.handL[2] = 0.22 * m.T;
        p.handR[0] = m.shoulderW * 0.7, p.handR[1] = p.seatY + 0.2 * m.T, p.handR[2] = 0.23 * m.T;
    } else { // hands on the lap
        p.handL[0] = -m.hipW * 1.2, p.handL[1] = p.seatY + 0.06 * m.T, p.handL[2] = 0.16 * m.T;
        p.handR[0] = m.hipW * 1.2, p.handR[1] = p.seatY + 0.06 * m.T, p.handR[2] = 0.17 * m.T;
    }
    p.elbowL = p.elbowR = 0.3;
    return p;
}

V3 seatAnchor(const Look& look, bool table) {
    const Measures m = measure(look);
    (void)table;
    return {0, seatHeight(m) - 0.02 * m.T, 0};
}

} // namespace content::chars
