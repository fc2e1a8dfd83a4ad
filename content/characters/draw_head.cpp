// The head put together: neck, ears, the skin of the head with its flush and blush, then
// face, beard, hair and hats from their painters (head_geo.h), in depth order.
#include <cmath>

#include "content/characters/head_geo.h"

namespace content::chars {
namespace {

using head::HeadGeo;

// Big hair, a ponytail's full mass and headphones cover the ears.
bool showsEars(const Look& l) {
    return !head::bigHair(l) && l.hairStyle != Hair::Ponytail && !l.headphones;
}

void drawEar(const HeadGeo& g, int side, bool overHair) {
    cairo_t* cr = g.c.cr;
    const double lon = side == 0 ? -kPi / 2 : kPi / 2;
    const double toFace = side == 0 ? 0.12 : -0.12;
    if (overHair) {
        // Bare skin in front of and under the ear, inside the head: the ear then sits at
        // the hairline with the temple beside it instead of lying on the hair like a disc.
        cairo_save(cr);
        head::headDisc(g);
        cairo_clip(cr);
        g.frame(head::kEarLat - 0.12, lon + toFace * 2.2, 1.0);
        ellipsePath(cr, {0, 0}, g.R * 0.24, g.R * 0.34);
        cairo_identity_matrix(cr);
        paintFlat(cr, g.c.look.skin);
        cairo_restore(cr);
    }
    g.frame(head::kEarLat, lon + toFace, 1.0);
    ellipsePath(cr, {0, 0}, g.R * 0.2, g.R * 0.28);
    cairo_identity_matrix(cr);
    paint(cr, g.c.look.skin, 1.6, 0.5);
    // The rim's inner curve.
    g.frame(head::kEarLat, lon + toFace, 1.0);
    cairo_arc(cr, 0, g.R * 0.02, g.R * 0.11, -kPi * 0.6, kPi * 0.5);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.0, 0.6);
}

// Ears turned away from the camera are drawn before the head hides most of them, the
// others over the hair cap.
void drawEars(const HeadGeo& face, bool behind) {
    if (!showsEars(face.c.look)) return;
    for (int side = 0; side < 2; ++side)
        if ((face.vis(0, side == 0 ? -kPi / 2 : kPi / 2) < 0.3) == behind)
            drawEar(face, side, !behind);
}

void drawFlush(const HeadGeo& g) {
    cairo_t* cr = g.c.cr;
    head::headDisc(g);
    cairo_pattern_t* p = cairo_pattern_create_radial(g.centre().x, g.centre().y + g.R * 0.3, 0,
                                                     g.centre().x, g.centre().y + g.R * 0.3, g.R);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.2, 0.15, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.2, 0.15, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawBlush(const HeadGeo& g) {
    for (int side = 0; side < 2; ++side) {
        const double lon = side == 0 ? -0.62 : 0.62;
        if (g.vis(head::kCheekLat, lon) < 0.15) continue;
        g.frame(head::kCheekLat, lon);
        ellipsePath(g.c.cr, {0, 0}, g.R * 0.16, g.R * 0.09);
        cairo_identity_matrix(g.c.cr);
        paintFlat(g.c.cr, hex(0xF08A8A), 0.45);
    }
}

// The skin of the head, flushed with anger or blushing.
void drawSkin(const HeadGeo& g, const HeadGeo& face, Face f) {
    head::headOutlinePath(face);
    paint(g.c.cr, g.c.look.skin, 0, 1.0);
    if (f == Face::Angry) drawFlush(g);
    if (g.c.look.blush || f == Face::Joy) drawBlush(g);
}

// The head's outline; an afro makes the outline above the face itself.
void inkHeadOutline(const HeadGeo& g) {
    cairo_t* cr = g.c.cr;
    if (g.c.look.hairStyle != Hair::Afro) {
        head::headOutlinePath(g);
        inkLine(cr, kInkWidth);
        return;
    }
    cairo_save(cr);
    const V2 c0 = g.centre();
    cairo_rectangle(cr, c0.x - 2 * g.R, c0.y + 0.1 * g.R, 4 * g.R, 2 * g.R);
    cairo_clip(cr);
    head::headOutlinePath(g);
    inkLine(cr, kInkWidth);
    cairo_restore(cr);
}

void drawEarrings(const HeadGeo& g) {
    for (int side = 0; side < 2; ++side) {
        const double lon = side == 0 ? -kPi / 2 : kPi / 2;
        if (g.vis(head::kEarLat - 0.3, lon) < -0.2) continue;
        ellipsePath(g.c.cr, g.P(head::kEarLat - 0.36, lon * 0.93, 1.0) + V2{0, g.R * 0.12},
                    g.R * 0.1, g.R * 0.1);
        paint(g.c.cr, g.c.look.accentColor, 1.2, 0.6);
    }
}

// The heroine's mark, the inn's flower: a violet bellflower on a gold clip above her
// left temple, hidden when that side of the head turns away.
void drawBellflowerPin(const HeadGeo& g) {
    constexpr double kLat = 0.8, kLon = 1.0;
    if (g.vis(kLat, kLon) < 0.05) return;
    cairo_t* cr = g.c.cr;
    const double s = g.R * 0.3;
    cairo_save(cr);
    g.frame(kLat, kLon, 1.1);
    cairo_rotate(cr, -0.5);
    // The clip under the flower.
    cairo_move_to(cr, -s * 1.2, s * 0.1), cairo_line_to(cr, s * 0.9, s * 0.1);
    cairo_set_source_rgb(cr, 0.91, 0.72, 0.23);
    cairo_set_line_width(cr, s * 0.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The bell: a rounded cup opening downwards into three points.
    cairo_move_to(cr, 0, -s);
    cairo_curve_to(cr, s * 0.7, -s, s * 0.7, -s * 0.2, s * 0.8, s * 0.45);
    cairo_line_to(cr, s * 0.95, s * 0.75);
    cairo_line_to(cr, s * 0.45, s * 0.58);
    cairo_line_to(cr, 0, s * 0.85);
    cairo_line_to(cr, -s * 0.45, s * 0.58);
    cairo_line_to(cr, -s * 0.95, s * 0.75);
    cairo_line_to(cr, -s * 0.8, s * 0.45);
    cairo_curve_to(cr, -s * 0.7, -s * 0.2, -s * 0.7, -s, 0, -s);
    cairo_close_path(cr);
    cairo_restore(cr);
    paint(cr, hex(0x7E6BE0), 1.1, 0.7);
    cairo_save(cr);
    g.frame(kLat, kLon, 1.1);
    cairo_rotate(cr, -0.5);
    cairo_arc(cr, 0, -s * 0.95, s * 0.22, 0, 2 * kPi);
    cairo_restore(cr);
    paint(cr, hex(0xE8B83A), 0.8, 0.4);
}

} // namespace

bool hairBehindBody(const Ctx& c) {
    const Look& l = c.look;
    if (l.hairStyle != Hair::Long) return false;
    return dot(c.sk.head.fwd, toCamera()) > -0.2;
}

void drawHairBehind(const Ctx& c) {
    head::drawHairVolumes(head::headGeo(c), true);
}

void drawHead(const Ctx& c) {
    const Look& l = c.look;
    cairo_t* cr = c.cr;
    const Skeleton& k = c.sk;
    const HeadGeo g = head::headGeo(c);
    HeadGeo face = g;
    face.H = g.F;

    // Neck under the head.
    capsulePath(cr, c.P(k.shoulderBase), k.m.headR * 0.3, c.P(k.neck), k.m.headR * 0.3);
    paint(cr, shade(l.skin, -0.08), 1.6, 0.3);

    if (!(l.hairStyle == Hair::Long && hairBehindBody(c))) head::drawHairVolumes(g, true);
    head::drawHat(g, true);
    head::drawHeadphones(g, true);
    drawEars(face, true);
    drawSkin(g, face, c.ex.face);
    head::drawBeard(face);
    head::drawHairCap(face, l.hat == Hat::Bandana ? l.hatColor : l.hair, l.hat == Hat::Bandana);
    drawEars(face, false);
    head::drawFeatures(face, c.ex.face, c.pose.fxPhase);
    if (l.glasses || l.sunglasses) head::drawGlasses(face);
    inkHeadOutline(face);
    if (l.earrings) drawEarrings(g);
    head::drawHairVolumes(g, false);
    if (l.bellflowerPin) drawBellflowerPin(g);
    head::drawHat(g, false);
    head::drawHeadphones(g, false);
}

} // namespace content::chars
