// The files every character shares: the soft shadow, the thought clouds with their
// patience ring, the repair icon, and the cloud sections of data/sprites.ini.
#include <cmath>
#include <string>

#include "content/characters/task_sprites.h"

#include "content/characters/draw_style.h"
#include "content/core/core.h"

namespace content::chars {
namespace {

// The centre of one ring cell and the ring's radius; the task cloud is centred at this point moved
// by (4, 5).
constexpr double kRingCX = kRingW / 2.0, kRingCY = kRingH / 2.0, kRingR = 24;

// A puffy cloud of bumps round an ellipse, with two small bubbles trailing to the
// lower left (towards the thinker).
void cloudPath(cairo_t* cr, double cx, double cy, double rx, double ry, bool tail) {
    // Nine bumps whose radii alternate between 0.42 and 0.36 of the smaller semi-axis, each 1.05
    // times as wide as it is tall. Their centres sit on an ellipse at 0.78 of the radii, starting
    // 0.2 rad past the positive x axis.
    const int bumps = 9;
    for (int i = 0; i < bumps; ++i) {
        const double a = 2 * kPi * i / bumps + 0.2;
        const double r = (i % 2 ? 0.36 : 0.42) * std::min(rx, ry);
        ellipsePath(cr, {cx + std::cos(a) * rx * 0.78, cy + std::sin(a) * ry * 0.78}, r * 1.05, r);
    }
    // The central body fills the gap between the bumps so they merge into one shape.
    ellipsePath(cr, {cx, cy}, rx * 0.85, ry * 0.85);
    if (tail) {
        ellipsePath(cr, {cx - rx * 0.78, cy + ry * 1.02}, 5.5, 4.5);
        ellipsePath(cr, {cx - rx * 1.02, cy + ry * 1.28}, 3.2, 2.7);
    }
}

// Fills the union of the cloud's bumps with one outline around it.
void paintCloud(Canvas& c, double cx, double cy, double rx, double ry, bool tail) {
    cairo_t* cr = c.cr();
    // With the winding rule, overlapping subpaths fill as a union; with even-odd the overlaps
    // would become holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cloudPath(cr, cx, cy, rx, ry, tail);
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_fill(cr);
    // Shrink by painting the white inside with a thinner set of the same shapes.
    cairo_save(cr);
    // The second pass uses radii 2 px smaller, which also shrinks each bump because bump sizes
    // come from min(rx, ry). This leaves a rim of kInk visible as the outline. The tail is added
    // by hand below with smaller bubbles at the same centres, so their rims show too.
    cloudPath(cr, cx, cy, rx - 2, ry - 2, false);
    if (tail) {
        ellipsePath(cr, {cx - rx * 0.78, cy + ry * 1.02}, 3.7, 2.8);
        ellipsePath(cr, {cx - rx * 1.02, cy + ry * 1.28}, 1.6, 1.2);
    }
    // A diagonal gradient from white at the top-left to a pale blue-grey at the bottom-right.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx, cy + ry);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.9, 0.92, 0.96);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// White ring of `width` pixels around the picture's silhouette (tinted by the engine).
Canvas ringAround(const Canvas& src, int pad, double width) {
    // The output is larger by pad on every side so the ring can spread past the source's edge; the
    // lambda a() shifts output coordinates back into the source and treats anything outside it as
    // transparent.
    Canvas out(src.width() + 2 * pad, src.height() + 2 * pad);
    cairo_surface_flush(src.surface());
    const unsigned char* s = cairo_image_surface_get_data(src.surface());
    const int ss = cairo_image_surface_get_stride(src.surface());
    unsigned char* d = cairo_image_surface_get_data(out.surface());
    const int ds = cairo_image_surface_get_stride(out.surface());
    auto a = [&](int x, int y) -> int {
        x -= pad, y -= pad;
        if (x < 0 || y < 0 || x >= src.width() || y >= src.height()) return 0;
        return reinterpret_cast<const uint32_t*>(s + y * ss)[x] >> 24;
    };
    const int r = static_cast<int>(std::ceil(width));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            double best = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    best =
                        std::max(best, a(x + dx, y + dy) *
                                           std::clamp(width + 0.5 - std::hypot(dx, dy), 0.0, 1.0));
            // Only half the pixel's own alpha is subtracted, so the ring also covers the interior
            // faintly: a fully opaque pixel gets 255 - 127 = 128.
            const uint32_t v =
                static_cast<uint32_t>(std::clamp(static_cast<int>(best) - a(x, y) / 2, 0, 255));
            reinterpret_cast<uint32_t*>(d + y * ds)[x] = (v << 24) | (v << 16) | (v << 8) | v;
        }
    cairo_surface_mark_dirty(out.surface());
    return out;
}

void makeShadow(Pack& pack) {
    // The radial gradient is built in unit coordinates. It is set as the source after the
    // translate and scale, so it is stretched with the unit circle into a 24-by-8 ellipse that
    // fills the 48x16 canvas. It fades from full alpha at the centre through 0.8 at 0.6 of the
    // radius to 0 at the rim.
    Canvas shadow(48, 16);
    cairo_pattern_t* r = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(r, 0, 0.1, 0.08, 0.12, 1.0);
    cairo_pattern_add_color_stop_rgba(r, 0.6, 0.1, 0.08, 0.12, 0.8);
    cairo_pattern_add_color_stop_rgba(r, 1, 0.1, 0.08, 0.12, 0.0);
    cairo_t* sc = shadow.cr();
    cairo_translate(sc, 24, 8);
    cairo_scale(sc, 24, 8);
    cairo_set_source(sc, r);
    cairo_arc(sc, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(sc);
    cairo_pattern_destroy(r);
    writeTgaWithMask(pack, "data/CHARACTERS/shadow.tga", shadow);
}

} // namespace

Canvas taskCloudPicture() {
    Canvas cloud(kCloudW, kCloudH);
    // Radii 30 by 28, with the trailing bubbles on.
    paintCloud(cloud, 4 + kRingCX, 5 + kRingCY, 30, 28, true);
    return cloud;
}

Canvas avatarCloudPicture() {
    Canvas avatar(kAvatarCloudW, kAvatarCloudH);
    paintCloud(avatar, 39, 35, 32, 29, true);
    return avatar;
}

namespace {

void makeTaskCloud(Pack& pack) {
    const Canvas cloud = taskCloudPicture();
    writeTgaWithMask(pack, "data/CHARACTERS/Task/task_cloud.tga", cloud);
    // The ring canvas has 3 px of padding on each side, so its ini offset below is -3, -3 to line
    // it up with the cloud.
    const Canvas ring = ringAround(cloud, 3, 2.6);
    writeTgaWithMask(pack, "data/CHARACTERS/Task/task_cloud_a.tga", ring);
    pack.addIni("data/sprites.ini", "task_cloud_a", "name",
                "data/CHARACTERS/Task/task_cloud_a.tga");
    pack.addIni("data/sprites.ini", "task_cloud_a", "x", "-3");
    pack.addIni("data/sprites.ini", "task_cloud_a", "y", "-3");

    const Canvas avatar = avatarCloudPicture();
    writeTgaWithMask(pack, "data/CHARACTERS/Task/wishes_avatar_cloud.tga", avatar);
    pack.addIni("data/sprites.ini", "wishes_avatar_cloud", "name",
                "data/CHARACTERS/Task/wishes_avatar_cloud.tga");
    pack.addIni("data/sprites.ini", "wishes_avatar_cloud", "x", "0");
    pack.addIni("data/sprites.ini", "wishes_avatar_cloud", "y", "0");
    // The avatar cloud's highlight, placed from (x + 22, y - 11) onto the cloud.
    const Canvas stroke = ringAround(avatar, 3, 2.6);
    writeTgaWithMask(pack, "data/CHARACTERS/Task/wishes_stroke.tga", stroke);
    pack.addIni("data/sprites.ini", "wishes_stroke", "name",
                "data/CHARACTERS/Task/wishes_stroke.tga");
    pack.addIni("data/sprites.ini", "wishes_stroke", "x", "-25");
    pack.addIni("data/sprites.ini", "wishes_stroke", "y", "8");
}

// The patience ring: frame i shows (i + 1) / 20 of the ring filled, clockwise from the
// top; white, so the engine's tint gives it its green-to-red colour.
} // namespace

Canvas ringPicture() {
    // kRingFrames cells are stacked vertically, each kRingH tall.
    Canvas c(kRingW, kRingH * kRingFrames);
    cairo_t* cr = c.cr();
    for (int i = 0; i < kRingFrames; ++i) {
        // The centre of cell i: in cell 2 the ring is centred 2 * kRingH + kRingCY down the
        // canvas.
        const double cy = kRingH * i + kRingCY;
        cairo_new_path(cr);
        // A full faint grey track is drawn under the progress arc in every frame.
        cairo_arc(cr, kRingCX, cy, kRingR, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.82, 0.82, 0.82, 0.55);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The arc runs clockwise from the top: with 20 frames, frame 4 ends at -pi/2 + 2pi * 5/20
        // = 0, the three o'clock point, and the last frame closes the circle.
        const double end = -kPi / 2 + 2 * kPi * (i + 1) / kRingFrames;
        cairo_new_path(cr);
        cairo_arc(cr, kRingCX, cy, kRingR, -kPi / 2, end);
        cairo_set_source_rgba(cr, kInk.r, kInk.g, kInk.b, 0.9);
        cairo_set_line_width(cr, 7.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // A 7.5 px dark stroke, then a 4.5 px white stroke on the same path, leaves a 1.5 px dark
        // edge on each side.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    return c;
}

namespace {

void makeRing(Pack& pack) {
    writeTgaWithMask(pack, "data/CHARACTERS/Task/prokrutka.tga", ringPicture(), kRingFrames);
}

// A handle rectangle len long and 5.2 thick, an open head of radius 6.5 at +len/2 with a ±0.8 rad
// gap, and a disc of radius 5 at -len/2. The head arc is closed through a point 2 px past its
// centre to cut the notch. The path survives cairo_restore because cairo keeps paths in device
// space, so only the transform is undone.
void wrenchPath(cairo_t* cr, double cx, double cy, double angle, double len) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -len / 2, -2.6, len, 5.2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, len / 2, 0, 6.5, 0.8, 2 * kPi - 0.8);
    cairo_line_to(cr, len / 2 + 2, 0);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -len / 2, 0, 5, 0, 2 * kPi);
    cairo_restore(cr);
}

} // namespace

Canvas repairIconPicture() {
    Canvas c(kRingW, kRingH);
    cairo_t* cr = c.cr();
    // The winding rule makes the handle, head and end disc fill as one outline instead of leaving
    // holes where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    wrenchPath(cr, 30, 30, -0.75, 22);
    paint(cr, hex(0xB8C0CC), kInkWidth, 1.0);
    // A second tool crosses the wrench at the same centre, turned 0.8 rad: a thin grey shaft from
    // -14 to 0 and a wider red grip from 0 to 13 along its axis.
    cairo_save(cr);
    cairo_translate(cr, 30, 30);
    cairo_rotate(cr, 0.8);
    cairo_rectangle(cr, -14, -2, 14, 4);
    paint(cr, hex(0xD0D4DA), 1.6, 0.5);
    cairo_rectangle(cr, 0, -4, 13, 8);
    paint(cr, hex(0xD9483B), 1.8, 0.8);
    cairo_restore(cr);
    return c;
}

namespace {

void makeRepairIcon(Pack& pack) {
    writeTgaWithMask(pack, "data/CHARACTERS/Task/repair.tga", repairIconPicture());
}

void makeCleanIcon(Pack& pack) {
    Canvas c(36, 36);
    cairo_t* cr = c.cr();
    // A bucket with a sponge and sparkles: the room wants cleaning.
    cairo_move_to(cr, 8, 15), cairo_line_to(cr, 28, 15), cairo_line_to(cr, 25, 32),
        cairo_line_to(cr, 11, 32);
    cairo_close_path(cr);
    paint(cr, hex(0x4A90C8), kInkWidth, 1.0);
    // A flat ellipse at y 15 marks the bucket's open rim; the sponge rectangle sits just above it.
    ellipsePath(cr, {18, 15}, 10, 3);
    paint(cr, hex(0xBFE3F5), 1.6, 0.3);
    cairo_rectangle(cr, 13, 8, 11, 7);
    paint(cr, hex(0xF2C94C), 1.6, 0.5);
    for (const V2 p : {V2{6, 7}, V2{30, 6}}) {
        cairo_move_to(cr, p.x, p.y - 4);
        // Each curve has both control points at the sparkle's centre, so the four curves make a
        // four-pointed star with concave sides and arms 4 px long.
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, p.x + 4, p.y);
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, p.x, p.y + 4);
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, p.x - 4, p.y);
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, p.x, p.y - 4);
        paint(cr, hex(0xFFE066), 1.0, 0);
    }
    writeTgaWithMask(pack, "data/CHARACTERS/Task/clean.tga", c);
    pack.addIni("data/sprites.ini", "wishes_task_clean", "name", "data/CHARACTERS/Task/clean.tga");
    pack.addIni("data/sprites.ini", "wishes_task_clean", "x", "19");
    pack.addIni("data/sprites.ini", "wishes_task_clean", "y", "17");
}

void makeCheckmark(Pack& pack) {
    Canvas c(24, 22);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 4, 12), cairo_line_to(cr, 10, 18), cairo_line_to(cr, 20, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setRgb(cr, kInk);
    cairo_set_line_width(cr, 7);
    // The 7 px dark stroke under the 3.6 px green one leaves a (7 - 3.6) / 2 = 1.7 px outline on
    // each side.
    cairo_stroke_preserve(cr);
    setRgb(cr, hex(0x4CC25A));
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    writeTgaWithMask(pack, "data/CHARACTERS/Task/checkmark.tga", c);
    pack.addIni("data/sprites.ini", "task_checkmark", "name", "data/CHARACTERS/Task/checkmark.tga");
    pack.addIni("data/sprites.ini", "task_checkmark", "x", "0");
    pack.addIni("data/sprites.ini", "task_checkmark", "y", "0");
}

void makeShared(Pack& pack) {
    // Each step writes its own files and ini entries; the ini entries are added in this order.
    makeShadow(pack);
    makeTaskCloud(pack);
    makeRing(pack);
    makeRepairIcon(pack);
    makeCleanIcon(pack);
    makeCheckmark(pack);
}

} // namespace

// Registers makeShared as the content step named "characters/shared".
HOTEL_CONTENT_STEP("characters/shared", makeShared);

} // namespace content::chars
