#pragma once
// The shop's miniature of the hotel: one preview piece per owned object and per
// upgrade on offer, each a few sprites from the episode's object file (keys
// "shop_spr_1", "shop_spr_2"... naming sprite sections), drawn in depth order into a
// 1600 x 768 canvas. The upgrade being considered is drawn in place, pulsing, and the
// object it would replace is hidden.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level.h"
#include "gfx/ini_sprite.h"

inline constexpr int kMiniatureMaxPieces = 100;
inline constexpr int kPieceMaxSprites = 50;
inline constexpr int kMiniatureWidth = kWorldWidth; // the whole hotel, as the level draws it
inline constexpr int kMiniatureHeight = kWorldHeight;

struct sPreviewPiece {
    std::string name;
    bool candidate = false; // belongs to an upgrade on offer, not to an owned object
    std::vector<cIniSprite> sprites;
    int depth = 0; // yPriority + the first sprite's bottom

    sPreviewPiece() = default;
    ~sPreviewPiece();
    sPreviewPiece(const sPreviewPiece&) = delete;
    sPreviewPiece& operator=(const sPreviewPiece&) = delete;
};

// Reads the piece's section of the episode's object file (data/objects/epizode<e>.ini): "path"
// names the sprite file (data/sprites.ini when empty), "shop_spr_<n>" its sprites, read in turn up
// to the first empty key and at most 50.
std::unique_ptr<sPreviewPiece> LoadPreviewPiece(int episode, std::string_view name, bool candidate);

// What the miniature shows: the selected and the hovered upgrade (empty names for
// none) with the objects they replace.
struct sMiniatureFocus {
    std::string_view selected, selectedRequare;
    std::string_view hovered, hoveredRequare;
    int episode = 1;
};

struct sPieceDraw {
    int piece; // index into the pieces
    bool pulse;
};

// The pieces to draw, in order, for pieces already sorted by depth. owned tells
// whether an object is in the player's owned list. Hidden: the objects the focused
// upgrades replace. Drawn: owned objects, the selected upgrade (pulsing) and the
// hovered one. The new walls, the reception's ends and (episode 1) the fourth palm
// are never drawn on their own but as companions of the pieces they belong with.
using OwnedTest = std::function<bool(std::string_view)>;
std::vector<sPieceDraw> PlanMiniature(std::span<const sPreviewPiece* const> pieces,
                                      const sMiniatureFocus& focus, const OwnedTest& owned);

// Every piece of the hotel as the player's lists have it, sorted by depth.
class cMiniature {
public:
    void Build(int episode, std::string_view objects, std::string_view upgrades);
    // The x of a piece's first sprite, or -1 when it has none.
    int FirstX(std::string_view name) const;
    // Draws into the current target; pulseAlpha for the selected upgrade.
    void Draw(const sMiniatureFocus& focus, int pulseAlpha) const;
    std::span<const sPreviewPiece* const> Pieces() const { return view; }

private:
    int episode = 1;
    std::vector<std::unique_ptr<sPreviewPiece>> pieces;
    std::vector<const sPreviewPiece*> view; // the same, for planning
};
