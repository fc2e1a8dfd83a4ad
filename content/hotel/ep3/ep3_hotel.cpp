// Episode 3: a city hotel with a restaurant. Five rooms along the back wall, the
// kitchen between them, a dining table, the desk in the middle of the lobby, luggage by
// the door (the doorman carries it), a marble statue guests pose with.
#include <string>
#include <vector>

#include "content/core/core.h"
#include "content/hotel/ep3/ep3_scenery.h"
#include "content/hotel/hall_pieces.h"
#include "content/hotel/services.h"

namespace content::hotel::ep3 {
namespace {

constexpr int kDeskBackY = 520; // the heroine's places behind the desk are above this

void lobby(HotelWriter& h) {
    placeHallFloor(h, background(), floorTiles, kFloorY, 1039, kWallFoot);
    placeWallCover(h, "walls_u", wallpaper(), 0, 78);
}

void rooms(HotelWriter& h) {
    placeRoomRow(h, {doorsAlongWall({40, 190, 330, 770, 910}, kWallFoot - 4, kWallFoot + 30),
                     hex(0xF1ECE2), hex(0x6B4A32)});
}

void restaurant(HotelWriter& h) {
    for (bool up : {false, true}) {
        const std::string u = up ? "_u" : "";
        placeReception(h, kPalette, 520, 600, up);
        placeNewsAndPhone(h, kPalette, 520, 600, up);
        // The side pieces (the news rack, the telephone) block the floor up to the
        // heroine's places behind them: nobody else squeezes through behind them.
        for (const char* side : {"_left", "_right"}) {
            ObjectSection& s = *h.find("reception" + u + side);
            const int x = side[1] == 'l' ? 520 - kSideW : 520 + kDeskW;
            s.area(x, kDeskBackY, x + kSideW + (side[1] == 'l' ? -1 : 9), 599);
        }
        placeKitchen(h, kPalette, "kitchen" + u, 470, kWallFoot - 100, up);
        placeTable(h, kPalette, "table_for_eat" + u, 120, 560, up);
        // Between the coffee counter and the desk, where the guest posing at its right and
        // the doorman taking the photo are seen clear of the panel.
        placeStatue(h, "knight" + u, marbleStatue(up), 400, 460, false);
    }
    placeCoffee(h, kPalette, "coffee", 300, 640, false, false, true);
    placeCoffee(h, kPalette, "coffee_u", 300, 640, true, false, true);
    // The armchairs stand above the staff corners of the panel: one by the table, one by
    // the entrance.
    placeArmchair(h, kPalette, "armchair_left", 10, 585, false, false);
    // The second armchair stands by the desk, in front of the lane from the entrance to
    // the queue (a seat across it had the arriving guests walk through its back).
    placeArmchair(h, kPalette, "armchair_right", 760, 635, true, false);
    h.find("armchair_right")->area(790, 530, 879, 634); // the seat and its back
    // The bushes and the lamp stand against the wall: their floor reaches it, so
    // nobody walks behind them.
    placeTree(h, kPalette, "tree_left", 400, 440, hex(0xF27D9B), false);
    placeTree(h, kPalette, "tree_right", 650, 440, hex(0xF6D25A), true);
    h.find("tree_left")->area(420, kWallFoot, 479, 439); // up to the kitchen counter
    h.find("tree_right")->area(670, kWallFoot, 719, 439);
    placeSuitcase(h, 950, 436);
    placeRoomService(h, "vacuum_cleaner");
    placeRoomService(h, "vacuum_cleaner_u");
    placeRoomService(h, "dry_clean");
    placeRoomService(h, "dry_clean_u");
    placeDecor(h, "lamp_left", floorLamp(false), 725, 250, 735, kWallFoot, 764, 439);
    // The palm stands by the coffee counter, clear of the dining table's seated guest; the
    // fern between the telephone's piece and the second armchair, clear of its seated
    // guest and of the guest at the desk.
    const int planters[][2] = {{280, 700}, {720, 710}, {980, 300}};
    const char* names[] = {"stone_1", "stone_9", "stone_10"};
    for (int i = 0; i < 3; ++i) {
        const int x = planters[i][0], y = planters[i][1];
        placeDecor(h, names[i], planter(i, hex(0x9A958C)), x - 35, y - 106, x - 30, y - 35, x + 29,
                   y - 1);
    }
}

void shop(HotelWriter& h) {
    h.shopGroup("tree_left", {"tree_left", "tree_right"});
    const auto s = [&](const char* n) { return h.sectionName(n); };
    h.upgrade({"stone_1", s("stone_1"), "", "stone_1;", "", 150, 0, 4, "Palm in a planter",
               "A green corner by the@coffee counter."});
    h.upgrade({"stone_9", s("stone_9"), "", "stone_9;", "", 160, 0, 4, "Fern in a planter",
               "Green for the lobby."});
    h.upgrade({"stone_10", s("stone_10"), "", "stone_10;", "", 170, 0, 4, "Entrance planter",
               "A plant by the stairs."});
    h.upgrade({"lamp_left", s("lamp_left"), "", "lamp_left;", "", 200, 0, 6, "Standard lamp",
               "A tall lamp with a silk@shade by the window."});
    h.upgrade({"tree_left", s("tree_left"), "", "tree_left;tree_right;", "", 360, 0, 8,
               "Flowering bushes", "Two bushes in pots. The@maid must water them."});
    h.upgrade({"armchair_left", s("armchair_left"), "", "armchair_left;", "", 410, 5, 6, "Armchair",
               "Guests sit down for coffee@or the paper.&+1 guest a day"});
    h.upgrade({"armchair_right", s("armchair_right"), "", "armchair_right;", "", 420, 5, 6,
               "Second armchair", "Another seat by the@window.&+1 guest a day"});
    h.upgrade({"knight", s("knight"), "", "knight;", "", 530, 5, 8, "Marble dancer",
               "Guests want a photo with@the statue: the doorman@takes it.&+1 guest a day"});
    h.upgrade({"news_u", s("news_u"), "news", "news_u;", "news", 540, 5, 8, "Magazine rack",
               "Glossy magazines: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"phone_u", s("phone_u"), "phone", "phone_u;", "phone", 560, 5, 8, "New telephone",
               "Calls pay more.&+1 guest a day"});
    h.upgrade({"coffee_u", s("coffee_u"), "coffee", "coffee_u;", "coffee", 600, 5, 10,
               "Espresso bar", "Better coffee: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"table_for_eat_u", s("table_for_eat_u"), "table_for_eat", "table_for_eat_u;",
               "table_for_eat", 630, 5, 10, "Laid table",
               "A cloth and a candle:@meals pay more.&+1 guest a day"});
    h.upgrade({"floor_u", s("floor_u"), "floor", "floor_u;walls_u;", "floor", 700, 5, 14,
               "Parquet and wallpaper",
               "Oak parquet, a blue rug@and green wallpaper.&+1 guest a day"});
    h.upgrade({"kitchen_u", s("kitchen_u"), "kitchen", "kitchen_u;", "kitchen", 760, 10, 14,
               "Chef's kitchen", "A shining new kitchen:@meals pay more.&+2 guests a day"});
    h.upgrade({"knight_u", s("knight_u"), "knight", "knight_u;", "knight", 820, 5, 14,
               "Bronze dancer", "Photos with a bronze@statue cost more.&+1 guest a day"});
    h.upgrade({"reception_u", s("reception_u"), "reception", "reception_u;", "reception", 940, 10,
               18, "Grand desk",
               "A carved desk with flowers:@guests wait longer to@check in.&+2 guests a day"});
}

void makeEpisode3(Pack& pack) {
    HotelWriter h(pack, 3);
    lobby(h);
    rooms(h);
    restaurant(h);
    shop(h);
    h.finish();
}

} // namespace

HOTEL_CONTENT_STEP("hotel/ep3", makeEpisode3);

} // namespace content::hotel::ep3
