#include "game/objects/umbrella.h"

#include <algorithm>

#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/guest_service.h"
#include "game/objects/object_colors.h"
#include "gfx/ini_sprite.h"
#include "gfx/sprite.h"

namespace {
constexpr int kMarkerDx = 53, kMarkerDy = 37;
constexpr int kSolid = 255, kVeiled = 110;
constexpr int kVeilMs = 200;      // from solid to veiled and back
constexpr int kOpaqueFrom = 128;  // alpha at which a pixel of the picture hides
constexpr int kHiddenShareOf = 4; // a quarter of the head hidden is too much
} // namespace

cUmbrella::~cUmbrella() {
    ReleaseIniSprite(openImage);
    ReleaseIniSprite(openOutline);
}

int cUmbrella::Load(int episodeNumber, const char* objectName, bool blocksGrid, cHero* by) {
    if (!Owned(objectName, true)) return -1;
    open = 0;
    actionTimer = 0;
    if (cObject::Load(episodeNumber, objectName, blocksGrid, by) != 0) return -1;
    LoadKeyedSprite(openImage, "open", true);
    LoadKeyedSprite(openOutline, "open_a", true);
    const int x = sprite.x, y = sprite.y, ox = openImage.x, oy = openImage.y;
    openOutline.x = static_cast<int16_t>(openOutline.x + ox);
    openOutline.y = static_cast<int16_t>(openOutline.y + oy);
    accessX = static_cast<int16_t>(accessX + ox - x);
    accessY = static_cast<int16_t>(accessY + oy - y);
    outline.x = static_cast<int16_t>(outline.x + x + ox);
    outline.y = static_cast<int16_t>(outline.y + y + oy);
    sprite.x = static_cast<int16_t>(x + ox);
    sprite.y = static_cast<int16_t>(y + oy);
    return 0;
}

void cUmbrella::Draw() {
    if (isNew) {
        DrawGlow(sprite, 0, 0);
        return;
    }
    markerX = static_cast<int16_t>(sprite.x + kMarkerDx);
    markerY = static_cast<int16_t>(sprite.y + kMarkerDy);
    const cIniSprite& shown = open ? openImage : sprite;
    if (veilAlpha >= kSolid)
        DrawIniSprite(shown);
    else
        DrawIniSpriteFlipped(shown, veilAlpha, shown.clock, 0, 0, 0);
    const cIniSprite& stroke = open ? openOutline : outline;
    const bool waiting = WantsOutline() && !stroke.empty();
    if (hover) {
        if (waiting && servicedBy && working)
            DrawTinted(stroke, kOutlineGreen);
        else if (working)
            DrawTinted(stroke, kOutlineYellow);
    } else if (waiting) {
        DrawTinted(stroke, kOutlineYellow);
    }
}

void cUmbrella::Use(cHero& heroine, int /*ms*/) {
    // Only a seated guest still waiting here (with its seat visit queued
    // behind this one) gets the umbrella flipped; a click on an empty seat's
    // umbrella just ends the order.
    cHero* guest = outcomeClient;
    // A guest who gave up on the umbrella has moved on to its next wish: that wish is
    // not this order's to answer.
    if (guest && guest->Queue().Count() >= 2 && guest->wished == this) {
        if (pending > 0) open = !open;
        pending = 0;
        if (cCommandTarget* next = NextWish(*guest)) ++next->pending;
        guest->wished = nullptr;
        outcomeClient = nullptr;
    }
    heroine.PopCommand();
    heroine.RestartCurrent();
}

void cUmbrella::VisitBegins(cHero& guest) {
    outcomeClient = &guest;
}

bool cUmbrella::HidesHeadOf(const cHero& c) const {
    const cIniSprite& shown = open ? openImage : sprite;
    const sSprite* picture = shown.sprite;
    const sSprite* body = c.standard[kAnimStay].sprite;
    if (isNew || !picture || !body) return false;
    // The head: the middle half of the standing picture, its top two fifths.
    const int headW = body->width / 2, headH = body->height * 2 / 5;
    const int left = static_cast<int>(c.x) - headW / 2, top = static_cast<int>(c.y) - body->height;
    const int x1 = std::max(left, static_cast<int>(shown.x));
    const int x2 = std::min(left + headW, shown.x + picture->width);
    const int y1 = std::max(top, static_cast<int>(shown.y));
    const int y2 = std::min(top + headH, shown.y + picture->height);
    if (x1 >= x2 || y1 >= y2 || headW * headH <= 0) return false;
    if (!picture->alpha) return true;
    int hidden = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (picture->alpha[(y - shown.y) * picture->width + (x - shown.x)] >= kOpaqueFrom)
                ++hidden;
    return hidden * kHiddenShareOf >= headW * headH;
}

void cUmbrella::Veil(bool hidesSomeone, int ms) {
    const int step = std::max(1, ms * (kSolid - kVeiled) / kVeilMs);
    veilAlpha =
        hidesSomeone ? std::max(kVeiled, veilAlpha - step) : std::min(kSolid, veilAlpha + step);
}
