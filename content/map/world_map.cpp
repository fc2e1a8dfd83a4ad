// The world map the plane flies over: a continent with the lagoon, the mountains, the
// city and the palace coast, and the island where the story ends, in the open sea.
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "content/core/core.h"
#include "content/map/map_art.h"
#include "content/map/map_layout.h"

namespace content::map {
namespace {

// The continent's coastline: a closed curve through these points, roughly clockwise.
const std::vector<Place>& coast() {
    // Built once, on the first call. The corner points at x or y = -40 lie outside the 2048 by 768
    // canvas, so the land's left and top edges run off the picture, and only the eastern and
    // southern shores show as coast.
    static const std::vector<Place> points{
        {-40, -40},  {1500, -40}, {1530, 90},  {1600, 180}, {1640, 260}, {1600, 340}, {1640, 420},
        {1560, 500}, {1480, 560}, {1420, 640}, {1300, 690}, {1160, 720}, {980, 700},  {820, 730},
        {640, 720},  {480, 740},  {300, 720},  {140, 745},  {-40, 720}};
    return points;
}

// A smooth closed path through the points (Catmull-Rom turned into cubic curves),
// each point moved a little by the seeded wobble.
void smoothClosed(cairo_t* cr, const std::vector<Place>& pts, Rng& rng, double wobble) {
    // Works on a copy, so the wobble never changes the caller's points. The static coast vector
    // stays untouched, and each call starts again from the same outline.
    std::vector<Place> p = pts;
    for (Place& q : p) {
        q.x += rng.between(-wobble, wobble);
        q.y += rng.between(-wobble, wobble);
    }
    // Expects a non-empty vector. Each segment b to c gets Catmull-Rom control points b + (c - a)
    // / 6 and c - (d - b) / 6. The indexes wrap modulo n, so with the coast's 19 points the step i
    // = 18 runs from p[18] back to p[0], with a = p[17] and d = p[1]. Adding n before subtracting
    // 1 keeps the unsigned index from going below zero at i = 0.
    const std::size_t n = p.size();
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const Place& a = p[(i + n - 1) % n];
        const Place& b = p[i];
        const Place& c = p[(i + 1) % n];
        const Place& d = p[(i + 2) % n];
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    cairo_close_path(cr);
}

// Places ten points evenly round an ellipse and scales each radius by a random 0.85 to 1.12. With
// rx = 120, the point at angle 0 lands between cx + 102 and cx + 134.4. The radius jitter alone
// shapes the island, so smoothClosed gets no wobble.
void islandPath(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng) {
    std::vector<Place> pts;
    for (int i = 0; i < 10; ++i) {
        const double a = 2 * kPi * i / 10;
        const double k = rng.between(0.85, 1.12);
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    smoothClosed(cr, pts, rng, 0);
}

// Draws from the shared generator, so the calls in makeWorldMap share one sequence of numbers.
// Adding, dropping or reordering any draw moves every later wave, field, tree and cloud.
void sea(cairo_t* cr, Rng& rng) {
    setVerticalGradient(cr, 0, kWorldH, 0x5FB6E0, 0x2F7FBE);
    cairo_paint(cr);
    // Little wave marks.
    setColor(cr, 0xFFFFFF, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // 170 wave marks, each two humps 28 px wide, starting from a random point anywhere on the sea.
    for (int i = 0; i < 170; ++i) {
        const double x = rng.between(0, kWorldW), y = rng.between(0, kWorldH);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 5, y - 4, x + 9, y - 4, x + 14, y);
        cairo_curve_to(cr, x + 19, y - 4, x + 23, y - 4, x + 28, y);
        cairo_stroke(cr);
    }
}

// Land with a sand rim and a shallow-water halo.
void land(cairo_t* cr, const std::function<void()>& path) {
    path();
    setColor(cr, 0x9AD8EE, 0.8);
    cairo_set_line_width(cr, 34);
    cairo_stroke(cr);
    path();
    setColor(cr, 0xF2DE9C);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    setVerticalGradient(cr, 0, kWorldH, 0x9CCF5C, 0x6FB04A);
    cairo_fill(cr);
}

void fields(cairo_t* cr, Rng& rng) {
    // Patchwork fields near the lagoon.
    const uint32_t colours[] = {0xD9C46A, 0xB8D66A, 0x8FC25A, 0xE0B85A};
    for (int i = 0; i < 14; ++i) {
        const double x = rng.between(60, 520), y = rng.between(560, 690);
        // A try within 80 px of the lagoon place is skipped, so fewer than 14 fields may appear. A
        // skipped try has already drawn its x and y, and its colour slot i % 4 goes unused.
        if (std::hypot(x - kPlaces[0].x, y - kPlaces[0].y) < 80) continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.between(-0.3, 0.3));
        // The rectangle starts at (-30, -14) from the rotated origin. Only a 60 by 28 field comes
        // out centred on (x, y).
        cairo_rectangle(cr, -30, -14, rng.between(40, 70), rng.between(22, 34));
        setColor(cr, colours[i % 4], 0.85);
        cairo_fill_preserve(cr);
        setColor(cr, 0x5A7A2A, 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void river(cairo_t* cr) {
    cairo_move_to(cr, 820, 330);
    cairo_curve_to(cr, 880, 420, 760, 470, 860, 560);
    cairo_curve_to(cr, 940, 630, 1040, 600, 1060, 715);
    setColor(cr, 0x2F7FBE);
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The dark 11 px stroke keeps its path for the light 6 px stroke on top, leaving a 2.5 px bank
    // on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, 0x7CC8EA);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void mountains(cairo_t* cr, Rng& rng) {
    struct Peak {
        double x, y, w, h;
    };
    const Peak peaks[] = {{520, 250, 150, 120}, {610, 200, 170, 150}, {780, 215, 180, 160},
                          {880, 260, 140, 110}, {560, 320, 120, 80},  {850, 330, 130, 90},
                          {470, 320, 100, 70},  {960, 320, 110, 80}};
    // Only x is jittered, by up to 6 px. Peaks taller than 100 pass true to mountain. The array's
    // order sets overlap, since later peaks are drawn over earlier ones.
    for (const Peak& p : peaks)
        mountain(cr, p.x + rng.between(-6, 6), p.y, p.w, p.h, p.h > 100);
}

// True when (x, y) lies within r of any of the five route places.
bool nearPlace(double x, double y, double r) {
    for (const Place& p : kPlaces)
        if (std::hypot(x - p.x, y - p.y) < r) return true;
    return false;
}

void forests(cairo_t* cr, Rng& rng) {
    struct Wood {
        double x, y, r;
        bool pine;
    };
    const Wood woods[] = {{160, 300, 80, false}, {360, 420, 60, false},  {700, 420, 70, true},
                          {1000, 160, 80, true}, {1250, 300, 70, false}, {1340, 140, 60, false},
                          {560, 560, 50, false}, {1180, 620, 50, false}, {100, 120, 60, true}};
    for (const Wood& w : woods)
        for (int i = 0; i < 14; ++i) {
            // Taking the square root of the uniform draw spreads trees evenly over the disc's
            // area, not crowded at its centre. Multiplying y by 0.6 squashes each wood into an
            // ellipse.
            const double a = rng.between(0, 2 * kPi), d = std::sqrt(rng.uniform()) * w.r;
            const double x = w.x + std::cos(a) * d, y = w.y + std::sin(a) * d * 0.6;
            // Keeps every tree at least 70 px from a place, so the hotel pictures stay clear.
            if (nearPlace(x, y, 70)) continue;
            if (w.pine)
                pineTree(cr, x, y, 1.0);
            else
                roundTree(cr, x, y, 1.0, rng.chance(0.5) ? 0x4E9E3A : 0x3E8A34);
        }
}

void roads(cairo_t* cr) {
    // Country roads between the four hotels.
    setColor(cr, 0xE8D6A8);
    cairo_set_line_width(cr, 5);
    // Zero dashes switches dashing off, so the roads come out solid whatever dash the context
    // held.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_move_to(cr, kPlaces[0].x, kPlaces[0].y);
    cairo_curve_to(cr, 420, 500, 520, 420, 660, 300);
    cairo_move_to(cr, kPlaces[0].x + 20, kPlaces[0].y);
    cairo_curve_to(cr, 600, 560, 900, 520, kPlaces[2].x, kPlaces[2].y);
    cairo_move_to(cr, kPlaces[2].x, kPlaces[2].y);
    cairo_curve_to(cr, 1300, 440, 1400, 360, kPlaces[3].x, kPlaces[3].y);
    // All three roads are separate subpaths drawn with a single stroke.
    cairo_stroke(cr);
}

void compass(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, 0xF6ECCC, 0.9);
    cairo_fill_preserve(cr);
    setColor(cr, 0x3A2414);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // Starts at -pi/2, which points up because y grows downward, so i == 0 is the red north
        // point. Each point is made of two triangles: a coloured half and a white half.
        const double a = i * kPi / 2 - kPi / 2;
        cairo_move_to(cr, x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9);
        cairo_line_to(cr, x + std::cos(a + kPi / 2) * r * 0.18,
                      y + std::sin(a + kPi / 2) * r * 0.18);
        cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        fillInk(cr, i == 0 ? 0xD8402E : 0x3A5A8A, 1.2);
        cairo_move_to(cr, x + std::cos(a) * r * 0.9, y + std::sin(a) * r * 0.9);
        cairo_line_to(cr, x + std::cos(a - kPi / 2) * r * 0.18,
                      y + std::sin(a - kPi / 2) * r * 0.18);
        cairo_line_to(cr, x, y);
        cairo_close_path(cr);
        fillInk(cr, 0xFFFFFF, 1.2);
    }
}

void ship(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x - 18, y);
    cairo_line_to(cr, x + 18, y);
    cairo_line_to(cr, x + 12, y + 8);
    cairo_line_to(cr, x - 12, y + 8);
    cairo_close_path(cr);
    fillInk(cr, 0x8A4A2A, 1.4);
    cairo_move_to(cr, x, y - 2);
    cairo_line_to(cr, x, y - 30);
    cairo_line_to(cr, x + 16, y - 6);
    cairo_close_path(cr);
    fillInk(cr, 0xFFFFFF, 1.4);
}

// The first hotel's lagoon: a beach of sand round still water behind the bungalow.
void lagoon(cairo_t* cr, double x, double y) {
    // The 0.42 y-scale squashes the circles into ellipses. The sand is filled while the scale is
    // still in place. The water's arc ends up centred at (x - 20, y - 17.24), since -22 is scaled
    // to -9.24, and it is 44 px wide by 18.48 px tall. Restoring before the fill keeps that shape,
    // because the path is kept in device space, and puts the gradient in unscaled coordinates.
    cairo_save(cr);
    cairo_translate(cr, x - 6, y - 8);
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, 66, 0, 2 * kPi);
    setColor(cr, 0xF2DFA8);
    cairo_fill(cr);
    cairo_translate(cr, -14, -22);
    cairo_arc(cr, 0, 0, 44, 0, 2 * kPi);
    cairo_restore(cr);
    setVerticalGradient(cr, y - 50, y - 8, 0x5FC2E8, 0x8ED8F0);
    cairo_fill(cr);
}

// Painter's order: every feature is drawn over the ones before it, with clouds last and on top of
// everything. The generator's fixed seed name gives the same map on each run.
void makeWorldMap(Pack& pack) {
    Canvas c(kWorldW, kWorldH);
    cairo_t* cr = c.cr();
    Rng rng("map/world");
    sea(cr, rng);
    // Each shape gets its own generator, made inside the lambda. That way both calls from land
    // draw the same numbers and trace one outline. Using the shared generator would make the halo
    // and the fill differ, and would shift every later draw.
    land(cr, [&] {
        Rng shape("map/coast");
        smoothClosed(cr, coast(), shape, 14);
    });
    land(cr, [&] {
        Rng shape("map/island");
        islandPath(cr, kPlaces[4].x, kPlaces[4].y - 10, 120, 80, shape);
    });
    land(cr, [&] {
        Rng shape("map/islet");
        islandPath(cr, 1890, 200, 55, 35, shape);
    });
    fields(cr, rng);
    river(cr);
    roads(cr);
    mountains(cr, rng);
    forests(cr, rng);
    for (double x : {1800.0, 1830.0, 1930.0})
        palmTree(cr, x, 590 + (x == 1930.0 ? -20 : 0), 1.0);
    palmTree(cr, 1880, 205, 0.8);
    // The five places, each on a light clearing.
    for (const Place& p : kPlaces) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1.0, 0.45);
        // A 62 by 27.9 clearing, since the y-scale is 0.45. The same +8 offset is used for the
        // buildings drawn below.
        cairo_arc(cr, 0, 0, 62, 0, 2 * kPi);
        cairo_restore(cr);
        setColor(cr, 0xE6F2B0, 0.55);
        cairo_fill(cr);
    }
    lagoon(cr, kPlaces[0].x, kPlaces[0].y + 8);
    beachBungalow(cr, kPlaces[0].x, kPlaces[0].y + 8, 1.0);
    palmTree(cr, kPlaces[0].x + 50, kPlaces[0].y + 16, 1.25);
    hillCastle(cr, kPlaces[1].x, kPlaces[1].y + 8, 1.0);
    cityHotel(cr, kPlaces[2].x, kPlaces[2].y + 8, 1.0);
    seasidePalace(cr, kPlaces[3].x, kPlaces[3].y + 8, 1.0);
    islandLighthouse(cr, kPlaces[4].x, kPlaces[4].y + 8, 1.0);
    compass(cr, 1960, 680, 46);
    ship(cr, 1720, 700);
    ship(cr, 1990, 380);
    for (int i = 0; i < 7; ++i)
        cloud(cr, rng.between(100, 1950), rng.between(40, 700), rng.between(0.9, 1.6), 0.55);
    // Saved as a JPEG at quality 90. The sea paint covers every pixel, so no alpha is needed.
    writeJpeg(pack, "data/MAP/global_map.jpg", c, 90);
}

} // namespace
} // namespace content::map

HOTEL_CONTENT_STEP("map/world", content::map::makeWorldMap);
