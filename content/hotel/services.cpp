/*
 * Places the objects that every hotel building shares. Each function paints pictures with the
 * furniture painters and writes them with HotelWriter's image, offsetImage or jpeg. It then fills
 * in the object's section through the chain that h.object(name) returns. image returns a Placed
 * whose section name is what sprite, the keys and the shop list refer to; offsetImage takes an
 * offset from the object instead of a world position. Upgraded looks are separate objects named
 * with a "_u" suffix, and names such as "smoke", "task_..." and "hand_..." tie these sections to
 * the sprite sections written by things.cpp.
 */
#include "content/hotel/services.h"

#include <utility>

#include "content/core/core.h"
#include "content/hotel/hall_pieces.h"

namespace content::hotel {

// The desk and its side pieces block the floor from their foot back to just in front of
// the heroine's places (front - 85): nobody else walks along the desk's back between
// her and the counter.
constexpr int kDeskBack = 75;

// Writes three objects: the desk and identical left and right side pieces, all sharing the desk's
// top row y and the floor band front - kDeskBack to front - 1. y = front - (kDeskH - 4) puts the
// picture's top kDeskH - 4 above the floor line, so a picture kDeskH tall reaches 4 px below it.
void placeReception(HotelWriter& h, const Palette& p, int x, int front, bool upgraded) {
    const std::string suffix = upgraded ? "_u" : "";
    const int y = front - (kDeskH - 4);
    const Canvas desk = receptionDesk(p, kDeskW, upgraded);
    const Placed d = h.image("reception" + suffix, desk, x, y);
    // The square is kDeskW - 20 = 150 px wide and offset 10 px, so it sits centred on the 170 px
    // desk with 10 px to spare either side. Its section goes to the desk under the key "sqr".
    const Placed sq =
        h.offsetImage("reception" + suffix + "_sqr", deskSquare(kDeskW - 20, 30), 10, 12);
    // With front = 400 the desk blocks rows 325 to 399, and the heroine's home at front - 85 = 315
    // lies 10 px behind that band. The guest's spot at front + 70 = 470 lies well in front of it.
    // The area runs 9 px past the desk's right edge, into the start of the right piece.
    h.object("reception" + suffix)
        .sprite(d, h.stroke(d, desk))
        .shop({d.section})
        .area(x, front - kDeskBack, x + kDeskW + 9, front - 1) // and its corner, as below
        .access(x + kHomeDX, front - 85)
        .additional(x + kGuestDX, front + kGuestDY)
        .key("sqr", sq.section)
        .key("TaskSprite", "task_key")
        .key("ReturningType", "key")
        .key("ActivateSound", "take_item");

    // One canvas serves both side pieces. The left one sits flush against the desk's left edge (x
    // - kSideW to x - 1) and the right one starts at x + kDeskW, each with its own section, stroke
    // and shop entry.
    const Canvas side = receptionSide(p, kSideW, upgraded);
    const Placed l = h.image("reception" + suffix + "_left", side, x - kSideW, y);
    h.object("reception" + suffix + "_left")
        .sprite(l, h.stroke(l, side))
        .shop({l.section})
        .area(x - kSideW, front - kDeskBack, x - 1, front - 1);
    const Placed r = h.image("reception" + suffix + "_right", side, x + kDeskW, y);
    h.object("reception" + suffix + "_right")
        .sprite(r, h.stroke(r, side))
        .shop({r.section})
        // Ten pixels wider than the piece: a walk cutting its front corner diagonally
        // would have the walker's legs drawn through it.
        .area(x + kDeskW, front - kDeskBack, x + kDeskW + kSideW + 9, front - 1);
}

// Both things stand behind the side pieces, on the heroine's row front - 85. The rack's access x -
// 25 is the middle of the left piece (x - 50 to x - 1), and the phone's x + kDeskW + 25 is the
// middle of the right one. They line up with the desk only when given the same x and front as
// placeReception.
void placeNewsAndPhone(HotelWriter& h, const Palette& p, int x, int front, bool upgraded) {
    const std::string suffix = upgraded ? "_u" : "";
    const Canvas rack = newsRack(p, upgraded);
    const Placed n = h.image("news" + suffix, rack, x - kSideW + 1, front - 136);
    h.object("news" + suffix)
        .sprite(n, h.stroke(n, rack))
        .access(x - 25, front - 85)
        .key("TaskSprite", "task_news")
        .key("ReturningObj", "hand_newspaper")
        .key("ReturningState", 1)
        .key("ActivateSound", "take_newspaper")
        .key("ClientAnimName", "read")
        .shop({n.section});
    // Of the two, only the phone is breakable. It is repaired from the same spot it is used from,
    // and its "smoke" key names the smoke animation section that things.cpp writes.
    const Canvas tel = telephone(p, upgraded);
    const Placed t = h.image("phone" + suffix, tel, x + kDeskW + 3, front - 112);
    h.object("phone" + suffix)
        .sprite(t, h.stroke(t, tel))
        .access(x + kDeskW + 25, front - 85)
        .repair(x + kDeskW + 25, front - 85)
        .key("TaskSprite", "task_phone")
        .key("ReturningObj", "hand_phone")
        .key("ReturningType", "phone")
        .key("ReturningState", 1)
        .key("ActivateSound", "take_phone")
        .key("isBreakAble", 1)
        .key("smoke", "smoke")
        .shop({t.section});
}

// The counter back, the machine (12 px right and 24 px higher) and the cup all go into one shop
// list, so they are bought together. The access point front - 45 lies above the blocked band
// (front - 30 to front - 1), behind the counter, while repairs happen from front + 15, in front of
// it. cocktails only switches the cup picture, the task icon, the carried thing and the guest's
// animation.
void placeCoffee(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
                 bool upgraded, bool cocktails, bool cupsWide) {
    const int y = front - 88;
    const Placed back = h.image(name + "_back", coffeeCounter(p, upgraded), x, y);
    const Canvas m = coffeeMachine(p, upgraded);
    const Placed mach = h.image(name, m, x + 12, y - 24);
    // The engine draws the second cup 8 (or 16) pixels right of the first.
    const Placed cup =
        h.image(name + "_cup", coffeeCup(cocktails), x + (cupsWide ? 56 : 62), y + 6);
    h.object(name)
        .sprite(mach, h.stroke(mach, m))
        .front(front - 20)
        .area(x + 4, front - 30, x + 91, front - 1)
        .access(x + 40, front - 45)
        .repair(x + 40, front + 15)
        .key("sprite2", back.section)
        .key("sprite3", cup.section)
        .key("MaxCupsCount", 2)
        .key("TaskSprite", cocktails ? "task_cocktail" : "task_coffee")
        .key("ReturningObj", cocktails ? "hand_cocktail" : "hand_cup")
        .key("ReturningState", 1)
        .key("ActivateSound", "take_coffee")
        .key("ClientAnimName", cocktails ? "cocktail" : "coffee")
        .key("isBreakAble", 1)
        .key("smoke", "smoke")
        .shop({back.section, mach.section, cup.section});
}

// The blocked footprint is 90 px wide and mirrors with the picture. Unmirrored it is x + 20 to x +
// 109; mirrored it is x + kArmchairW - 110 to x + kArmchairW - 21. In both cases it is inset 20 px
// from one outer pixel and kArmchairW - 110 from the other. The access point is 10 px beyond the
// side the seat faces.
void placeArmchair(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
                   bool mirrored, bool upgraded) {
    const Canvas chair = armchair(p, upgraded);
    const int y = front - kArmchairH + 6;
    const Placed a = h.image(name, chair, x, y, 1, 0, mirrored);
    const int footL = mirrored ? x + kArmchairW - 110 : x + 20;
    // The floor under the seat and its back: a walker behind the back would have its
    // legs drawn through the seat.
    h.object(name)
        .sprite(a, h.stroke(a, chair))
        .area(footL, front - 60, footL + 89, front - 1)
        .access(mirrored ? x - 10 : x + kArmchairW + 10, front - 30)
        .key("backoffsetx", kSeatBackX)
        .key("backoffsety", kSeatBackY)
        .key("ClientJoyAnimName", "joySit")
        .key("ClientAngAnimName", "angSit")
        .shop({a.section});
}

// No floor is blocked, and sprite and stroke are written as raw keys instead of through sprite().
// Example for ox: if poleX - kUmbrellaW / 2 is 283, ox is 280; integer division truncates, so this
// rounds down only for non-negative values. accessX and accessY are world pixels, stored relative
// to O.
void placeUmbrella(HotelWriter& h, const std::string& name, int poleX, int poleY, Rgb canopy,
                   int accessX, int accessY) {
    // The open picture's section holds the world position O; the folded picture's
    // section holds its offset from O (0, 0), which the engine adds to O.
    // O on grid corners, so that the access point the engine derives from it is one too.
    const int ox = (poleX - kUmbrellaW / 2) / 10 * 10, oy = (poleY - (kUmbrellaH - 8)) / 10 * 10;
    const Canvas open = umbrellaOpen(canopy), closed = umbrellaClosed(canopy);
    const Placed o = h.image(name + "_open", open, ox, oy);
    const Placed c = h.image(name, closed, 0, 0);
    const std::string closedRing = h.stroke(c, closed), openRing = h.stroke(o, open);
    h.object(name)
        .key("sprite", c.section)
        .key("stroke", closedRing)
        .key("open", o.section)
        .key("open_a", openRing)
        .key("AccessXS", accessX - ox)
        .key("AccessYS", accessY - oy)
        .key("ClickX1", 0)
        .key("ClickY1", 0)
        .key("ClickX2", -kUmbrellaW - 1)
        .key("ClickY2", -kUmbrellaH - 1)
        .key("TaskSprite", "task_umbrella")
        .shop({o.section});
}

// The unlit post is the sprite. The lit picture, at offset (0, 0) and so at the same place, is
// handed over under the key "active". Only the 20 x 10 px foot of the post is blocked.
void placeLamp(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
               bool tiki) {
    const Canvas dark = lampPost(p, false, tiki);
    const Placed d = h.image(name, dark, x, front - 164);
    const Placed lit = h.offsetImage(name + "_on", lampPost(p, true, tiki), 0, 0);
    h.object(name)
        .sprite(d, h.stroke(d, dark))
        .area(x + 20, front - 10, x + 39, front - 1)
        .access(x + 30, front + 15)
        .key("active", lit.section)
        .key("TaskSprite", "task_lamp")
        .key("ActivateSound", "lamp_on")
        .shop({d.section});
}

// The wither overlay is written at the same place and with the same mirroring as the tree, so the
// two line up exactly. Both leaf animations are 8 frames at time 1600 with offset (-8, -8), and
// each section is handed under two keys, serving both leaf sets. The area is inset 15 px from both
// outer pixels, so it stays correct when mirrored.
void placeTree(HotelWriter& h, const Palette& p, const std::string& name, int x, int front,
               Rgb bloom, bool mirrored) {
    const Canvas tree = floweringTree(p, bloom);
    const int y = front - kTreeH + 6;
    const Placed t = h.image(name, tree, x, y, 1, 0, mirrored);
    const Placed wither = h.image(name + "_wither", witheredOverlay(bloom), x, y, 1, 0, mirrored);
    const int frames = 8;
    const Placed g = h.offsetImage(name + "_leaf", leaf(false, frames), -8, -8, frames, 1600);
    const Placed o = h.offsetImage(name + "_leaf_orange", leaf(true, frames), -8, -8, frames, 1600);
    const Placed s = h.offsetImage(name + "_leaf_shadow", leafShadow(), -7, -3);
    h.object(name)
        .sprite(t, h.stroke(t, tree))
        .area(x + 15, front - 45, x + kTreeW - 16, front - 1) // the pot and the leaves over it
        .access(x + kTreeW / 2, front + 15)
        .key("wither", wither.section)
        .key("leaves_green", g.section)
        .key("leaves_orange", o.section)
        .key("leaves_green_2", g.section)
        .key("leaves_orange_2", o.section)
        .key("shadow", s.section)
        .shop({t.section});
}

// doorFrames stacks six frames vertically, doorH rows each, and the last frame is the closed door.
// For a 124 px door it is cropped at row (frames - 1) * doorH = 620 to give the outline for the
// stroke. With placeRoomRow's values (lightX = doorX - 34, lightY = bottom - 14), doorLight gets
// the door's span 38 to 86 and its foot at row 14, inside a 124 px picture centred on the door.
void placeRoom(HotelWriter& h, const RoomSpec& r) {
    const int frames = 6;
    const Canvas doors = doorFrames(r.door, r.frame, r.doorW, r.doorH, frames, r.upgraded);
    const Placed d = h.image(r.name, doors, r.doorX, r.doorY, frames, 360);
    const Canvas closed = crop(doors, 0, (frames - 1) * r.doorH, r.doorW, r.doorH);
    const Canvas lit =
        r.paneBarY > 0 ? litPane(r.lightW, r.lightH, r.paneBarY)
                       : doorLight(r.lightW, r.lightH, r.doorX - r.lightX + 4,
                                   r.doorX + r.doorW - 4 - r.lightX, r.doorY + r.doorH - r.lightY);
    const Placed light = h.image(r.name + "_light", lit, r.lightX, r.lightY);
    // For the standard 56 x 124 door the sign's offset (doorW - 16, doorH / 2 - 6) is (40, 56),
    // and task_x is 46.
    const Placed sign = h.offsetImage(r.name + "_dnd", dndSign(), r.doorW - 16, r.doorH / 2 - 6);
    h.object(r.name)
        .sprite(d, h.stroke(d, closed))
        .front(r.front)
        .access(r.accessX, r.accessY)
        .key("light", light.section)
        .key("dnd", sign.section)
        .key("task_x", r.doorW - 10)
        .key("task_y", -72)
        .shop({d.section});
}

// Rooms are numbered from 1 in the order of row.doors, so reordering the vector renames them. The
// access x is the door's middle rounded down to a multiple of 10: a door at 213 gives 241, then
// 240. Each room draws from 4 px below its floor line. paneBarY stays 0 and upgraded false, so
// every room gets the floor pool of light and the base look.
void placeRoomRow(HotelWriter& h, const RoomRow& row) {
    int number = 0;
    for (const RoomDoor& d : row.doors) {
        RoomSpec r;
        r.name = "room_" + std::to_string(++number);
        r.doorW = kRoomDoorW, r.doorH = kRoomDoorH;
        r.doorX = d.x, r.doorY = d.bottom - r.doorH;
        r.lightX = d.x - 34, r.lightY = d.bottom - 14, r.lightW = 124, r.lightH = 56;
        r.accessX = (d.x + r.doorW / 2) / 10 * 10, r.accessY = d.accessY;
        r.front = d.bottom + 4;
        r.door = row.door, r.frame = row.frame;
        r.upgraded = false;
        placeRoom(h, r);
    }
}

// Keeps the order of xs, which placeRoomRow turns into room numbers; an empty list gives no doors.
std::vector<RoomDoor> doorsAlongWall(std::initializer_list<int> xs, int bottom, int accessY) {
    std::vector<RoomDoor> doors;
    for (int x : xs)
        doors.push_back({x, bottom, accessY});
    return doors;
}

// rfind(prefix, 0) == 0 is a prefix test. Names beginning "vacuum" get the vacuum icon, names
// beginning "dry" get the dry cleaning icon, and every other name gets the pillow icon. The
// returning type drops a trailing "_u", so "vacuum_u" and "vacuum" both return "vacuum". No
// picture, area or access point is written.
void placeRoomService(HotelWriter& h, const std::string& name) {
    const char* icon = name.rfind("vacuum", 0) == 0 ? "task_vacuum"
                       : name.rfind("dry", 0) == 0  ? "task_dry_clean"
                                                    : "task_pillow";
    const std::string type = name.substr(0, name.size() - (name.ends_with("_u") ? 2 : 0));
    h.object(name).key("TaskSprite", icon).key("ReturningType", type);
}

// The chair is written twice at the same place, x + 80 and y - 3: once as an offset picture under
// the key "chair", and once as a world picture for the shop list. The shop list names that second
// section through sectionName, because no Placed exists for it until after the object. The back
// offsets come to 53 and 13. The blocked area reaches x + 136, past the 110 px table, to cover the
// chair.
void placeTable(HotelWriter& h, const Palette& p, const std::string& name, int x, int y,
                bool upgraded) {
    const Canvas table = diningTable(p, upgraded);
    const Placed t = h.image(name, table, x, y);
    // The chair stands right of the table, under the seated guest's hips.
    const Placed chair = h.offsetImage(name + "_chair", diningChair(p, upgraded), 80, -3);
    h.object(name)
        .sprite(t, h.stroke(t, table))
        .front(y + 80)
        .area(x + 10, y + 25, x + 136, y + 79) // the table top's floor and the chair
        .access(x + 150, y + 90)
        .key("chair", chair.section)
        .key("backoffsetx", 108 - 55)
        .key("backoffsety", 53 - 40)
        .key("ClientJoyAnimName", "joySitTable")
        .key("ClientAngAnimName", "angSitTable")
        .shop({h.sectionName(name + "_chair_shop"), t.section});
    h.image(name + "_chair_shop", diningChair(p, upgraded), x + 80, y - 3);
}

// The counter blocks the band from 40 to 5 rows above its bottom. People use it from 15 px below
// its middle and repair it from 15 px right of its right edge.
void placeKitchen(HotelWriter& h, const Palette& p, const std::string& name, int x, int y,
                  bool upgraded) {
    const Canvas k = kitchenCounter(p, upgraded);
    const Placed s = h.image(name, k, x, y);
    h.object(name)
        .sprite(s, h.stroke(s, k))
        .area(x + 3, y + kKitchenH - 40, x + kKitchenW - 4, y + kKitchenH - 5)
        .access(x + kKitchenW / 2, y + kKitchenH + 15)
        .repair(x + kKitchenW + 15, y + kKitchenH)
        .key("TaskSprite", "task_food")
        .key("ReturningObj", "hand_plate")
        .key("ReturningState", 1)
        .key("ActivateSound", "take_food")
        .key("ClientAnimName", "eat")
        .key("isBreakAble", 1)
        .key("smoke", "smoke")
        .shop({s.section});
}

// Only the base-look call writes "fountain_ripples" and "fountain_water", and those names do not
// depend on name. Both looks refer to them through sectionName, so an upgraded fountain relies on
// a base one having been placed in the same build. The whole picture is the sprite, with no
// stroke, and the fountain cannot be clicked. The bottom 100 rows are blocked, inset 5 px either
// side.
void placeFountain(HotelWriter& h, const std::string& name, int x, int y, Rgb stone, bool upgraded,
                   bool palace) {
    const Placed whole = h.image(name, fountainWhole(stone, upgraded, palace), x, y);
    const Placed basin = h.offsetImage(name + "_basin", fountainBasin(upgraded), 0, 0);
    // The moving water is the same for both looks: written once, with the base look.
    if (!upgraded) {
        h.offsetImage("fountain_ripples", fountainRipples(), 0, 0, kRippleFrames, 900);
        h.offsetImage("fountain_water", fountainWater(), 0, 0, kWaterFrames, 1600);
    }
    const Placed top = h.offsetImage(name + "_top", fountainTop(stone, upgraded, palace), 0, 0);
    h.object(name)
        .sprite(whole)
        .front(y + kFountainH - 20)
        // The whole basin, from its back rim to its foot: nobody stands in the water or
        // on the basin's wall.
        .area(x + 5, y + kFountainH - 100, x + kFountainW - 6, y + kFountainH - 1)
        .noClick()
        .key("part_up", top.section)
        .key("basis_up", basin.section)
        .key("anim", h.sectionName("fountain_water"))
        .key("wave", h.sectionName("fountain_ripples"))
        .shop({whole.section});
}

// The blocked depth is half the picture's width for the shop window and 36 rows for a statue. For
// example, a shop window 120 px wide blocks 60 rows ending 5 above its foot. Shop and statue
// differ in access points, icon and returning type; both are breakable with the shared smoke.
void placeStatue(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y,
                 bool shop) {
    const Placed s = h.image(name, c, x, y);
    ObjectSection& o = h.object(name);
    // The shop window's counter is deep: nobody walks along its back.
    o.sprite(s, h.stroke(s, c))
        .area(x + 8, y + c.height() - (shop ? c.width() / 2 : 36), x + c.width() - 9,
              y + c.height() - 5);
    if (shop)
        o.access(x + c.width() / 2 + 30, y + c.height() + 15)
            .additional(x + c.width() / 2 - 40, y + c.height() + 25)
            .key("TaskSprite", "task_shop")
            .key("ReturningType", "shop");
    else
        o.access(x + c.width() + 30, y + c.height() - 10)
            .additional(x - 20, y + c.height() + 10)
            .key("TaskSprite", "task_photo")
            .key("ReturningType", "photo");
    o.key("isBreakAble", 1).key("smoke", "smoke").shop({s.section});
}

// The suitcase blocks no floor and cannot be clicked. Its returning object "hand_suitcase" is the
// carried picture written by things.cpp.
void placeSuitcase(HotelWriter& h, int x, int y) {
    const Placed s = h.image("suitcase", suitcasePicture(), x, y);
    h.object("suitcase")
        .sprite(s)
        .noClick()
        .key("TaskSprite", "task_suitcase")
        .key("ReturningObj", "hand_suitcase")
        .key("ReturningType", "suitcase")
        .key("ReturningState", 1)
        .key("ActivateSound", "take_suitcase")
        .shop({s.section});
}

// The yPriority key is written only when nonzero, so 0 leaves it out of the section altogether.
void placeDecor(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y, int areaX1,
                int areaY1, int areaX2, int areaY2, int yPriority) {
    const Placed p = h.image(name, c, x, y);
    ObjectSection& o = h.object(name);
    o.sprite(p).area(areaX1, areaY1, areaX2, areaY2).noClick();
    if (yPriority != 0) o.key("yPriority", yPriority);
    o.shop({p.section});
}

// The background is written once as a JPEG and listed in both floor objects' shop entries, each
// alongside its own look's floor. Both floors block everything from y 0 to wallFoot - 1 across x 0
// to areaRight. Their yPriority of -2000 is lower than the -1000 of wall covers.
void placeHallFloor(HotelWriter& h, const Canvas& background, Canvas (*floor)(bool upgraded),
                    int floorY, int areaRight, int wallFoot) {
    h.jpeg("background", background, 0, 0);
    for (bool up : {false, true}) {
        const Placed f = h.image(up ? "floor_u" : "floor", floor(up), 0, floorY);
        h.object(up ? "floor_u" : "floor")
            .sprite(f)
            .area(0, 0, areaRight, wallFoot - 1)
            .noClick()
            .key("yPriority", -2000)
            .shop({h.sectionName("background"), f.section});
    }
}

void placeWallCover(HotelWriter& h, const std::string& name, const Canvas& c, int x, int y) {
    const Placed p = h.image(name, c, x, y);
    h.object(name).sprite(p).noClick().key("yPriority", -1000).shop({p.section});
}

// Both jambs share one 64 x 140 picture and one y. Unlike the other fixtures here, they get no
// shop entry.
void placeDoorJambs(HotelWriter& h, Rgb stone, int leftX, int rightX, int y, int yPriority) {
    const Canvas jamb = doorFrame(64, 140, stone);
    for (const auto& [name, x] :
         {std::pair{"door_jamb_left", leftX}, {"door_jamb_right", rightX}}) {
        const Placed p = h.image(name, jamb, x, y);
        h.object(name).sprite(p).noClick().key("yPriority", yPriority);
    }
}

} // namespace content::hotel
