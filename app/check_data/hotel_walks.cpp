// The walks of a built hotel: guests, the maid and the doorman go between the entrance,
// the fixed points, the rooms and the places they are sent to along the engine's own
// path search. Where a walk puts someone's feet on the base of a piece of furniture with
// the piece's picture over most of their legs, the player sees that person walk through
// the piece (across a seat, along a counter's back, on a porch's edge or a basin's rim,
// or squeezed between a pot and the wall): its floor area is too small for its picture. Further
// back than the base the floor goes on behind the piece, and a walker hidden there passes behind it
// (a torch, a lamp post, a statue's head). The heroine's places behind her counters are hers alone
// and are left out.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "app/check_data/check_registry.h"
#include "app/check_data/hotel_checks.h"
#include "app/check_data/hotel_layout.h"
#include "base/text.h"
#include "game/actors/walk_grid.h"
#include "gfx/sprite.h"

namespace {

constexpr int kLegsHeight = 36, kLegsHalfWidth = 10, kFeetClear = 6;

bool startsWith(const std::string& s, const char* prefix) {
    return asciiToLower(s).rfind(prefix, 0) == 0;
}

bool anyPrefix(const std::string& s, std::initializer_list<const char*> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char* p) { return startsWith(s, p); });
}

// The places each of the walkers goes between: the guests (the entrance, the queue, the
// desk, their rooms, the seats, the statue or the shop window, the way out), the maid (her
// post, the rooms, the trees she waters) and the doorman (his place by the door, the
// luggage, the rooms, the repairs, the photos).
std::array<std::vector<HotelPoint>, 3> walkStops(const HotelLayout& l) {
    std::array<std::vector<HotelPoint>, 3> stops; // guests, maid, doorman
    auto& [guests, maid, doorman] = stops;
    guests.push_back(l.start);
    doorman.push_back(l.start);
    for (const HotelPoint& p : l.fixedPoints) {
        if (anyPrefix(p.what, {"maid"}))
            maid.push_back(p);
        else if (anyPrefix(p.what, {"door", "doorman"}))
            doorman.push_back(p);
        else if (!anyPrefix(p.what, {"heroine"}))
            guests.push_back(p);
    }
    for (const HotelObject& o : l.objects) {
        const HotelPoint access{o.name + " access point", o.accessX, o.accessY};
        const HotelPoint additional{o.name + " additional access point", o.addX, o.addY};
        if (o.hasAccess && anyPrefix(o.name, {"room"})) {
            guests.push_back(access);
            maid.push_back(access);
            doorman.push_back(access);
        }
        if (o.hasAccess && anyPrefix(o.name, {"armchair", "table_for_eat"}))
            guests.push_back(access);
        if (o.hasAccess && anyPrefix(o.name, {"tree"})) maid.push_back(access);
        if (o.hasAccess && anyPrefix(o.name, {"suitcase", "knight", "shopwindow"}))
            doorman.push_back(access);
        if (o.hasAdditional) guests.push_back(additional);
        if (o.hasRepair) doorman.push_back({o.name + " repair point", o.repairX, o.repairY});
    }
    return stops;
}

// A piece of furniture: a picture standing on blocked floor (not the floor, the walls or
// a door in them), with its opacity.
struct Piece {
    const HotelObject* object;
    int w = 0, h = 0;
    std::vector<uint8_t> alpha; // empty: the whole rectangle counts
};

std::vector<Piece> pieces(const HotelLayout& l) {
    std::vector<Piece> out;
    for (const HotelObject& o : l.objects) {
        if (!o.hasSprite || !o.blocks || startsWith(o.name, "floor") ||
            startsWith(o.name, "walls") || startsWith(o.name, "room") ||
            startsWith(o.name, "ladder"))
            continue;
        Piece p{&o, o.sprite.x2 - o.sprite.x1, o.sprite.y2 - o.sprite.y1, {}};
        sSprite* s = grLoadSprite(o.image.c_str());
        if (s && s->alpha && s->width == p.w && s->height >= p.h)
            p.alpha.assign(s->alpha, s->alpha + static_cast<std::size_t>(p.w) * p.h);
        grRelease(s);
        out.push_back(std::move(p));
    }
    return out;
}

// The floor line a piece stands on: its picture's foot, or its floor area's foot where
// that lies lower (a coffee machine drawn on its counter stands where the counter does).
int baseFoot(const Piece& p) {
    return std::max(p.object->sprite.y2, p.object->area.y2 + 1);
}

// How deep the floor under a piece shows on screen: seen from the game's camera, a
// piece's base is about half as deep as it is wide (a seat 130 pixels wide stands on 65
// pixels of floor, a torch 30 wide on 15).
int baseDepth(const Piece& p) {
    return p.w / 2;
}

// The legs of someone standing at (x, y) on the piece's base: mostly on its picture? A thin pole or
// a jamb passed close by covers little of them; a seat, a counter or a pot passed
// through or squeezed behind covers most.
bool legsOn(const Piece& p, int x, int y) {
    const HotelRect& r = p.object->sprite;
    // Feet below the picture: the person stands in front of the piece, as at a counter.
    // Feet behind the base: the walker passes behind the piece on floor that goes on
    // there (behind a torch, a lamp post, a palm's trunk), which the player sees as such.
    if (y < baseFoot(p) - baseDepth(p) || y >= r.y2 - kFeetClear || x + kLegsHalfWidth < r.x1 ||
        x - kLegsHalfWidth >= r.x2)
        return false;
    int covered = 0, all = 0;
    for (int ly = y - kLegsHeight; ly <= y; ly += 4)
        for (int lx = x - kLegsHalfWidth; lx <= x + kLegsHalfWidth; lx += 2) {
            ++all;
            if (lx < r.x1 || lx >= r.x2 || ly < r.y1 || ly >= r.y2) continue;
            if (p.alpha.empty() || p.alpha[(ly - r.y1) * p.w + (lx - r.x1)] > 128) ++covered;
        }
    return covered * 2 >= all;
}

struct Crossing {
    std::string from, to, piece;
    int x = 0, y = 0;
};

// The first piece the walk from a to b crosses, if any.
bool crosses(const std::vector<Piece>& ps, const HotelPoint& a, const HotelPoint& b,
             Crossing& found) {
    if (!FindPath(a.x / kWalkCellPixels, a.y / kWalkCellPixels, b.x / kWalkCellPixels,
                  b.y / kWalkCellPixels))
        return false;
    std::array<sGridPoint, kMaxPathPoints> turns{};
    const int n = PathPoints(turns.data());
    for (int i = 0; i + 1 < n; ++i) {
        const int x0 = turns[i].x * kWalkCellPixels, y0 = turns[i].y * kWalkCellPixels;
        const int x1 = turns[i + 1].x * kWalkCellPixels, y1 = turns[i + 1].y * kWalkCellPixels;
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) / 5;
        for (int k = 0; k <= steps; ++k) {
            const int x = steps ? x0 + (x1 - x0) * k / steps : x0;
            const int y = steps ? y0 + (y1 - y0) * k / steps : y0;
            for (const Piece& p : ps)
                if (legsOn(p, x, y)) {
                    found = {a.what, b.what, p.object->name, x, y};
                    return true;
                }
        }
    }
    return false;
}

} // namespace

void checkHotelWalks(CheckReport& report, const HotelLayout& l, const std::string& label) {
    const std::vector<Piece> ps = pieces(l);
    std::map<std::string, Crossing> byPiece; // one line per piece crossed
    for (const std::vector<HotelPoint>& points : walkStops(l))
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                Crossing c;
                if (crosses(ps, points[i], points[j], c) && !byPiece.count(c.piece))
                    byPiece[c.piece] = c;
            }
    for (const auto& [piece, c] : byPiece)
        report.error(l.objectFile, label + ": the walk from the " + c.from + " to the " + c.to +
                                       " passes through " + piece + " at (" + std::to_string(c.x) +
                                       ", " + std::to_string(c.y) +
                                       "): its floor area is smaller than its picture");
}
