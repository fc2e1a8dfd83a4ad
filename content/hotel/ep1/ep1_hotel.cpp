// Episode 1: a beach resort in the evening. Four bungalows along the shore, the desk
// between them, a coffee counter, armchairs under parasols on the boardwalk, tiki
// lanterns, flowering bushes, palms and torches, and the entrance posts on the right
// where guests arrive.
#include <string>
#include <vector>

#include "content/core/core.h"
#include "content/hotel/ep1/ep1_scenery.h"
#include "content/hotel/services.h"

namespace content::hotel::ep1 {
namespace {

constexpr int kBungalowX[] = {0, 190, 650, 840};
constexpr int kBungalowFront = 455;

void sky(HotelWriter& h) {
    h.jpeg("background", background(), 0, 0);
    h.image("sky", skyTiles(), 0, 0, kSkyStages, kSkyStages);
    h.image("clouds_1", cloud(1), 0, 40);
    h.image("clouds_2", cloud(0), 0, 30);
    h.image("dark", darkTiles(), 0, 0, kSkyStages, kSkyStages);
}

void ground(HotelWriter& h) {
    const Placed f = h.image("floor", boardwalk(), 0, 428);
    // The floor also keeps people off the sea: everything above the beach is blocked.
    h.object("floor")
        .sprite(f)
        .area(0, 0, 1039, 399)
        .noClick()
        .key("yPriority", -2000)
        .shop({h.sectionName("background"), f.section});
}

void bungalows(HotelWriter& h) {
    for (int i = 0; i < 4; ++i) {
        const int bx = kBungalowX[i], n = i + 1;
        for (bool up : {false, true}) {
            const std::string deco =
                std::string(up ? "bungalo_u_" : "bungalo_") + std::to_string(n);
            // The porch's floor, out to its stilts.
            placeDecor(h, deco, bungalow(i, up), bx, kBungalowFront - kBungalowH, bx + 20, 400,
                       bx + kBungalowW - 20, 449);
            RoomSpec r;
            r.name = std::string(up ? "room_u_" : "room_") + std::to_string(n);
            const int top = kBungalowFront - kBungalowH;
            r.doorW = kDoorW, r.doorH = kDoorH;
            r.doorX = bx + (kBungalowW - kDoorW) / 2, r.doorY = top + kBungalowH - 30 - kDoorH;
            // The lit window is the bungalow's window pane to the right of the door; the
            // upgraded hut's flower box hides the pane's lowest rows.
            r.lightX = bx + kBungalowW - 50, r.lightY = top + 162;
            r.lightW = 34, r.lightH = up ? 34 : 40, r.paneBarY = 20;
            r.accessX = (bx + kBungalowW / 2) / 10 * 10, r.accessY = 460;
            r.front = kBungalowFront + 3;
            r.door = up ? hex(0x4E9BB0) : hex(0x9C6B3F);
            r.frame = hex(0x6B4E2A);
            r.upgraded = up;
            placeRoom(h, r);
        }
    }
}

void desk(HotelWriter& h) {
    for (bool up : {false, true}) {
        placeReception(h, kPalette, 425, 505, up);
        placeNewsAndPhone(h, kPalette, 425, 505, up);
    }
    placeCoffee(h, kPalette, "coffee", 250, 545, false, false, false);
    placeCoffee(h, kPalette, "coffee_u", 250, 545, true, true, false);
    placeRoomService(h, "vacuum_cleaner");
    placeRoomService(h, "vacuum_cleaner_u");
}

// The seats, parasols and lanterns stand on the open beach between the staff corners of
// the panel (their discs cover x < 170 and x > 850 below y 592), where a player sees the
// guests who sit down.
void terrace(HotelWriter& h) {
    placeArmchair(h, kPalette, "armchair_left", 180, 690, false, false);
    placeArmchair(h, kPalette, "armchair_right", 700, 690, true, false);
    placeUmbrella(h, "umbrella_1", 165, 632, hex(0xE25B4B), 150, 640);
    placeUmbrella(h, "umbrella_2", 875, 632, hex(0x3FA7A0), 860, 640);
    placeLamp(h, kPalette, "lamp_1", 330, 628, true);
    placeLamp(h, kPalette, "lamp_2", 600, 620, true);
    placeTree(h, kPalette, "tree_left", 0, 530, hex(0xE5484D), false);
    placeTree(h, kPalette, "tree_right", 480, 660, hex(0xF27D9B), true);
}

// A decoration standing on one foot point, blocking a small square round it.
void onFoot(HotelWriter& h, const std::string& name, const Canvas& c, int footX, int footY,
            int anchorX, int anchorY, int half) {
    placeDecor(h, name, c, footX - anchorX, footY - anchorY, footX - half, footY - 9,
               footX + half - 1, footY);
}

// The entrance on the right: its lower post, statue and flowers stand above the doorman's
// corner of the panel, so the gate is seen whole.
void scenery(HotelWriter& h) {
    // The fourth palm stands right of the last hut, its trunk clear of the hut's window,
    // and behind the hut's front: drawn before the hut, its fronds stay under the wish
    // clouds of the hut's guest.
    const int palms[][2] = {{648, 400}, {185, 400}, {835, 400}, {1036, 440}};
    for (int i = 0; i < 4; ++i)
        onFoot(h, "palm_" + std::to_string(i + 1), palm(i), palms[i][0], palms[i][1], 85, 322, 8);
    // Torches keep clear of the desk's newspaper rack and phone and of the armchair
    // guests' wish clouds (beside each seat, towards the middle).
    const int torches[][2] = {{170, 525}, {205, 525}, {655, 525}, {745, 525},
                              {420, 680}, {590, 682}, {835, 700}, {860, 530}};
    const Canvas t = torch();
    for (int i = 0; i < 8; ++i)
        onFoot(h, "torch_" + std::to_string(i + 1), t, torches[i][0], torches[i][1], 15, 108, 5);
    const int stonesAt[][2] = {{520, 450}, {340, 652}, {690, 440}};
    for (int i = 0; i < 3; ++i)
        placeDecor(h, "stone_" + std::to_string(i + 1), stones(i), stonesAt[i][0], stonesAt[i][1],
                   stonesAt[i][0], stonesAt[i][1], stonesAt[i][0], stonesAt[i][1]);
    // The entrance: two posts with lanterns and two tiki statues, flowers to buy.
    const Canvas post = entrancePost();
    onFoot(h, "arch_l", post, 952, 530, 22, 194, 6);
    onFoot(h, "arch_r", post, 892, 606, 22, 194, 6);
    const Canvas tiki = tikiStatue();
    // The statues' floor reaches back under their heads: walkers pass behind them.
    for (const int footX : {902, 990})
        placeDecor(h, footX < 950 ? "jamb_arch_l" : "jamb_arch_r", tiki, footX - 22, 530 - 104,
                   footX - 16, 505, footX + 15, 530);
    const Canvas pot = flowerPot();
    placeDecor(h, "flowers_jamb_arch_l", pot, 860, 478, 860, 478, 860, 478, 60);
    placeDecor(h, "flowers_jamb_arch_r", pot, 880, 545, 880, 545, 880, 545, 60);
    const Canvas g = garland();
    placeDecor(h, "flowers_arch_l", g, 930, 370, 930, 370, 930, 370, 41);
    placeDecor(h, "flowers_arch_r", g, 870, 446, 870, 446, 870, 446, 41);
}

std::string numbered(const std::string& stem, int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i)
        s += stem + std::to_string(i) + ";";
    return s;
}

void shop(HotelWriter& h) {
    h.shopGroup("lamp_1", {"lamp_1", "lamp_2"});
    h.shopGroup("tree_left", {"tree_left", "tree_right"});
    h.shopGroup("palm_1", {"palm_1", "palm_2", "palm_3"});
    h.shopGroup("stone_1", {"stone_1", "stone_2", "stone_3"});
    std::vector<std::string> torches;
    for (int i = 1; i <= 8; ++i)
        torches.push_back("torch_" + std::to_string(i));
    h.shopGroup("torch_1", torches);
    h.shopGroup("flowers_jamb_arch_r",
                {"flowers_jamb_arch_l", "flowers_jamb_arch_r", "flowers_arch_l", "flowers_arch_r"});
    h.shopGroup("armchair_left", {"umbrella_1", "armchair_left"});
    h.shopGroup("armchair_right", {"umbrella_2", "armchair_right"});
    std::vector<std::string> huts;
    for (int i = 1; i <= 4; ++i)
        huts.push_back("bungalo_u_" + std::to_string(i)),
            huts.push_back("room_u_" + std::to_string(i));
    h.shopGroup("bungalo_u_1", huts);

    const auto s = [&](const char* n) { return h.sectionName(n); };
    h.upgrade({"stone_1", s("stone_1"), "", numbered("stone_", 1, 3), "", 80, 0, 3, "Beach stones",
               "Smooth stones from the@shore line the paths."});
    h.upgrade({"flowers_jamb_arch_r", s("flowers_arch_l"), "",
               "flowers_jamb_arch_l;flowers_jamb_arch_r;flowers_arch_l;flowers_arch_r;", "", 90, 0,
               4, "Garlands", "Flower garlands and pots@welcome every guest."});
    h.upgrade({"torch_1", s("torch_1"), "", numbered("torch_", 1, 8), "", 110, 0, 5,
               "Beach torches", "Eight torches light the@boardwalk at dusk."});
    h.upgrade({"palm_1", s("palm_2"), "", numbered("palm_", 1, 3), "", 130, 0, 6, "Palm trees",
               "Three more palms give@the resort its shade."});
    h.upgrade({"armchair_left", s("armchair_left"), "", "armchair_left;umbrella_1;", "", 160, 5, 5,
               "Armchair and parasol",
               "Guests sit down for coffee@or the paper and pay a@little more.&+1 guest a day"});
    h.upgrade({"armchair_right", s("armchair_right"), "", "armchair_right;umbrella_2;", "", 170, 5,
               5, "Second armchair",
               "Another seat in the shade@for a waiting guest.&+1 guest a day"});
    h.upgrade({"news", s("news"), "", "news;", "", 190, 5, 5, "Newspaper rack",
               "The morning papers on the@desk: a new wish to serve.&+1 guest a day"});
    h.upgrade({"phone", s("phone"), "", "phone;", "", 220, 5, 5, "Telephone",
               "Guests call home from the@desk: a new wish to serve.&+1 guest a day"});
    h.upgrade({"tree_left", s("tree_left"), "", "tree_left;tree_right;", "", 240, 0, 8,
               "Flowering bushes", "Hibiscus in pots. The maid@must water them, or they@wither."});
    h.upgrade({"lamp_1", s("lamp_1_on"), "", "lamp_1;lamp_2;", "", 260, 0, 8, "Tiki lanterns",
               "In the evening guests want@the lanterns lit before@they sit down."});
    h.upgrade(
        {"coffee_u", s("coffee_u"), "coffee", "coffee_u;", "coffee", 420, 5, 10, "Cocktail bar",
         "Fresh cocktails instead of@coffee: guests wait longer@and pay more.&+1 guest a day"});
    h.upgrade({"bungalo_u_1", s("bungalo_u_1"), "bungalo_1",
               numbered("bungalo_u_", 1, 4) + numbered("room_u_", 1, 4),
               numbered("bungalo_", 1, 4) + numbered("room_", 1, 4), 650, 10, 15,
               "Painted bungalows",
               "Shutters, flower boxes and@new doors for every hut.&+2 guests a day"});
}

void makeEpisode1(Pack& pack) {
    HotelWriter h(pack, 1);
    sky(h);
    ground(h);
    bungalows(h);
    desk(h);
    terrace(h);
    scenery(h);
    shop(h);
    h.finish();
}

} // namespace

HOTEL_CONTENT_STEP("hotel/ep1", makeEpisode1);

} // namespace content::hotel::ep1
