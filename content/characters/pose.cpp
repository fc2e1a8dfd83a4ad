#include "content/characters/pose.h"

#include <algorithm>
#include <cmath>

namespace content::chars {
namespace {

using PoseArray = std::array<double, kPoseFields>;

V3 local3(const double v[3]) {
    return {v[0], v[1], v[2]};
}

// Two-bone inverse kinematics: the middle joint of a limb from `a` reaching for `target`
// with segment lengths l1, l2, bending towards `pole`. `end` receives the reached point.
V3 solveLimb(V3 a, V3 target, double l1, double l2, V3 pole, V3& end) {
    V3 d = target - a;
    double dist = len(d);
    const double maxReach = (l1 + l2) * 0.999;
    const double minReach = std::abs(l1 - l2) + 0.5;
    V3 u = dist > 1e-6 ? d * (1.0 / dist) : V3{0, -1, 0};
    dist = std::clamp(dist, minReach, maxReach);
    end = a + u * dist;
    const double cosA = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0, 1.0);
    const double sinA = std::sqrt(1 - cosA * cosA);
    V3 p = pole - u * dot(pole, u);
    if (len(p) < 1e-6) p = cross(u, V3{1, 0, 0});
    p = norm(p);
    return a + u * (l1 * cosA) + p * (l1 * sinA);
}

} // namespace

Pose blend(const Pose& a, const Pose& b, double t) {
    const auto pa = std::bit_cast<PoseArray>(a);
    const auto pb = std::bit_cast<PoseArray>(b);
    PoseArray out{};
    for (int i = 0; i < kPoseFields; ++i)
        out[i] = pa[i] + (pb[i] - pa[i]) * t;
    return std::bit_cast<Pose>(out);
}

Sample sampleKeys(const std::vector<Key>& keys, double t) {
    if (keys.empty()) return {};
    if (t <= keys.front().t) return {keys.front().pose, keys.front().extras};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& k0 = keys[i];
        const Key& k1 = keys[i + 1];
        if (t < k1.t) {
            const double span = std::max(1e-9, k1.t - k0.t);
            return {blend(k0.pose, k1.pose, ease((t - k0.t) / span)), k0.extras};
        }
    }
    return {keys.back().pose, keys.back().extras};
}

Measures measure(const Look& look) {
    Measures m{};
    const double T = look.height;
    // Builds are pushed apart from the middle so that a slight figure and a bulky one
    // differ at a glance, in width and in the thickness of their limbs.
    const double b = std::max(0.6, 1.0 + (look.build - 1.0) * 1.7);
    m.T = T;
    m.headR = 0.128 * T * look.headScale;
    m.ankleH = 0.035 * T;
    // A tall build is longer in the leg: the hips and everything over them ride higher by
    // as much as the legs grew, and the arms grow by half as much to keep their reach.
    m.legs = look.legs;
    m.thigh = 0.205 * T * m.legs;
    m.shin = 0.2 * T * m.legs;
    m.legLift = (m.thigh + m.shin) * 0.985 * (1 - 1 / m.legs);
    m.hipY = m.ankleH + (m.thigh + m.shin) * 0.985;
    m.footLen = 0.068 * T;
    m.shoulderY = 0.705 * T + m.legLift;
    m.chestY = 0.625 * T + m.legLift;
    m.waistY = 0.53 * T + m.legLift;
    m.neck = 0.035 * T;
    const double arms = 1 + (m.legs - 1) * 0.5;
    m.upperArm = 0.165 * T * arms;
    m.foreArm = 0.15 * T * arms;
    m.handLen = 0.06 * T;
    const double sex = look.male ? 1.0 : 0.0;
    m.shoulderW = (0.098 + 0.014 * sex) * T * std::pow(b, 0.7);
    m.hipW = 0.05 * T * std::pow(b, 0.8);
    m.hipA = (0.098 - 0.008 * sex) * T * b;
    m.hipB = 0.068 * T * b;
    m.waistA = (0.074 + 0.014 * sex) * T * b + look.belly * 0.035 * T;
    m.waistB = 0.058 * T * b + look.belly * 0.055 * T;
    m.chestA = (0.085 + 0.016 * sex) * T * b;
    m.chestB = (0.064 + 0.006 * (1 - sex)) * T * b;
    m.shA = m.shoulderW + 0.012 * T;
    m.shB = 0.05 * T * b;
    m.legR0 = 0.05 * T * std::pow(b, 0.8);
    m.legR1 = 0.034 * T * std::pow(b, 0.6);
    m.legR2 = 0.024 * T * std::pow(b, 0.4);
    m.armR0 = 0.03 * T * std::pow(b, 0.6);
    m.armR1 = 0.024 * T * std::pow(b, 0.5);
    m.armR2 = 0.019 * T * std::pow(b, 0.4);
    return m;
}

V3 restHand(const Measures& m, int side) {
    const double s = side == 0 ? -1 : 1;
    return {s * (m.shoulderW + 0.028 * m.T), m.shoulderY - (m.upperArm + m.foreArm) * 0.97,
            0.012 * m.T};
}

V3 restFoot(const Measures& m, int side) {
    const double s = side == 0 ? -1 : 1;
    return {s * m.hipW * 0.95, m.ankleH, 0};
}

V3 hipOffset(const Measures& m, const Pose& p, int side) {
    const double s = side == 0 ? -1 : 1, a = deg(p.hipYaw);
    // Turning by a positive yaw brings the right hip back, as the whole figure's yaw does.
    return {p.rootX + s * m.hipW * std::cos(a), 0, p.rootZ - s * m.hipW * std::sin(a)};
}

double legPelvisHeight(const Measures& m, const Pose& p) {
    double py = 1e9;
    const double reach = (m.thigh + m.shin) * 0.985;
    const double* feet[2] = {p.footL, p.footR};
    for (int i = 0; i < 2; ++i) {
        const V3 h = hipOffset(m, p, i);
        const double dx = feet[i][0] - h.x, dz = feet[i][2] - h.z;
        const double h2 = reach * reach - dx * dx - dz * dz;
        py = std::min(py, feet[i][1] + std::sqrt(std::max(h2, 0.0)));
    }
    return py;
}

Pose standingPose(const Look& look, double yawDeg) {
    const Measures m = measure(look);
    Pose p;
    p.yaw = yawDeg;
    const V3 fl = restFoot(m, 0), fr = restFoot(m, 1);
    const V3 hl = restHand(m, 0), hr = restHand(m, 1);
    p.footL[0] = fl.x, p.footL[1] = fl.y, p.footL[2] = fl.z;
    p.footR[0] = fr.x, p.footR[1] = fr.y, p.footR[2] = fr.z;
    p.handL[0] = hl.x, p.handL[1] = hl.y, p.handL[2] = hl.z;
    p.handR[0] = hr.x, p.handR[1] = hr.y, p.handR[2] = hr.z;
    p.elbowL = p.elbowR = 0.35;
    return p;
}

Skeleton solve(const Look& look, const Pose& p) {
    Skeleton s;
    s.m = measure(look);
    const Measures& m = s.m;
    s.body = Frame::facing(deg(p.yaw), V3{0, p.hop, 0});
    const Frame& B = s.body;

    const V3 feet[2] = {local3(p.footL), local3(p.footR)};
    // Pelvis height: as high as both legs reach (nearly straight), so a step never sinks
    // a foot into the floor and the walk's bob comes from the stride itself.
    double py = p.seatY;
    if (py <= 0) py = legPelvisHeight(m, p) + p.pelvisLift;
    s.pelvis = B.toWorld({p.rootX, py, p.rootZ});
    s.hips = Frame::facing(deg(p.yaw + p.hipYaw));
    s.hips.origin = s.pelvis;

    // Torso frame: twisted about the vertical, leaned forward, rolled sideways.
    Frame T = Frame::facing(deg(p.yaw + p.twist));
    T.up = rotate(T.up, T.right, deg(-p.lean));
    T.fwd = rotate(T.fwd, T.right, deg(-p.lean));
    T.up = rotate(T.up, T.fwd, deg(-p.roll));
    T.right = rotate(T.right, T.fwd, deg(-p.roll));
    T.origin = s.pelvis;
    s.torso = T;
    s.waist = T.toWorld({0, m.waistY - m.hipY, 0});
    s.chest = T.toWorld({0, m.chestY - m.hipY + p.breath * 0.006 * m.T, 0});
    s.shoulderBase = T.toWorld({0, m.shoulderY - m.hipY + p.breath * 0.004 * m.T, 0});
    s.neck = s.shoulderBase + T.up * m.neck;

    Frame H = T;
    H.fwd = rotate(H.fwd, H.up, deg(p.headYaw));
    H.right = rotate(H.right, H.up, deg(p.headYaw));
    H.fwd = rotate(H.fwd, H.right, deg(-p.headPitch));
    H.up = rotate(H.up, H.right, deg(-p.headPitch));
    H.up = rotate(H.up, H.fwd, deg(-p.headTilt));
    H.right = rotate(H.right, H.fwd, deg(-p.headTilt));
    s.headC = s.neck + H.up * (m.headR * 0.92);
    H.origin = s.headC;
    s.head = H;

    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        s.hip[i] = B.toWorld(hipOffset(m, p, i) + V3{0, py, 0});
        const V3 target = B.toWorld(feet[i]);
        const V3 kneePole = B.fwd + B.right * (side * 0.15);
        s.knee[i] = solveLimb(s.hip[i], target, m.thigh, m.shin, kneePole, s.ankle[i]);
        const double heel = deg(i == 0 ? p.heelL : p.heelR);
        s.toe[i] = s.ankle[i] + B.fwd * (m.footLen * std::cos(heel)) +
                   B.up * (-m.ankleH * 0.55 - m.footLen * std::sin(heel) * 0.8);

        // A shoulder on the far side of a turned body sits higher on screen than the near
        // one (it is farther back) and would show beside the chin: tuck it in behind the
        // chest and a little lower, so the far arm comes out from under the shoulder line.
        const double far = std::clamp((-dot(T.right * side, toCamera()) - 0.1) / 0.45, 0.0, 1.0);
        s.shoulder[i] = s.shoulderBase + T.right * (side * m.shoulderW * (1 - 0.35 * far)) -
                        T.up * ((0.012 + 0.022 * far) * m.T);
        const double* h = i == 0 ? p.handL : p.handR;
        const V3 handTarget = B.toWorld(local3(h));
        const double out = i == 0 ? p.elbowL : p.elbowR;
        const V3 poleDown = norm(B.fwd * -0.55 + V3{0, -1, 0});
        const V3 pole = norm(poleDown * (1 - out) + T.right * (side * out));
        s.elbow[i] = solveLimb(s.shoulder[i], handTarget, m.upperArm, m.foreArm, pole, s.wrist[i]);
        s.handDir[i] = norm(s.wrist[i] - s.elbow[i]);
        s.hand[i] = s.wrist[i] + s.handDir[i] * (m.handLen * 0.5);
        s.grip[i] = i == 0 ? p.gripL : p.gripR;
    }
    return s;
}

} // namespace content::chars
