// Things a look wears over its clothes that the body painter does not draw: the open
// collar of a shirt, a rose in the buttonhole, a handbag carried in the hand (or on a
// shoulder strap while the hand is busy or she sits). They are placed from the solved
// skeleton, so they follow the body in every view and pose.
#include <cmath>
#include <vector>

#include "content/characters/figure_parts.h"

namespace content::chars {
namespace {

// How much a direction of the torso faces the camera (-1 away .. 1 towards).
double facing(V3 dir) {
    return dot(norm(dir), toCamera());
}

// The two points of an open shirt collar, spread over the collarbones either side of the
// neck and turned down onto the chest.
void openCollar(const Ctx& c) {
    const Skeleton& k = c.sk;
    const Frame& T = k.torso;
    if (facing(T.fwd) < 0.05) return;
    const Measures& m = k.m;
    const Rgb col = shade(c.look.topColor, 0.12);
    for (int side = 0; side < 2; ++side) {
        const double s = side == 0 ? -1 : 1;
        const V3 N = k.shoulderBase + T.up * (0.006 * m.T);
        const V3 inner = N + T.right * (s * 0.3 * m.shA) + T.fwd * (0.75 * m.shB);
        const V3 outer = N + T.right * (s * 0.72 * m.shA) + T.fwd * (0.35 * m.shB);
        const V3 tip =
            N + T.right * (s * 0.3 * m.shA) + T.fwd * (1.05 * m.shB) - T.up * (0.065 * m.T);
        const V3 low =
            N + T.right * (s * 0.08 * m.shA) + T.fwd * (1.1 * m.shB) - T.up * (0.035 * m.T);
        const std::vector<V2> p{c.P(inner), c.P(outer), c.P(tip), c.P(low)};
        cairo_move_to(c.cr, p[0].x, p[0].y);
        for (size_t i = 1; i < p.size(); ++i)
            cairo_line_to(c.cr, p[i].x, p[i].y);
        cairo_close_path(c.cr);
        paint(c.cr, col, 1.3, 0.4);
    }
}

// A red rose in the buttonhole on the left of the chest, with a leaf.
void rose(const Ctx& c) {
    const Skeleton& k = c.sk;
    const Frame& T = k.torso;
    const V3 out = T.fwd * 0.85 - T.right * 0.55;
    if (facing(out) < 0.1) return;
    const Measures& m = k.m;
    const V3 at =
        k.chest + T.up * (0.035 * m.T) - T.right * (0.5 * m.chestA) + T.fwd * (0.95 * m.chestB);
    const V2 p = c.P(at);
    cairo_t* cr = c.cr;
    ellipsePath(cr, p + V2{2.6, 2.4}, 2.6, 1.3, -0.6);
    paint(cr, hex(0x3E8A3A), 1.0, 0.3);
    ellipsePath(cr, p, 3.2, 3.0);
    paint(cr, hex(0xD21F3C), 1.2, 0.6);
    // The petals' spiral.
    cairo_new_path(cr);
    cairo_arc(cr, p.x + 0.3, p.y - 0.2, 1.5, deg(200), deg(520));
    setRgb(cr, hex(0x7A0E22));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// The bag itself, its handle's ends at the top corners, from its top middle `top` (screen)
// and hanging along the screen direction `down` (a unit vector).
void bagBody(cairo_t* cr, const Look& l, V2 top, V2 down, double w, double h) {
    const V2 across = perp(down) * -1.0;
    auto at = [&](double x, double y) { return top + across * (x * w) + down * (y * h); };
    auto curve = [&](V2 a, V2 b, V2 c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); };
    // Wider at the bottom, with a flap and a gold clasp.
    const V2 p0 = at(-0.42, 0), p1 = at(0.42, 0);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    curve(at(0.55, 0.5), at(0.58, 1), at(0.4, 1));
    const V2 p2 = at(-0.4, 1);
    cairo_line_to(cr, p2.x, p2.y);
    curve(at(-0.58, 1), at(-0.55, 0.5), p0);
    cairo_close_path(cr);
    paint(cr, l.bagColor, 1.6, 0.6);
    const V2 f0 = at(-0.44, 0.04), f1 = at(0.44, 0.04);
    cairo_move_to(cr, f0.x, f0.y);
    curve(at(-0.3, 0.55), at(0.3, 0.55), f1);
    cairo_close_path(cr);
    paint(cr, shade(l.bagColor, -0.18), 1.1, 0.3);
    ellipsePath(cr, at(0, 0.42), 1.6, 1.6);
    paint(cr, l.accentColor, 0.9, 0.3);
}

// A strap or handle: ink under a thin line of the bag's colour.
void strap(cairo_t* cr, const Look& l) {
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 2.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setRgb(cr, shade(l.bagColor, -0.15));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A handbag on a short strap over the left shoulder, hanging at the hip. It is drawn in
// front of the body when its side is turned to the camera and behind it otherwise.
void handbag(const Ctx& c, bool front) {
    const Skeleton& k = c.sk;
    const Frame& T = k.torso;
    const bool near = facing(T.right * -1.0) > -0.25;
    if (near != front) return;
    const Measures& m = k.m;
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const V3 hang =
        k.pelvis - T.right * (m.hipA * 1.12) + T.up * (0.03 * m.T) + T.fwd * (0.15 * m.hipB);
    const V2 top = c.P(hang), strapTop = c.P(k.shoulder[0] + T.up * (0.01 * m.T));
    const double w = 0.085 * m.T, h = 0.07 * m.T;
    // Strap: from the shoulder to both ends of the bag's top.
    cairo_move_to(cr, top.x - w * 0.3, top.y);
    cairo_line_to(cr, strapTop.x, strapTop.y);
    cairo_line_to(cr, top.x + w * 0.3, top.y);
    strap(cr, l);
    bagBody(cr, l, top, {0, 1}, w, h);
}

} // namespace

bool bagInHand(const Ctx& c, int side) {
    const Skeleton& k = c.sk;
    // The left hand carries it while it hangs free: not seated, holding nothing, carrying
    // nothing, and below the chest (a hand raised to the face or the hair puts it on the
    // shoulder).
    return c.look.handbag && side == 0 && c.pose.seatY <= 0 && c.ex.left == Prop::None &&
           !isTwoHanded(c.ex.left) && c.pose.gripL < 0.5 && k.hand[0].y < k.chest.y;
}

void drawBagInHand(const Ctx& c, int side) {
    if (!bagInHand(c, side)) return;
    const Skeleton& k = c.sk;
    const double T = k.m.T;
    cairo_t* cr = c.cr;
    const V2 grip = c.P(k.hand[side]);
    // The bag hangs from the fist and swings a little way along with the arm: it leans
    // forward or back by part of the arm's swing, in the plane the arm swings in.
    const V3 arm = k.hand[side] - k.shoulder[side];
    const double swing = std::atan2(dot(arm, k.body.fwd), std::max(1.0, -arm.y)) * 0.45;
    const V2 hang = project(V3{0, -std::cos(swing), 0} + k.body.fwd * std::sin(swing));
    const V2 down = len(hang) > 1e-6 ? norm(hang) : V2{0, 1};
    const V2 across = perp(down) * -1.0;
    const double w = 0.085 * T, h = 0.07 * T, handle = 0.045 * T;
    const V2 top = grip + down * handle;
    // The handle: a loop from both ends of the bag's top up through the closed hand.
    const V2 a = top - across * (w * 0.28), b = top + across * (w * 0.28);
    const V2 ca = grip - across * (w * 0.3) - down * 1.5,
             cb = grip + across * (w * 0.3) - down * 1.5;
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, ca.x, ca.y, cb.x, cb.y, b.x, b.y);
    strap(cr, c.look);
    bagBody(cr, c.look, top, down, w, h);
}

void drawWorn(const Ctx& c, bool front) {
    const Look& l = c.look;
    if (l.handbag && !bagInHand(c, 0)) handbag(c, front);
    if (!front) return;
    if (l.openCollar) openCollar(c);
    if (l.rose) rose(c);
}

} // namespace content::chars
