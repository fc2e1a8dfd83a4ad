/*
 * Builds and draws the shop's miniature of the hotel. cMiniature::Build loads one sPreviewPiece
 * for each shown owned object and each upgrade on offer, sorts them by depth and keeps a view of
 * raw pointers to them. Draw has PlanMiniature, through a MiniaturePlanner, decide which pieces to
 * draw, in what order and which ones pulse, then draws each planned piece's sprites. The planner
 * hides what the focused upgrades replace, skips candidates that are not in focus, and brings in
 * companion pieces beside the pieces they go with. Build must run before FirstX or Draw, since
 * both read the view it fills.
 */
#include "game/upgrades/miniature.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "game/kit/owned_lists.h"
#include "game/objects/object.h"
#include "game/progress/name_list.h"
#include "gfx/sprite.h"

namespace {

// The alpha of every piece except a pulsing one.
constexpr int kOpaque = 255;
// Objects the shop never shows: the door jambs stand outside the miniature's view.
constexpr std::array<std::string_view, 2> kNotShown = {"door_jamb_left", "door_jamb_right"};

bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

// Returns an index into pieces, which is what sPieceDraw stores, or -1 when no piece has the name.
int findPiece(std::span<const sPreviewPiece* const> pieces, std::string_view name) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (same(pieces[i]->name, name)) return static_cast<int>(i);
    return -1;
}

// A non-empty focus name that is `name`.
bool is(std::string_view name, std::string_view focus) {
    // An empty focus means nothing is in focus, so it never matches, not even a piece with an
    // empty name.
    return !focus.empty() && same(name, focus);
}

// Pieces drawn only along with another one: the reception's sides with the news stand and
// the phone, the fourth palm with the first, the plain walls (but for the hotel that sells
// them) in place of the old ones.
bool drawnWithAnother(std::string_view name, bool ownWalls) {
    static constexpr std::array<std::string_view, 5> kFollowers = {
        "palm_4", "reception_left", "reception_right", "reception_u_left", "reception_u_right"};
    // Outside the episode that sells walls, walls_u is only a companion, added in place of
    // walls_u_old.
    if (same(name, "walls_u")) return !ownWalls;
    return std::any_of(kFollowers.begin(), kFollowers.end(),
                       [name](std::string_view n) { return same(name, n); });
}

// Builds the draw list of the miniature piece by piece.
struct MiniaturePlanner {
    std::span<const sPreviewPiece* const> pieces;
    const sMiniatureFocus& f;
    const OwnedTest& owned;
    // The result, filled in draw order.
    std::vector<sPieceDraw> plan;

    // Whether a name counts as present for companions: owned, or shown through the selected or
    // hovered upgrade.
    bool ownedOrFocused(std::string_view name) const {
        return owned(name) || is(name, f.selected) || is(name, f.hovered);
    }
    void add(std::string_view name, bool pulse) {
        // A companion that was never loaded into pieces is left out without notice.
        if (const int i = findPiece(pieces, name); i >= 0) plan.push_back({i, pulse});
    }

    void piece(std::size_t i) {
        const std::string_view name = pieces[i]->name;
        // The piece an upgrade in focus replaces is hidden.
        if (is(name, f.selectedRequare) || is(name, f.hoveredRequare)) return;
        const bool isSelected = is(name, f.selected);
        // An upgrade on offer shows only while it is selected or hovered; owned objects go on.
        if (pieces[i]->candidate && !isSelected && !is(name, f.hovered)) return;
        const bool ownWalls = f.episode == 4; // the fourth hotel sells its walls directly
        // Companions never get an entry of their own; they come in only through the add() calls
        // below.
        if (drawnWithAnother(name, ownWalls)) return;
        // With floor_u present, walls_u is drawn in place of walls_u_old. It pulses only when
        // walls_u_old itself is selected.
        if (same(name, "walls_u_old") && ownedOrFocused("floor_u")) {
            add("walls_u", isSelected);
            return;
        }
        // The news stand brings the reception's left side, the phone its right one.
        const bool news = same(name, "news") || same(name, "news_u");
        const bool phone = same(name, "phone") || same(name, "phone_u");
        if (news || phone) {
            const bool upgraded = ownedOrFocused("reception_u");
            // The reception side goes in just before its owner and never pulses. Example: "news"
            // with reception_u owned adds "reception_u_left"; "phone" without it adds
            // "reception_right".
            add(std::string(upgraded ? "reception_u_" : "reception_") + (news ? "left" : "right"),
                false);
        }
        plan.push_back({static_cast<int>(i), isSelected});
    }

    // The first hotel's fourth palm stands with the first one, owned or selected.
    void fourthPalm() {
        // Runs after every other piece, so palm_4 is drawn last, above all the depth-sorted
        // pieces. It pulses only when palm_1 is selected but not owned.
        if (owned("palm_1"))
            add("palm_4", false);
        else if (is("palm_1", f.selected))
            add("palm_4", true);
    }
};

} // namespace

// Each piece owns its sprites. Copying is deleted, so each sprite is released by exactly one
// piece.
sPreviewPiece::~sPreviewPiece() {
    for (cIniSprite& s : sprites)
        grRelease(s.sprite);
}

std::unique_ptr<sPreviewPiece> LoadPreviewPiece(int episode, std::string_view name,
                                                bool candidate) {
    auto piece = std::make_unique<sPreviewPiece>();
    piece->name = std::string(name);
    piece->candidate = candidate;
    char file[64];
    std::snprintf(file, sizeof file, kObjectFileFormat, episode);
    const char* section = piece->name.c_str();
    // An empty path is passed on as nullptr, so LoadIniSprite uses its own default file.
    const std::string spriteFile = iniGetString(file, section, "path");
    // The first missing shop_spr_<n> key ends the loop, so keys after a gap are never read.
    for (int n = 1; n <= kPieceMaxSprites; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "shop_spr_%d", n);
        const std::string spriteSection = iniGetString(file, section, key);
        if (spriteSection.empty()) break;
        LoadIniSprite(piece->sprites.emplace_back(), spriteSection.c_str(),
                      spriteFile.empty() ? nullptr : spriteFile.c_str());
    }
    piece->depth = iniGetInt(file, section, "yPriority");
    // Example: yPriority 10 and a first sprite at y 300 with height 50 give depth 360. Without a
    // loaded first sprite only yPriority counts.
    if (!piece->sprites.empty() && piece->sprites[0].sprite)
        piece->depth += piece->sprites[0].y + piece->sprites[0].sprite->height;
    return piece;
}

std::vector<sPieceDraw> PlanMiniature(std::span<const sPreviewPiece* const> pieces,
                                      const sMiniatureFocus& f, const OwnedTest& owned) {
    MiniaturePlanner planner{pieces, f, owned, {}};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        planner.piece(i);
    // Only the first episode has the fourth palm as a companion.
    if (f.episode == 1) planner.fourthPalm();
    return planner.plan;
}

void cMiniature::Build(int e, std::string_view objects, std::string_view upgrades) {
    episode = e;
    // Clearing destroys the previous pieces, which releases their sprites before the new ones
    // load.
    pieces.clear();
    auto take = [this](std::string_view name, bool candidate) {
        // Pieces beyond kMiniatureMaxPieces are dropped without notice. Upgrades are taken last,
        // so they are the first to go.
        if (pieces.size() < kMiniatureMaxPieces)
            pieces.push_back(LoadPreviewPiece(episode, name, candidate));
    };
    ForEachListItem(objects, [&](std::string_view name) {
        if (std::none_of(kNotShown.begin(), kNotShown.end(),
                         [name](std::string_view n) { return same(n, name); }))
            take(name, false);
    });
    // Loaded even when it is not owned, so the planner can swap it in for walls_u_old.
    if (episode == 2) take("walls_u", false); // shown in place of walls_u_old with floor_u
    ForEachListItem(upgrades, [&](std::string_view name) { take(name, true); });
    // stable_sort keeps list order among equal depths: owned objects first, then upgrades, each in
    // list order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
    // Rebuilt after sorting, because the planner's indexes and the draw order both come from this
    // order.
    view.clear();
    for (const auto& p : pieces)
        view.push_back(p.get());
}

int cMiniature::FirstX(std::string_view name) const {
    // Only candidate pieces count, so an owned object with the same name is passed over. The first
    // match in depth order wins.
    for (const sPreviewPiece* p : view)
        if (same(p->name, name) && p->candidate && !p->sprites.empty()) return p->sprites[0].x;
    return -1;
}

void cMiniature::Draw(const sMiniatureFocus& focus, int pulseAlpha) const {
    // IsObjectOwned takes a C string, so the view is copied into a NUL-terminated std::string.
    auto owned = [](std::string_view name) { return IsObjectOwned(std::string(name).c_str()); };
    for (const sPieceDraw& d : PlanMiniature(view, focus, owned))
        for (const cIniSprite& s : view[d.piece]->sprites)
            DrawSpriteAlpha(s.sprite, d.pulse ? pulseAlpha : kOpaque, s.flip == 1, s.x, s.y,
                            s.clock);
}
