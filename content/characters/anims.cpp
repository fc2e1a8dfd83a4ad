// Key-pose tables of the extra animations. Poses are built from the standing or seated
// pose by moving the hands to named places around the body.
#include "content/characters/anims.h"

#include "base/text.h"
#include "content/characters/gaits.h"

namespace content::chars {
namespace {

// Each chained setter writes into the pose copy p and returns *this, so a key pose is one
// expression. Copying a builder, as B(x) or x = y, forks an independent variant; the tables use
// this to derive keys from a shared pose without disturbing it. look is held by reference and must
// outlive the builder, while m is measured from it once.
struct B { // pose builder around a base pose
    const Look& look;
    Measures m;
    Pose p;
    double up = 0; // how much the upper body sits lower than standing
    B(const Look& l, Pose base) : look(l), m(measure(l)), p(base) {
        // up is nonzero only for a seated base pose (seatY > 0). It is seatY minus the standing
        // hip height, and it is added to every hand and head height so they follow the lowered
        // body.
        if (p.seatY > 0) up = p.seatY - m.hipY;
    }
    // Adds the neck and most of the head's radius to the shoulder height, shifted by up; toMouth
    // places the hand 0.9 head radii below this.
    double headY() const { return m.shoulderY + m.neck + m.headR * 0.92 + up; }
    B& hand(int side, double x, double y, double z) {
        // Side 0 is the left hand and any other value the right. x keeps the sign it is given, so
        // callers pass a negative x for the left hand.
        double* h = side == 0 ? p.handL : p.handR;
        // Heights are given for the common build: long legs carry the hands up with the body.
        h[0] = x * m.T, h[1] = y * m.T + m.legLift + up, h[2] = z * m.T;
        return *this;
    }
    // Hand near the mouth (x across, z forward as fractions of the height).
    B& toMouth(int side, double x = 0.03, double z = 0.1) {
        // Unlike hand, this mirrors x by side (the left hand goes to −x) and takes its height from
        // headY. All three coordinates are replaced.
        double* h = side == 0 ? p.handL : p.handR;
        h[0] = (side == 0 ? -x : x) * m.T, h[1] = headY() - m.headR * 0.9, h[2] = z * m.T;
        return *this;
    }
    B& elbows(double out) {
        // Both elbows get the same value; a pose that needs them apart sets p.elbowL or p.elbowR
        // directly.
        p.elbowL = p.elbowR = out;
        return *this;
    }
    B& grip(double l, double r) {
        p.gripL = l, p.gripR = r;
        return *this;
    }
    B& head(double yaw, double pitch, double tilt = 0) {
        p.headYaw = yaw, p.headPitch = pitch, p.headTilt = tilt;
        return *this;
    }
    B& body(double lean, double roll = 0, double twist = 0) {
        p.lean = lean, p.roll = roll, p.twist = twist;
        return *this;
    }
    B& hop(double h) {
        p.hop = h;
        return *this;
    }
    B& lift(double l) {
        p.pelvisLift = l;
        return *this;
    }
    B& breath(double b) {
        p.breath = b;
        return *this;
    }
    B& prop(double a) {
        p.propAngle = a;
        return *this;
    }
    B& fx(double f) {
        p.fxPhase = f;
        return *this;
    }
    B& foot(int side, double x, double y, double z, double heel = 0) {
        double* f = side == 0 ? p.footL : p.footR;
        // Foot height is counted from ankleH, so y = 0 puts the foot at ankle height; heel sets
        // that side's heel angle.
        f[0] = x * m.T, f[1] = m.ankleH + y * m.T, f[2] = z * m.T;
        (side == 0 ? p.heelL : p.heelR) = heel;
        return *this;
    }
    B& rootX(double x) {
        p.rootX = x * m.T;
        return *this;
    }
    // Returns a copy, so later setters on this builder do not change a key already taken.
    Pose get() const { return p; }
};

Extras ex(Face f, Prop l = Prop::None, Prop r = Prop::None, Fx fx = Fx::None,
          Prop floor = Prop::None) {
    // Bundles a key's face, the prop in each hand, its effect and the floor prop; slots not given
    // stay None.
    Extras e;
    e.face = f, e.left = l, e.right = r, e.fx = fx, e.floor = floor;
    return e;
}

Pose stand(const Look& l, double yaw) {
    // Uses standPose unchanged except for turning the figure to yaw.
    Pose p = standPose(l, 0.3);
    p.yaw = yaw;
    return p;
}

// Standing as the standing sprite shows it (arms as the engine's standing hands), so an
// animation that starts and ends here joins the standing picture without a jump.
B relaxed(const Look& l, double yaw) {
    return B(l, stand(l, yaw));
}

Fx joyFx(const Look& l) {
    // Two looks get their own joy effect by exact name, and every other look gets Sparkle.
    if (l.name == "LoverBoy") return Fx::Hearts;
    if (l.name == "Audio_Boy") return Fx::Notes;
    return Fx::Sparkle;
}

// ---- the heroine ----------------------------------------------------------------

std::vector<AnimSpec> heroine(const Look& l) {
    // The heroine faces front. p1 and p2 rebuild from relaxed on every call, so a setter chained
    // onto one key's pose never leaks into another key.
    std::vector<AnimSpec> v;
    const double yaw = 0;
    auto p1 = [&](double br) { return relaxed(l, yaw).breath(br); };
    auto p2 = [&]() { // hands on the hips, weight on one leg
        return relaxed(l, yaw)
            .hand(0, -0.17, 0.5, -0.01)
            .hand(1, 0.17, 0.5, -0.01)
            .elbows(1.0)
            .rootX(0.012)
            .body(0, -3)
            .foot(1, 0.075, 0, 0.05, 0)
            .head(0, 0, 4);
    };
    // The first and last keys are the same pose, so the loop closes without a jump, while the
    // middle key raises breath to 1.
    v.push_back({.name = "Breath",
                 .frames = 8,
                 .timeMs = 2000,
                 .keys = {{0, p1(0).get(), ex(Face::Smile)},
                          {0.5, p1(1).get(), ex(Face::Smile)},
                          {1, p1(0).get(), ex(Face::Smile)}}});
    v.push_back({.name = "BreatheAndWink",
                 .frames = 8,
                 .timeMs = 2000,
                 .keys = {{0, p1(0).get(), ex(Face::Smile)},
                          {0.4, p1(1).head(0, 0, 6).get(),
                           ex(Face::Wink, Prop::None, Prop::None, Fx::Sparkle)},
                          {0.75, p1(0.6).head(0, 0, 3).get(), ex(Face::Smile)},
                          {1, p1(0).get(), ex(Face::Smile)}}});
    {
        // stretch is a named builder because two keys share it: key 0.25 takes it with fx 0, and
        // key 0.7 copies it and changes fx and head.
        B stretch = p1(1);
        stretch.hand(0, -0.1, 0.98, -0.02)
            .hand(1, 0.08, 0.86, 0.06)
            .toMouth(1, 0.02, 0.12)
            .head(0, -12, 5)
            .body(-3);
        v.push_back(
            {.name = "P1Yawn",
             .frames = 10,
             .timeMs = 2400,
             .keys = {{0, p1(0).get(), ex(Face::Neutral)},
                      {0.25, stretch.fx(0).get(), ex(Face::Yawn, Prop::None, Prop::None, Fx::Zzz)},
                      {0.7, B(stretch).fx(0.8).head(0, -14, -4).get(),
                       ex(Face::Yawn, Prop::None, Prop::None, Fx::Zzz)},
                      {1, p1(0).get(), ex(Face::Blink)}}});
    }
    {
        B brush = p1(0.5);
        // The right hand goes to negative x, across the body to the left side, while the head
        // turns to yaw −20.
        brush.hand(1, -0.08, 0.66, 0.07).head(-20, 8, -6).elbows(0.6).grip(0, 0);
        v.push_back(
            {.name = "P1ShakeOffShoulder",
             .frames = 8,
             .timeMs = 1800,
             .keys = {{0, p1(0).get(), ex(Face::Neutral)},
                      {0.3, brush.fx(0).get(), ex(Face::Focus, Prop::None, Prop::None, Fx::Dust)},
                      {0.5, B(brush).hand(1, -0.1, 0.62, 0.08).fx(0.5).get(),
                       ex(Face::Focus, Prop::None, Prop::None, Fx::Dust)},
                      {0.7, B(brush).fx(1).get(), ex(Face::Smile)},
                      {1, p1(0).get(), ex(Face::Smile)}}});
    }
    {
        B hair = p1(0.5);
        hair.hand(1, 0.06, 0.9, -0.1).elbows(1).head(0, 10, -4);
        v.push_back({.name = "P1CorrectHairs",
                     .frames = 8,
                     .timeMs = 2000,
                     .keys = {{0, p1(0).get(), ex(Face::Neutral)},
                              {0.3, hair.get(), ex(Face::Blink)},
                              {0.55, B(hair).hand(1, 0.05, 0.9, -0.1).head(0, 12, 4).fx(0.5).get(),
                               ex(Face::Blink)},
                              {0.8, p1(0.3).get(), ex(Face::Smile)},
                              {1, p1(0).get(), ex(Face::Smile)}}});
    }
    {
        B look = p1(0.4);
        look.hand(0, 0.0, 0.55, 0.15).head(-8, 12, 0);
        // Only the left elbow changes, so it is set on p directly rather than through elbows.
        look.p.elbowL = 0.25;
        v.push_back({.name = "P1LookToClocks",
                     .frames = 8,
                     .timeMs = 2000,
                     .keys = {{0, p1(0).get(), ex(Face::Neutral)},
                              {0.3, look.get(), ex(Face::Focus)},
                              {0.7, B(look).head(-6, 14, 3).get(), ex(Face::Surprise)},
                              {1, p1(0).get(), ex(Face::Neutral)}}});
    }
    // Ends on p2, the pose each P2 animation starts and finishes on, so they join this one without
    // a jump.
    v.push_back({.name = "TransP1toP2",
                 .frames = 4,
                 .timeMs = 600,
                 .keys = {{0, p1(0).get(), ex(Face::Smile)}, {1, p2().get(), ex(Face::Smile)}}});
    // Carries no keys of its own: it names TransP1toP2 through sameImageAs, with forward set
    // false.
    v.push_back({.name = "TransP2toP1",
                 .frames = 4,
                 .timeMs = 600,
                 .forward = false,
                 .sameImageAs = "TransP1toP2"});
    v.push_back({.name = "P2LookAside",
                 .frames = 10,
                 .timeMs = 2400,
                 .keys = {{0, p2().get(), ex(Face::Smile)},
                          {0.25, p2().head(35, 0, 4).get(), ex(Face::Neutral)},
                          {0.5, p2().head(35, 0, 4).get(), ex(Face::Blink)},
                          {0.75, p2().head(-30, 0, 2).get(), ex(Face::Neutral)},
                          {1, p2().get(), ex(Face::Smile)}}});
    // Two taps per cycle: at 0.25 and 0.75 the right foot lifts slightly with heel −25, and it
    // returns to p2 between them.
    v.push_back({.name = "P2LegTaps",
                 .frames = 8,
                 .timeMs = 1600,
                 .keys = {{0, p2().get(), ex(Face::Focus)},
                          {0.25, p2().foot(1, 0.075, 0.02, 0.08, -25).get(), ex(Face::Focus)},
                          {0.5, p2().get(), ex(Face::Focus)},
                          {0.75, p2().foot(1, 0.075, 0.02, 0.08, -25).get(), ex(Face::Focus)},
                          {1, p2().get(), ex(Face::Focus)}}});
    return v;
}

// ---- the doorman ----------------------------------------------------------------

std::vector<AnimSpec> doorman(const Look& l) {
    std::vector<AnimSpec> v;
    {
        // Each doorman block picks its own yaw, so its poses are built afresh from relaxed.
        const double yaw = 20;
        B rest = relaxed(l, yaw);
        B hold = relaxed(l, yaw);
        hold.hand(0, -0.08, 0.5, 0.12).hand(1, 0.08, 0.5, 0.12).grip(1, 1).elbows(0.4);
        // offer starts as a copy of hold, so it keeps the grip and elbows and only pushes the
        // hands further out, leans the body and tilts the head.
        B offer = hold;
        offer.hand(0, -0.08, 0.55, 0.22).hand(1, 0.08, 0.55, 0.22).body(12).head(0, 8);
        v.push_back(
            {.name = "shop",
             .frames = 8,
             .timeMs = 1600,
             .keys = {{0, hold.get(), ex(Face::Smile, Prop::GiftBox)},
                      {0.45, offer.get(), ex(Face::Smile, Prop::GiftBox, Prop::None, Fx::Sparkle)},
                      {0.75, offer.get(), ex(Face::Joy, Prop::GiftBox, Prop::None, Fx::Sparkle)},
                      {1, hold.get(), ex(Face::Smile, Prop::GiftBox)}}});
        (void)rest;
    }
    {
        const double yaw = 30;
        B aim = relaxed(l, yaw);
        aim.toMouth(0, 0.06, 0.16).toMouth(1, 0.06, 0.16).elbows(0.9).grip(1, 1).head(0, 0);
        // toMouth takes no height, so both hands are raised a further 0.05 × T on p afterwards,
        // holding them above the mouth point.
        aim.p.handL[1] += 0.05 * aim.m.T, aim.p.handR[1] += 0.05 * aim.m.T;
        B low = relaxed(l, yaw);
        low.hand(0, -0.07, 0.55, 0.13).hand(1, 0.07, 0.55, 0.13).grip(1, 1).elbows(0.5);
        // The last two keys both hold low, so the camera rests for the final fifth of the cycle.
        v.push_back(
            {.name = "photo",
             .frames = 8,
             .timeMs = 1600,
             .keys = {
                 {0, low.get(), ex(Face::Smile, Prop::Camera)},
                 {0.3, aim.fx(0).get(), ex(Face::Wink, Prop::Camera)},
                 {0.5, B(aim).fx(0.3).get(), ex(Face::Wink, Prop::Camera, Prop::None, Fx::Flash)},
                 {0.65, B(aim).fx(0.7).get(), ex(Face::Wink, Prop::Camera, Prop::None, Fx::Flash)},
                 {0.8, low.get(), ex(Face::Smile, Prop::Camera)},
                 {1, low.get(), ex(Face::Smile, Prop::Camera)}}});
    }
    {
        const double yaw = 70;
        B crouch = relaxed(l, yaw);
        // A negative pelvis lift lowers the body. The left foot steps forward, the right foot goes
        // back with its heel at 20, and the body leans 22.
        crouch.lift(-0.09 * crouch.m.T / 1.0 * 1.0)
            .body(22)
            .foot(0, -0.06, 0, 0.1)
            .foot(1, 0.06, 0, -0.05, 20)
            .hand(1, 0.06, 0.3, 0.26)
            .hand(0, -0.07, 0.26, 0.24)
            .grip(1, 1)
            .head(0, 15)
            .elbows(0.4);
        // down differs from crouch only in the right hand, which is dropped and pushed forward, so
        // the short 800 ms loop is one down-and-up of that hand.
        B down = crouch;
        down.hand(1, 0.05, 0.22, 0.3);
        v.push_back(
            {.name = "repair",
             .frames = 6,
             .timeMs = 800,
             .keys = {{0, crouch.get(),
                       ex(Face::Focus, Prop::None, Prop::Wrench, Fx::None, Prop::Toolbox)},
                      {0.5, down.get(),
                       ex(Face::Focus, Prop::None, Prop::Wrench, Fx::Sparkle, Prop::Toolbox)},
                      {1, crouch.get(),
                       ex(Face::Focus, Prop::None, Prop::Wrench, Fx::None, Prop::Toolbox)}}});
    }
    return v;
}

// ---- the maid -------------------------------------------------------------------

std::vector<AnimSpec> maid(const Look& l) {
    std::vector<AnimSpec> v;
    {
        const double yaw = 70;
        B hold = relaxed(l, yaw);
        hold.hand(1, 0.06, 0.5, 0.2).grip(0, 1).elbows(0.4).head(0, 10);
        // pour is copied before key 0 runs hold.prop(0). The braced keys are built in order, so
        // that prop angle of 0 also holds for the final key's hold.get().
        B pour = hold;
        pour.hand(1, 0.05, 0.55, 0.24).prop(35).body(8);
        v.push_back(
            {.name = "Flowers",
             .frames = 8,
             .timeMs = 1200,
             .keys = {
                 {0, hold.prop(0).get(), ex(Face::Smile, Prop::None, Prop::WateringCan)},
                 {0.3, pour.fx(0).get(), ex(Face::Smile, Prop::None, Prop::WateringCan, Fx::Water)},
                 {0.7, B(pour).fx(0.6).get(),
                  ex(Face::Smile, Prop::None, Prop::WateringCan, Fx::Water)},
                 {1, hold.get(), ex(Face::Smile, Prop::None, Prop::WateringCan)}}});
    }
    {
        const double yaw = 30;
        B a = relaxed(l, yaw);
        a.hand(0, -0.02, 0.45, 0.2)
            .grip(1, 0)
            .body(12)
            .head(0, 12)
            .prop(-1)
            .foot(0, -0.05, 0, 0.08);
        B b = a;
        // b swings the prop from −1 to 1, moves the left hand across and forward, leans further
        // and shifts the root, so the loop sweeps back and forth.
        b.hand(0, 0.04, 0.42, 0.28).prop(1).body(16).rootX(0.01);
        v.push_back({.name = "CleanRoom",
                     .frames = 8,
                     .timeMs = 1000,
                     .keys = {{0, a.get(), ex(Face::Focus, Prop::Vacuum)},
                              {0.5, b.get(), ex(Face::Focus, Prop::Vacuum)},
                              {1, a.get(), ex(Face::Focus, Prop::Vacuum)}}});
    }
    {
        const double yaw = 25;
        B a = relaxed(l, yaw);
        a.hand(0, -0.1, 0.86, 0.12).grip(1, 1).hand(1, 0.0, 0.6, 0.17).elbows(0.5).head(-8, 5);
        B b = a;
        // Only the right hand moves, down and across to negative x, while the left stays high
        // holding the Hanger.
        b.hand(1, -0.04, 0.5, 0.18).head(-8, 10);
        v.push_back({.name = "cloth",
                     .frames = 8,
                     .timeMs = 1000,
                     .keys = {{0, a.get(), ex(Face::Focus, Prop::Hanger, Prop::Brush)},
                              {0.5, b.get(), ex(Face::Focus, Prop::Hanger, Prop::Brush, Fx::Dust)},
                              {1, a.get(), ex(Face::Focus, Prop::Hanger, Prop::Brush)}}});
    }
    {
        const double yaw = 20;
        B a = relaxed(l, yaw);
        a.hand(0, -0.09, 0.55, 0.16).hand(1, 0.09, 0.55, 0.16).grip(0.5, 0.5).elbows(0.5);
        B b = a;
        b.hand(0, -0.05, 0.6, 0.17).hand(1, 0.05, 0.6, 0.17).body(4).fx(0.25);
        // Key 0 sets a's fx to 0 in place. The last key copies a with fx 0.5, so the loop's end
        // differs from its start only in the effect phase.
        v.push_back({.name = "pillow",
                     .frames = 8,
                     .timeMs = 1000,
                     .keys = {{0, a.fx(0).get(), ex(Face::Smile, Prop::Pillow)},
                              {0.5, b.get(), ex(Face::Smile, Prop::Pillow, Prop::None, Fx::Dust)},
                              {1, B(a).fx(0.5).get(), ex(Face::Smile, Prop::Pillow)}}});
    }
    return v;
}

// ---- the guests -----------------------------------------------------------------

std::vector<AnimSpec> guest(const Look& l) {
    std::vector<AnimSpec> v;
    // Chosen once from the look's name and shared by every joy animation below.
    const Fx joy = joyFx(l);
    const double yaw = 10;
    {
        B rest = relaxed(l, yaw);
        B up = relaxed(l, yaw);
        // Arms thrown up with a hop of 0.07 × T; the crouch keys before and after make a dip,
        // jump, dip sequence.
        up.hand(0, -0.2, 0.98, 0.02)
            .hand(1, 0.2, 0.98, 0.02)
            .elbows(0.9)
            .hop(0.07 * up.m.T)
            .head(0, -8)
            .grip(1, 1);
        B crouch = relaxed(l, yaw);
        crouch.lift(-0.02 * crouch.m.T)
            .hand(0, -0.12, 0.62, 0.08)
            .hand(1, 0.12, 0.62, 0.08)
            .grip(1, 1);
        // crouch.fx(0.7) changes crouch after key 0.2 has already taken its copy, so the two
        // crouch keys differ in effect phase only.
        v.push_back(
            {.name = "joyStand",
             .frames = 8,
             .timeMs = 1000,
             .keys = {{0, rest.get(), ex(Face::Smile)},
                      {0.2, crouch.get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {0.5, up.fx(0.3).get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {0.8, crouch.fx(0.7).get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {1, rest.get(), ex(Face::Smile)}}});
    }
    {
        B fists = relaxed(l, yaw);
        fists.hand(0, -0.17, 0.45, 0.06).hand(1, 0.17, 0.45, 0.06).grip(1, 1).elbows(0.8).body(6);
        B stomp = fists;
        // stomp copies fists, then lifts the right foot with heel 10, raises the right fist and
        // tilts the head.
        stomp.foot(1, 0.06, 0.05, 0.06, 10).hand(1, 0.15, 0.7, 0.1).head(0, 6, 5);
        v.push_back(
            {.name = "angStand",
             .frames = 8,
             .timeMs = 1200,
             .keys = {
                 {0, fists.fx(0).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {0.35, stomp.fx(0.35).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {0.6, B(fists).fx(0.6).head(0, 4, -5).get(),
                  ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {1, B(fists).fx(1).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)}}});
    }
    // Pass 0 builds the armchair variants angSit and joySit, and pass 1 the table variants;
    // sitPose gets table != 0 to choose the seated base.
    for (int table = 0; table < 2; ++table) {
        const Seat seat = table ? Seat::Table : Seat::Armchair;
        const Pose base = sitPose(l, table != 0, 0.4);
        B calm(l, base);
        B cross(l, base);
        // Each hand goes to the other side's x (left at +0.07, right at −0.07), crossing the arms.
        cross.hand(0, 0.07, 0.58, 0.09)
            .hand(1, -0.07, 0.6, 0.1)
            .elbows(0.7)
            .grip(1, 1)
            .head(0, 4, 6);
        B shake = cross;
        shake.hand(1, 0.1, 0.72, 0.16).head(0, 6, -6);
        v.push_back(
            {.name = table ? "angSitTable" : "angSit",
             .frames = 8,
             .timeMs = 1200,
             .seat = seat,
             .keys = {
                 {0, cross.fx(0).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {0.4, shake.fx(0.4).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {0.7, B(cross).fx(0.7).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)},
                 {1, B(cross).fx(1).get(), ex(Face::Angry, Prop::None, Prop::None, Fx::Steam)}}});
        // up and clap are built from the bare seated base, not from cross, so the joy keys share
        // nothing with the angry ones.
        B up(l, base);
        up.hand(0, -0.16, 0.86, 0.05)
            .hand(1, 0.16, 0.86, 0.05)
            .elbows(0.9)
            .grip(1, 1)
            .head(0, -8)
            .body(-4);
        B clap(l, base);
        clap.hand(0, -0.02, 0.62, 0.16).hand(1, 0.02, 0.62, 0.16).elbows(0.6).head(0, -4);
        v.push_back(
            {.name = table ? "joySitTable" : "joySit",
             .frames = 8,
             .timeMs = 1000,
             .seat = seat,
             .keys = {{0, calm.get(), ex(Face::Smile)},
                      {0.25, up.fx(0.2).get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {0.5, clap.fx(0.5).get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {0.75, B(up).fx(0.8).get(), ex(Face::Joy, Prop::None, Prop::None, joy)},
                      {1, calm.get(), ex(Face::Smile)}}});
    }
    {
        // Eating uses the table base and reading and drinking the armchair base, matching the seat
        // each spec declares.
        const Pose base = sitPose(l, true, 0.4);
        B plate(l, base);
        plate.hand(1, 0.06, 0.5, 0.26).hand(0, -0.08, 0.5, 0.22).grip(0, 1).head(0, 14);
        B mouth(l, base);
        // The left hand stays at plate height while the right, holding the Fork, goes to the
        // mouth.
        mouth.hand(0, -0.08, 0.5, 0.22).toMouth(1, 0.04, 0.12).grip(0, 1).head(0, 2);
        v.push_back({.name = "eat",
                     .frames = 8,
                     .timeMs = 1600,
                     .loops = 3,
                     .seat = Seat::Table,
                     .keys = {{0, plate.fx(0).get(), ex(Face::Focus, Prop::None, Prop::Fork)},
                              {0.4, mouth.fx(0.2).get(), ex(Face::Chew, Prop::None, Prop::Fork)},
                              {0.7, B(mouth).fx(0.6).get(), ex(Face::Chew, Prop::None, Prop::Fork)},
                              {1, B(plate).fx(1).get(), ex(Face::Chew, Prop::None, Prop::Fork)}}});
    }
    {
        const Pose base = sitPose(l, false, 0.4);
        B read(l, base);
        read.hand(0, -0.13, 0.66, 0.2).hand(1, 0.13, 0.66, 0.2).grip(1, 1).elbows(0.5).head(0, 14);
        v.push_back({.name = "read",
                     .frames = 8,
                     .timeMs = 2400,
                     .loops = 2,
                     .seat = Seat::Armchair,
                     .keys = {{0, read.get(), ex(Face::Focus, Prop::Newspaper, Prop::Newspaper)},
                              {0.5, B(read).head(8, 16, 3).breath(1).get(),
                               ex(Face::Focus, Prop::Newspaper, Prop::Newspaper)},
                              {0.8, B(read).head(-6, 14).get(),
                               ex(Face::Smile, Prop::Newspaper, Prop::Newspaper)},
                              {1, read.get(), ex(Face::Focus, Prop::Newspaper, Prop::Newspaper)}}});
    }
    for (int kind = 0; kind < 2; ++kind) {
        const Pose base = sitPose(l, false, 0.4);
        // Pass 0 makes coffee with a Cup and pass 1 cocktail with a Cocktail, both from the same
        // rest and sip poses.
        const Prop thing = kind == 0 ? Prop::Cup : Prop::Cocktail;
        B rest(l, base);
        rest.hand(1, 0.07, 0.5, 0.18).grip(0, 1).prop(0);
        B sip(l, base);
        // The held prop tilts to −35 at the mouth and to −45 in the following key.
        sip.toMouth(1, 0.03, 0.13).grip(0, 1).prop(-35).head(0, -10);
        v.push_back({.name = kind == 0 ? "coffee" : "cocktail",
                     .frames = 8,
                     .timeMs = 2000,
                     .loops = 2,
                     .seat = Seat::Armchair,
                     .keys = {{0, rest.get(), ex(Face::Smile, Prop::None, thing)},
                              {0.35, sip.get(), ex(Face::Sip, Prop::None, thing)},
                              {0.65, B(sip).prop(-45).get(), ex(Face::Sip, Prop::None, thing)},
                              {1, rest.get(), ex(Face::Smile, Prop::None, thing)}}});
    }
    return v;
}

} // namespace

// Chooses by look.name, ignoring ASCII case; any look other than the three named here gets the
// guest set.
std::vector<AnimSpec> extraAnims(const Look& look) {
    if (asciiEqualNoCase(look.name.c_str(), "mirra1")) return heroine(look);
    if (asciiEqualNoCase(look.name.c_str(), "doorman")) return doorman(look);
    if (asciiEqualNoCase(look.name.c_str(), "Maid")) return maid(look);
    return guest(look);
}

// Lists, for a prototype name, the same names in the same order as the specs extraAnims builds,
// without building any poses. Nothing here reads those specs, so the two functions are kept
// matching by hand.
std::vector<std::string> extraAnimNames(const std::string& prototype) {
    if (asciiEqualNoCase(prototype.c_str(), "mirra1"))
        return {"Breath",         "BreatheAndWink", "P1Yawn",      "P1ShakeOffShoulder",
                "P1CorrectHairs", "P1LookToClocks", "TransP1toP2", "TransP2toP1",
                "P2LookAside",    "P2LegTaps"};
    if (asciiEqualNoCase(prototype.c_str(), "doorman")) return {"shop", "photo", "repair"};
    if (asciiEqualNoCase(prototype.c_str(), "Maid"))
        return {"Flowers", "CleanRoom", "cloth", "pillow"};
    // Any unmatched prototype gets the guest names, just as extraAnims gives unmatched looks the
    // guest set.
    return {"joyStand",    "angStand", "angSit", "joySit", "angSitTable",
            "joySitTable", "eat",      "read",   "coffee", "cocktail"};
}

} // namespace content::chars
