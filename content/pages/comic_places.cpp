/*
 * Builds the comic's backdrops from the levels' own scenery pieces. Each place function starts
 * from a level background, pastes sky, doors and furniture onto it, and returns the whole scene as
 * a canvas. `show` then paints a scaled window of such a scene into a panel. Doors are rendered
 * once per call and pasted wherever they are needed.
 */
#include "content/pages/comic_places.h"

#include <initializer_list>

#include "content/hotel/ep1/ep1_scenery.h"
#include "content/hotel/ep2/ep2_scenery.h"
#include "content/hotel/ep3/ep3_scenery.h"
#include "content/hotel/ep4/ep4_scenery.h"
#include "content/hotel/furniture.h"
#include "content/hotel/hall_pieces.h"
#include "content/hotel/services.h"

namespace content::pages {
namespace {

using hotel::hex;
using hotel::Rgb;

// A closed room door of the level (the last frame of its opening strip).
Canvas closedDoor(Rgb door, Rgb frame, bool upgraded) {
    const int w = hotel::kRoomDoorW, h = hotel::kRoomDoorH;
    // Cropping at y = h takes the frame that starts one door height down the strip.
    return crop(hotel::doorFrames(door, frame, w, h, 2, upgraded), 0, h, w, h);
}

void doorsOnWall(Canvas& place, Rgb door, Rgb frame, std::initializer_list<int> xs, int bottom) {
    // Rendered once, then pasted at each x so that the door's foot stands on `bottom`.
    const Canvas d = closedDoor(door, frame, false);
    for (int x : xs)
        place.paste(d, x, bottom - hotel::kRoomDoorH);
}

// A picture whose foot point (fx, fy) stands at (x, y).
void onFoot(Canvas& place, const Canvas& c, double x, double y, double fx, double fy) {
    // For example, a torch with foot (15, 108) placed at (170, 525) is pasted at (155, 417).
    place.paste(c, x - fx, y - fy);
}

} // namespace

Canvas beachResort(int skyStage) {
    using namespace hotel::ep1;
    Canvas c = background();
    // skyStage picks one row of the sky strip, each row kHorizonY tall; that row is repeated every
    // kSkyTileW across the width.
    const Canvas tile = crop(skyTiles(), 0, skyStage * kHorizonY, kSkyTileW, kHorizonY);
    for (int x = 0; x < c.width(); x += kSkyTileW)
        c.paste(tile, x, 0);
    // Starting at -60 lets a cloud pair run off the left edge.
    for (int x = -60; x < c.width(); x += kCloudPeriod) {
        c.paste(cloud(0), x, 30);
        c.paste(cloud(1), x + 120, 40);
    }
    const int palmX[] = {648, 185, 835};
    for (int i = 0; i < 3; ++i)
        onFoot(c, palm(i), palmX[i], 400, 85, 322);
    const int bungalowX[] = {0, 190, 650, 840};
    // Every bungalow's front sits on y = 455. Each door is centred in its bungalow, with its
    // bottom 30 pixels above the bungalow's foot.
    const int front = 455, top = front - kBungalowH;
    const Canvas door = closedDoor(hex(0x9C6B3F), hex(0x6B4E2A), false);
    for (int i = 0; i < 4; ++i) {
        c.paste(bungalow(i, false), bungalowX[i], top);
        c.paste(door, bungalowX[i] + (kBungalowW - kDoorW) / 2, top + kBungalowH - 30 - kDoorH);
    }
    c.paste(boardwalk(), 0, 428);
    c.paste(hotel::receptionDesk(kPalette, hotel::kDeskW, false), 425, 505 - (hotel::kDeskH - 4));
    const Canvas t = torch();
    for (int x : {170, 205, 655, 745})
        onFoot(c, t, x, 525, 15, 108);
    // The level darkens the whole scene as the evening comes.
    const Canvas dark = crop(darkTiles(), 0, skyStage * 768, kSkyTileW, 768);
    for (int x = 0; x < c.width(); x += kSkyTileW)
        c.paste(dark, x, 0);
    return c;
}

Canvas castleHall(bool upgraded) {
    using namespace hotel::ep2;
    Canvas c = background();
    c.paste(flagstones(upgraded), 0, kFloorY);
    if (upgraded) c.paste(tapestries(), kGalleryW, 40);
    const Canvas gallery = hotel::balcony(kGalleryW, hex(0x8A5A36));
    const Rgb door = hex(0x7A4E2E), frame = hex(0x8E8270);
    doorsOnWall(c, door, frame, {72, 896}, kGalleryFloor);
    doorsOnWall(c, door, frame, {282, 484, 686}, kBackWallFoot - 4);
    // The galleries are pasted after the doors, so they cover the doors where the two overlap.
    c.paste(gallery, 0, 240);
    c.paste(gallery, 1024 - kGalleryW, 240);
    c.paste(hotel::knightStatue(upgraded), 700, 300);
    return c;
}

Canvas cityLobby(bool upgraded) {
    using namespace hotel::ep3;
    Canvas c = background();
    c.paste(floorTiles(upgraded), 0, kFloorY);
    if (upgraded) c.paste(wallpaper(), 0, 78);
    doorsOnWall(c, hex(0xF1ECE2), hex(0x6B4A32), {40, 190, 330, 770, 910}, kWallFoot - 4);
    c.paste(hotel::kitchenCounter(kPalette, upgraded), 470, kWallFoot - 100);
    return c;
}

Canvas palaceLobby(bool upgraded) {
    using namespace hotel::ep4;
    Canvas c = background();
    c.paste(floorMarble(upgraded), 0, kFloorY);
    if (upgraded) {
        c.paste(stripes(), 0, 30);
        const Canvas drapes = hotel::curtains(kWindowW + 20, kWindowH + 20, hex(0xB8323A));
        // The curtains are 20 pixels wider than the window and are shifted 10 left, so they hang
        // centred over it.
        for (int x : kWindowX)
            c.paste(drapes, x - 10, kWindowY - 12);
    }
    doorsOnWall(c, hex(0x4BAE9A), hex(0xF4F1E8), {40, 200, 360, 960, 1110, 1260}, kWallFoot - 4);
    return c;
}

Canvas palaceDesk() {
    return hotel::receptionDesk(hotel::ep4::kPalette, hotel::kDeskW, false);
}

Canvas palaceShopWindow() {
    return hotel::shopWindow();
}

void show(Canvas& panel, const Canvas& place, const View& v) {
    cairo_t* cr = panel.cr();
    cairo_save(cr);
    // The scale is applied before the source offset, so the scene's point (v.x, v.y) lands on the
    // panel's corner. For example, castleHall at {532, 190, 1.0} in a 492-wide panel shows scene x
    // 532 to 1024. PAD repeats the edge pixels wherever the window runs past the scene.
    cairo_scale(cr, v.scale, v.scale);
    cairo_set_source_surface(cr, place.surface(), -v.x, -v.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace content::pages
