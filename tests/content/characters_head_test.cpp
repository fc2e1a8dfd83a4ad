// Character heads: faces in profile break the head's outline, and hanging hair trails the
// body's motion in the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "content/characters/figure.h"
#include "content/characters/gaits.h"
#include "content/characters/look.h"
#include "content/characters/pose.h"
#include "content/core/canvas.h"

using namespace content::chars;

namespace {

// How far the drawing reaches left and right of the head's centre (pixels) over the rows
// from the middle of the head to half way down to the chin: the nose, lips and chin.
struct Reach {
    double left = 0, right = 0;
};

Reach lowerFaceReach(const Look& look, View v) {
    const Pose pose = walkPose(look, v, walkPhase(standFrame()), false);
    content::Canvas canvas(160, 220);
    const V2 foot{80, 200};
    drawFigure(canvas.surface(), foot, look, pose, Extras{}, Layer::Body, false);
    const Skeleton s = solve(look, pose);
    const V2 c = foot + project(s.headC);
    Reach r;
    for (int y = static_cast<int>(c.y); y <= static_cast<int>(c.y + 0.5 * s.m.headR); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            uint8_t red = 0, green = 0, blue = 0, alpha = 0;
            canvas.rgba(x, y, red, green, blue, alpha);
            if (alpha < 128) continue;
            if (x < c.x)
                r.left = std::max(r.left, c.x - x);
            else
                r.right = std::max(r.right, x - c.x);
        }
    return r;
}

} // namespace

TEST(CharacterHead, ProfilesShowTheNoseAndChinPastTheSkull) {
    for (const Look& look : allLooks()) {
        const double R = measure(look).headR;
        // The side view faces screen left: the nose stands a few pixels out of the skull's
        // disc (whose ink reaches one pixel past it).
        EXPECT_GT(lowerFaceReach(look, View::Side).left, R + 3) << look.name;
        // Face on, nothing stands out in front of the face.
        const bool plain = look.hairStyle == Hair::Short || look.hairStyle == Hair::Slick ||
                           look.hairStyle == Hair::Pompadour;
        if (plain && !look.headphones) {
            EXPECT_LT(lowerFaceReach(look, View::Front).left, R + 2) << look.name;
        }
    }
}

TEST(CharacterHead, HangingHairTrailsTheHeadInTheWalk) {
    const Look& look = *findLook("mirra1");
    for (View v : {View::Back, View::Front, View::Side}) {
        // The sideways speed of the back of the head (where the tail is tied, turning with
        // the head) over the cycle, against the hair's offset: the hair lags, so it is
        // pushed against the way its root moves.
        double against = 0, along = 0;
        for (int k = 0; k < kWalkFrames; ++k) {
            const auto sideways = [&](int frame) {
                const Skeleton s = solve(look, walkPose(look, v, walkPhase(frame), false));
                return dot(s.headC - s.head.fwd * s.m.headR, s.body.right);
            };
            const double speed = sideways(k + 1) - sideways(k - 1);
            const double swing = walkPose(look, v, walkPhase(k), false).hairSwing;
            (swing * speed < 0 ? against : along) += std::abs(swing * speed);
        }
        EXPECT_GT(against, 2 * along) << viewName(v);
    }
    // Standing still, the hair hangs still.
    const Pose still = standPose(look, 0.5);
    EXPECT_EQ(still.hairSwing, 0);
    EXPECT_EQ(still.hairLift, 0);
}
