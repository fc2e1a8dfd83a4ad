// The review picture: a mock lobby at 1:1 with characters standing, walking in all
// directions and carrying things, put together from the same frames and offsets the
// engine uses (body at the foot offsets, hands and carried things at the hand corner).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "content/characters/avatars.h"
#include "content/characters/draw_style.h"
#include "content/characters/strips.h"
#include "content/characters/task_sprites.h"
#include "content/core/core.h"

namespace content::chars {
namespace {

constexpr int kLobbyW = 1024, kLobbyH = 700;

void blit(cairo_t* cr, const Strip& s, int frame, double x, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s.frameW, s.frameH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s.canvas.surface(), x, y - frame * s.frameH);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A carried thing with its grip on the anchor: a cup or a plate with a meal.
void thing(cairo_t* cr, V2 a, int kind) {
    if (kind == 0) return;
    if (kind == 1) {
        ellipsePath(cr, a + V2{0, 4}, 9, 3);
        paint(cr, hex(0xF3EFE6), 1.5, 0.4);
        cairo_move_to(cr, a.x - 6, a.y - 6), cairo_line_to(cr, a.x + 6, a.y - 6);
        cairo_line_to(cr, a.x + 4.5, a.y + 3), cairo_line_to(cr, a.x - 4.5, a.y + 3);
        cairo_close_path(cr);
        paint(cr, hex(0xF7F4EE), 1.6, 0.6);
        ellipsePath(cr, a + V2{0, -6}, 6, 1.8);
        paint(cr, hex(0x6B4029), 1.2, 0.2);
    } else {
        ellipsePath(cr, a + V2{0, 0}, 15, 5.5);
        paint(cr, hex(0xF4F2EC), 1.6, 0.5);
        ellipsePath(cr, a + V2{-3, -3}, 6, 3.5);
        paint(cr, hex(0xE08A3C), 1.3, 0.6);
        ellipsePath(cr, a + V2{4, -2}, 4, 2.5);
        paint(cr, hex(0x6DAA4C), 1.2, 0.6);
    }
}

struct Sprites {
    const Look* look;
    std::map<int, Strip> body;
    std::map<int, HandStrip> hands; // key: view * 4 + side * 2 + carry
    Strip stay;
};

const Strip& bodyOf(Sprites& s, View v) {
    auto it = s.body.find(int(v));
    if (it == s.body.end()) it = s.body.emplace(int(v), walkStrip(*s.look, v)).first;
    return it->second;
}

const HandStrip& handOf(Sprites& s, View v, int side, bool carry) {
    const int key = int(v) * 4 + side * 2 + (carry ? 1 : 0);
    auto it = s.hands.find(key);
    if (it == s.hands.end()) it = s.hands.emplace(key, handStrip(*s.look, v, side, carry)).first;
    return it->second;
}

// One character as the engine draws it, facing `v` unmirrored (or standing).
void composeUnmirrored(cairo_t* cr, Sprites& s, View v, bool standing, int frame, int thingL,
                       int thingR, double x, double y) {
    const bool carry = thingL || thingR;
    const Strip& body = standing ? s.stay : bodyOf(s, v);
    const int w = standing ? kStayW : kFrameW, h = standing ? kStayH : kFrameH;
    const V2 F = standing ? V2{std::floor(x - w / 2.0 + 3), std::floor(y - h + 1)}
                          : V2{std::floor(x - w / 2.0), std::floor(y - h)};
    const View hv = standing ? View::Front : v;
    const int hf = standing ? standFrame() : frame;
    const bool noHands = standing && s.look->name == "doorman";
    auto hand = [&](int side) {
        if (noHands) return;
        const HandStrip& hs = handOf(s, hv, side, carry);
        blit(cr, hs.strip, hf, F.x + hs.x, F.y + hs.y);
    };
    auto thingAt = [&](int side) {
        if (noHands) return;
        thing(cr, F + carryAnchor(hv, side), side == 0 ? thingL : thingR);
    };
    auto drawBody = [&] { blit(cr, body, standing ? 0 : frame, x - kFootX, y - kFootY); };
    if (standing || v == View::Front) {
        hand(0), hand(1), drawBody(), thingAt(0), thingAt(1);
    } else if (v == View::Back) {
        thingAt(0), thingAt(1), hand(0), hand(1), drawBody();
    } else {
        hand(1), thingAt(1), drawBody(), hand(0), thingAt(0);
    }
}

// Directions as the engine numbers them: 0 standing, 1 up ... 8 up-left.
void compose(cairo_t* cr, Sprites& s, int dir, int frame, int thingL, int thingR, double x,
             double y) {
    static const View unmirrored[9] = {View::Front,     View::Back,      View::BackSide,
                                       View::Side,      View::FrontSide, View::Front,
                                       View::FrontSide, View::Side,      View::BackSide};
    const bool mirror = dir == 2 || dir == 3 || dir == 4;
    if (!mirror) {
        composeUnmirrored(cr, s, unmirrored[dir], dir == 0, frame, thingL, thingR, x, y);
        return;
    }
    // A mirrored view is its partner drawn mirrored, the carried things changing hands.
    Canvas tmp(240, 240);
    composeUnmirrored(tmp.cr(), s, unmirrored[dir], false, frame, thingR, thingL, 120, 200);
    cairo_save(cr);
    cairo_translate(cr, x + 120, y - 200);
    cairo_scale(cr, -1, 1);
    cairo_set_source_surface(cr, tmp.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void floor(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.93, 0.86, 0.74);
    cairo_paint(cr);
    for (int y = 0; y < kLobbyH; y += 48)
        for (int x = (y / 48) % 2 * 48; x < kLobbyW; x += 96) {
            cairo_rectangle(cr, x, y + 150, 48, 48);
        }
    cairo_set_source_rgb(cr, 0.88, 0.79, 0.66);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, kLobbyW, 150);
    cairo_set_source_rgb(cr, 0.84, 0.76, 0.62);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 110, kLobbyW, 40);
    cairo_set_source_rgb(cr, 0.62, 0.42, 0.32);
    cairo_fill(cr);
    ellipsePath(cr, {520, 420}, 330, 110);
    setRgb(cr, hex(0xA8423C));
    cairo_fill(cr);
}

void shadow(cairo_t* cr, double x, double y) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 36, 8);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Multiplies the picture's colours by a tint, as the engine's tinted blit does.
void tint(Canvas& c, Rgb t) {
    cairo_surface_flush(c.surface());
    unsigned char* d = cairo_image_surface_get_data(c.surface());
    const int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            const uint32_t p = row[x];
            const uint32_t r = static_cast<uint32_t>(((p >> 16) & 0xFF) * t.r);
            const uint32_t g = static_cast<uint32_t>(((p >> 8) & 0xFF) * t.g);
            const uint32_t b = static_cast<uint32_t>((p & 0xFF) * t.b);
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(c.surface());
}

// A waiting guest's thought cloud at (x + 30, y - 200): the cloud, the patience ring
// tinted from green to red, a coffee cup as the wish.
void taskCloud(cairo_t* cr, double x, double y, double patience) {
    const double cx = x + 30, cy = y - 200;
    const Canvas cloud = taskCloudPicture();
    cairo_set_source_surface(cr, cloud.surface(), cx, cy);
    cairo_paint(cr);
    const int frame = std::min(kRingFrames - 1, static_cast<int>(patience * 20 / 0.85));
    Canvas ring(kRingW, kRingH);
    const Canvas strip = ringPicture();
    ring.paste(strip, 0, -frame * kRingH);
    const Rgb col = patience <= 0.425 ? Rgb{std::min(1.0, patience / 0.85 * 2), 1, 0}
                                      : Rgb{1, std::max(0.0, 1 - (patience - 0.425) / 0.85 * 2), 0};
    tint(ring, col);
    cairo_set_source_surface(cr, ring.surface(), cx + 4, cy + 5);
    cairo_paint(cr);
    thing(cr, {cx + 36, cy + 38}, 1);
}

void avatarCloud(cairo_t* cr, const Look& l, double x, double y) {
    const Canvas cloud = avatarCloudPicture();
    cairo_set_source_surface(cr, cloud.surface(), x, y);
    cairo_paint(cr);
    const Canvas face = avatarPicture(l, Face::Neutral);
    cairo_set_source_surface(cr, face.surface(), x + kAvatarX, y + kAvatarY);
    cairo_paint(cr);
}

// A plain armchair around a back point (the middle of the sitter's hips), facing down
// and to the right like an unmirrored seat's sitter; then the sitter as the seat draws it.
void armchairWithSitter(cairo_t* cr, const Look& l, const Strip& sit, double bx, double by) {
    cairo_move_to(cr, bx - 34, by - 52);
    cairo_line_to(cr, bx + 6, by - 66);
    cairo_line_to(cr, bx + 12, by - 6);
    cairo_line_to(cr, bx - 28, by + 6);
    cairo_close_path(cr);
    paint(cr, hex(0x7D4E8C), kInkWidth, 1.0);
    ellipsePath(cr, {bx + 2, by + 6}, 34, 15);
    paint(cr, hex(0x8E5CA0), kInkWidth, 1.0);
    cairo_rectangle(cr, bx - 30, by + 6, 64, 22);
    paint(cr, hex(0x6B3F78), kInkWidth, 0.6);
    (void)l;
    blit(cr, sit, 1, bx - sit.refX, by - sit.refY);
    cairo_rectangle(cr, bx + 22, by - 18, 14, 40);
    paint(cr, hex(0x8E5CA0), kInkWidth, 1.0);
}

// A small dining table with its chair and a dish at back point - (58, 33); the sitter
// is drawn mirrored at the back point, as the table draws it.
void tableWithSitter(cairo_t* cr, const Strip& sittable, double bx, double by) {
    cairo_rectangle(cr, bx - 6, by - 40, 28, 48);
    paint(cr, hex(0x9A6A3F), kInkWidth, 0.8);
    cairo_rectangle(cr, bx - 70, by - 20, 8, 40);
    cairo_rectangle(cr, bx - 16, by - 20, 8, 40);
    paint(cr, hex(0x7A4E2F), 1.6, 0.5);
    ellipsePath(cr, {bx - 40, by - 24}, 44, 16);
    paint(cr, hex(0xF3EEE2), kInkWidth, 0.8);
    ellipsePath(cr, {bx - 58 + 18, by - 33 + 9}, 14, 6);
    paint(cr, hex(0xFFFFFF), 1.6, 0.4);
    ellipsePath(cr, {bx - 58 + 16, by - 33 + 7}, 7, 3.5);
    paint(cr, hex(0xD9874A), 1.2, 0.6);
    // Mirrored and anchored: corner (bx + x - w, by - y), the picture flipped.
    const Strip m = mirrored(sittable);
    blit(cr, m, 1, bx + sittable.refX - sittable.frameW, by - sittable.refY);
}

struct Actor {
    int look;
    int dir, frame, thingL, thingR;
    double x, y;
};

void makeLobby(Pack& pack) {
    Gallery* gallery = pack.gallery();
    if (!gallery) return;
    Canvas c(kLobbyW, kLobbyH);
    cairo_t* cr = c.cr();
    floor(cr);
    const std::vector<Look>& looks = allLooks();
    std::vector<Sprites> sprites(looks.size());
    for (size_t i = 0; i < looks.size(); ++i) {
        sprites[i].look = &looks[i];
        std::vector<FramePose> f{{standPose(looks[i], 0), {}}};
        sprites[i].stay =
            renderFixed(looks[i], f, looks[i].name == "doorman" ? Layer::All : Layer::Body, kStayW,
                        kStayH, kFootX, kFootY);
    }
    // Depth order: by y, as the level sorts its draw list.
    std::vector<Actor> actors = {
        {0, 0, 0, 1, 0, 160, 330},  {1, 0, 0, 0, 0, 80, 300},  {2, 7, 3, 0, 0, 300, 310},
        {3, 0, 0, 0, 0, 420, 330},  {4, 3, 5, 0, 0, 560, 320}, {5, 5, 1, 0, 0, 700, 330},
        {6, 1, 6, 0, 0, 840, 320},  {7, 8, 2, 0, 0, 960, 330}, {0, 5, 4, 1, 2, 120, 560},
        {8, 2, 7, 0, 0, 250, 540},  {9, 4, 3, 0, 0, 380, 560}, {10, 6, 8, 0, 0, 520, 560},
        {11, 0, 0, 0, 0, 650, 550}, {0, 3, 6, 2, 0, 780, 560}, {2, 1, 2, 0, 0, 900, 540},
        {1, 7, 5, 1, 1, 980, 640},  {0, 7, 1, 1, 1, 60, 680},  {0, 1, 3, 2, 2, 330, 690},
        {1, 6, 0, 2, 0, 600, 690},
    };
    std::stable_sort(actors.begin(), actors.end(),
                     [](const Actor& a, const Actor& b) { return a.y < b.y; });
    for (const Actor& a : actors) {
        shadow(cr, a.x, a.y);
        compose(cr, sprites[a.look], a.dir, a.frame, a.thingL, a.thingR, a.x, a.y);
    }
    // Clouds over everything, as the level draws them with their guests.
    taskCloud(cr, 420, 330, 0.2);
    taskCloud(cr, 650, 550, 0.6);
    avatarCloud(cr, looks[9], 700, 10);
    gallery->add("characters/lobby.png", c, 1, "characters_lobby");

    // Seats with their sitters, composed as the armchair and the table draw them.
    Canvas seats(700, 260);
    cairo_set_source_rgb(seats.cr(), 0.93, 0.86, 0.74);
    cairo_paint(seats.cr());
    for (int i = 0; i < 3; ++i) {
        const Look& l = looks[std::array<int, 3>{0, 6, 10}[i]];
        std::vector<FramePose> f;
        for (double b : {0.0, 0.5})
            f.push_back({sitPose(l, false, b), {}});
        const Strip sit = renderCropped(l, f, Layer::All, project(seatAnchor(l, false)));
        armchairWithSitter(seats.cr(), l, sit, 70 + i * 120, 150);
        std::vector<FramePose> t;
        for (double b : {0.0, 0.5})
            t.push_back({sitPose(l, true, b), {}});
        const Strip sittable =
            mirrored(renderCropped(l, t, Layer::All, project(seatAnchor(l, true))));
        tableWithSitter(seats.cr(), sittable, 470 + i * 0, 130 + i * 0);
        if (i == 0) break;
    }
    gallery->add("characters/seats.png", seats, 1, "characters_seats");
    // Walk cycles as the engine shows them (hands included): one row per direction.
    for (int who = 0; who < static_cast<int>(looks.size()); ++who) {
        const int cw = 92, ch = 196, dirs[] = {5, 6, 7, 8, 1, 0};
        Canvas sheet(cw * kWalkFrames, ch * 6);
        cairo_set_source_rgb(sheet.cr(), 0.93, 0.9, 0.84);
        cairo_paint(sheet.cr());
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < kWalkFrames; ++k) {
                const double x = cw * k + cw / 2.0, y = ch * r + ch - 14.0;
                shadow(sheet.cr(), x, y);
                compose(sheet.cr(), sprites[who], dirs[r], k, r == 5 ? 1 : 0, 0, x, y);
            }
        gallery->add("characters/walk_" + looks[who].name + ".png", sheet, 1,
                     "characters_walk_" + looks[who].name);
    }
}

// The line-up: every look at 1:1 in the five walk views (the passing frame, arms in
// the picture), and their heads three times larger, so faces, hair and hats are judged
// in every view at once. Sheets stay within the gallery's 1024 pixels (not scaled).
void makeLineup(Pack& pack) {
    Gallery* gallery = pack.gallery();
    if (!gallery) return;
    const std::vector<Look>& looks = allLooks();
    const int n = static_cast<int>(std::size(kViews));
    const int people = static_cast<int>(looks.size());
    std::vector<Strip> frames;
    // A little wider than a body frame: hands and what they hold reach past its sides.
    constexpr int kPad = 3, kW = kFrameW + 2 * kPad;
    for (const Look& l : looks)
        for (View v : kViews) {
            const std::vector<FramePose> f{{walkPose(l, v, walkPhase(standFrame()), false), {}}};
            frames.push_back(renderFixed(l, f, Layer::All, kW, kFrameH, kFootX + kPad, kFootY));
        }
    constexpr int kCellW = kW, kCellH = kFrameH + 4;
    Canvas full(people * kCellW, n * kCellH);
    cairo_set_source_rgb(full.cr(), 0.9, 0.84, 0.74);
    cairo_paint(full.cr());
    for (int p = 0; p < people; ++p)
        for (int i = 0; i < n; ++i)
            full.paste(frames[p * n + i].canvas, p * kCellW, i * kCellH);
    gallery->add("characters/lineup.png", full, 1, "characters_lineup");

    constexpr int kHeadX = 6 + kPad, kHeadW = 66, kHeadH = 62, kZoom = 3, kPerSheet = 4;
    for (int first = 0; first < people; first += kPerSheet) {
        const int rows = std::min(kPerSheet, people - first);
        Canvas sheet(n * kHeadW * kZoom, rows * kHeadH * kZoom);
        cairo_t* cr = sheet.cr();
        cairo_set_source_rgb(cr, 0.9, 0.84, 0.74);
        cairo_paint(cr);
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < n; ++i) {
                cairo_save(cr);
                cairo_translate(cr, i * kHeadW * kZoom, r * kHeadH * kZoom);
                cairo_rectangle(cr, 0, 0, kHeadW * kZoom, kHeadH * kZoom);
                cairo_clip(cr);
                cairo_scale(cr, kZoom, kZoom);
                cairo_set_source_surface(cr, frames[(first + r) * n + i].canvas.surface(), -kHeadX,
                                         0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_restore(cr);
            }
        const std::string name = "heads_" + std::to_string(first / kPerSheet + 1);
        gallery->add("characters/" + name + ".png", sheet, 1, "characters_" + name);
    }
}

} // namespace

HOTEL_CONTENT_STEP_COST("characters/zz_lobby", makeLobby, 3);
HOTEL_CONTENT_STEP("characters/zz_lineup", makeLineup);

} // namespace content::chars
