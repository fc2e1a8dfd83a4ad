/*
 * Shared drawing for the menu pages. It renders the heroine large from a scaled vector recording,
 * and builds her waving, cheering and crying poses from her body measures. It also draws glossy
 * outlined lettering in one font, and paints day, evening or night scenery: a courtyard with sky,
 * hills, terrace and trees, the hotel, clouds, panels and stars. The scenery reads the palette's
 * darkness field to choose between cases. Above 0.4 it draws a night sky, above 0.3 lit windows,
 * and above 0 a darkening wash. The pose builders all start from heroineStanding and then set hand
 * targets, elbows and head angles.
 */
#include "content/menus/menu_art.h"

#include <cmath>
#include <string>

#include "content/characters/draw_style.h"
#include "content/characters/gaits.h"
#include "content/fonts/font_face.h"

namespace content::menus {

using chars::Pose;

namespace {

// Every figure, measure and skeleton in this file comes from this one look.
const chars::Look& heroine() {
    return *chars::findLook("mirra1");
}

// Pulls a colour towards deep blue by k. paintHotel passes amounts scaled by p.dark, so darker
// palettes darken the building more.
uint32_t dim(uint32_t c, double k) {
    return mixColor(c, 0x1A1C3A, k);
}

} // namespace

// The recording surface has no bounds, so a figure drawn around the origin is not clipped. fine is
// set on a copy, which leaves the caller's extras as they were.
Canvas heroineLarge(const Pose& pose, const chars::Extras& extras, chars::Layer layer, double scale,
                    int w, int h, chars::V2 foot) {
    // Drawn as vectors first, then replayed scaled, so the large figure stays crisp.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    chars::Extras fine = extras;
    fine.fine = true;
    {
        // The ink scale holds only inside this block, while the figure is recorded, so line widths
        // suit the final enlargement.
        const chars::InkScale ink(chars::inkScaleFor(scale));
        chars::drawFigure(rec, {0, 0}, heroine(), pose, fine, layer, false);
    }
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Translating to the foot before scaling maps the figure's origin onto the foot pixel and
    // grows the figure around it.
    cairo_translate(cr, foot.x, foot.y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, rec, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(rec);
    // The outer contour grows with the scale: 1.1 × 2.45 ≈ 2.7 px for the main menu heroine.
    chars::outerContour(c.surface(), 1.1 * scale);
    return c;
}

// Each eye sits ±0.35 head radii sideways (side 0 negative), 0.05 up and 0.92 forward in the
// head's own frame. It is turned into world space, projected, scaled and offset by foot in the
// same way heroineLarge places the figure. Given the same pose, scale and foot, the points fall on
// the drawn eyes.
std::array<chars::V2, 2> heroineEyes(const Pose& pose, double scale, chars::V2 foot) {
    const chars::Skeleton sk = chars::solve(heroine(), pose);
    std::array<chars::V2, 2> eyes;
    for (int side = 0; side < 2; ++side) {
        const double r = sk.m.headR;
        const chars::V3 local{(side == 0 ? -0.35 : 0.35) * r, 0.05 * r, 0.92 * r};
        const chars::V3 world = sk.headC + sk.head.dirToWorld(local);
        eyes[side] = foot + chars::project(world) * scale;
    }
    return eyes;
}

Pose heroineStanding(double yaw) {
    // The yaw is overwritten after the standing pose is built.
    Pose p = chars::standPose(heroine(), 0.3);
    p.yaw = yaw;
    return p;
}

Pose heroineWaving(double yaw, double phase) {
    const chars::Measures m = chars::measure(heroine());
    Pose p = heroineStanding(yaw);
    // The sway swings the raised hand by ±0.05 T over one cycle of phase. At phase 0 or 0.5 it is
    // 0, and at 0.25 it is +0.05 T.
    const double sway = std::sin(phase * 2 * M_PI) * 0.05 * m.T;
    // The right hand is held out past the shoulder and raised 0.2 T above it. The elbow is nearly
    // straight and the hand is open.
    p.handR[0] = m.shoulderW + 0.17 * m.T + sway;
    p.handR[1] = m.shoulderY + 0.2 * m.T;
    p.handR[2] = 0.08 * m.T;
    p.elbowR = 0.95;
    p.gripR = 0;
    p.headTilt = 4;
    return p;
}

Pose heroineCheering(double yaw) {
    const chars::Measures m = chars::measure(heroine());
    Pose p = heroineStanding(yaw);
    // Both hands get mirrored targets, with the first coordinate negated for the left one, raised
    // 0.3 T above the shoulders. Both hands are closed.
    for (int side = 0; side < 2; ++side) {
        double* hand = side == 0 ? p.handL : p.handR;
        hand[0] = (side == 0 ? -1 : 1) * (m.shoulderW + 0.1 * m.T);
        hand[1] = m.shoulderY + 0.3 * m.T;
        hand[2] = 0.04 * m.T;
    }
    p.elbowL = p.elbowR = 0.9;
    p.gripL = p.gripR = 1;
    p.headPitch = -6;
    return p;
}

Pose heroineCrying(double yaw) {
    const chars::Measures m = chars::measure(heroine());
    Pose p = heroineStanding(yaw);
    // Eye height is shoulders plus neck plus 0.95 head radii. Both hands go there, 0.55 head radii
    // off centre and 1.3 in front, as if covering the face.
    const double eyes = m.shoulderY + m.neck + m.headR * 0.95;
    for (int side = 0; side < 2; ++side) {
        double* hand = side == 0 ? p.handL : p.handR;
        hand[0] = (side == 0 ? -1 : 1) * m.headR * 0.55;
        hand[1] = eyes;
        hand[2] = m.headR * 1.3;
    }
    p.elbowL = p.elbowR = 0.35;
    p.gripL = p.gripR = 1;
    p.headPitch = 10;
    p.lean = 5;
    return p;
}

namespace {
// Loaded once, on first use, and then shared by every call.
const FontFace& letterFace() {
    static const FontFace face("ComicNeue-Bold.otf");
    return face;
}
} // namespace

// Measures on a 1 × 1 probe. The outline is added on both sides, and if the result is too wide the
// size is shrunk in proportion. For example, size 40 with text 180 px wide and outline 10 draws
// 200 px; into a width of 150 that becomes 30.
double letterSize(std::string_view text, double size, double outline, double width) {
    Canvas probe(1, 1);
    letterFace().use(probe.cr(), size);
    cairo_text_extents_t e;
    cairo_text_extents(probe.cr(), std::string(text).c_str(), &e);
    const double drawn = e.width + 2 * outline;
    return drawn <= width ? size : size * width / drawn;
}

void letter(Canvas& c, std::string_view text, double size, double cx, double baseline, uint32_t top,
            uint32_t bottom, uint32_t ink, double outline) {
    const FontFace& face = letterFace();
    const std::string s(text);
    cairo_t* cr = c.cr();
    face.use(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centred by advance, not by ink extents, so cx is the midpoint of the pen's travel.
    const double x = cx - e.x_advance / 2;
    // Soft shadow.
    Canvas shadow(c.width(), c.height());
    cairo_t* sc = shadow.cr();
    face.use(sc, size);
    cairo_move_to(sc, x + size * 0.04, baseline + size * 0.07);
    cairo_text_path(sc, s.c_str());
    cairo_set_line_width(sc, outline * 2);
    cairo_set_line_join(sc, CAIRO_LINE_JOIN_ROUND);
    setColor(sc, 0x000000, 0.45);
    cairo_stroke_preserve(sc);
    cairo_fill(sc);
    // The blur radius grows with size; size 50 gives 4.
    blur(shadow, static_cast<int>(size * 0.06) + 1);
    c.paste(shadow, 0, 0);
    // Outline, fill, and a gloss on the upper part.
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, s.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is twice the outline width and the fill comes after it. The fill covers the inner
    // half, so exactly outline pixels of ink show outside the glyphs.
    cairo_set_line_width(cr, outline * 2);
    setColor(cr, ink);
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, baseline - size * 0.75, baseline, top, bottom);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, s.c_str());
    // Clipping to the glyphs keeps the white gloss band, from 0.8 to 0.5 sizes above the baseline,
    // on the letters. The save and restore drop the clip again.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, baseline - size * 0.8, c.width(), size * 0.3);
    setColor(cr, 0xFFFFFF, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

const Palette& dayPalette() {
    // The last field is the darkness, 0 here. The scenery code branches on it, so day draws a sun
    // and no wash.
    static const Palette p{0x6EC3F4, 0xFFF1CF, 0x9FD28C, 0x76BC62, 0x7CC452, 0x5AA23A,
                           0xE9D3A8, 0xC9AE7E, 0x5DB04A, 0x2F7A2E, 0x7A4E2A, 0xFFF3DC,
                           0xD9573F, 0x8CCBEF, 0xFFE9A0, 0.0};
    return p;
}
const Palette& eveningPalette() {
    // Darkness 0.15 is above 0 but at most 0.4 and 0.3. It gives the evening sun and a light wash,
    // with windows unlit.
    static const Palette p{0x5A6FC4, 0xFFC47A, 0x9A9E7A, 0x6F8E58, 0x6FA84C, 0x4E8A36,
                           0xE2C69C, 0xB89A70, 0x4E9A44, 0x2A6A2C, 0x6A4226, 0xFFE7C8,
                           0xC8503A, 0xFFD67A, 0xFFE9A0, 0.15};
    return p;
}
const Palette& nightPalette() {
    // Darkness 0.55 gives stars, a moon and lit windows, and a wash of alpha 0.55 × 0.35 ≈ 0.19.
    static const Palette p{0x0E1640, 0x3A4A8C, 0x3C5A5A, 0x2E4A44, 0x2F5A34, 0x1E4026,
                           0x8A8070, 0x6A6050, 0x2A5A36, 0x163A22, 0x3A2A1E, 0xB8B4C8,
                           0x7A3A3A, 0xFFD66A, 0xFFE9A0, 0.55};
    return p;
}

void paintTree(cairo_t* cr, const Palette& p, double x, double y, double r, double trunk) {
    // Shadow on the ground.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, 0.25);
    cairo_arc(cr, 0, 0, r * 0.9, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, 0x000000, 0.18);
    cairo_fill(cr);
    // With trunk 0 there is no trunk, and the crown sits just above y, as a bush or hedge.
    if (trunk > 0) {
        cairo_move_to(cr, x - r * 0.12, y);
        cairo_curve_to(cr, x - r * 0.08, y - trunk * 0.5, x - r * 0.1, y - trunk, x - r * 0.05,
                       y - trunk - r * 0.3);
        cairo_line_to(cr, x + r * 0.07, y - trunk - r * 0.3);
        cairo_curve_to(cr, x + r * 0.1, y - trunk, x + r * 0.08, y - trunk * 0.5, x + r * 0.13, y);
        cairo_close_path(cr);
        setColor(cr, p.trunk);
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A crown of overlapping balls, lit from the upper left.
    const double cy = y - trunk - r * 0.75;
    const double balls[][3] = {{-0.55, 0.15, 0.55}, {0.55, 0.15, 0.55}, {0, -0.35, 0.65},
                               {-0.3, 0.3, 0.6},    {0.3, 0.3, 0.6},    {0, 0.05, 0.7}};
    // All balls form one path and are stroked before being filled. The fill covers the inner half
    // of every stroke, so only the outline of their union stays visible.
    cairo_new_path(cr);
    for (const auto& b : balls) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + b[0] * r, cy + b[1] * r, b[2] * r, 0, 2 * M_PI);
    }
    cairo_set_line_width(cr, 5);
    setColor(cr, 0x2A2130);
    cairo_stroke_preserve(cr);
    // The radial gradient runs from a light spot at the upper left to the dark leaf colour.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(x - r * 0.4, cy - r * 0.5, r * 0.1, x, cy, r * 1.2);
    const uint32_t light = mixColor(p.leaves, 0xFFFFC0, 0.25);
    cairo_pattern_add_color_stop_rgb(g, 0, ((light >> 16) & 255) / 255.0,
                                     ((light >> 8) & 255) / 255.0, (light & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((p.leavesDark >> 16) & 255) / 255.0,
                                     ((p.leavesDark >> 8) & 255) / 255.0,
                                     (p.leavesDark & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A few leaf strokes for texture.
    for (int i = 0; i < 7; ++i) {
        // Seven short arcs at angles spaced 2.3 rad apart, 0.25..0.49 r from the centre.
        const double a = i * 2.3, d = r * (0.25 + 0.08 * (i % 4));
        const double lx = x + std::cos(a) * d, ly = cy + std::sin(a) * d * 0.8;
        cairo_arc(cr, lx, ly, r * 0.12, M_PI * 1.1, M_PI * 1.8);
        setColor(cr, p.leavesDark, 0.7);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void paintCloud(cairo_t* cr, double x, double y, double w, double alpha) {
    // Puff offsets and radii are in units of r = w / 4. The same stroke-then-fill trick as the
    // tree crown is used, and alpha fades both.
    const double r = w / 4;
    const double puffs[][3] = {{-1.1, 0.25, 0.7},
                               {-0.45, -0.2, 0.95},
                               {0.4, -0.35, 1.05},
                               {1.1, 0.2, 0.75},
                               {0.0, 0.35, 0.8}};
    cairo_new_path(cr);
    for (const auto& b : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + b[0] * r, y + b[1] * r, b[2] * r, 0, 2 * M_PI);
    }
    cairo_set_line_width(cr, 3);
    setColor(cr, 0x6C8CB0, alpha * 0.8);
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, y - r * 1.2, y + r, 0xFFFFFF, 0xDCE8F6, alpha);
    cairo_fill(cr);
}

void paintCourtyard(Canvas& c, const Palette& p) {
    cairo_t* cr = c.cr();
    const double W = c.width(), H = c.height();
    // With H = 768 the horizon is at about 422.
    const double horizon = H * 0.55;
    setVerticalGradient(cr, 0, horizon, p.skyTop, p.skyHorizon);
    cairo_paint(cr);
    if (p.dark > 0.4) {
        // Night: a moon and scattered stars.
        Rng rng("menus/night-stars");
        for (int i = 0; i < 90; ++i) {
            // Ninety stars, all in the upper 80 % of the sky, with random size and brightness.
            const double sx = rng.between(0, W), sy = rng.between(0, horizon * 0.8);
            cairo_arc(cr, sx, sy, rng.between(0.6, 1.8), 0, 2 * M_PI);
            setColor(cr, 0xFFF6D8, rng.between(0.4, 1.0));
            cairo_fill(cr);
        }
        cairo_arc(cr, W * 0.09, H * 0.11, 38, 0, 2 * M_PI);
        setColor(cr, 0xFFF3C8);
        cairo_fill(cr);
        // A slightly smaller disc in the sky colour, offset up and to the right, bites the moon
        // into a crescent.
        cairo_arc(cr, W * 0.09 + 16, H * 0.11 - 8, 34, 0, 2 * M_PI);
        setColor(cr, p.skyTop);
        cairo_fill(cr);
    } else {
        // By day a pale sun high on the left; in the evening a big orange one sinking on
        // the right, just over the trees, so the warm sky has its sun.
        const bool evening = p.dark > 0;
        const double sx = evening ? W * 0.85 : W * 0.14, sy = evening ? horizon - 232 : H * 0.12;
        const double sr = evening ? 50 : 42;
        // The glow is blurred on its own canvas and then pasted, so the sky under it is not
        // blurred.
        Canvas glow(c.width(), c.height());
        cairo_arc(glow.cr(), sx, sy, sr * 1.7, 0, 2 * M_PI);
        setColor(glow.cr(), evening ? 0xFFC070 : 0xFFF8D0, 0.8);
        cairo_fill(glow.cr());
        blur(glow, 30);
        c.paste(glow, 0, 0);
        cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
        if (evening)
            setVerticalGradient(cr, sy - sr, sy + sr, 0xFFE08A, 0xFF8A3A);
        else
            setColor(cr, 0xFFF4B0);
        cairo_fill(cr);
        paintCloud(cr, W * 0.36, H * 0.1, 150, 0.9);
        paintCloud(cr, evening ? W * 0.12 : W * 0.86, H * 0.16, 120, 0.85);
    }
    // Two layers of rolling hills.
    for (int layer = 0; layer < 2; ++layer) {
        // The far layer sits 40 px above the horizon with bumps up to 55 px, and the near layer 5
        // px above with bumps up to 35 px. Each bump scales between 0.2 and 1.0.
        const double base = horizon - (layer == 0 ? 40 : 5);
        cairo_move_to(cr, 0, H);
        cairo_line_to(cr, 0, base);
        // Nine curves for eight columns; the last runs past the right edge, and the closing line
        // to (W, H) trims it.
        for (int i = 0; i <= 8; ++i) {
            const double x0 = W * i / 8.0, x1 = W * (i + 1) / 8.0;
            const double bump = (layer == 0 ? 55 : 35) * (0.6 + 0.4 * std::sin(i * 1.7 + layer));
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, base - bump, x0 + (x1 - x0) * 0.7, base - bump,
                           x1, base);
        }
        cairo_line_to(cr, W, H);
        cairo_close_path(cr);
        setColor(cr, layer == 0 ? p.hillFar : p.hillNear);
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130, 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Lawn, then the terrace in perspective.
    const double lawnTop = horizon + 20;
    setVerticalGradient(cr, lawnTop, H, p.lawn, p.lawnDark);
    cairo_rectangle(cr, 0, lawnTop, W, H - lawnTop);
    cairo_fill(cr);
    // The terrace is a trapezoid from 0.2 W..0.8 W at 0.7 H, widening past both screen edges at
    // the bottom.
    const double terraceTop = H * 0.7;
    cairo_move_to(cr, W * 0.2, terraceTop);
    cairo_line_to(cr, W * 0.8, terraceTop);
    cairo_line_to(cr, W * 1.05, H);
    cairo_line_to(cr, -W * 0.05, H);
    cairo_close_path(cr);
    setVerticalGradient(cr, terraceTop, H, mixColor(p.terrace, 0xFFFFFF, 0.15), p.terrace);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Tile lines: rows getting wider towards the viewer, joints fanning out.
    setColor(cr, p.terraceLine, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int row = 1; row < 7; ++row) {
        // Raising to the power 1.6 packs the rows near the top, so they widen towards the viewer.
        // Row 1 is at t ≈ 0.044 and row 6 at t ≈ 0.78.
        const double t = std::pow(row / 7.0, 1.6);
        const double y = terraceTop + (H - terraceTop) * t;
        const double half = W * (0.3 + 0.25 * t);
        cairo_move_to(cr, W / 2 - half, y);
        cairo_line_to(cr, W / 2 + half, y);
    }
    // Seventeen joints span 0.6 W at the top and 1.1 W at the bottom, fanning outward.
    for (int k = -8; k <= 8; ++k) {
        cairo_move_to(cr, W / 2 + k * W * 0.6 / 16, terraceTop);
        cairo_line_to(cr, W / 2 + k * W * 1.1 / 16, H);
    }
    cairo_stroke(cr);
    // Hedges along the lawn's back and the big trees at the sides.
    for (int i = 0; i < 12; ++i)
        paintTree(cr, p, 40 + i * 88, lawnTop + 14, 34, 0);
    paintTree(cr, p, 80, H * 0.78, 120, 120);
    paintTree(cr, p, W - 70, H * 0.76, 130, 110);
    if (p.dark > 0) {
        // A wash over the whole picture with alpha dark × 0.35: about 0.05 at evening and about
        // 0.19 at night.
        cairo_rectangle(cr, 0, 0, W, H);
        setColor(cr, 0x101436, p.dark * 0.35);
        cairo_fill(cr);
    }
}

void paintHotel(Canvas& c, const Palette& p, double cx, double top) {
    cairo_t* cr = c.cr();
    // top is the ridge. The walls run from top + 90 to top + 300 and are 420 px wide about cx;
    // with top 222 that is y 312..522.
    const double w = 420, wallTop = top + 90, base = top + 300;
    const double l = cx - w / 2, r = cx + w / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Walls.
    cairo_rectangle(cr, l, wallTop, w, base - wallTop);
    setVerticalGradient(cr, wallTop, base, p.wall, dim(p.wall, 0.15 + p.dark * 0.3));
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Timber bands.
    for (double y : {wallTop + 4, wallTop + 102}) {
        cairo_rectangle(cr, l, y, w, 10);
        setColor(cr, dim(0x8A5A34, p.dark * 0.4));
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Roof with tiles.
    cairo_move_to(cr, l - 26, wallTop + 8);
    // The ridge spans cx ± 120 at top, and the eaves stick 26 px past the walls at wallTop + 8.
    cairo_line_to(cr, cx - 120, top);
    cairo_line_to(cr, cx + 120, top);
    cairo_line_to(cr, r + 26, wallTop + 8);
    cairo_close_path(cr);
    setVerticalGradient(cr, top, wallTop, mixColor(p.roof, 0xFFFFFF, 0.15),
                        dim(p.roof, 0.2 + p.dark * 0.3));
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    setColor(cr, 0x2A2130, 0.35);
    cairo_set_line_width(cr, 1.5);
    for (int row = 1; row < 4; ++row) {
        const double y = top + (wallTop + 8 - top) * row / 4.0;
        const double t = row / 4.0;
        // Each tile row starts at fraction t of the way from the ridge end to the eave, following
        // the slope. At t = 0.5 the left end is cx − 178.
        cairo_move_to(cr, cx - 120 - (l - 26 - (cx - 120)) * -t, y);
        cairo_line_to(cr, cx + 120 + (r + 26 - (cx + 120)) * t, y);
    }
    cairo_stroke(cr);
    // A chimney and the dormer with a round window.
    cairo_rectangle(cr, cx + 70, top - 34, 28, 44);
    setColor(cr, dim(0xB0624A, p.dark * 0.4));
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, cx, top + 46, 20, 0, 2 * M_PI);
    setColor(cr, p.wall);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_stroke(cr);
    cairo_arc(cr, cx, top + 46, 12, 0, 2 * M_PI);
    // Glass shows the lamp colour once darkness passes 0.3.
    setColor(cr, p.dark > 0.3 ? p.light : p.window);
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_stroke(cr);
    // Windows with shutters and flower boxes, two floors.
    auto window = [&](double x, double y) {
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, x + (side < 0 ? -30 : 20), y, 10, 44);
            setColor(cr, dim(0x3E8A5A, p.dark * 0.4));
            cairo_fill_preserve(cr);
            setColor(cr, 0x2A2130);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, x - 18, y, 36, 44);
        setColor(cr, p.dark > 0.3 ? p.light : p.window);
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 44);
        cairo_move_to(cr, x - 18, y + 22);
        cairo_line_to(cr, x + 18, y + 22);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_rectangle(cr, x - 22, y + 44, 44, 9);
        setColor(cr, dim(0x9A5A30, p.dark * 0.4));
        cairo_fill(cr);
        for (int k = 0; k < 5; ++k) {
            cairo_arc(cr, x - 16 + k * 8, y + 42, 4, 0, 2 * M_PI);
            setColor(cr, dim(k % 2 ? 0xE8413C : 0x9B7BE8, p.dark * 0.4));
            cairo_fill(cr);
        }
    };
    for (double x : {l + 60, l + 150, r - 150, r - 60})
        window(x, wallTop + 30);
    // The lower floor has only the outer two windows, leaving the middle for the door.
    for (double x : {l + 60, r - 60})
        window(x, wallTop + 135);
    // The door under a striped awning, with a lamp each side.
    cairo_move_to(cr, cx - 36, base);
    cairo_line_to(cr, cx - 36, wallTop + 160);
    cairo_arc(cr, cx, wallTop + 160, 36, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 36, base);
    cairo_close_path(cr);
    setVerticalGradient(cr, wallTop + 124, base, dim(0x8A4E2A, p.dark * 0.4),
                        dim(0x5A3018, p.dark * 0.4));
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Six slanted stripes, alternating red and white, cover cx − 64..cx + 60 from wallTop + 116 to
    // wallTop + 140.
    for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, cx - 60 + k * 20, wallTop + 116);
        cairo_line_to(cr, cx - 40 + k * 20, wallTop + 116);
        cairo_line_to(cr, cx - 44 + k * 20, wallTop + 140);
        cairo_line_to(cr, cx - 64 + k * 20, wallTop + 140);
        cairo_close_path(cr);
        setColor(cr, dim(k % 2 ? 0xFFFFFF : 0xD9413A, p.dark * 0.4));
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 56, wallTop + 170, 8, 0, 2 * M_PI);
        setColor(cr, p.light);
        cairo_fill_preserve(cr);
        setColor(cr, 0x2A2130);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Steps.
    cairo_rectangle(cr, cx - 50, base - 4, 100, 10);
    setColor(cr, dim(0xD8CDB8, p.dark * 0.4));
    cairo_fill_preserve(cr);
    setColor(cr, 0x2A2130);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void paintPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A shadow copy is offset (4, 6). The wide orange stroke and the thin dark stroke share one
    // path, so the dark line runs down the middle of the orange band.
    roundedRect(cr, x + 4, y + 6, w, h, radius);
    setColor(cr, 0x000000, 0.25);
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, radius);
    setVerticalGradient(cr, y, y + h, 0xFFFBEF, 0xF6E6C4);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 12);
    setColor(cr, 0xE9A53A);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    // The inner line sits 8 px inside, with a radius 6 px smaller, so it follows the outer curve.
    roundedRect(cr, x + 8, y + 8, w - 16, h - 16, radius - 6);
    cairo_set_line_width(cr, 2);
    setColor(cr, 0xC47A1C);
    cairo_stroke(cr);
}

void paintStar(cairo_t* cr, double x, double y, double r, uint32_t light, uint32_t dark) {
    // Five points with an inner radius of 0.48 r, the first pointing straight up.
    starPath(cr, x, y, r, r * 0.48, 5, -M_PI / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r);
    auto stop = [&](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(g, at, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    };
    stop(0, light);
    stop(1, dark);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is 8 % of r but never under 2 px, so small stars keep a visible edge.
    cairo_set_line_width(cr, std::max(2.0, r * 0.08));
    setColor(cr, 0x5E2F08);
    cairo_stroke(cr);
    // A small white dot at the upper left, where the gradient is lightest.
    cairo_arc(cr, x - r * 0.22, y - r * 0.28, r * 0.12, 0, 2 * M_PI);
    setColor(cr, 0xFFFFFF, 0.7);
    cairo_fill(cr);
}

} // namespace content::menus
