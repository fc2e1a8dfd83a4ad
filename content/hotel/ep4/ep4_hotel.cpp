// Episode 4: a grand hotel by the sea, wider than the screen (the view scrolls). Six
// rooms along the back wall, the kitchen and a dining table on the left, the desk in the
// middle, a fountain, armchairs, and by the entrance a gift shop window.
#include <iterator>
#include <string>
#include <vector>

#include "content/core/core.h"
#include "content/hotel/ep4/ep4_scenery.h"
#include "content/hotel/hall_pieces.h"
#include "content/hotel/services.h"

namespace content::hotel::ep4 {
namespace {

// Every window on the sea gets its curtains, the one behind the standard lamp too.
constexpr int kWindows = static_cast<int>(std::size(kWindowX));

void lobby(HotelWriter& h) {
    placeHallFloor(h, background(), floorMarble, kFloorY, 1429, kWallFoot);
    placeWallCover(h, "walls_u", stripes(), 0, 30);
    placeDoorJambs(h, hex(0xB8A8C8), 0, 1352, 270, 390 - 410);
}

void rooms(HotelWriter& h) {
    const RoomRow row{
        doorsAlongWall({40, 200, 360, 960, 1110, 1260}, kWallFoot - 4, kWallFoot + 30),
        hex(0x4BAE9A), hex(0xF4F1E8)};
    placeRoomRow(h, row);
    // An arch of flowers round the first room's door, drawn just behind the door.
    const Placed a = h.image("arch_1", wallArch(88, 150, hex(0xF4F1E8), true), row.doors[0].x - 16,
                             kWallFoot - 4 - 150);
    h.object("arch_1").sprite(a).noClick().shop({a.section});
    for (int i = 0; i < kWindows; ++i) {
        const int x = kWindowX[i];
        placeDecor(h, "curtains_" + std::to_string(i + 1),
                   curtains(kWindowW + 20, kWindowH + 20, hex(0xB8323A)), x - 10, kWindowY - 12,
                   x - 10, kWindowY - 12, x - 10, kWindowY - 12, -1000);
    }
}

void lobbyFurniture(HotelWriter& h) {
    for (bool up : {false, true}) {
        const std::string u = up ? "_u" : "";
        placeReception(h, kPalette, 700, 500, up);
        placeNewsAndPhone(h, kPalette, 700, 500, up);
        placeKitchen(h, kPalette, "kitchen" + u, 470, kWallFoot - 100, up);
        placeTable(h, kPalette, "table_for_eat" + u, 300, 470, up);
        placeFountain(h, "fountain" + u, 420, 480, hex(0xE6E0D4), up, true);
        placeStatue(h, "knight" + u, paradeKnight(up), 880, 470, false);
        // Above the maid's corner of the panel, which covers the view's lower left at
        // every scroll.
        placeArmchair(h, kPalette, "armchair_left" + u, 80, 585, false, up);
        placeArmchair(h, kPalette, "armchair_right" + u, 1000, 690, true, up);
    }
    placeCoffee(h, kPalette, "coffee", 1080, 540, false, false, true);
    // Above the doorman's corner of the panel, with the shopper seen beside it when the
    // view has scrolled to the right end.
    placeStatue(h, "shopwindow", shopWindow(), 1180, 400, true);
    placeTree(h, kPalette, "tree_left", 0, 470, hex(0xF27D9B), false);
    placeTree(h, kPalette, "tree_right", 1320, 380, hex(0xF6D25A), true);
    placeSuitcase(h, 1330, 350);
    for (const char* s : {"vacuum_cleaner", "dry_clean", "pillow"}) {
        placeRoomService(h, s);
        placeRoomService(h, std::string(s) + "_u");
    }
    placeDecor(h, "lamp_left", floorLamp(true), 630, 190, 640, 370, 669, 379);
    // The palm stands against the wall left of the fourth room's door, clear of the door
    // and of the walk to it; its floor reaches the wall, so nobody squeezes behind it.
    placeDecor(h, "stone_1", planter(3, hex(0xB8A8C8)), 875, 274, 880, 330, 939, 383);
}

void shop(HotelWriter& h) {
    std::vector<std::string> drapes;
    std::string drapeList;
    for (int i = 1; i <= kWindows; ++i) {
        drapes.push_back("curtains_" + std::to_string(i));
        drapeList += drapes.back() + ";";
    }
    h.shopGroup("curtains_1", drapes);
    h.shopGroup("tree_left", {"tree_left", "tree_right"});
    const auto s = [&](const char* n) { return h.sectionName(n); };
    h.upgrade({"stone_1", s("stone_1"), "", "stone_1;", "", 260, 0, 5, "Palm in a planter",
               "Green by the desk."});
    h.upgrade({"arch_1", s("arch_1"), "", "arch_1;", "", 300, 0, 6, "Flower arch",
               "Roses round the first@room's door."});
    h.upgrade({"curtains_1", s("curtains_1"), "", drapeList, "", 360, 0, 8, "Velvet curtains",
               "Red curtains for the@sea windows."});
    h.upgrade({"lamp_left", s("lamp_left"), "", "lamp_left;", "", 380, 0, 8, "Standard lamp",
               "A golden lamp by the@kitchen."});
    h.upgrade({"tree_left", s("tree_left"), "", "tree_left;tree_right;", "", 560, 0, 10,
               "Flowering bushes", "Two bushes in pots. The@maid must water them."});
    h.upgrade({"walls_u", s("walls_u"), "", "walls_u;", "", 640, 0, 12, "Striped wallpaper",
               "Fresh green stripes for@the whole lobby."});
    h.upgrade({"knight", s("knight"), "", "knight;", "", 760, 5, 10, "Knight in armour",
               "Guests want a photo with@him: the doorman takes it.&+1 guest a day"});
    h.upgrade({"news_u", s("news_u"), "news", "news_u;", "news", 800, 5, 10, "Magazine rack",
               "Glossy magazines: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"phone_u", s("phone_u"), "phone", "phone_u;", "phone", 820, 5, 10, "New telephone",
               "Calls pay more.&+1 guest a day"});
    h.upgrade({"armchair_left_u", s("armchair_left_u"), "armchair_left", "armchair_left_u;",
               "armchair_left", 880, 5, 12, "Buttoned armchair",
               "A deeper seat: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"table_for_eat_u", s("table_for_eat_u"), "table_for_eat", "table_for_eat_u;",
               "table_for_eat", 920, 5, 12, "Laid table",
               "A cloth and a candle:@meals pay more.&+1 guest a day"});
    h.upgrade({"shopwindow", s("shopwindow"), "", "shopwindow;", "", 1000, 10, 14,
               "Gift shop window",
               "Souvenirs for the guests:@the doorman sells them.&+2 guests a day"});
    h.upgrade({"fountain_u", s("fountain_u"), "fountain", "fountain_u;", "fountain", 1080, 5, 16,
               "Golden fountain", "A gilded fish spouts@water for good luck.&+1 guest a day"});
    h.upgrade({"kitchen_u", s("kitchen_u"), "kitchen", "kitchen_u;", "kitchen", 1150, 10, 16,
               "Chef's kitchen", "A shining new kitchen:@meals pay more.&+2 guests a day"});
    h.upgrade({"knight_u", s("knight_u"), "knight", "knight_u;", "knight", 1200, 5, 16,
               "Golden knight", "Photos with a golden@knight cost more.&+1 guest a day"});
    h.upgrade({"floor_u", s("floor_u"), "floor", "floor_u;", "floor", 1300, 5, 18, "Grand carpet",
               "A plum carpet with gold@stars before the desk.&+1 guest a day"});
    h.upgrade({"reception_u", s("reception_u"), "reception", "reception_u;", "reception", 1500, 10,
               20, "Grand desk",
               "A carved desk with flowers:@guests wait longer to@check in.&+2 guests a day"});
}

void makeEpisode4(Pack& pack) {
    HotelWriter h(pack, 4);
    lobby(h);
    rooms(h);
    lobbyFurniture(h);
    shop(h);
    h.finish();
}

} // namespace

HOTEL_CONTENT_STEP("hotel/ep4", makeEpisode4);

} // namespace content::hotel::ep4
