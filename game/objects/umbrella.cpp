#include "game/objects/umbrella.h"

#include "game/actors/hero.h"
#include "game/objects/draw_helpers.h"
#include "game/objects/object_colors.h"

namespace {
constexpr int kMarkerDx = 53, kMarkerDy = 37;
}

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
    DrawIniSprite(open ? openImage : sprite);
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
    if (guest && guest->commandCount >= 2) {
        if (pending > 0) open = !open;
        pending = 0;
        if (cCommandTarget* next = guest->commands[1].object) ++next->pending;
        guest->wished = nullptr;
        outcomeClient = nullptr;
    }
    heroine.PopCommand();
    if (heroine.commandCount > 0) heroine.Current().phase = 0;
}

void cUmbrella::VisitBegins(cHero& guest) {
    outcomeClient = &guest;
}
