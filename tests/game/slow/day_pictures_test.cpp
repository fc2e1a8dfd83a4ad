// One bot-played day per hotel, checked on the pictures it draws: the hotel's own
// background fills the view, a walking character changes the pixels around it
// while the bare background elsewhere stays put, a waiting guest's thought cloud
// is really drawn where the level says it is, and the day ends with money earned
// and the goal reached. Everything is found through the level's own coordinates
// and compared between frames, so redrawn art does not break it. The frames
// looked at are also written as PPM pictures into the test's temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "day_fixture.h"
#include "game/level/day_runner.h"
#include "game/level/level.h"
#include "gfx/display.h"
#include "gfx/sprite.h"

namespace {

class DayPictures : public PackDayTest {};

struct sRect {
    int x1, y1, x2, y2; // x2, y2 excluded
};

// A copy of a sprite's first frame.
struct sPicture {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    std::vector<uint8_t> alpha; // empty when the sprite is opaque

    explicit sPicture(sSprite* s) : width(s->width), height(s->height) {
        grLock(s);
        const int pitch = s->pitch / 2;
        pixels.resize(static_cast<size_t>(width) * height);
        if (s->alpha) alpha.resize(pixels.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<size_t>(y) * width + x] = s->pixels[y * pitch + x];
                if (s->alpha) alpha[static_cast<size_t>(y) * width + x] = s->alpha[y * width + x];
            }
        grUnlock(s);
    }
    uint16_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Opaque(int x, int y) const {
        return alpha.empty() || alpha[static_cast<size_t>(y) * width + x] == 255;
    }
};

sRect clip(sRect r, const sPicture& p) {
    return {std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, p.width),
            std::min(r.y2, p.height)};
}

int area(const sRect& r) {
    return std::max(0, r.x2 - r.x1) * std::max(0, r.y2 - r.y1);
}

int changedPixels(const sPicture& a, const sPicture& b, sRect r) {
    r = clip(r, a);
    int changed = 0;
    for (int y = r.y1; y < r.y2; ++y)
        for (int x = r.x1; x < r.x2; ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// Whether the world's pixel shows the hotel's background picture unchanged.
bool showsBackground(const sPicture& world, const sPicture& bg, int bx, int by, int x, int y) {
    const int sx = x - bx, sy = y - by;
    if (sx < 0 || sy < 0 || sx >= bg.width || sy >= bg.height || !bg.Opaque(sx, sy)) return false;
    return world.At(x, y) == bg.At(sx, sy);
}

// Where a character is drawn: its feet stand on (x, y).
sRect figure(const cHero& h) {
    const int x = static_cast<int>(h.x), y = static_cast<int>(h.y);
    return {x - 60, y - 190, x + 60, y + 20};
}

void writePpm(const std::string& path, const sPicture& p) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", p.width, p.height);
    for (uint16_t c : p.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>((c >> 11) * 255 / 31),
                                      static_cast<unsigned char>(((c >> 5) & 63) * 255 / 63),
                                      static_cast<unsigned char>((c & 31) * 255 / 31)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

// The screen as the level last drew it.
void shot(int episode, const char* what) {
    writePpm(std::string(HOTEL_TEST_TMP) + "/day" + std::to_string(episode) + "_" + what + ".ppm",
             sPicture(grGetTarget()));
}

// Characters in the hotel now (fully faded in), the heroine first.
std::vector<const cHero*> visible(const cLevel& level) {
    std::vector<const cHero*> list{&level.heroine};
    for (const cHero& g : level.guests)
        if (g.present && g.alpha >= 250.0f && !g.inRoom) list.push_back(&g);
    return list;
}

// 48 x 48 blocks of the world that show nothing but the background picture and
// lie well away from every character.
std::vector<sRect> bareBlocks(const cLevel& level, const sPicture& world, const sPicture& bg) {
    std::vector<sRect> blocks;
    const auto people = visible(level);
    for (int y = 0; y + 48 <= world.height; y += 64)
        for (int x = 0; x + 48 <= world.width; x += 64) {
            const sRect b{x, y, x + 48, y + 48};
            bool bare = true;
            for (const cHero* h : people) {
                const sRect f = figure(*h);
                if (b.x2 + 80 > f.x1 && b.x1 - 80 < f.x2 && b.y2 + 80 > f.y1 && b.y1 - 80 < f.y2)
                    bare = false;
            }
            for (int py = b.y1; bare && py < b.y2; ++py)
                for (int px = b.x1; bare && px < b.x2; ++px)
                    bare =
                        showsBackground(world, bg, level.background.x, level.background.y, px, py);
            if (bare) blocks.push_back(b);
        }
    return blocks;
}

// The hotel is drawn: a large share of the world shows the hotel's own background
// picture, and the view on the screen is a picture, not a flat fill.
void checkHotelDrawn(cLevel& level) {
    const sPicture world(level.world), bg(level.background.sprite);
    int same = 0;
    for (int y = 0; y < world.height; ++y)
        for (int x = 0; x < world.width; ++x)
            same += showsBackground(world, bg, level.background.x, level.background.y, x, y);
    EXPECT_GT(same, world.width * world.height / 8) << "background pixels shown: " << same;

    const sPicture screen(grGetTarget()); // the level draws onto the screen target
    std::set<uint16_t> colours(screen.pixels.begin(), screen.pixels.end());
    EXPECT_GT(colours.size(), 200u);
}

// A walking character: the figure's pixels change between two nearby frames while
// the bare background blocks do not.
bool checkWalking(cBotDay& day) {
    cLevel& level = day.Level();
    const sPicture bg(level.background.sprite);
    for (const cHero* h : visible(level)) {
        if (!h->isMoving()) continue;
        const sPicture before(level.world);
        const std::vector<sRect> bare = bareBlocks(level, before, bg);
        const float x0 = h->x, y0 = h->y;
        const sRect was = figure(*h);
        day.Step();
        day.Draw();
        if (!h->isMoving() || std::hypot(h->x - x0, h->y - y0) < 1.0f) return false;
        const sPicture after(level.world);
        const sRect now = figure(*h);
        const sRect both{std::min(was.x1, now.x1), std::min(was.y1, now.y1),
                         std::max(was.x2, now.x2), std::max(was.y2, now.y2)};
        EXPECT_GT(changedPixels(before, after, both), 100) << "around the walker at " << h->x;
        EXPECT_FALSE(bare.empty());
        int moved = 0;
        for (const sRect& b : bare)
            moved += changedPixels(before, after, b) > 0;
        EXPECT_EQ(moved, 0) << "of " << bare.size() << " bare background blocks";
        return true;
    }
    return false;
}

// A guest's thought cloud: the rectangle the level keeps for it looks different
// when the same frame is drawn without the wish.
bool checkCloud(cLevel& level) {
    for (cHero& g : level.guests) {
        if (!g.present || !g.wished || g.isMoving() || g.alpha < 250.0f) continue;
        const sRect r{g.cloudX1, g.cloudY1, g.cloudX2, g.cloudY2};
        if (area(r) < 400) continue;
        const sPicture with(level.world);
        cCommandTarget* wish = g.wished;
        g.wished = nullptr;
        level.Draw();
        const sPicture without(level.world);
        g.wished = wish;
        level.Draw();
        EXPECT_GT(changedPixels(with, without, r), area(clip(r, with)) / 5)
            << "cloud at " << r.x1 << "," << r.y1;
        return true;
    }
    return false;
}

TEST_F(DayPictures, EveryHotelsDayIsDrawnWithWalkersCloudsAndEarnings) {
    for (int episode = 1; episode <= 4; ++episode) {
        SCOPED_TRACE(testing::Message() << "hotel " << episode);
        sBotDayOptions o;
        o.episode = episode;
        o.seed = 7;
        cBotDay day(o);
        cLevel& level = day.Level();
        ASSERT_NE(level.background.sprite, nullptr);

        bool drawn = false, walked = false, clouded = false;
        int32_t moneyAtCloud = -1;
        while (!day.Done()) {
            day.Frame();
            if (level.phase != kPhaseDay) continue;
            if (!drawn && level.time > 2500) {
                checkHotelDrawn(level);
                shot(episode, "hotel");
                drawn = true;
            }
            if (drawn && !walked && checkWalking(day)) {
                shot(episode, "walk");
                walked = true;
            }
            if (!clouded && checkCloud(level)) {
                shot(episode, "cloud");
                clouded = true;
                moneyAtCloud = level.score.money;
            }
        }
        day.Draw();
        shot(episode, "end");
        EXPECT_TRUE(drawn);
        EXPECT_TRUE(walked);
        EXPECT_TRUE(clouded);

        const sBotDayResult r = day.Result();
        ASSERT_TRUE(r.finished);
        EXPECT_GT(level.guestsArrived, 0);
        EXPECT_GT(r.money, moneyAtCloud);
        EXPECT_GE(r.money, r.goal);
        EXPECT_GE(r.result, 1);
    }
}

} // namespace
