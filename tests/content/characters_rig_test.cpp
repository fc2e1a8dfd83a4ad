// The character rig: walking feet stay on the floor, the bob comes from the legs, and the
// carrying hands meet the points where the engine draws carried things.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/characters/gaits.h"
#include "content/characters/look.h"
#include "content/characters/pose.h"
#include "content/characters/strips.h"

using namespace content::chars;

namespace {

// Pixels of a strip within `tol` of a colour in every channel (drawn at full cover).
int pixelsNear(const Strip& s, Rgb c, int tol) {
    cairo_surface_flush(s.canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(s.canvas.surface());
    const int stride = cairo_image_surface_get_stride(s.canvas.surface());
    const int want[3] = {int(c.r * 255), int(c.g * 255), int(c.b * 255)};
    int n = 0;
    for (int y = 0; y < s.canvas.height(); ++y)
        for (int x = 0; x < s.canvas.width(); ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            const int got[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
            if ((p >> 24) == 255 && std::abs(got[0] - want[0]) <= tol &&
                std::abs(got[1] - want[1]) <= tol && std::abs(got[2] - want[2]) <= tol)
                ++n;
        }
    return n;
}

// Screen point of a world point, relative to the engine's hand corner F of a body frame.
V2 fromCorner(V3 p) {
    const V2 s = project(p);
    return {s.x + kFootX, s.y + kFrameH};
}

} // namespace

TEST(CharacterRig, WalkKeepsFeetOnTheFloorAndBobsWithTheStride) {
    for (const Look& look : allLooks()) {
        const Measures m = measure(look);
        double lowest = 1e9, highest = -1e9;
        for (int k = 0; k < kWalkFrames; ++k) {
            const Skeleton s = solve(look, walkPose(look, View::Side, walkPhase(k), false));
            // One foot always stands: never below the floor, never floating. A foot on its
            // toe has its ankle raised by as much as the toe went down.
            double ground = 1e9;
            for (int i = 0; i < 2; ++i)
                ground = std::min({ground, s.ankle[i].y, s.toe[i].y + 0.55 * m.ankleH});
            EXPECT_NEAR(ground, m.ankleH, 0.5) << look.name << " frame " << k;
            for (int i = 0; i < 2; ++i) {
                EXPECT_NEAR(len(s.knee[i] - s.hip[i]), m.thigh, 1e-6);
                EXPECT_LE(len(s.ankle[i] - s.knee[i]), m.shin + 1e-6);
            }
            lowest = std::min(lowest, s.pelvis.y);
            highest = std::max(highest, s.pelvis.y);
        }
        EXPECT_GT(highest - lowest, 1.5) << look.name << ": the walk has a visible bob";
        EXPECT_LT(highest - lowest, 8.0) << look.name;
    }
}

TEST(CharacterRig, CarryingHandsMeetTheEngineAnchorsInEveryView) {
    for (const Look& look : allLooks())
        for (View v : kViews)
            for (int k = 0; k < kWalkFrames; ++k) {
                const Skeleton s = solve(look, walkPose(look, v, walkPhase(k), true));
                for (int side = 0; side < 2; ++side) {
                    const V2 got = fromCorner(s.hand[side]);
                    const V2 want = carryAnchor(v, side);
                    EXPECT_NEAR(got.x, want.x, 4.0)
                        << look.name << " " << viewName(v) << " side " << side;
                    EXPECT_NEAR(got.y, want.y, 4.0)
                        << look.name << " " << viewName(v) << " side " << side;
                }
            }
}

TEST(CharacterRig, StandingArmsAreTheWalkFrameTheEngineShowsWhenStanding) {
    // A standing character's hands are the front walk's hand sprites at clock 150.
    EXPECT_EQ(standFrame(), kStandClock * kWalkFrames / kWalkTime);
    for (const Look& look : allLooks()) {
        const Skeleton walk =
            solve(look, walkPose(look, View::Front, walkPhase(standFrame()), false));
        const Skeleton stand = solve(look, standPose(look, 0));
        for (int side = 0; side < 2; ++side) {
            const V2 a = project(walk.shoulder[side]), b = project(stand.shoulder[side]);
            EXPECT_NEAR(a.x, b.x, 1.5) << look.name;
            EXPECT_NEAR(a.y, b.y, 1.5) << look.name << ": shoulders meet the arms";
        }
    }
}

TEST(CharacterRig, KeyPosesEaseBetweenKeys) {
    Pose a, b;
    a.headYaw = 0, b.headYaw = 40;
    const std::vector<Key> keys{{0, a, {}}, {1, b, {}}};
    EXPECT_DOUBLE_EQ(sampleKeys(keys, 0).pose.headYaw, 0);
    EXPECT_DOUBLE_EQ(sampleKeys(keys, 1).pose.headYaw, 40);
    EXPECT_DOUBLE_EQ(sampleKeys(keys, 0.5).pose.headYaw, 20);
    EXPECT_LT(sampleKeys(keys, 0.1).pose.headYaw, 4.0) << "eased, not linear";
}

TEST(CharacterRig, WalkFramesLeaveTheirEdgesClear) {
    // A figure cut by its frame shows a straight edge in the game.
    for (const Look& look : allLooks())
        for (View v : kViews) {
            const Strip s = walkStrip(look, v);
            cairo_surface_flush(s.canvas.surface());
            const unsigned char* data = cairo_image_surface_get_data(s.canvas.surface());
            const int stride = cairo_image_surface_get_stride(s.canvas.surface());
            int touching = 0;
            for (int y = 0; y < s.canvas.height(); ++y) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
                if ((row[0] >> 24) > 8 || (row[s.canvas.width() - 1] >> 24) > 8) ++touching;
                if (y % kFrameH == 0 && (row[s.canvas.width() / 2] >> 24) > 8) ++touching;
            }
            EXPECT_EQ(touching, 0) << look.name << " " << viewName(v);
        }
}

TEST(CharacterRig, EveryFigureFitsItsBodyFrame) {
    for (const Look& look : allLooks()) {
        const Skeleton s = solve(look, standPose(look, 1));
        const V2 top = project(s.headC + V3{0, s.m.headR, 0});
        EXPECT_GT(top.y + kFootY, 6) << look.name << " reaches the top of the frame";
    }
}

TEST(CharacterRig, ShouldersTurnAgainstTheHipsOverTheStride) {
    // Each shoulder comes forward with the arm on its side, against the hip of the leg
    // that steps: the pelvis and the shoulders wring the other way round.
    for (const Look& look : allLooks())
        for (int k = 0; k < kWalkFrames; ++k) {
            const Pose p = walkPose(look, View::Side, walkPhase(k), false);
            const Skeleton s = solve(look, p);
            const V3 fwd = s.body.fwd;
            const double hips = dot(s.hip[0] - s.hip[1], fwd);
            const double shoulders = dot(s.shoulder[0] - s.shoulder[1], fwd);
            const double leftFoot = p.footL[2] - p.footR[2];
            if (std::abs(leftFoot) < 6) continue; // legs passing: nothing turned to speak of
            EXPECT_GT(hips * leftFoot, 0) << look.name << " frame " << k << ": hip with its leg";
            EXPECT_LT(shoulders * hips, 0) << look.name << " frame " << k;
        }
}

TEST(CharacterRig, FarShoulderOfADiagonalWalkStaysUnderTheChin) {
    // Seen from above, the far shoulder of a turned body lies higher on screen than the
    // near one; raised to the chin it reads as an arm lifted to the face.
    for (const Look& look : allLooks())
        for (View v : {View::FrontSide, View::BackSide})
            for (int k = 0; k < kWalkFrames; ++k) {
                const Skeleton s = solve(look, walkPose(look, v, walkPhase(k), false));
                const V2 chin = project(s.headC - s.head.up * s.m.headR);
                for (int side = 0; side < 2; ++side) {
                    const double lateral =
                        dot(s.torso.right * (side == 0 ? -1.0 : 1.0), toCamera());
                    if (lateral > -0.3) continue; // the near arm
                    EXPECT_GT(project(s.shoulder[side]).y, chin.y)
                        << look.name << " " << viewName(v) << " frame " << k;
                }
            }
}

TEST(CharacterRig, LongLegsRaiseTheBodyWithoutStretchingIt) {
    // A tall build is the common one on longer legs: the feet stay on the floor, the hips
    // rise by what the legs grew, the torso keeps its length, the seat its height.
    Look common = *findLook("MissHarm");
    common.legs = 1.0;
    Look tall = common;
    tall.legs = 1.2;
    const Measures mc = measure(common), mt = measure(tall);
    EXPECT_NEAR(mt.thigh + mt.shin, (mc.thigh + mc.shin) * 1.2, 1e-9);
    const Skeleton c = solve(common, standPose(common, 0)), t = solve(tall, standPose(tall, 0));
    EXPECT_NEAR(t.ankle[0].y, c.ankle[0].y, 0.5) << "feet on the floor";
    const double rise = t.pelvis.y - c.pelvis.y;
    EXPECT_GT(rise, 0.15 * (mc.thigh + mc.shin));
    EXPECT_NEAR(t.shoulder[0].y - t.pelvis.y, c.shoulder[0].y - c.pelvis.y, 0.5);
    EXPECT_NEAR(t.headC.y - c.headC.y, rise, 0.5);
    EXPECT_NEAR(seatAnchor(tall, false).y, seatAnchor(common, false).y, 1e-9);
    // The cast has one: its legs are the longest for its height.
    double longest = 0;
    std::string who;
    for (const Look& l : allLooks()) {
        const Measures m = measure(l);
        const double legs = (m.thigh + m.shin) / (m.shoulderY + m.neck + 2 * m.headR);
        if (legs > longest) longest = legs, who = l.name;
    }
    EXPECT_EQ(who, "MissHarm");
}

TEST(CharacterRig, HandbagHangsFromTheHandWhereverItWalksOrStands) {
    // The bag is drawn with the left hand's sprites (free hands, every view: standing
    // shows the front one), never on the body as well; carrying both hands hold the
    // carried thing instead.
    const Look& look = *findLook("Housewife");
    ASSERT_TRUE(look.handbag);
    for (View v : kViews) {
        const int left = pixelsNear(handStrip(look, v, 0, false).strip, look.bagColor, 12);
        EXPECT_GT(left, kWalkFrames * 12) << viewName(v) << ": the bag in the left hand";
        EXPECT_EQ(pixelsNear(handStrip(look, v, 1, false).strip, look.bagColor, 12), 0)
            << viewName(v);
        EXPECT_EQ(pixelsNear(walkStrip(look, v), look.bagColor, 12), 0)
            << viewName(v) << ": no second bag on the body";
        EXPECT_EQ(pixelsNear(handStrip(look, v, 0, true).strip, look.bagColor, 12), 0)
            << viewName(v) << ": carrying hands";
    }
    // Seated, it is back on her shoulder: at the table it shows at her hip.
    std::vector<FramePose> seated{{sitPose(look, true, 0), {}}};
    EXPECT_GT(pixelsNear(renderCropped(look, seated, Layer::All), look.bagColor, 12), 12);
}
