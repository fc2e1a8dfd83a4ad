#include "game/upgrades/miniature.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/text.h"
#include "files/ini.h"
#include "game/level/owned_lists.h"
#include "game/objects/object.h"
#include "game/upgrades/list_edit.h"
#include "gfx/sprite.h"

namespace {

constexpr int kOpaque = 255;
// Objects the shop never shows: the door jambs stand outside the miniature's view.
constexpr std::array<std::string_view, 2> kNotShown = {"door_jamb_left", "door_jamb_right"};

bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

int findPiece(std::span<const sPreviewPiece* const> pieces, std::string_view name) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (same(pieces[i]->name, name)) return static_cast<int>(i);
    return -1;
}

} // namespace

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
    const std::string spriteFile = iniGetString(file, section, "path");
    for (int n = 1; n <= kPieceMaxSprites; ++n) {
        char key[32];
        std::snprintf(key, sizeof key, "shop_spr_%d", n);
        const std::string spriteSection = iniGetString(file, section, key);
        if (spriteSection.empty()) break;
        LoadIniSprite(piece->sprites.emplace_back(), spriteSection.c_str(),
                      spriteFile.empty() ? nullptr : spriteFile.c_str());
    }
    piece->depth = iniGetInt(file, section, "yPriority");
    if (!piece->sprites.empty() && piece->sprites[0].sprite)
        piece->depth += piece->sprites[0].y + piece->sprites[0].sprite->height;
    return piece;
}

std::vector<sPieceDraw> PlanMiniature(std::span<const sPreviewPiece* const> pieces,
                                      const sMiniatureFocus& f, const OwnedTest& owned) {
    std::vector<sPieceDraw> plan;
    auto focused = [&f](std::string_view name) {
        return (!f.selected.empty() && same(name, f.selected)) ||
               (!f.hovered.empty() && same(name, f.hovered));
    };
    auto ownedOrFocused = [&](std::string_view name) { return owned(name) || focused(name); };
    auto add = [&](std::string_view name, bool pulse) {
        if (const int i = findPiece(pieces, name); i >= 0) plan.push_back({i, pulse});
    };
    const bool ownWalls = f.episode == 4; // the fourth hotel sells its walls directly
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const sPreviewPiece& p = *pieces[i];
        const std::string_view name = p.name;
        if ((!f.selectedRequare.empty() && same(name, f.selectedRequare)) ||
            (!f.hoveredRequare.empty() && same(name, f.hoveredRequare)))
            continue;
        const bool isSelected = !f.selected.empty() && same(name, f.selected);
        const bool isHovered = !f.hovered.empty() && same(name, f.hovered);
        if (p.candidate && !isSelected && !isHovered) continue;
        if (same(name, "palm_4") || (same(name, "walls_u") && !ownWalls) ||
            same(name, "reception_left") || same(name, "reception_right") ||
            same(name, "reception_u_left") || same(name, "reception_u_right"))
            continue;
        if (same(name, "walls_u_old") && ownedOrFocused("floor_u")) {
            add("walls_u", isSelected);
            continue;
        }
        if (same(name, "news") || same(name, "news_u"))
            add(ownedOrFocused("reception_u") ? "reception_u_left" : "reception_left", false);
        if (same(name, "phone") || same(name, "phone_u"))
            add(ownedOrFocused("reception_u") ? "reception_u_right" : "reception_right", false);
        plan.push_back({static_cast<int>(i), isSelected});
    }
    if (f.episode == 1) {
        if (owned("palm_1"))
            add("palm_4", false);
        else if (!f.selected.empty() && same(f.selected, "palm_1"))
            add("palm_4", true);
    }
    return plan;
}

void cMiniature::Build(int e, std::string_view objects, std::string_view upgrades) {
    episode = e;
    pieces.clear();
    auto take = [this](std::string_view name, bool candidate) {
        if (pieces.size() < kMiniatureMaxPieces)
            pieces.push_back(LoadPreviewPiece(episode, name, candidate));
    };
    ForEachListItem(objects, [&](std::string_view name) {
        if (std::none_of(kNotShown.begin(), kNotShown.end(),
                         [name](std::string_view n) { return same(n, name); }))
            take(name, false);
    });
    if (episode == 2) take("walls_u", false); // shown in place of walls_u_old with floor_u
    ForEachListItem(upgrades, [&](std::string_view name) { take(name, true); });
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a->depth < b->depth; });
    view.clear();
    for (const auto& p : pieces)
        view.push_back(p.get());
}

int cMiniature::FirstX(std::string_view name) const {
    for (const sPreviewPiece* p : view)
        if (same(p->name, name) && p->candidate && !p->sprites.empty()) return p->sprites[0].x;
    return -1;
}

void cMiniature::Draw(const sMiniatureFocus& focus, int pulseAlpha) const {
    auto owned = [](std::string_view name) { return IsObjectOwned(std::string(name).c_str()); };
    for (const sPieceDraw& d : PlanMiniature(view, focus, owned))
        for (const cIniSprite& s : view[d.piece]->sprites)
            DrawSpriteAlpha(s.sprite, d.pulse ? pulseAlpha : kOpaque, s.flip == 1, s.x, s.y,
                            s.clock);
}
