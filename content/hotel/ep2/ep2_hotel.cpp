// Episode 2: a castle inn. The hall's middle wall holds three rooms; two more rooms lie
// on galleries in the upper corners, reached by ladders from the hall's lower corners
// (the characters climb out of sight and come out on the gallery). A fountain, a knight
// in armour guests pose with, armchairs and a dining table fill the hall.
#include <string>
#include <tuple>
#include <vector>

#include "content/core/core.h"
#include "content/hotel/ep2/ep2_scenery.h"
#include "content/hotel/hall_pieces.h"
#include "content/hotel/services.h"

namespace content::hotel::ep2 {
namespace {

const Palette kPalette{hex(0x7A4E2E), hex(0x3F5FA8), hex(0xA8323A), hex(0x8E9AA6), hex(0xD9C7A0)};
const Rgb kStone = hex(0xB9AE9C);

void hall(HotelWriter& h) {
    // Nothing walks above the galleries' floors.
    placeHallFloor(h, background(), flagstones, kFloorY, 1039, kGalleryFloor);
    placeWallCover(h, "walls_u_old", tapestries(), kGalleryW, 40);
    placeWallCover(h, "walls_u", panelling(), kGalleryW, 40);
}

// The galleries: a balcony front over each upper corner with the top of its ladder, and
// the ladder's foot in the hall's lower corner.
void galleries(HotelWriter& h) {
    const Canvas front = balcony(kGalleryW, hex(0x8A5A36));
    const Placed l = h.image("ladder_top_left", front, 0, 240);
    h.object("ladder_top_left")
        .sprite(l)
        .shop({l.section})
        .area(0, 310, kGalleryW - 1, 419)
        .noClick();
    const Placed r = h.image("ladder_top_right", front, 1024 - kGalleryW, 240);
    h.object("ladder_top_right").sprite(r).shop({r.section}).area(830, 310, 1039, 419).noClick();
    // The ladders end above the staff corners of the panel (their discs reach y 592 at
    // the screen's sides), so that a player sees a character step onto the ladder and
    // climb out of sight: the access point is where it steps towards the ladder, the
    // additional access point the foot, where it has faded out.
    constexpr int kLadderTop = 356, kLadderH = 236, kFootY = 590;
    const Canvas steps = ladder(kLadderH);
    for (const auto& [name, x, nearX, footX] :
         {std::tuple{"ladder_bottom_left", 6, 140, 40}, {"ladder_bottom_right", 962, 880, 980}}) {
        const Placed p = h.image(name, steps, x, kLadderTop);
        // Behind everyone in the hall: the ladder stands against the wall.
        h.object(name)
            .sprite(p)
            .shop({p.section})
            .noClick()
            .access(nearX, kFootY)
            .additional(footX, kFootY)
            .key("yPriority", 420 - (kLadderTop + kLadderH));
    }
    placeDoorJambs(h, hex(0x9A8E7C), 0, 960, 312, 430 - 452);
}

void rooms(HotelWriter& h) {
    // Room 1 on the left gallery, 2-4 on the middle wall, 5 on the right gallery.
    const int wall = kBackWallFoot - 4;
    placeRoomRow(h, {{{72, kGalleryFloor, 290},
                      {282, wall, 370},
                      {484, wall, 370},
                      {686, wall, 370},
                      {896, kGalleryFloor, 290}},
                     hex(0x7A4E2E),
                     hex(0x8E8270)});
    // The middle room's door also walls off the hall's back: its floor area is the strip
    // between the galleries under the middle wall.
    if (ObjectSection* mid = h.find("room_3"))
        mid->area(kGalleryW, kGalleryFloor, 1024 - kGalleryW - 1, kBackWallFoot - 1);
    placeDecor(h, "arch_1", wallArch(88, 150, hex(0x9A8E7C), true), 56, 124, 56, 124, 56, 124);
}

void furniture(HotelWriter& h) {
    for (bool up : {false, true}) {
        placeReception(h, kPalette, 430, 530, up);
        placeNewsAndPhone(h, kPalette, 430, 530, up);
        placeTable(h, kPalette, up ? "table_for_eat_u" : "table_for_eat", 440, 600, up);
        placeFountain(h, up ? "fountain_u" : "fountain", 200, 480, kStone, up);
        placeStatue(h, up ? "knight_u" : "knight", knightStatue(up), 700, 300, false);
    }
    placeCoffee(h, kPalette, "coffee", 60, 560, false, false, true);
    placeCoffee(h, kPalette, "coffee_u", 60, 560, true, false, true);
    // Two armchairs facing each other, clear of the doorman's corner of the panel.
    placeArmchair(h, kPalette, "armchair_left", 585, 690, false, false);
    placeArmchair(h, kPalette, "armchair_right", 712, 690, true, false);
    placeTree(h, kPalette, "tree_left", 210, 420, hex(0xF6D25A), false);
    placeTree(h, kPalette, "tree_right", 750, 420, hex(0xF27D9B), true);
    placeRoomService(h, "vacuum_cleaner");
    placeRoomService(h, "vacuum_cleaner_u");
    placeDecor(h, "armor_left", armourStand(), 205, 170, 205, 170, 205, 170);
    placeDecor(h, "armor_right", armourStand(), 749, 170, 749, 170, 749, 170);
    const Canvas s1 = shield(hex(0x3F5FA8), hex(0xE8B83A)),
                 s2 = shield(hex(0xA8323A), hex(0xE8B83A));
    placeDecor(h, "shield_left", s1, 300, 110, 300, 110, 300, 110, -1000);
    placeDecor(h, "shield_right", s2, 664, 110, 664, 110, 664, 110, -1000);
    placeDecor(h, "lamp_left_u", sconce(true), 344, 200, 344, 200, 344, 200, -1000);
    placeDecor(h, "lamp_right_u", sconce(true), 640, 200, 640, 200, 640, 200, -1000);
}

void shop(HotelWriter& h) {
    h.shopGroup("armor_left", {"armor_left", "armor_right"});
    h.shopGroup("shield_left", {"shield_left", "shield_right"});
    h.shopGroup("lamp_left_u", {"lamp_left_u", "lamp_right_u"});
    h.shopGroup("tree_left", {"tree_left", "tree_right"});
    const auto s = [&](const char* n) { return h.sectionName(n); };
    h.upgrade({"shield_left", s("shield_left"), "", "shield_left;shield_right;", "", 100, 0, 4,
               "Coats of arms", "Two painted shields@for the great wall."});
    h.upgrade({"lamp_left_u", s("lamp_left_u"), "", "lamp_left_u;lamp_right_u;", "", 130, 0, 5,
               "Brass sconces", "Warm light on the@middle wall."});
    h.upgrade({"arch_1", s("arch_1"), "", "arch_1;", "", 140, 0, 5, "Flower arch",
               "Roses round the door@of the left gallery."});
    h.upgrade({"walls_u_old", s("walls_u_old"), "", "walls_u_old;", "", 180, 0, 7, "Tapestries",
               "Three woven tapestries@warm the stone hall."});
    h.upgrade({"armor_left", s("armor_left"), "", "armor_left;armor_right;", "", 200, 0, 7,
               "Suits of armour", "Two old suits of armour@guard the hall."});
    h.upgrade({"armchair_right", s("armchair_right"), "", "armchair_right;", "", 210, 5, 5,
               "Second armchair",
               "Another seat for a guest@with a coffee or a paper.&+1 guest a day"});
    h.upgrade({"tree_left", s("tree_left"), "", "tree_left;tree_right;", "", 240, 0, 8,
               "Flowering bushes", "Two bushes in pots. The@maid must water them."});
    h.upgrade({"phone", s("phone"), "", "phone;", "", 250, 5, 5, "Telephone",
               "Guests call home from the@desk: a new wish to serve.&+1 guest a day"});
    h.upgrade({"table_for_eat", s("table_for_eat"), "", "table_for_eat;", "", 270, 5, 5,
               "Dining table", "A table by the fountain@for a quiet meal.&+1 guest a day"});
    h.upgrade({"knight", s("knight"), "", "knight;", "", 320, 5, 8, "Knight in armour",
               "Guests want a photo with@him: the doorman takes it.&+1 guest a day"});
    h.upgrade({"news_u", s("news_u"), "news", "news_u;", "news", 340, 5, 8, "Magazine rack",
               "Glossy magazines: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"coffee_u", s("coffee_u"), "coffee", "coffee_u;", "coffee", 360, 5, 8,
               "Espresso bar", "Better coffee: guests@wait longer and pay more.&+1 guest a day"});
    h.upgrade({"phone_u", s("phone_u"), "phone", "phone_u;", "phone", 380, 5, 8, "New telephone",
               "A telephone with a@cushion: calls pay more.&+1 guest a day"});
    h.upgrade({"table_for_eat_u", s("table_for_eat_u"), "table_for_eat", "table_for_eat_u;",
               "table_for_eat", 390, 5, 8, "Laid table",
               "A cloth and a candle:@meals pay more.&+1 guest a day"});
    h.upgrade({"fountain_u", s("fountain_u"), "fountain", "fountain_u;", "fountain", 430, 5, 12,
               "Golden fountain", "A gilded fish spouts@water for good luck.&+1 guest a day"});
    h.upgrade({"floor_u", s("floor_u"), "floor", "floor_u;walls_u;", "floor", 490, 5, 12,
               "Carpet and panels",
               "A red runner on polished@stone, panelled walls.&+1 guest a day"});
    h.upgrade({"knight_u", s("knight_u"), "knight", "knight_u;", "knight", 530, 5, 12,
               "Golden knight", "Photos with a golden@knight cost more.&+1 guest a day"});
    h.upgrade({"reception_u", s("reception_u"), "reception", "reception_u;", "reception", 630, 10,
               15, "Grand desk",
               "A carved desk with flowers:@guests wait longer to@check in.&+2 guests a day"});
}

void makeEpisode2(Pack& pack) {
    HotelWriter h(pack, 2);
    hall(h);
    galleries(h);
    rooms(h);
    furniture(h);
    shop(h);
    h.finish();
}

} // namespace

HOTEL_CONTENT_STEP("hotel/ep2", makeEpisode2);

} // namespace content::hotel::ep2
