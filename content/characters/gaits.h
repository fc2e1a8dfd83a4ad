#pragma once
// The standard poses: the walk cycle in each view, standing, the carrying arms and the
// two seated poses. Frame sizes and anchors here are the ones the engine's character
// drawing expects.
#include "content/characters/look.h"
#include "content/characters/pose.h"

namespace content::chars {

// One body frame of every walk view and of the standing pose.
inline constexpr int kFrameW = 78;
inline constexpr int kFrameH = 172;
// The point of a body frame that stands on the character's position: high enough that
// soles, hems and the shadow under them keep 8 rows free below.
inline constexpr int kFootX = 39;
inline constexpr int kFootY = 152;
// The standing frame is wider and one row taller, so its hand corner matches the walk's.
inline constexpr int kStayW = kFrameW + 6;
inline constexpr int kStayH = kFrameH + 1;

inline constexpr int kWalkFrames = 10;
inline constexpr int kWalkTime = 560;   // ms per cycle: two steps of 56 px at 200 px/s
inline constexpr int kStandClock = 150; // the clock the engine shows a standing hand at

enum class View { Back, BackSide, Side, FrontSide, Front };
inline constexpr View kViews[] = {View::Back, View::BackSide, View::Side, View::FrontSide,
                                  View::Front};
const char* viewName(View v);    // "Back", "BackSide", ...
const char* moveSection(View v); // "move_back", ...
double viewYaw(View v);          // degrees: the unmirrored views face left

// Where a carried thing is drawn in a view, from the frame corner, per hand (0 left).
V2 carryAnchor(View v, int side);

// Walk pose at cycle phase s (0..1), carrying with both hands when `carry`.
Pose walkPose(const Look& look, View v, double s, bool carry);
// Phase of walk frame k: frame kStandFrame passes the legs (arms hang straight).
double walkPhase(int frame);
int standFrame();
// Standing, breathing (b 0..1).
Pose standPose(const Look& look, double breath);
// Seated in an armchair, turned three quarters to the viewer's right (`table`: seated
// at a table, turned to the left, for the table's mirrored drawing).
Pose sitPose(const Look& look, bool table, double breath);
// The point of the seated figure the seat's back point holds: the middle of the hips.
V3 seatAnchor(const Look& look, bool table);

// Moves both hands to the carrying anchors of the view.
void carryArms(const Look& look, View v, Pose& p);

} // namespace content::chars
