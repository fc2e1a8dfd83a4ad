#pragma once
// Poses of the character rig: the numbers an animation key sets, the skeleton solved
// from them, and key-pose tables played with easing.
#include <array>
#include <bit>
#include <vector>

#include "content/characters/look.h"
#include "content/characters/rig_math.h"

namespace content::chars {

enum class Face { Neutral, Smile, Joy, Angry, Yawn, Wink, Blink, Sip, Chew, Focus, Surprise };
enum class Prop {
    None,
    Cup,
    Newspaper,
    Cocktail,
    Fork,
    Camera,
    Wrench,
    Toolbox,
    WateringCan,
    Flowers,
    Vacuum,
    Pillow,
    Brush,
    Hanger,
    GiftBox,
    Tray,
    Phone
};
enum class Fx { None, Steam, Sparkle, Flash, Notes, Zzz, Dust, Water, Hearts };

// Continuous pose parameters; every field is a double so two poses blend field by field.
// Positions are in the body frame: x to the character's right, y up, z forward.
struct Pose {
    double yaw = 0;                       // degrees; 0 faces the viewer, 90 faces screen left
    double rootX = 0, rootZ = 0;          // pelvis offset over the floor
    double pelvisLift = 0;                // added to the height the legs allow (negative: crouch)
    double seatY = 0;                     // when above 0: pelvis height fixed (seated)
    double lean = 0, roll = 0, twist = 0; // torso, degrees (forward, to the right, yaw)
    double hipYaw = 0;                    // pelvis turned about the vertical, degrees
    double footL[3] = {0, 0, 0}, footR[3] = {0, 0, 0}; // ankle targets (x, y, z)
    double heelL = 0, heelR = 0;                       // foot pitch, degrees (toe down positive)
    double handL[3] = {0, 0, 0}, handR[3] = {0, 0, 0}; // wrist targets
    double elbowL = 0.5, elbowR = 0.5;                 // elbow pole: 0 down/back, 1 out to the side
    double gripL = 0, gripR = 0;                       // 0 open hand, 1 closed round a handle
    double headYaw = 0, headPitch = 0, headTilt = 0;   // degrees, relative to the torso
    double breath = 0;                                 // 0..1 chest swell
    double hop = 0;                                    // whole figure lifted off the floor (jumps)
    double propAngle = 0; // free parameter for a held thing (tilt of a cup, can...)
    double fxPhase = 0;   // 0..1 progress of the effect of the key
    double hemSwing = 0;  // a skirt's hem trailing the stride: forward (+) or back, world units
    // Hanging hair (a ponytail, braids) trailing the head's sway, turn and bob: to the
    // character's right (+) and up (+), world units at the tip.
    double hairSwing = 0, hairLift = 0;
};
inline constexpr int kPoseFields = sizeof(Pose) / sizeof(double);
static_assert(sizeof(Pose) == kPoseFields * sizeof(double));

Pose blend(const Pose& a, const Pose& b, double t);

// Discrete state of a key: shown from that key until the next one.
struct Extras {
    Face face = Face::Neutral;
    Prop left = Prop::None, right = Prop::None; // held in a hand
    Prop floor = Prop::None;                    // standing on the floor beside
    Fx fx = Fx::None;
    bool armsInBody = true; // draw both arms into the body picture
    // Drawn large (title, menus, comics): fingers, shaped calves and knees, heeled shoes
    // and locks of hair that the game's small frames have no room for.
    bool fine = false;
};

// One key of an animation table: at time t (0..1 of the cycle) the pose is `pose`.
struct Key {
    double t;
    Pose pose;
    Extras extras;
};

// Pose and extras at cycle time t, eased between the surrounding keys.
struct Sample {
    Pose pose;
    Extras extras;
};
Sample sampleKeys(const std::vector<Key>& keys, double t);

// Body measures derived from a Look.
struct Measures {
    double T, headR, neck, shoulderY, chestY, waistY, hipY, hipW;
    double thigh, shin, ankleH, footLen;
    double legs;    // the look's leg length factor (1 for the common build)
    double legLift; // how much higher longer legs carry the hips and all above them
    double upperArm, foreArm, handLen, shoulderW;
    // Torso cross-sections (half-width a across, half-depth b front to back).
    double hipA, hipB, waistA, waistB, chestA, chestB, shA, shB;
    double legR0, legR1, legR2; // thigh top, knee, ankle radii
    double armR0, armR1, armR2; // shoulder, elbow, wrist radii
};
Measures measure(const Look& look);

// The solved skeleton in world space (feet on the floor at the origin).
struct Skeleton {
    Frame body;  // where the figure faces (feet targets are given in it)
    Frame hips;  // the pelvis, turned by hipYaw
    Frame torso; // leaned and twisted
    Frame head;
    V3 pelvis, waist, chest, shoulderBase, neck, headC;
    V3 hip[2], knee[2], ankle[2], toe[2]; // index 0 left, 1 right
    V3 shoulder[2], elbow[2], wrist[2], hand[2];
    V3 handDir[2]; // from wrist towards fingertips
    double grip[2];
    Measures m;
};
Skeleton solve(const Look& look, const Pose& pose);

// Useful anchor points in the body frame for building poses.
V3 restHand(const Measures& m, int side); // arm hanging loose
V3 restFoot(const Measures& m, int side); // feet under the hips
Pose standingPose(const Look& look, double yawDeg);
// Pelvis height over the floor that both feet of a pose reach with nearly straight legs
// (the height a pose stands at before its pelvisLift).
double legPelvisHeight(const Measures& m, const Pose& p);
// A hip joint in the body frame, without the pelvis height (y 0): the pelvis turns by
// hipYaw about its middle, so a hip swings forward as the leg under it steps.
V3 hipOffset(const Measures& m, const Pose& p, int side);

} // namespace content::chars
