// The face on the head sphere: eyes, brows, nose and mouth for every expression, the
// beard and glasses.
#include <cmath>
#include <vector>

#include "content/characters/head_geo.h"

namespace content::chars::head {
namespace {

// An ellipse path in the tangent frame at (lat, lon) of the head sphere, left in canvas
// coordinates for the caller to paint.
void tangentEllipse(const HeadGeo& g, double lat, double lon, V2 c, double rx, double ry) {
    g.frame(lat, lon);
    ellipsePath(g.c.cr, c, rx, ry);
    cairo_identity_matrix(g.c.cr);
}

// A closed eye: a happy arc (laughing, winking) or the lid line curved down (blinking,
// yawning).
void closedEye(const HeadGeo& g, double lat, double lon, bool happy) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    g.frame(lat, lon);
    cairo_new_path(cr);
    if (happy) {
        cairo_move_to(cr, -R * 0.13, R * 0.04);
        cairo_curve_to(cr, -R * 0.06, -R * 0.1, R * 0.06, -R * 0.1, R * 0.13, R * 0.04);
    } else {
        cairo_move_to(cr, -R * 0.13, -R * 0.01);
        cairo_curve_to(cr, -R * 0.06, R * 0.08, R * 0.06, R * 0.08, R * 0.13, -R * 0.01);
    }
    cairo_identity_matrix(cr);
    inkLine(cr, 1.9);
}

// A heavy lid over the top of an open eye (rx, ry its radii): half shut when sipping,
// slanting down to the nose when angry, level when focused.
void heavyLid(const HeadGeo& g, double lat, double lon, int side, Face f, double rx, double ry) {
    cairo_t* cr = g.c.cr;
    const bool half = f == Face::Sip;
    const double tilt = f == Face::Angry ? (side == 0 ? 0.55 : -0.55) * g.R * 0.18 : 0;
    const double edge = -ry * (half ? 0.05 : 0.35);
    g.frame(lat, lon);
    cairo_move_to(cr, -rx * 1.4, -ry * 1.5);
    cairo_line_to(cr, rx * 1.4, -ry * 1.5);
    cairo_line_to(cr, rx * 1.4, edge - tilt);
    cairo_line_to(cr, -rx * 1.4, edge + tilt);
    cairo_close_path(cr);
    cairo_identity_matrix(cr);
    paintFlat(cr, g.c.look.skin);
    g.frame(lat, lon);
    cairo_move_to(cr, -rx * 1.2, edge + tilt);
    cairo_line_to(cr, rx * 1.2, edge - tilt);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.5);
}

// An open eye: the white, a coloured iris looking a little down, the pupil, a glint and
// the upper lid line, with a lash at the outer corner.
void openEye(const HeadGeo& g, double lat, double lon, int side, Face f) {
    cairo_t* cr = g.c.cr;
    const Look& l = g.c.look;
    const double k = (f == Face::Surprise ? 1.15 : 1.0) * (l.male ? 0.92 : 1.0);
    const double rx = g.R * 0.125 * k, ry = g.R * 0.16 * k;
    const double look = side == 0 ? rx * 0.12 : -rx * 0.12; // the iris towards the nose
    tangentEllipse(g, lat, lon, {0, 0}, rx, ry);
    paint(cr, hex(0xFFFFFF), 1.3, 0);
    tangentEllipse(g, lat, lon, {look, ry * 0.18}, rx * 0.72, ry * 0.74);
    paintFlat(cr, l.eyes);
    tangentEllipse(g, lat, lon, {look, ry * 0.22}, rx * 0.38, ry * 0.4);
    paintFlat(cr, mixRgb(l.eyes, kInk, 0.8));
    tangentEllipse(g, lat, lon, {-rx * 0.2, -ry * 0.12}, rx * 0.26, ry * 0.22);
    paintFlat(cr, hex(0xFFFFFF), 0.95);
    g.frame(lat, lon);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1.0, kPi * 1.08, kPi * 1.92);
    cairo_restore(cr);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.8);
    if (f == Face::Sip || f == Face::Angry || f == Face::Focus)
        heavyLid(g, lat, lon, side, f, rx, ry);
    if (l.lashes) {
        g.frame(lat, lon);
        const double s = side == 0 ? -1 : 1;
        cairo_move_to(cr, s * rx * 0.8, -ry * 0.7);
        cairo_line_to(cr, s * rx * 1.5, -ry * 1.05);
        cairo_identity_matrix(cr);
        inkLine(cr, 1.3);
    }
}

void drawEye(const HeadGeo& g, int side, Face f) {
    const double lon = side == 0 ? -0.4 : 0.4;
    const double lat = kEyeLat;
    if (g.vis(lat, lon) < 0.12) return;
    const bool happy = f == Face::Joy || (f == Face::Wink && side == 1);
    if (happy || f == Face::Blink || f == Face::Yawn)
        closedEye(g, lat, lon, happy);
    else
        openEye(g, lat, lon, side, f);
}

void drawBrow(const HeadGeo& g, int side, Face f) {
    const double lon = side == 0 ? -0.4 : 0.4;
    const double lat = kBrowLat + (f == Face::Surprise || f == Face::Joy ? 0.06 : 0.0);
    if (g.vis(lat, lon) < 0.15) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    const double s = side == 0 ? -1 : 1;
    double inner = -R * 0.025, outer = R * 0.01;
    if (g.c.look.stern) inner = R * 0.05, outer = -R * 0.02; // drawn together and down
    if (f == Face::Angry) inner = R * 0.09, outer = -R * 0.05;
    if (f == Face::Focus) inner = R * 0.04;
    if (f == Face::Yawn || f == Face::Sip) inner = -R * 0.03, outer = R * 0.02;
    g.frame(lat, lon);
    cairo_move_to(cr, -s * R * 0.12, inner);
    cairo_curve_to(cr, -s * R * 0.02, -R * 0.04 + inner * 0.5, s * R * 0.07, -R * 0.04,
                   s * R * 0.14, outer);
    cairo_identity_matrix(cr);
    setRgb(cr, mixRgb(g.c.look.hair, kInk, 0.35));
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Mouths are drawn in the tangent frame of the lower face (x across, y down) with their
// points in head radii. Their lines are a warm dark red instead of ink, and open mouths
// show teeth and a tongue, so that even a few pixels read as a mouth and not as a dark
// spot.
Rgb lipColour() {
    return mixRgb(hex(0x8A2A36), kInk, 0.3);
}

// A Bezier segment with its points in head radii.
void curveTo(cairo_t* cr, double R, V2 c1, V2 c2, V2 b) {
    cairo_curve_to(cr, c1.x * R, c1.y * R, c2.x * R, c2.y * R, b.x * R, b.y * R);
}

// An open mouth's outline: from its left corner along the upper lip to the right corner
// and back along the lower lip. Teeth show along the top down to `teethY` (none under
// -1), the tongue at `tongueY`.
struct OpenMouth {
    V2 corner;
    V2 upper[3], lower[3]; // controls and end of each lip's curve
    double teethY, tongueY;
};
constexpr OpenMouth kLaugh{{-0.25, -0.05},
                           {{-0.1, 0.0}, {0.1, 0.0}, {0.25, -0.05}},
                           {{0.18, 0.3}, {-0.18, 0.3}, {-0.25, -0.05}},
                           0.02,
                           0.2};
constexpr OpenMouth kOpenSmile{{-0.2, -0.04},
                               {{-0.08, 0.0}, {0.08, 0.0}, {0.2, -0.04}},
                               {{0.13, 0.21}, {-0.13, 0.21}, {-0.2, -0.04}},
                               0.02,
                               0.15};
constexpr OpenMouth kClenched{{-0.2, 0.09},
                              {{-0.12, -0.08}, {0.12, -0.08}, {0.2, 0.09}},
                              {{0.08, 0.04}, {-0.08, 0.04}, {-0.2, 0.09}},
                              0.03,
                              0.3};
// A round open mouth (yawning, surprised, lips rounded to a cup's rim): no teeth.
struct OvalMouth {
    double rx, ry, y, tongueY;
};
constexpr OvalMouth kYawn{0.13, 0.2, 0.05, 0.17}, kGasp{0.08, 0.11, 0.03, 0.1},
    kPursed{0.06, 0.05, 0.0, 0.1};

// Fills the open mouth outlined by the current path (built in the mouth's frame) dark,
// with teeth and a tongue inside, and lines it.
void fillOpenMouth(const HeadGeo& g, double lon, double teethY, double tongueY) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    cairo_identity_matrix(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    setRgb(cr, hex(0x5E1A26));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    if (teethY > -1) {
        g.frame(kMouthLat, lon);
        cairo_rectangle(cr, -R, -R, 2 * R, R * (1 + teethY));
        cairo_identity_matrix(cr);
        paintFlat(cr, hex(0xFFFDF8));
    }
    g.frame(kMouthLat, lon);
    ellipsePath(cr, {0, R * tongueY}, R * 0.14, R * 0.09);
    cairo_identity_matrix(cr);
    paintFlat(cr, hex(0xE46F7C));
    cairo_restore(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    setRgb(cr, lipColour());
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void openMouth(const HeadGeo& g, double lon, const OpenMouth& m) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    g.frame(kMouthLat, lon);
    cairo_move_to(cr, m.corner.x * R, m.corner.y * R);
    curveTo(cr, R, m.upper[0], m.upper[1], m.upper[2]);
    curveTo(cr, R, m.lower[0], m.lower[1], m.lower[2]);
    cairo_close_path(cr);
    fillOpenMouth(g, lon, m.teethY, m.tongueY);
}

void ovalMouth(const HeadGeo& g, double lon, const OvalMouth& m) {
    g.frame(kMouthLat, lon);
    ellipsePath(g.c.cr, {0, g.R * m.y}, g.R * m.rx, g.R * m.ry);
    fillOpenMouth(g, lon, -2, m.tongueY);
}

// A closed mouth: one curve from `a` through the controls to `b`, `width` pixels thick.
struct LipLine {
    V2 a, c1, c2, b;
    double width;
};

void lipLine(const HeadGeo& g, double lon, const LipLine& m) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    g.frame(kMouthLat, lon);
    cairo_move_to(cr, m.a.x * R, m.a.y * R);
    curveTo(cr, R, m.c1, m.c2, m.b);
    cairo_identity_matrix(cr);
    setRgb(cr, lipColour());
    cairo_set_line_width(cr, m.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Chewing: a wavy closed mouth that works three times a cycle.
LipLine chewing(double phase) {
    const double bulge = 0.03 + 0.05 * (0.5 + 0.5 * std::sin(phase * 2 * kPi * 3));
    return {{-0.15, 0.0}, {-0.05, bulge}, {0.05, -bulge}, {0.15, 0.0}, 1.5};
}

// Pressed lips, a little to one side.
constexpr LipLine kPressed{{-0.12, 0.01}, {-0.04, 0.02}, {0.05, 0.0}, {0.13, -0.02}, 1.5};
// A closed, content smile; pursed, the corners down, when stern.
constexpr LipLine kContent{{-0.18, -0.02}, {-0.08, 0.08}, {0.08, 0.08}, {0.18, -0.02}, 1.6};
constexpr LipLine kPursedDown{{-0.14, 0.04}, {-0.06, -0.02}, {0.06, -0.02}, {0.14, 0.04}, 1.6};

// Where the mouth sits across the face: in the middle, but near a profile a little
// towards the camera, so that it shows under the nose near the front of the face instead
// of being seen edge on.
double mouthLon(const HeadGeo& g) {
    return g.nearSign() * 0.45 * clamp01((g.side - 0.7) / 0.3);
}

void drawMouth(const HeadGeo& g, Face f, double phase) {
    const double lon = mouthLon(g);
    if (g.vis(kMouthLat, lon) < 0.1) return;
    switch (f) {
    case Face::Joy:
        return openMouth(g, lon, kLaugh);
    case Face::Smile:
    case Face::Wink:
        return openMouth(g, lon, kOpenSmile);
    case Face::Angry:
        return openMouth(g, lon, kClenched);
    case Face::Yawn:
        return ovalMouth(g, lon, kYawn);
    case Face::Surprise:
        return ovalMouth(g, lon, kGasp);
    case Face::Sip:
        return ovalMouth(g, lon, kPursed);
    case Face::Chew:
        return lipLine(g, lon, chewing(phase));
    case Face::Focus:
        return lipLine(g, lon, kPressed);
    case Face::Blink:
    case Face::Neutral:
        return lipLine(g, lon, g.c.look.stern ? kPursedDown : kContent);
    }
}

// Facing the camera: a small button nose, a soft shadow under a light tip and one ink
// curve.
void buttonNose(const HeadGeo& g) {
    const double lat = kNoseLat;
    if (g.vis(lat, 0) < -0.1) return;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    g.frame(lat, 0, 1.05);
    ellipsePath(cr, {0, R * 0.02}, R * 0.085, R * 0.06);
    cairo_identity_matrix(cr);
    paintFlat(cr, shade(g.c.look.skin, -0.14), 0.8);
    g.frame(lat, 0, 1.06);
    cairo_move_to(cr, -R * 0.07, R * 0.03);
    cairo_curve_to(cr, -R * 0.03, R * 0.09, R * 0.03, R * 0.09, R * 0.07, R * 0.03);
    cairo_identity_matrix(cr);
    inkLine(cr, 1.3, 0.8);
    g.frame(lat, 0, 1.07);
    ellipsePath(cr, {-R * 0.025, -R * 0.02}, R * 0.03, R * 0.022);
    cairo_identity_matrix(cr);
    paintFlat(cr, hex(0xFFFFFF), 0.55);
}

// Turned aside: the profile's nose, its lower ridge and underside inked over the face
// (near a profile they are the head's outline itself), with a light tip.
void profileNose(const HeadGeo& g) {
    cairo_t* cr = g.c.cr;
    std::vector<V2> pts;
    for (int i = kNoseFirst; i <= kNoseLast; ++i)
        pts.push_back(g.P(kProfile[i].lat, 0, 1 + (kProfile[i].r - 1) * g.side));
    polyPath(cr, pts);
    paintFlat(cr, g.c.look.skin);
    linePath(cr, std::vector<V2>(pts.begin() + 1, pts.end()));
    inkLine(cr, 1.4, 0.85);
    const V2 tip = g.P(kProfile[kNoseFirst + 3].lat, -g.nearSign() * 0.05, 1 + 0.15 * g.side);
    ellipsePath(cr, tip, g.R * 0.035, g.R * 0.03);
    paintFlat(cr, hex(0xFFFFFF), 0.5);
}

void drawNose(const HeadGeo& g) {
    if (g.side < 0.35)
        buttonNose(g);
    else
        profileNose(g);
}

} // namespace

void drawFeatures(const HeadGeo& g, Face f, double phase) {
    for (int side = 0; side < 2; ++side) {
        drawEye(g, side, f);
        drawBrow(g, side, f);
    }
    drawNose(g);
    drawMouth(g, f, phase);
}

namespace {

// Where a full beard begins on the cheek at a longitude: low near the mouth, higher
// towards the ears.
double beardTop(double lon) {
    return -0.32 + 0.36 * std::pow(std::abs(lon) / 1.5, 1.6);
}

// Sideburns down the jaw to a rounded chin: the cheeks and the mouth stay bare, so the
// beard frames the face instead of masking it.
void fullBeard(const HeadGeo& g, Rgb col) {
    cairo_t* cr = g.c.cr;
    std::vector<V2> pts;
    for (int i = 0; i <= 12; ++i) {
        const double lon = -1.5 + 3.0 * i / 12;
        if (g.vis(-0.3, lon) > -0.15) pts.push_back(g.P(beardTop(lon), lon, 1.02));
    }
    for (int i = 12; i >= 0; --i) {
        const double lon = -1.5 + 3.0 * i / 12;
        if (g.vis(-0.3, lon) > -0.15) pts.push_back(g.P(-1.0, lon * 0.75, 1.12));
    }
    if (pts.size() <= 3) return;
    smoothPath(cr, pts);
    paint(cr, col, 1.6, 0.8);
    // A few strands of lighter hair give it texture.
    for (double lon : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
        if (g.vis(-0.5, lon) < 0.15) continue;
        const V2 a = g.P(beardTop(lon) - 0.12, lon, 1.03),
                 b = g.P(beardTop(lon) - 0.36, lon * 0.9, 1.06);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
    }
    setRgb(cr, shade(col, 0.3), 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A moustache of two curled wings over the mouth's upper edge.
void moustache(const HeadGeo& g, Rgb col) {
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    g.frame(kMouthLat + 0.1, 0, 1.05);
    cairo_move_to(cr, 0, -R * 0.05);
    cairo_curve_to(cr, -R * 0.12, -R * 0.12, -R * 0.3, -R * 0.05, -R * 0.34, R * 0.08);
    cairo_curve_to(cr, -R * 0.2, R * 0.04, -R * 0.1, R * 0.06, 0, R * 0.03);
    cairo_curve_to(cr, R * 0.1, R * 0.06, R * 0.2, R * 0.04, R * 0.34, R * 0.08);
    cairo_curve_to(cr, R * 0.3, -R * 0.05, R * 0.12, -R * 0.12, 0, -R * 0.05);
    cairo_close_path(cr);
    cairo_identity_matrix(cr);
    paint(cr, col, 1.4, 0.4);
}

} // namespace

void drawBeard(const HeadGeo& g) {
    const Look& l = g.c.look;
    if (l.beard == Beard::Full) fullBeard(g, l.hair);
    if (l.beard == Beard::Goatee && g.vis(-0.5, 0) > 0.05) {
        g.frame(kMouthLat - 0.32, 0, 1.03);
        ellipsePath(g.c.cr, {0, 0}, g.R * 0.14, g.R * 0.17);
        cairo_identity_matrix(g.c.cr);
        paint(g.c.cr, l.hair, 1.5, 0.5);
    }
    if (l.beard != Beard::None && g.vis(kMouthLat, 0) > 0.0) moustache(g, l.hair);
}

void drawGlasses(const HeadGeo& g) {
    const Look& l = g.c.look;
    cairo_t* cr = g.c.cr;
    const double R = g.R;
    std::vector<V2> centres;
    for (int side = 0; side < 2; ++side) {
        const double lon = side == 0 ? -0.4 : 0.4;
        if (g.vis(kEyeLat + 0.04, lon) < 0.08) continue;
        g.frame(kEyeLat + 0.04, lon, 1.04);
        if (l.sunglasses) {
            cairo_move_to(cr, -R * 0.2, -R * 0.12);
            cairo_line_to(cr, R * 0.2, -R * 0.12);
            cairo_curve_to(cr, R * 0.2, R * 0.1, R * 0.1, R * 0.16, 0, R * 0.14);
            cairo_curve_to(cr, -R * 0.15, R * 0.14, -R * 0.2, R * 0.08, -R * 0.2, -R * 0.12);
            cairo_close_path(cr);
        } else {
            ellipsePath(cr, {0, 0}, R * 0.19, R * 0.17);
        }
        cairo_identity_matrix(cr);
        if (l.sunglasses) {
            paint(cr, hex(0x1E2430), 1.5, 1.2);
        } else {
            setRgb(cr, hex(0xFFFFFF), 0.25);
            cairo_fill_preserve(cr);
            setRgb(cr, l.glassesColor);
            cairo_set_line_width(cr, 1.7);
            cairo_stroke(cr);
        }
        centres.push_back(g.P(kEyeLat - 0.04, lon * 0.45, 1.05));
    }
    if (g.vis(kEyeLat - 0.04, 0) > 0.1) {
        const V2 a = g.P(kEyeLat, -0.2, 1.06), b = g.P(kEyeLat, 0.2, 1.06);
        cairo_move_to(cr, a.x, a.y), cairo_line_to(cr, b.x, b.y);
        setRgb(cr, l.sunglasses ? hex(0x1E2430) : l.glassesColor);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

} // namespace content::chars::head
