/*
 * Builds poses for the character rig and draws them at any scale. A Posing looks up a named look,
 * measures it and starts from the standing pose at the given yaw. Its chained setters then edit
 * that pose and its extras. drawPerson renders the result on a canvas of its own and pastes it so
 * the feet land on the given point.
 */
#include "content/pages/people.h"

#include "content/characters/draw_style.h"

namespace content::pages {

Posing::Posing(const std::string& lookName, double yawDeg)
    : look(*chars::findLook(lookName)), m(chars::measure(look)),
      pose(chars::standingPose(look, yawDeg)) {}

Posing& Posing::hand(int side, double x, double y, double z) {
    // Side 0 picks the left hand; any other value picks the right.
    double* h = side == 0 ? pose.handL : pose.handR;
    // Body-frame fractions become rig units by multiplying by T, so with T of 100 a y of 0.5 puts
    // the hand 50 above the floor.
    h[0] = x * m.T, h[1] = y * m.T, h[2] = z * m.T;
    return *this;
}

Posing& Posing::head(double yaw, double pitch, double tilt) {
    pose.headYaw = yaw, pose.headPitch = pitch, pose.headTilt = tilt;
    return *this;
}

Posing& Posing::lean(double forward, double roll) {
    pose.lean = forward, pose.roll = roll;
    return *this;
}

Posing& Posing::face(chars::Face f) {
    extras.face = f;
    return *this;
}

Posing& Posing::hold(int side, chars::Prop p) {
    (side == 0 ? extras.left : extras.right) = p;
    // The grip is set only for a real prop, so passing None clears the prop but leaves the grip as
    // it was.
    if (p != chars::Prop::None) (side == 0 ? pose.gripL : pose.gripR) = 1;
    return *this;
}

Posing& Posing::elbows(double out) {
    pose.elbowL = pose.elbowR = out;
    return *this;
}

void drawPerson(Canvas& target, const Posing& p, double x, double y, double scale,
                chars::Layer layer) {
    // The rig draws at game size; a figure of its own at the wanted scale keeps the
    // outlines as crisp as the game's.
    const int w = static_cast<int>(140 * scale), h = static_cast<int>(230 * scale);
    Canvas fig(w, h);
    cairo_surface_set_device_scale(fig.surface(), scale, scale);
    chars::Extras extras = p.extras;
    extras.fine = scale > 1.1;
    {
        // The braces end the InkScale object's life right after drawFigure.
        const chars::InkScale ink(chars::inkScaleFor(scale));
        chars::drawFigure(fig.surface(), {70, 215}, p.look, p.pose, extras, layer, true);
    }
    cairo_surface_set_device_scale(fig.surface(), 1, 1);
    cairo_surface_mark_dirty(fig.surface());
    // Subtracting the scaled anchor (70, 215) puts the feet at (x, y); at scale 2 and (300, 400)
    // the canvas goes to (160, -30).
    target.paste(fig, x - 70 * scale, y - 215 * scale);
}

} // namespace content::pages
