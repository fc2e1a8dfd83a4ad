#include "content/characters/figure.h"

#include <algorithm>
#include <array>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

// Whether an arm is nearer the camera than the torso: the near side of a turned body,
// or a hand brought well in front of the chest.
bool armInFront(const Skeleton& k, int side) {
    const double s = side == 0 ? -1 : 1;
    // A hand raised behind the head (fixing the hair) stays behind the body.
    if (k.hand[side].y > k.shoulder[side].y && depthOf(k.hand[side]) < depthOf(k.headC))
        return false;
    const double lateral = dot(k.torso.right * s, toCamera());
    const double handAhead = depthOf(k.hand[side]) - depthOf(k.chest);
    const double elbowAhead = depthOf(k.elbow[side]) - depthOf(k.chest);
    return lateral > 0.3 || handAhead > 0.06 * k.m.T || elbowAhead > 0.05 * k.m.T;
}

void drawArmGroup(const Ctx& c, const std::array<bool, 2>& which, bool twoHand) {
    const Prop held[2] = {c.ex.left, c.ex.right};
    for (int s = 0; s < 2; ++s)
        if (which[s]) drawArm(c, s);
    if (twoHand) drawTwoHandProp(c, c.ex.left);
    for (int s = 0; s < 2; ++s) {
        if (!which[s]) continue;
        if (!twoHand || held[s] != c.ex.left) drawHeldProp(c, s, held[s]);
        drawBagInHand(c, s);
        drawHand(c, s);
    }
}

// An arm layer on its own: the arm, a bag hanging from its hand, the hand.
void drawArmLayer(const Ctx& c, int s) {
    drawArm(c, s);
    drawBagInHand(c, s);
    drawHand(c, s);
}

// The arms that pass between the body and the head: an arm reaching forward on the far
// side of a turned body passes behind the head (unless its hand is up at the face). They
// leave `front`.
std::array<bool, 2> armsBehindHead(const Skeleton& sk, std::array<bool, 2>& front, bool all,
                                   bool twoHand) {
    std::array<bool, 2> mid{false, false};
    for (int s = 0; s < 2; ++s) {
        const double lateral = dot(sk.torso.right * (s == 0 ? -1.0 : 1.0), toCamera());
        mid[s] = all && !twoHand && front[s] && lateral < -0.2 && sk.hand[s].y < sk.neck.y;
        if (mid[s]) front[s] = false;
    }
    return mid;
}

// Legs (the one farther from the camera first), torso, skirt and what is worn on them.
void drawLegsAndTorso(const Ctx& c) {
    const Skeleton& sk = c.sk;
    const double d0 = depthOf(lerp(sk.knee[0], sk.ankle[0], 0.5));
    const double d1 = depthOf(lerp(sk.knee[1], sk.ankle[1], 0.5));
    const int farLeg = d0 <= d1 ? 0 : 1;
    drawWorn(c, false);
    drawLeg(c, farLeg);
    drawLeg(c, 1 - farLeg);
    drawTorso(c);
    if (hasSkirt(c.look)) drawSkirt(c);
    drawWorn(c, true);
}

// The body layer, or the whole figure (`all`: with arms, held things, floor prop and
// effects), back to front.
void drawBodyLayers(const Ctx& c, bool all) {
    const Skeleton& sk = c.sk;
    const Extras& extras = c.ex;
    const bool twoHand = all && isTwoHanded(extras.left);
    std::array<bool, 2> front{armInFront(sk, 0), armInFront(sk, 1)};
    const bool twoFront = twoHand && (front[0] || front[1] ||
                                      depthOf(sk.hand[0] + sk.hand[1]) * 0.5 > depthOf(sk.chest));
    if (twoHand && twoFront) front = {true, true};
    const double floorDepth = depthOf(sk.body.toWorld({0.2 * sk.m.T, 0, 0.2 * sk.m.T}));
    const bool floorFront = floorDepth > depthOf(sk.pelvis);

    if (all && !floorFront) drawFloorProp(c, extras.floor);
    if (hairBehindBody(c)) drawHairBehind(c);
    if (all) drawArmGroup(c, {!front[0], !front[1]}, twoHand && !twoFront);
    drawLegsAndTorso(c);
    const std::array<bool, 2> mid = armsBehindHead(sk, front, all, twoHand);
    if (mid[0] || mid[1]) drawArmGroup(c, mid, false);
    drawHead(c);
    if (all) drawArmGroup(c, {front[0], front[1]}, twoHand && twoFront);
    if (all && floorFront) drawFloorProp(c, extras.floor);
    if (all) drawFx(c, extras.fx);
}

} // namespace

void drawFigure(cairo_surface_t* target, V2 foot, const Look& look, const Pose& pose,
                const Extras& extras, Layer layer, bool contour) {
    const Skeleton sk = solve(look, pose);
    cairo_t* cr = cairo_create(target);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Ctx c{cr, foot, look, sk, pose, extras};
    if (layer == Layer::ArmL || layer == Layer::ArmR)
        drawArmLayer(c, layer == Layer::ArmL ? 0 : 1);
    else
        drawBodyLayers(c, layer == Layer::All);
    cairo_destroy(cr);
    if (contour) outerContour(target);
}

} // namespace content::chars
